// Requests that HTTP/1.1 does not allow, whole or mutated, on both ways the save service listens:
// each gets one answer at most, and only one answered 200 changes the store.
#include <sys/socket.h>
#include <unistd.h>

#include <map>
#include <random>
#include <string>
#include <vector>

#include "platform/save_peers.h"
#include "platform/save_store.h"

namespace {

using namespace save_test;

/// The service on each way it listens, for what must hold on both.
class SaveTransportTest : public SaveAbuseTest, public testing::WithParamInterface<SaveService::Transport> {};

// Sends each malformed request on a socket of its own and checks that the answer comes within a
// second, opens with the expected status, holds a single status line and leaves the store's bytes
// as they were. A service that took one request for two would show a second status line. The same
// requests made sound come last: they prove that the cases above them are refused for their defect
// and not for the token, the path or the body.
TEST_P(SaveTransportTest, RequestsThatHttpDoesNotAllowGetOneCleanRefusalAndChangeNothing) {
    Start(GetParam());
    // What Grant() hands back is used as the whole value of the Authorization header, scheme
    // included, so nothing may be put in front of it.
    const auto [bearer, took] = Grant();
    ASSERT_FALSE(bearer.empty());
    const std::string record = R"({"currencySlots":[4242]})";
    const auto [stored, storeTime] = Timed({"POST",
                                            service->BaseUrl() + "/api/player/L1",
                                            {{"Content-Type", "application/json"}, {"Authorization", bearer}},
                                            record});
    ASSERT_EQ(stored.status, 200);
    const fs::path file = folder / platform::SaveStore::kFileName;
    // One snapshot serves all the cases below, because none of them may store. It is taken after
    // the first upload, so that the file exists and holds a record that damage would show in.
    const std::string before = Bytes(file);

    using namespace std::string_literals;
    // Each with the game's own token, to another player: were any stored, the file would change.
    const std::string auth = "Authorization: " + bearer + "\r\n";
    const std::string host = "Host: 127.0.0.1\r\n";
    // One chunk of 7 bytes, the length of {"a":1}, then the chunk of size 0 and the blank line
    // that end the body.
    const std::string chunkedBody = "7\r\n{\"a\":1}\r\n0\r\n\r\n";
    struct Case {
        std::string name;
        std::string request;
        int status;
    };
    // Callers end each header with CR LF themselves, because the token's header follows directly.
    // The case "a CR alone ending a length" relies on this: its "7\r" runs straight into
    // "Authorization:", with no line feed between them. The default body is 7 bytes long, so
    // "Content-Length: 7" is right unless a case makes it wrong.
    const auto post = [&](const std::string& headers, const std::string& body = "{\"a\":1}",
                          const std::string& line = "POST /api/player/L2 HTTP/1.1") {
        return line + "\r\n" + headers + auth + "\r\n" + body;
    };
    // Broken syntax and contradictory lengths expect 400; a transfer coding other than chunked
    // expects 501, even with chunked beside it. Literals with a NUL need the s suffix, or the
    // string would end there. In "7\09" the escape stops before the 9, which is no octal digit, so
    // the value is 7, NUL, 9. The value 2^64+1 would wrap round to 1 in 64 bits and look like a
    // valid length.
    const std::vector<Case> cases = {
        {"two lengths", post(host + "Content-Length: 7\r\nContent-Length: 5\r\n"), 400},
        {"a length that is no number after one that is", post(host + "Content-Length: 7\r\nContent-Length: 7x\r\n"),
         400},
        {"a length and chunks", post(host + "Content-Length: 7\r\nTransfer-Encoding: chunked\r\n", chunkedBody), 400},
        {"chunks and a length", post(host + "Transfer-Encoding: chunked\r\nContent-Length: 7\r\n", chunkedBody), 400},
        {"HTTP/1.1 without Host", post("Content-Length: 7\r\n"), 400},
        {"two Hosts", post(host + "Host: elsewhere\r\nContent-Length: 7\r\n"), 400},
        {"a raw space in the path", post(host + "Content-Length: 7\r\n", "{\"a\":1}", "POST /api/player/a b HTTP/1.1"),
         400},
        {"a raw byte past ASCII in the path",
         post(host + "Content-Length: 7\r\n", "{\"a\":1}", "POST /api/player/Jos\xc3\xa9 HTTP/1.1"), 400},
        {"a fragment in the path", post(host + "Content-Length: 7\r\n", "{\"a\":1}", "POST /api/player/L2#x HTTP/1.1"),
         400},
        {"a carriage return inside a value", post(host + "X-Note: a\rb\r\nContent-Length: 7\r\n"), 400},
        {"a control inside a value",
         post(host + "X-Note: a\x01"
                     "b\r\nContent-Length: 7\r\n"),
         400},
        {"a name that is no token", post(host + "X Note: ab\r\nContent-Length: 7\r\n"), 400},
        {"identity coding", post(host + "Transfer-Encoding: identity\r\n"), 501},
        {"gzip under chunks", post(host + "Transfer-Encoding: gzip, chunked\r\n", chunkedBody), 501},
        {"gzip in a second field",
         post(host + "Transfer-Encoding: gzip\r\nTransfer-Encoding: chunked\r\n", chunkedBody), 501},
        {"chunked twice", post(host + "Transfer-Encoding: chunked, chunked\r\n", chunkedBody), 400},
        {"chunked with a space after it", post(host + "Transfer-Encoding: chunked \r\n", chunkedBody), 400},
        {"no coding", post(host + "Transfer-Encoding: \r\n", chunkedBody), 400},
        {"chunks in HTTP/1.0",
         post(host + "Transfer-Encoding: chunked\r\n", chunkedBody, "POST /api/player/L2 HTTP/1.0"), 400},
        {"length -8", post(host + "Content-Length: -8\r\n"), 400},
        {"length +8", post(host + "Content-Length: +8\r\n"), 400},
        {"length 0x8", post(host + "Content-Length: 0x8\r\n"), 400},
        {"length 8abc", post(host + "Content-Length: 8abc\r\n"), 400},
        {"length 2^64+1", post(host + "Content-Length: 18446744073709551617\r\n"), 400},
        {"a list of lengths", post(host + "Content-Length: 7, 7\r\n"), 400},
        {"no length", post(host + "Content-Length: \r\n"), 400},
        // A NUL would cut what libmicrohttpd shows: the note would read "a", the id "L1".
        {"a NUL inside a value", post(host + "X-Note: a\0b\r\n"s + "Content-Length: 7\r\n"), 400},
        {"a NUL inside the length", post(host + "Content-Length: 7\09\r\n"s), 400},
        {"a NUL in the path", post(host + "Content-Length: 7\r\n", "{\"a\":1}", "POST /api/player/L1\0x HTTP/1.1"s),
         400},
        {"a NUL in a name", post(host + "X-N\0ote: ab\r\n"s + "Content-Length: 7\r\n"), 400},
        // Heads that libmicrohttpd reads otherwise than the service, answers twice, or leaves
        // waiting for more.
        {"a length with a blank after it", post(host + "Content-Length: 7 \r\n"), 400},
        {"a length with a tab after it", post(host + "Content-Length: 7\t\r\n"), 400},
        {"a length between tabs", post(host + "Content-Length:\t7\t\r\n"), 400},
        {"a length with a blank after it, to a token",
         post(host + "Content-Length: 7 \r\n", "{\"a\":1}", "POST /connect/token HTTP/1.1"), 400},
        {"a length with a tab after it, on a download",
         post(host + "Content-Length: 0\t\r\n", "", "GET /api/player/L1 HTTP/1.1"), 400},
        {"a length between tabs, nowhere", post(host + "Content-Length:\t7\t\r\n", "{\"a\":1}", "PUT / HTTP/1.1"), 400},
        {"a CR alone before the blank line", "GET /api/player/L2 HTTP/1.1\r\n" + auth + "Host: a\r\n\r\r\n", 400},
        {"a CR alone ending a length", post(host + "Content-Length: 7\r"), 400},
        {"a header with no name", post(host + ": a\r\nContent-Length: 7\r\n"), 400},
        {"a header with no colon", post(host + "X-Note\r\nContent-Length: 7\r\n"), 400},
        {"a folded header", post(host + "X-Note: a\r\n Content-Length: 5\r\nContent-Length: 7\r\n"), 400},
        {"a request line that begins with a blank",
         post(host + "Content-Length: 7\r\n", "{\"a\":1}", " POST /api/player/L2 HTTP/1.1"), 400},
    };
    for (const Case& c : cases) {
        // A connection for each case, so that bytes left over from one request cannot be read as
        // the start of the next.
        const int fd = Connect(Where());
        ASSERT_GE(fd, 0);
        const auto sent = Clock::now();
        EXPECT_TRUE(SendAll(fd, c.request)) << c.name;
        const std::string answer = Answer(fd);
        close(fd);
        // At once: not after the peer has been waited for until its deadline.
        EXPECT_LT(Seconds(Clock::now() - sent), 1.0) << c.name;
        EXPECT_TRUE(answer.starts_with("HTTP/1.1 " + std::to_string(c.status) + " ")) << c.name << ":\n" << answer;
        // The check of the first status would pass with a second answer behind it; the count is
        // what catches that.
        EXPECT_EQ(StatusLines(answer), 1u) << c.name << ":\n" << answer;
        EXPECT_EQ(Bytes(file), before) << c.name << " changed the store";
    }

    // The same requests made sound are stored, with a length and in chunks.
    for (const std::string& sound :
         {post(host + "Content-Length: 7\r\n"), post(host + "Transfer-Encoding: chunked\r\n", chunkedBody),
          post("Content-Length: 7\r\n", "{\"a\":1}", "POST /api/player/L2 HTTP/1.0")}) {
        // The third request has no Host, which HTTP/1.0 does not demand. It differs from the
        // refused case "HTTP/1.1 without Host" in the version alone.
        const int fd = Connect(Where());
        ASSERT_GE(fd, 0);
        EXPECT_TRUE(SendAll(fd, sound));
        const std::string answer = Answer(fd);
        close(fd);
        EXPECT_TRUE(answer.starts_with("HTTP/1.1 200 ")) << sound << "\n" << answer;
        EXPECT_EQ(StatusLines(answer), 1u) << answer;
    }
    // Shows that comparing bytes can tell: an upload to L2 that is accepted does change the file.
    EXPECT_NE(Bytes(file), before);
}

// Damages a fresh copy of one sound upload in each round. A mutation may leave the request valid,
// so no status is expected; what must hold is that there is one status line at most, and that the
// file is unchanged unless the answer was 200. The loop ends at the first failure, so the request
// printed is the one to study.
TEST_P(SaveTransportTest, MutatedRequestsGetOneAnswerAtMostAndOnlyThoseAnsweredTwoHundredStore) {
    // GRELVANE_MUTATIONS sets how many, for runs by hand.
    using namespace std::string_literals;
    const int kMutations = FromEnvironment("GRELVANE_MUTATIONS", 300);
    Start(GetParam());
    const auto [bearer, took] = Grant();
    ASSERT_FALSE(bearer.empty());
    const fs::path file = folder / platform::SaveStore::kFileName;
    const std::string sound = "POST /api/player/L2 HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: " + bearer +
                              "\r\nContent-Type: application/json\r\nContent-Length: 7\r\n\r\n{\"a\":1}";
    // What damages a request: bytes that end or split a line or a value, and lengths of every shape.
    const std::vector<std::string> pieces = {"\0"s,
                                             "\r",
                                             "\n",
                                             "\r\n",
                                             " ",
                                             ":",
                                             "\t",
                                             "\x7f",
                                             "\xc3",
                                             "%00",
                                             "%",
                                             "-",
                                             "+",
                                             "0x",
                                             "99",
                                             "\r\n\r\n",
                                             ",",
                                             "chunked",
                                             "Content-Length: ",
                                             "Transfer-Encoding: ",
                                             "18446744073709551617"};
    // A fixed seed repeats the generator's raw numbers from run to run. How they map to a range is
    // up to the standard library, and the token inside the request differs by launch.
    std::mt19937 random(26);
    // Gives 0 to n - 1, so n must be at least 1: for 0 the upper bound would wrap round. The
    // request cannot run empty, since three erasures take 12 bytes at most from well over 100.
    const auto pick = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random); };
    std::map<int, int> statuses;
    int stored = 0;
    for (int i = 0; i < kMutations && !HasFailure(); ++i) {
        std::string request = sound;
        // One to three changes, with n drawn once before the loop. The position is drawn anew for
        // each change, because the one before may have altered the length.
        for (std::size_t k = 0, n = 1 + pick(3); k < n; ++k) {
            const std::size_t at = pick(request.size());
            switch (pick(4)) {
            case 0: request.insert(at, pieces[pick(pieces.size())]); break;
            case 1: request.erase(at, 1 + pick(4)); break;
            case 2: request[at] = static_cast<char>(pick(256)); break;
            // Copies 1 to 24 bytes of the request to another place in it, which can repeat part of
            // a header or of the request line. Near the end substr gives fewer.
            default: request.insert(at, request.substr(pick(request.size()), 1 + pick(24))); break;
            }
        }
        // Taken anew in each round, since an earlier mutation answered 200 may have changed the
        // file.
        const std::string before = Bytes(file);
        const int fd = Connect(Where());
        ASSERT_GE(fd, 0);
        // Answers come at once; a body cut short is waited for until the deadline, unanswered.
        timeval limit{.tv_sec = 0, .tv_usec = 300'000};
        setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
        // The result is not checked, unlike in the test above: the service may refuse and close
        // before it has taken the whole request.
        SendAll(fd, request);
        // Ends the sending side only, so the service learns that no more bytes will come while the
        // answer can still be read.
        shutdown(fd, SHUT_WR);
        const std::string answer = Answer(fd);
        close(fd);
        const std::size_t lines = StatusLines(answer);
        EXPECT_LE(lines, 1u) << testing::PrintToString(request) << "\n" << answer;
        if (lines == 1) {
            EXPECT_TRUE(answer.starts_with("HTTP/1.1 ")) << answer;
        }
        // "HTTP/1.1 " is 9 characters long, so the status stands at 9 to 11 and an answer needs 12
        // bytes to hold it. Anything shorter counts as 0.
        const int status = answer.size() >= 12 ? std::atoi(answer.substr(9, 3).c_str()) : 0;
        ++statuses[status];
        if (status == 200) {
            ++stored;
        } else {
            // Checked in one direction: without a 200 the file must be the same. A 200 is counted,
            // but its write is not looked for.
            EXPECT_EQ(Bytes(file), before)
                << "answered " << status << ", yet stored: " << testing::PrintToString(request);
        }
    }
    // This test uploads nothing to L1 itself, so 404 is the right answer. It also takes a running
    // service that still accepts the token.
    const auto [read, readTime] = Timed({"GET", service->BaseUrl() + "/api/player/L1", {{"Authorization", bearer}}});
    EXPECT_EQ(read.status, 404) << "the service still answers, and never stored under a cut id";
    std::cout << "[ measured ] " << kMutations << " mutated requests: " << stored << " stored;";
    for (const auto& [status, count] : statuses) std::cout << " " << status << " x" << count;
    std::cout << " (0: closed without an answer)\n";
}

INSTANTIATE_TEST_SUITE_P(Transports, SaveTransportTest,
                         testing::Values(SaveService::Transport::LocalSocket, SaveService::Transport::Loopback),
                         [](const testing::TestParamInfo<SaveService::Transport>& run) {
                             // GoogleTest takes letters, digits and underscores here and wants
                             // each name once, so a third transport needs a branch of its own or
                             // it would be named Loopback too.
                             return run.param == SaveService::Transport::LocalSocket ? "LocalSocket" : "Loopback";
                         });

}  // namespace
