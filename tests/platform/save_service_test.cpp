/*
 * Runs the save service inside the test process on a fresh folder and drives it as a client would:
 * the launch's credential buys a token, and the token uploads and reads player records. The
 * request helpers all end in Call, which blocks until the answer is there or time is up. The
 * fixture holds the folder and the current day, which the service asks for through a callback, so
 * a test can move the date under a running service. Other tests damage the store's file, restart
 * on the same folder, limit file sizes or listen on a local socket. A folder serves one service at
 * a time, so the first must be gone before the next starts.
 */
#include "platform/save_service.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <ifaddrs.h>
#include <netinet/in.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>

#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <thread>

#include <SQLiteCpp/Database.h>

#include "platform/http.h"
#include "platform/save_store.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::ordered_json;
using platform::SaveService;
using Headers = std::vector<std::pair<std::string, std::string>>;

/// A request through the game's own HTTP client, over loopback or the given local socket.
engine::HttpResponse Call(std::string method, std::string url, Headers headers = {}, std::string body = {},
                          std::string socket = {}) {
    // Polls the client up to 5000 times with a sleep of a millisecond, so a call gets about five
    // seconds. After that the response is returned as it stands, and the test fails on its status
    // instead of hanging. The client is declared before the call, so it is destroyed after it.
    platform::CurlHttp http;
    auto call = http.Send({std::move(method), std::move(url), std::move(headers), std::move(body), std::move(socket)});
    for (int i = 0; i < 5000 && !call->Done(); ++i) {
        http.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return call->response;
}

std::string Basic(const std::string& user, const std::string& password) {
    // httplib gives the header as a pair of name and value. The value begins with "Basic ", the
    // six characters that some cases below cut off to put another scheme in front.
    return httplib::make_basic_authentication_header(user, password).second;
}

const char* const kForm = "client_id=client&grant_type=client_credentials&scope=gvapi";

/// The token request as the game sends it, with the given Authorization header (none if empty).
engine::HttpResponse TokenCall(const SaveService& s, const std::string& authorization, std::string form = kForm) {
    Headers headers = {{"Content-Type", "application/x-www-form-urlencoded"}};
    if (!authorization.empty()) headers.emplace_back("Authorization", authorization);
    // The socket goes along with each request, so the same helpers serve the tests on loopback and
    // those on a local socket.
    return Call("POST", s.BaseUrl() + "/connect/token", headers, std::move(form), s.Socket());
}

std::string TokenOf(const SaveService& s) {
    // A refused request makes parse or at() throw, which GoogleTest reports as a failure of the
    // calling test.
    const auto r = TokenCall(s, Basic(s.ClientUser(), s.ClientPassword()));
    return ordered_json::parse(r.body).at("access_token").get<std::string>();
}

/// A record shaped like the game's, short arrays standing in for long ones.
ordered_json Record(int dqc = 1, std::vector<std::string> offers = {"007-02-000-incomplete", "015-03-050-done", "",
                                                                    "030-04-000-failed", "040-05-000-incomplete"}) {
    // The outer list becomes an object because each element is a pair that starts with a string,
    // while {5000, 50} stays an array. Tests compare stored text byte for byte with dump(), so the
    // order of the keys counts. A new day changes dco, dqid and expCont; dqc and the offers decide
    // how.
    return {{"playerToken", "p1"},
            {"playerName", "Ana"},
            {"currencySlots", {5000, 50}},
            {"muteBgm", true},
            {"questInt", {3, 0, 7}},
            {"canOpenChest", true},
            {"dco", true},
            {"dqid", 4},
            {"dqint", 2},
            {"dqc", dqc},
            {"dof", 1},
            {"expCont", offers},
            {"level", {1, 2, 3}}};
}

/// A fresh data folder, and the service on it.
class SaveServiceTest : public testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the six X in place, so it needs a writable string, and the folder's
        // name is known only after the call.
        std::string pattern = (fs::temp_directory_path() / "grelvane-save-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }
    // Services held by a test's own variables are destroyed when its body ends, before this runs,
    // so the folder is no longer in use.
    void TearDown() override { fs::remove_all(folder); }

    std::unique_ptr<SaveService> Start() {
        base::Text error;
        // The callback reads today each time it is called, so assigning to the member moves the
        // service's date. It holds this, so the service must not outlive the fixture. A null
        // result is recorded as a failure here; tests that expect a refusal call
        // SaveService::Start themselves.
        auto s = SaveService::Start(folder, &error, [this] { return today; });
        EXPECT_NE(s, nullptr) << error.english;
        return s;
    }
    engine::HttpResponse Get(const SaveService& s, const std::string& token, const std::string& id = "L1") {
        // The id goes into the path as it is, without escaping, so tests can pass escapes of their
        // own, broken ones too.
        return Call("GET", s.BaseUrl() + "/api/player/" + id,
                    {{"Authorization", "Bearer " + token}, {"Content-Type", "application/x-www-form-urlencoded"}}, {},
                    s.Socket());
    }
    engine::HttpResponse Post(const SaveService& s, const std::string& token, std::string body,
                              const std::string& id = "L1") {
        return Call("POST", s.BaseUrl() + "/api/player/" + id,
                    {{"Authorization", "Bearer " + token}, {"Content-Type", "application/json"}}, std::move(body),
                    s.Socket());
    }
    [[nodiscard]] std::string Bytes(const fs::path& file) const {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    fs::path folder;
    // A plain count of days. Tests set it forward and back to play a later day or a clock set
    // wrong.
    std::int64_t today = 20000;
};

// A wrong or absent credential gets 401; the right one with another grant type or scope gets 400.
// The password belongs to one launch, so that of a second service running beside the first must
// not work here.
TEST_F(SaveServiceTest, TokenNeedsThisLaunchsClientCredential) {
    auto s = Start();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->ClientUser(), "android-app");
    EXPECT_GE(s->ClientPassword().size(), 16u);
    struct Case {
        std::string authorization;
        std::string form;
        long status;
    };
    // substr(6) keeps the encoded credential without its scheme. So one case sends the right
    // credential after "basic" and two spaces, which is accepted, and another sends it after
    // "Bearer", which is not.
    const std::vector<Case> cases = {
        {Basic(s->ClientUser(), s->ClientPassword()), kForm, 200},
        {"basic  " + Basic(s->ClientUser(), s->ClientPassword()).substr(6), kForm, 200},  // scheme in any case
        {Basic(s->ClientUser(), s->ClientPassword() + "x"), kForm, 401},
        {Basic("client", s->ClientPassword()), kForm, 401},
        {Basic(s->ClientUser(), ""), kForm, 401},
        {"", kForm, 401},
        {"Bearer " + Basic(s->ClientUser(), s->ClientPassword()).substr(6), kForm, 401},
        {Basic(s->ClientUser(), s->ClientPassword()), "grant_type=password&scope=gvapi", 400},
        {Basic(s->ClientUser(), s->ClientPassword()), "grant_type=client_credentials&scope=admin", 400},
    };
    for (const Case& c : cases) {
        const auto r = TokenCall(*s, c.authorization, c.form);
        EXPECT_EQ(r.status, c.status) << c.authorization << " " << c.form;
        if (c.status != 200) continue;
        const auto answer = ordered_json::parse(r.body);
        EXPECT_GE(answer.at("access_token").get<std::string>().size(), 32u);
        EXPECT_EQ(answer.at("token_type"), "Bearer");
    }

    // Another launch has another password.
    const fs::path other = folder / "other";
    // A folder of its own, because two services cannot share one.
    auto second = SaveService::Start(other, nullptr);
    ASSERT_TRUE(second);
    EXPECT_NE(second->ClientPassword(), s->ClientPassword());
    EXPECT_EQ(TokenCall(*s, Basic(second->ClientUser(), second->ClientPassword())).status, 401);
}

// Follows a record from unknown to stored and read back byte for byte, then tries to reach it
// without the right token and with malformed ids. The order of the statuses matters: 401 without a
// valid token, 400 for an id that is no text, 404 for a sound id without a record.
TEST_F(SaveServiceTest, StoresRecordsForHoldersOfAToken) {
    auto s = Start();
    ASSERT_TRUE(s);
    const std::string token = TokenOf(*s);
    EXPECT_EQ(Get(*s, token).status, 404);

    const std::string body = Record().dump();
    EXPECT_EQ(Post(*s, token, body).status, 200);
    const auto read = Get(*s, token);
    EXPECT_EQ(read.status, 200);
    EXPECT_EQ(read.body, body);
    EXPECT_EQ(Get(*s, token, "L2").status, 404);  // records are kept apart by id
    // The escapes stand for "a b/c". An escaped slash is part of the id and does not split the
    // path, so the id is merely unknown.
    EXPECT_EQ(Get(*s, token, "a%20b%2Fc").status, 404);

    // Without this launch's token nothing is read or written.
    auto elsewhere = SaveService::Start(folder / "elsewhere", nullptr);
    ASSERT_TRUE(elsewhere);
    // An empty token, a made-up one, one that is valid at another running service, and the right
    // one with a character added, which a comparison by prefix would let through.
    for (const std::string& wrong : {std::string(), std::string("nonsense"), TokenOf(*elsewhere), token + "0"}) {
        EXPECT_EQ(Get(*s, wrong).status, 401) << wrong;
        EXPECT_EQ(Post(*s, wrong, R"({"playerName":"Thief"})").status, 401) << wrong;
    }
    // No Authorization header at all, whereas the empty token above still sent the word "Bearer".
    EXPECT_EQ(Call("GET", s->BaseUrl() + "/api/player/L1").status, 401);
    // The refused uploads carried another body, so this shows that they replaced nothing.
    EXPECT_EQ(Get(*s, token).body, body);

    // Ids that are no text, or that an escape would cut short, name nobody.
    for (const std::string id : {"%FF", "a%C0%AFb", "%ED%A0%80", "L1%00", "a%0Ab", "%", "a%2", "%zz"}) {
        // In turn: a byte that is not UTF-8, an overlong form of the slash, a surrogate, a NUL, a
        // line feed, and three escapes that are incomplete or not hexadecimal. The token is valid,
        // so 400 is about the id.
        EXPECT_EQ(Get(*s, token, id).status, 400) << id;
        EXPECT_EQ(Post(*s, token, body, id).status, 400) << id;
    }
    // The same kind of escape in valid UTF-8 makes a proper id, which simply has no record yet.
    EXPECT_EQ(Get(*s, token, "Jos%C3%A9").status, 404);
}

TEST_F(SaveServiceTest, RefusesBodiesThatAreNoRecordAndKeepsTheStoredOne) {
    auto s = Start();
    ASSERT_TRUE(s);
    const std::string token = TokenOf(*s);
    const std::string body = Record().dump();
    ASSERT_EQ(Post(*s, token, body).status, 200);

    // The value alone has kMaxRecord bytes, so the key and the braces take the body over the
    // limit.
    std::string tooBig = R"({"playerName":")" + std::string(SaveService::kMaxRecord, 'a') + R"("})";
    std::string deep = R"({"a":)" + std::string(100, '[') + std::string(100, ']') + "}";
    struct Case {
        std::string body;
        long status;
    };
    const std::vector<Case> cases = {
        {"[1,2,3]", 400},
        {R"("text")", 400},
        {"42", 400},
        {"null", 400},
        {"", 400},
        {"{", 400},
        {"{} {}", 400},
        {"{\"a\":1,}", 400},
        {deep, 400},
        {tooBig, 413},
        {"{\"name\":\"\xff\"}", 400},  // not UTF-8
        {std::string("{\"a\":1}\0garbage", 15), 400},
        {std::string("{\"a\":\"b\0c\"}", 11), 400},
        {"{\"a\":1} trailing", 400},
        {"{\"a\":1}\xff", 400},
        // A record holds each key once, at any depth, however the key is written.
        {R"({"a":1,"a":1})", 400},
        {R"({"a":1,"b":2,"a":3})", 400},
        {R"({"a":{"b":1,"b":2}})", 400},
        {R"({"a":[1,{"x":1},[{"y":1,"y":1}]]})", 400},
        {R"({"a":1,"\u0061":2})", 400},
        {"\xef\xbb\xbf" + body, 400},
    };
    for (const Case& c : cases) {
        // The message shows 40 bytes of the body, since one case is over a mebibyte. The record is
        // read back after each refusal, so a body that did replace it is named at once.
        EXPECT_EQ(Post(*s, token, c.body).status, c.status) << c.body.substr(0, 40);
        EXPECT_EQ(Get(*s, token).body, body);
    }

    // The same key in different objects is no duplicate.
    const std::string siblings = R"({"a":{"x":1},"b":[{"x":1},{"x":2}],"x":{"a":{"x":3}}})";
    EXPECT_EQ(Post(*s, token, siblings).status, 200);
    EXPECT_EQ(Get(*s, token).body, siblings);

    // Exactly 1 MiB is still a record.
    std::string largest = R"({"playerName":")";
    // Room is left for what stands there already, 15 bytes, and for the closing quote and brace:
    // 15 + (kMaxRecord - 17) + 2 is kMaxRecord. The limit itself is allowed.
    largest += std::string(SaveService::kMaxRecord - largest.size() - 2, 'b') + "\"}";
    ASSERT_EQ(largest.size(), SaveService::kMaxRecord);
    EXPECT_EQ(Post(*s, token, largest).status, 200);
}

// Stops the service while two clients still hold connections, with a bound on how long that may
// take, then starts it again on the same folder. The record must still be there; the old token
// must not work.
TEST_F(SaveServiceTest, RecordsOutliveTheServiceAndStoppingIsQuick) {
    const std::string body = Record().dump();
    auto s = Start();
    ASSERT_TRUE(s);
    const std::string oldToken = TokenOf(*s);
    ASSERT_EQ(Post(*s, oldToken, body).status, 200);

    // A client that keeps its connection open, and one that connects and says nothing.
    httplib::Client keeper("127.0.0.1", s->Port());
    keeper.set_keep_alive(true);
    // Asks only that an answer came. Without a token it is a refusal, but it leaves the kept
    // connection open and idle.
    ASSERT_TRUE(keeper.Get("/api/player/L1"));
    const int silent = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(static_cast<std::uint16_t>(s->Port()));
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(connect(silent, reinterpret_cast<sockaddr*>(&to), sizeof to), 0);
    // Gives the service time to take up the silent connection, so that stopping has to deal with
    // it.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));

    const auto before = std::chrono::steady_clock::now();
    // Destroying the service is what stops it, so the time this line takes is the time measured.
    s.reset();
    const auto stopped = std::chrono::steady_clock::now() - before;
    close(silent);
    EXPECT_LT(stopped, std::chrono::milliseconds(1500));
    std::cout << "[ measured ] the service stopped in "
              << std::chrono::duration_cast<std::chrono::milliseconds>(stopped).count() << " ms\n";

    s = Start();
    ASSERT_TRUE(s);
    EXPECT_EQ(Get(*s, oldToken).status, 401);  // tokens live for one launch
    EXPECT_EQ(Get(*s, TokenOf(*s)).body, body);
}

TEST_F(SaveServiceTest, ASecondCopyOfTheGameIsToldSo) {
    auto first = Start();
    ASSERT_TRUE(first);
    base::Text error;
    // The first service still holds the folder. Start returns null and gives the reason in both
    // languages, which the test finds by its words.
    EXPECT_EQ(SaveService::Start(folder, &error), nullptr);
    EXPECT_NE(error.english.find("already running"), std::string::npos) << error.english;
    EXPECT_NE(error.spanish.find("ya está en marcha"), std::string::npos) << error.spanish;
    first.reset();
    // Once the first is gone the folder is free again. This service ends with the statement.
    EXPECT_NE(SaveService::Start(folder, nullptr), nullptr);
}

// Each case puts an unusable store in place, then expects Start to return null, to give the reason
// in words and to leave the file's bytes alone. Starting afresh over such a file would destroy
// what might still be recovered.
TEST_F(SaveServiceTest, AStoreItCannotUseIsReportedAndLeftAsItIs) {
    const fs::path file = folder / platform::SaveStore::kFileName;
    const auto write = [](const fs::path& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    };
    // A real store with a record in it, to damage.
    const auto made = [&] {
        // The service is destroyed when the lambda returns, so the cases alter a file that no
        // service has open.
        auto s = Start();
        Post(*s, TokenOf(*s), Record().dump());
    };
    struct Case {
        std::string name;
        std::function<void()> make;
        std::string says;
    };
    const std::vector<Case> cases = {
        {"garbage", [&] { write(file, "this is no database\n" + std::string(5000, '\x17')); }, "damaged"},
        {"damaged pages",
         [&] {
             made();
             std::string bytes = Bytes(file);
             // Begins after the first 4096 bytes, so SQLite's header at the start stays whole and
             // the file still looks like a database. From there every seventh byte is overwritten.
             for (std::size_t i = 4096; i < bytes.size(); i += 7) bytes[i] = '\x5a';
             write(file, bytes);
         },
         "damaged"},
        {"cut short",
         [&] {
             made();
             const std::string bytes = Bytes(file);
             // Half the file and 100 bytes more, so the cut falls inside a page and not between
             // two.
             write(file, bytes.substr(0, bytes.size() / 2 + 100));
         },
         "damaged"},
        {"empty, as a crash leaves it", [&] { write(file, ""); }, "damaged"},
        {"a database with nothing in it",
         [&] {
             SQLite::Database db(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
             // Opening alone would leave a file of no bytes, as in the case above. Creating and
             // dropping a table makes SQLite write a real database that has no tables.
             db.exec("CREATE TABLE t (x); DROP TABLE t");
         },
         "damaged"},
        {"a digit changed inside a record",
         [&] {
             made();
             // The file stays a sound database and the record stays valid JSON, so the checksum,
             // left as it was, is what gives the change away.
             SQLite::Database(file.string(), SQLite::OPEN_READWRITE)
                 .exec("UPDATE player SET record = replace(record, '5000', '6000')");
         },
         "damaged"},
        {"a record that is no JSON, with its checksum",
         [&] {
             made();
             SQLite::Database db(file.string(), SQLite::OPEN_READWRITE);
             SQLite::Statement update(db, "UPDATE player SET record = 'not json', checksum = ?");
             // The checksum is made from the id and the record together. Here it matches the new
             // text, so the damage can show only when the record is read as JSON.
             update.bind(1, platform::SaveStore::Checksum("L1", "not json"));
             update.exec();
         },
         "damaged"},
        {"another program's database",
         [&] {
             made();
             // The tables are still the service's own; the version number alone makes the file
             // count as foreign. A database with no tables, as above, is called damaged instead.
             SQLite::Database(file.string(), SQLite::OPEN_READWRITE).exec("PRAGMA user_version = 0");
         },
         "not a Grelvane save file"},
        {"a newer game's",
         [&] {
             made();
             // A version above those the service knows is refused with words of its own, since the
             // file is not damaged.
             SQLite::Database(file.string(), SQLite::OPEN_READWRITE).exec("PRAGMA user_version = 7");
         },
         "newer Grelvane"},
        {"a folder in its place", [&] { fs::create_directories(file); }, "cannot save"},
    };
    for (const Case& c : cases) {
        // Clears what the case before left, be it a file or the folder of the last case.
        fs::remove_all(file);
        c.make();
        // The folder case has no bytes to compare, so the comparison after the start is left out
        // for it.
        const std::string bytes = fs::is_regular_file(file) ? Bytes(file) : "";
        base::Text error;
        EXPECT_EQ(SaveService::Start(folder, &error, [this] { return today; }), nullptr) << c.name;
        EXPECT_NE(error.english.find(c.says), std::string::npos) << c.name << ": " << error.english;
        EXPECT_FALSE(error.spanish.empty());
        if (fs::is_regular_file(file)) {
            EXPECT_EQ(Bytes(file), bytes) << c.name;
        }
    }

    base::Text error;
    // An ordinary file stands where the service's folder should be.
    write(folder / "plain-file", "x");
    EXPECT_EQ(SaveService::Start(folder / "plain-file", &error), nullptr);
    EXPECT_NE(error.english.find("cannot save"), std::string::npos) << error.english;
}

TEST_F(SaveServiceTest, AStoreItMayNotWriteIsToldAtStart) {
    if (geteuid() == 0) GTEST_SKIP() << "permissions do not bind root";
    const fs::path file = folder / platform::SaveStore::kFileName;
    // Creates the store and stops at once, so that there is a file whose permissions can be taken
    // away.
    Start().reset();
    const auto perms = fs::perms::owner_read | fs::perms::owner_exec;
    for (const fs::path& locked : {file, folder}) {
        // First the file is made read-only, then its folder.
        fs::permissions(locked, locked == file ? fs::perms::owner_read : perms);
        base::Text error;
        EXPECT_EQ(SaveService::Start(folder, &error), nullptr) << locked;
        EXPECT_NE(error.english.find("cannot save"), std::string::npos) << error.english;
        // Gives the rights back before the next round, so that each round tests one lock, and so
        // that TearDown can delete the folder.
        fs::permissions(locked, fs::perms::owner_all);
    }
}

// Overwrites the store under a running service. The answer must be 503, for a known player and an
// unknown one alike: 404 means that there is no record, and a client could take that for a new
// player and start over.
TEST_F(SaveServiceTest, DamageFoundWhileRunningIsNeverANewPlayer) {
    auto s = Start();
    ASSERT_TRUE(s);
    const std::string token = TokenOf(*s);
    ASSERT_EQ(Post(*s, token, Record().dump()).status, 200);
    const fs::path file = folder / platform::SaveStore::kFileName;
    const std::string garbage(8192, '\x42');
    std::ofstream(file, std::ios::binary) << garbage;

    const auto read = Get(*s, token);
    EXPECT_EQ(read.status, 503);
    EXPECT_NE(read.body.find("damaged"), std::string::npos) << read.body;
    EXPECT_EQ(Get(*s, token, "someone-new").status, 503);
    EXPECT_EQ(Post(*s, token, Record().dump()).status, 503);
    EXPECT_NE(s->Problem().english.find("damaged"), std::string::npos);
    // The refused upload wrote nothing over the garbage either.
    EXPECT_EQ(Bytes(file), garbage);
}

// Changes one record through a second connection to the database while the service runs. The file
// remains a valid database, so the damage shows only when that record is read. From then on the
// service refuses the whole store, not just that record.
TEST_F(SaveServiceTest, ARecordDamagedWhileRunningIsAnsweredAsDamageAndKept) {
    auto s = Start();
    ASSERT_TRUE(s);
    const std::string token = TokenOf(*s);
    ordered_json record = Record();
    // A number that occurs nowhere else in the record, so the replacement below hits this one
    // place.
    record["currencySlots"] = {4242, 50};
    ASSERT_EQ(Post(*s, token, record.dump()).status, 200);
    ASSERT_EQ(Post(*s, token, Record().dump(), "L2").status, 200);
    const fs::path file = folder / platform::SaveStore::kFileName;
    SQLite::Database(file.string(), SQLite::OPEN_READWRITE)
        .exec("UPDATE player SET record = replace(record, '4242', '5242') WHERE id = 'L1'");
    // Taken after the test's own change: from here on the file must stay as it is, also while the
    // service stops.
    const std::string bytes = Bytes(file);

    const auto read = Get(*s, token);
    EXPECT_EQ(read.status, 503);
    const auto said = ordered_json::parse(read.body, nullptr, false);
    EXPECT_EQ(said.value("error", ""), "damaged") << read.body;
    EXPECT_NE(said.value("english", "").find("damaged"), std::string::npos) << read.body;
    EXPECT_NE(said.value("spanish", "").find("dañadas"), std::string::npos) << read.body;
    // Nothing more is written: not the other player's record, not a new one over the damaged.
    EXPECT_EQ(Post(*s, token, Record().dump()).status, 503);
    // The second player's record was not touched, yet it is refused too, because the first read
    // has already found damage.
    EXPECT_EQ(Get(*s, token, "L2").status, 503);
    s.reset();
    EXPECT_EQ(Bytes(file), bytes);
}

TEST_F(SaveServiceTest, AStoreOfTheFirstLayoutKeepsItsRecords) {
    const fs::path file = folder / platform::SaveStore::kFileName;
    const std::string body = Record().dump();
    {
        // The older layout: no checksum column, and version 1. The block closes the database
        // before the service opens it.
        SQLite::Database db(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        db.exec("CREATE TABLE player (id TEXT PRIMARY KEY NOT NULL, record TEXT NOT NULL, day INTEGER NOT NULL)");
        // The day equals the fixture's today. On another day the first read would renew the
        // record, and it would no longer equal the body.
        SQLite::Statement insert(db, "INSERT INTO player VALUES ('L1', ?, 20000)");
        insert.bind(1, body);
        insert.exec();
        db.exec("PRAGMA user_version = 1");
    }
    auto s = Start();
    ASSERT_TRUE(s);
    const std::string token = TokenOf(*s);
    EXPECT_EQ(Get(*s, token).body, body);
    ASSERT_EQ(Post(*s, token, R"({"playerName":"Next"})").status, 200);
    // A second start shows that the store, once opened and written by the service, is one it can
    // open again.
    s.reset();
    s = Start();
    ASSERT_TRUE(s);
    EXPECT_EQ(Get(*s, TokenOf(*s)).body, R"({"playerName":"Next"})");
}

// A limit set to the file's present size makes the larger upload fail. It must be answered 500
// with the last record still readable, a new store must be refused, and uploads must work again
// once the limit is lifted.
TEST_F(SaveServiceTest, AFullDiskIsAnErrorAndKeepsTheLastRecord) {
    // A file size limit stands in for a full disk; in a child process, so that nothing else meets it.
    const auto limitFiles = [](rlim_t bytes) {
        rlimit limit{};
        // Reads the limits first and changes just the soft one. A process may raise that again up
        // to the hard limit, which is how the child lifts it later.
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = bytes;
        return setrlimit(RLIMIT_FSIZE, &limit) == 0;
    };
    const auto run = [&] {
        // By default the signal for going over the limit ends the process. Ignored, it lets the
        // write fail with an error that the service can answer.
        std::signal(SIGXFSZ, SIG_IGN);
        // The parent sees only how the child ended, so a failed check prints its reason and exits
        // with 1 instead of using an expectation.
        const auto fail = [](const std::string& why) {
            std::cerr << why << "\n";
            std::exit(1);
        };
        auto s = Start();
        if (!s) fail("no service");
        const std::string token = TokenOf(*s);
        const std::string small = Record().dump();
        ordered_json big = Record();
        // 300,000 characters are more than the file can take without growing, and growing is what
        // the limit forbids.
        big["playerName"] = std::string(300'000, 'x');
        if (Post(*s, token, small).status != 200) fail("the first upload failed");

        if (!limitFiles(fs::file_size(folder / platform::SaveStore::kFileName))) fail("no file size limit");
        const auto full = Post(*s, token, big.dump());
        if (full.status != 500) fail("a full disk answered " + std::to_string(full.status));
        if (full.body.find("The last save is kept") == std::string::npos) fail("a full disk said: " + full.body);
        if (Get(*s, token).body != small) fail("a full disk lost the last record");

        // A new store on a full disk is told at start.
        limitFiles(1000);
        // A folder without a store, so the service would have to create one, and 1000 bytes are
        // too few for that.
        base::Text error;
        if (SaveService::Start(folder / "fresh", &error) != nullptr) fail("a new store started on a full disk");
        if (error.english.find("Free some space") == std::string::npos) fail("a new store said: " + error.english);

        // Once there is room again, saving goes on.
        limitFiles(RLIM_INFINITY);
        if (Post(*s, token, big.dump()).status != 200) fail("no upload after space was freed");
        if (Get(*s, token).body != big.dump()) fail("the upload after space was freed is not stored");
        std::exit(0);
    };
    EXPECT_EXIT(run(), testing::ExitedWithCode(0), "");
}

TEST_F(SaveServiceTest, ListensOnLoopbackOnly) {
    auto s = Start();
    ASSERT_TRUE(s);
    // The kernel's table of listening sockets: ours is bound to 127.0.0.1 and nothing else.
    char port[8];
    // The port as the kernel's table prints it, four upper-case hexadecimal digits after a colon:
    // 8080 would be ":1F90". With the closing NUL that takes 6 of the 8 bytes.
    std::snprintf(port, sizeof port, ":%04X", s->Port());
    int listening = 0;
    for (const char* table : {"/proc/net/tcp", "/proc/net/tcp6"}) {
        std::ifstream in(table);
        std::string line;
        while (std::getline(in, line)) {
            std::istringstream fields(line);
            std::string slot, local, remote, state;
            fields >> slot >> local >> remote >> state;
            // State 0A is a listening socket, so connections open on the same port are passed
            // over.
            if (state != "0A" || !local.ends_with(port)) continue;
            ++listening;
            // The table prints the address as one number in the machine's byte order, so on a
            // little-endian machine the loopback address reads backwards.
            EXPECT_EQ(local, std::string("0100007F") + port) << table;
        }
    }
    // Counted over both tables, so a further listener on IPv6 would fail here too.
    EXPECT_EQ(listening, 1);

    // And every other address of this machine refuses a connection on that port.
    ifaddrs* addresses = nullptr;
    ASSERT_EQ(getifaddrs(&addresses), 0);
    for (const ifaddrs* a = addresses; a != nullptr; a = a->ifa_next) {
        if (a->ifa_addr == nullptr || a->ifa_addr->sa_family != AF_INET) continue;
        sockaddr_in to = *reinterpret_cast<const sockaddr_in*>(a->ifa_addr);
        // The first byte 127 marks the loopback network, where the service is meant to be reached.
        // A machine without any other IPv4 address has nothing to try here.
        if ((ntohl(to.sin_addr.s_addr) >> 24) == 127) continue;
        to.sin_port = htons(static_cast<std::uint16_t>(s->Port()));
        const int fd = socket(AF_INET, SOCK_STREAM, 0);
        EXPECT_NE(connect(fd, reinterpret_cast<const sockaddr*>(&to), sizeof to), 0) << a->ifa_name;
        close(fd);
    }
    freeifaddrs(addresses);
}

/// Sets environment variables for a while, and puts back what they were.
class Environment {
public:
    // A null value unsets the variable. Name each variable once: the old values are put back in
    // the order given, so a second entry would restore what the first had set.
    Environment(std::initializer_list<std::pair<const char*, const char*>> values) {
        for (const auto& [name, value] : values) {
            const char* was = std::getenv(name);
            // Copied before the change, because the pointer from getenv may not survive setenv. An
            // unset variable is kept as nullopt, apart from one that is set but empty.
            kept_.emplace_back(name, was != nullptr ? std::optional<std::string>(was) : std::nullopt);
            if (value != nullptr)
                setenv(name, value, 1);
            else
                unsetenv(name);
        }
    }
    ~Environment() {
        for (const auto& [name, was] : kept_) {
            if (was)
                setenv(name.c_str(), was->c_str(), 1);
            else
                unsetenv(name.c_str());
        }
    }
    // A copy would put the old values back a second time, at its own end.
    Environment(const Environment&) = delete;
    Environment& operator=(const Environment&) = delete;

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> kept_;
};

/// Whether a process of another user may connect to the local socket at `path`.
bool OtherUserConnects(const std::string& path) {
    // The attempt runs in a child, since a process that gives up root cannot take it back. The
    // exit code carries the result: 0 connected, 1 refused for lack of permission, 2 could not
    // change user, 3 failed in another way. Only root can change to the other user, so the caller
    // must be root.
    const pid_t child = fork();
    if (child == 0) {
        // The group goes first: once the user is no longer root, changing the group is not
        // permitted.
        if (setgid(65534) != 0 || setuid(65534) != 0) _exit(2);
        const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un to{};
        to.sun_family = AF_UNIX;
        // copy() writes no closing NUL. The structure was zeroed and the last byte is left out, so
        // the path ends properly and a longer one is cut.
        path.copy(to.sun_path, sizeof to.sun_path - 1);
        // _exit leaves out the exit handlers and buffered output that the child inherited from the
        // test process.
        _exit(connect(fd, reinterpret_cast<const sockaddr*>(&to), sizeof to) == 0 ? 0 : errno == EACCES ? 1 : 3);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // Codes 2 and 3 fail the test, so an attempt that never took place is not counted as a
    // refusal.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) <= 1) << "the other user's process could not try";
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST_F(SaveServiceTest, OnALocalSocketOnlyThisUserGetsInAndNothingIsLeftBehind) {
    // The runtime folder that a desktop session gives its user, and a proxy for the outside that
    // must see nothing of the service.
    const fs::path runtime = folder / "runtime";
    fs::create_directory(runtime);
    fs::permissions(runtime, fs::perms::owner_all);
    // Declared before the service, so the variables are put back after it has stopped. The
    // requests below succeed only if they go to the socket and not to the proxy named here.
    const Environment environment{{"XDG_RUNTIME_DIR", runtime.c_str()},
                                  {"http_proxy", "http://127.0.0.1:9"},
                                  {"HTTP_PROXY", "http://127.0.0.1:9"}};
    base::Text error;
    auto s = SaveService::Start(
        folder / "store", &error, [this] { return today; }, SaveService::Transport::LocalSocket);
    ASSERT_TRUE(s) << error.english;
    EXPECT_EQ(s->Port(), 0);
    const fs::path socket = s->Socket();
    // The service makes a folder of its own inside the runtime folder, and the socket lies in
    // that.
    const fs::path own = socket.parent_path();
    EXPECT_EQ(own.parent_path(), runtime);
    struct stat about {};
    ASSERT_EQ(stat(own.c_str(), &about), 0);
    // The mask takes in the set-id and sticky bits as well, so the mode must be exactly 0700.
    EXPECT_EQ(about.st_mode & 07777, 0700u) << "the socket's folder is its user's alone";
    EXPECT_EQ(about.st_uid, geteuid());

    const std::string token = TokenOf(*s);
    ASSERT_EQ(Post(*s, token, Record().dump()).status, 200);
    EXPECT_EQ(Get(*s, token).body, Record().dump());
    // Permissions do not bind root, but they bind every other user.
    if (geteuid() == 0) {
        EXPECT_FALSE(OtherUserConnects(socket.string()));
    }

    s.reset();
    EXPECT_FALSE(fs::exists(own)) << "the socket and its folder go with the service";
}

// Walks through the order of choice: the runtime folder if it will do, then TMPDIR, then the
// system's temporary folder. A candidate is passed over when it is missing, relative, too long,
// owned by another user or under such a folder, or writable by others without the sticky bit.
TEST_F(SaveServiceTest, TheSocketLiesOnlyInAFolderThatNoOtherUserOwnsOrMayWrite) {
    // Whoever owns a folder or may write in it can rename the game's folder there and put a socket
    // of its own in its place, to be handed the game's token and record.
    const bool root = geteuid() == 0;  // only root can give a folder to another user
    const auto folderOf = [&](const std::string& name, fs::perms mode, bool another) {
        const fs::path made = folder / name;
        fs::create_directories(made);
        if (another && chown(made.c_str(), 65534, 65534) != 0) ADD_FAILURE() << "chown " << made;
        // The mode is set separately because creating a folder applies the umask, which could take
        // away the very bits a case is about.
        fs::permissions(made, mode);
        return made;
    };
    // In a sticky folder an entry can be renamed only by its owner, the folder's owner or root. So
    // a folder open to all will do if it is sticky and the user's own, but not if another user
    // owns it.
    const fs::perms sticky = fs::perms::all | fs::perms::sticky_bit;
    const fs::path own = folderOf("own", fs::perms::owner_all, false);  // a TMPDIR of the user's own
    const fs::path shared = folderOf("shared", fs::perms::all, false);  // writable by everyone, not sticky
    const fs::path ownSticky = folderOf("own-sticky", sticky, false);
    // A socket's path has room for 108 bytes on Linux, which this name alone exceeds.
    const fs::path deep = folderOf(std::string(120, 'd'), fs::perms::owner_all, false);  // too long for a socket
    const fs::path missing = folder / "missing";
    const fs::path system = P_tmpdir;
    struct Case {
        const char* name;
        fs::path runtime;  // empty: unset
        fs::path tmpdir;
        fs::path expected;  // the folder the socket's folder is made in
    };
    std::vector<Case> cases = {
        {"no runtime folder", {}, own, own},
        {"a runtime folder that others could rearrange", shared, own, own},
        {"a runtime folder with no absolute path", "relative/run", own, own},
        {"a sticky runtime folder of the user's own", ownSticky, own, ownSticky},
        {"no temporary folder named", {}, {}, system},
        {"a temporary folder that is missing", {}, missing, system},
        {"a temporary folder too deep for a socket", {}, deep, system},
        {"a temporary folder open to all", {}, shared, system},
    };
    if (root) {
        const fs::path othersSticky = folderOf("others-sticky", sticky, true);
        // Only its owner may write here, so ownership alone is what rules it out.
        const fs::path others = folderOf("others",
                                         fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                             fs::perms::others_read | fs::perms::others_exec,
                                         true);
        // This folder is beyond reproach in itself. Its parent belongs to another user, who could
        // rename it, so the folders above a candidate count as well.
        const fs::path underOthers = others / "mine";
        fs::create_directory(underOthers);
        fs::permissions(underOthers, fs::perms::owner_all);
        cases.push_back({"a sticky runtime folder of another user", othersSticky, own, own});
        cases.push_back({"a sticky temporary folder of another user", {}, othersSticky, system});
        cases.push_back({"a runtime folder in another user's", underOthers, own, own});
        cases.push_back({"a temporary folder in another user's", {}, underOthers, system});
    }
    for (const Case& c : cases) {
        const Environment environment{{"XDG_RUNTIME_DIR", c.runtime.empty() ? nullptr : c.runtime.c_str()},
                                      {"TMPDIR", c.tmpdir.empty() ? nullptr : c.tmpdir.c_str()},
                                      {"http_proxy", "http://127.0.0.1:9"}};
        // The service of each round ends with the round, which frees the store's folder for the
        // next start.
        auto s = SaveService::Start(
            folder / "store", nullptr, [this] { return today; }, SaveService::Transport::LocalSocket);
        ASSERT_TRUE(s) << c.name;
        // One step up from the socket is the service's own folder; two steps up is the folder that
        // was chosen.
        EXPECT_EQ(fs::path(s->Socket()).parent_path().parent_path(), c.expected) << c.name << ": " << s->Socket();
        EXPECT_EQ(TokenCall(*s, Basic(s->ClientUser(), s->ClientPassword())).status, 200) << c.name;
    }
}

// Stores a record on day 20000 and reads it on 20001. The first read of the later day sets dco to
// false, and sets dqid to 0 unless dqc is 2. It empties expCont unless an entry ends in
// "inprogress" or "reward"; then the whole list stays. Later reads of that day, or of an earlier
// one, change nothing.
TEST_F(SaveServiceTest, RenewsTheDayOnceOnTheFirstReadOfALaterDay) {
    const std::vector<std::string> idle = {"007-02-000-incomplete", "015-03-050-done", "", "030-04-000-failed",
                                           "040-05-000-incomplete"};
    const std::vector<std::string> cleared(5, "");
    struct Case {
        std::string name;
        int dqc;
        std::vector<std::string> offers;
        int dqid;  // after renewal
        std::vector<std::string> offersAfter;
    };
    // Each record starts with dqid 4, so a 4 here means kept and a 0 means reset. In "expedition
    // running" the one entry in progress also saves the "incomplete" one beside it, which a plain
    // day would clear.
    const std::vector<Case> cases = {
        {"plain day", 1, idle, 0, cleared},
        {"daily quest rewarded", 3, idle, 0, cleared},
        {"daily quest goal met", 2, idle, 4, cleared},
        {"expedition running",
         1,
         {"007-02-000-incomplete", "015-01-060-inprogress", "", "", ""},
         0,
         {"007-02-000-incomplete", "015-01-060-inprogress", "", "", ""}},
        {"expedition reward waiting",
         2,
         {"031-00-085-reward", "", "", "", "044-05-000-done"},
         4,
         {"031-00-085-reward", "", "", "", "044-05-000-done"}},
    };
    auto s = Start();
    ASSERT_TRUE(s);
    const std::string token = TokenOf(*s);
    for (const Case& c : cases) {
        today = 20000;
        // The position in the list gives each case a player of its own, P0 to P4, so no case meets
        // a day that another has already renewed.
        const std::string id = "P" + std::to_string(&c - cases.data());
        const ordered_json stored = Record(c.dqc, c.offers);
        ASSERT_EQ(Post(*s, token, stored.dump(), id).status, 200);
        EXPECT_EQ(Get(*s, token, id).body, stored.dump()) << c.name << ": same day";

        today = 20001;
        // Assigning to a key that exists keeps its place, so the expected text has the order of
        // the stored one.
        ordered_json renewed = stored;
        renewed["dco"] = false;
        renewed["dqid"] = c.dqid;
        renewed["expCont"] = c.offersAfter;
        EXPECT_EQ(Get(*s, token, id).body, renewed.dump()) << c.name;  // keys stay in their order

        // Once renewed, the day's own progress stands.
        ordered_json played = renewed;
        // Values that a second renewal would undo: dco would go back to false, and dqid to 0 in
        // the cases that reset it.
        played["dco"] = true;
        played["dqid"] = 6;
        ASSERT_EQ(Post(*s, token, played.dump(), id).status, 200);
        EXPECT_EQ(Get(*s, token, id).body, played.dump()) << c.name << ": renewed twice";
        today = 19990;  // the clock set back renews nothing, nor does coming back to the same day
        EXPECT_EQ(Get(*s, token, id).body, played.dump()) << c.name << ": clock set back";
        today = 20001;
        EXPECT_EQ(Get(*s, token, id).body, played.dump()) << c.name << ": clock set right";
    }

    // A game left open past midnight uploads the old day's record: the next start still renews it.
    today = 20005;
    ASSERT_EQ(Post(*s, token, Record().dump(), "late").status, 200);
    ASSERT_EQ(Get(*s, token, "late").status, 200);
    today = 20006;
    // Day 20006 has had no read yet, and an upload does not count as one. So the read that follows
    // renews the record, although it was uploaded that same day.
    ASSERT_EQ(Post(*s, token, Record().dump(), "late").status, 200);
    EXPECT_EQ(ordered_json::parse(Get(*s, token, "late").body).at("dco"), false);

    // A record that lacks the daily keys gains none.
    today = 20010;
    // Two uploads' worth of days apart, the text must come back byte for byte: renewal changes
    // keys that are there and adds none.
    ASSERT_EQ(Post(*s, token, R"({"playerName":"Old"})", "sparse").status, 200);
    today = 20011;
    EXPECT_EQ(Get(*s, token, "sparse").body, R"({"playerName":"Old"})");
}

}  // namespace
