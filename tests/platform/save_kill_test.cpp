// The save service killed at random moments while records are uploaded to it: whatever it
// acknowledged is on disk, whole, at the next launch.
//
// GRELVANE_KILLS sets the number of kills (a few dozen by default); GRELVANE_SEED the first seed.
#include <gtest/gtest.h>
#include <httplib.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <thread>

#include "core/save_record.h"
#include "core/wallet.h"
#include "platform/save_service.h"
#include "platform/save_store.h"

namespace {

namespace fs = std::filesystem;
constexpr std::int64_t kToday = 20'000;
const std::string kPlayer = "L1";

int FromEnvironment(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text != nullptr && *text != '\0' ? std::atoi(text) : fallback;
}

/// The record of upload number `n`: a full player's, whose every hero moves on with n, so that
/// consecutive uploads differ on many pages.
std::string RecordNumber(int n) {
    core::GameState state;
    auto& db = state.dataBase;
    db.playerToken = kPlayer;
    db.playerName = "Upload " + std::to_string(n) + std::string(static_cast<std::size_t>(n % 97), '~');
    db.currency[core::kGold] = n;
    for (int i = 0; i < 84; ++i) db.allySlotId[static_cast<std::size_t>(i)] = i + 1;
    for (auto& hero : state.allyRoster) {
        hero->Level = 1 + (n + hero->Id) % core::kMaxLevel;
        hero->Experience = n * 37 + hero->Id;
    }
    core::PlayerData record;
    core::MapDataBaseToAPI(state, record);
    return record.ToJson();
}

/// Runs the save service on `folder` in a child process, which tells the parent its address and
/// credential through a pipe and then serves until it is killed.
struct ServiceProcess {
    pid_t pid = -1;
    int port = 0;
    std::string user;
    std::string password;

    explicit ServiceProcess(const fs::path& folder) {
        int fds[2];
        if (pipe(fds) != 0) return;
        pid = fork();
        if (pid == 0) {
            close(fds[0]);
            base::Text error;
            auto service = platform::SaveService::Start(folder, &error, [] { return kToday; });
            const std::string line = service ? std::to_string(service->Port()) + " " + service->ClientUser() + " " +
                                                   service->ClientPassword() + "\n"
                                             : "0\n";
            (void)!write(fds[1], line.data(), line.size());
            close(fds[1]);
            for (;;) pause();
        }
        close(fds[1]);
        std::string line;
        char c = 0;
        while (read(fds[0], &c, 1) == 1 && c != '\n') line += c;
        close(fds[0]);
        std::istringstream words(line);
        words >> port >> user >> password;
    }
    void Kill() {
        if (pid <= 0) return;
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        pid = -1;
    }
    ~ServiceProcess() { Kill(); }
};

TEST(SaveUnderKill, TheNextLaunchFindsTheLastAcknowledgedRecordOrALaterOneWhole) {
    std::string pattern = (fs::temp_directory_path() / "grelvane-kill-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const fs::path folder = pattern;
    const int kills = FromEnvironment("GRELVANE_KILLS", 30);
    const int firstSeed = FromEnvironment("GRELVANE_SEED", 1);

    int acknowledged = 0;  // the last upload answered 200
    int sent = 0;
    int killedMidUpload = 0;
    for (int round = 0; round < kills; ++round) {
        const int seed = firstSeed + round;
        std::mt19937 rng(static_cast<std::uint32_t>(seed));
        ServiceProcess service(folder);
        ASSERT_GT(service.port, 0) << "seed " << seed << ": the service did not start";

        httplib::Client client("127.0.0.1", service.port);
        client.set_basic_auth(service.user, service.password);
        const auto grant = client.Post("/connect/token", "grant_type=client_credentials&scope=gvapi",
                                       "application/x-www-form-urlencoded");
        ASSERT_TRUE(grant && grant->status == 200) << "seed " << seed;
        const std::string token = nlohmann::json::parse(grant->body).at("access_token");
        httplib::Client uploader("127.0.0.1", service.port);
        uploader.set_bearer_token_auth(token);

        // The killer strikes after a random time; uploads go one after another until it has.
        const auto delay = std::chrono::microseconds(std::uniform_int_distribution(0, 40'000)(rng));
        std::thread killer([&service, delay] {
            std::this_thread::sleep_for(delay);
            service.Kill();
        });
        for (;;) {
            const int n = sent + 1;
            const auto answer = uploader.Post("/api/player/" + kPlayer, RecordNumber(n), "application/json");
            if (!answer) {
                ++killedMidUpload;
                sent = n;
                break;
            }
            ASSERT_EQ(answer->status, 200) << "seed " << seed << ": " << answer->body;
            sent = acknowledged = n;
        }
        killer.join();

        // The next launch.
        base::Text error;
        auto store = platform::SaveStore::Open(folder, &error);
        ASSERT_NE(store, nullptr) << "seed " << seed << ": " << error.english;
        const auto read = store->Get(kPlayer, kToday);
        if (read.outcome == platform::SaveStore::Outcome::Missing && acknowledged == 0) continue;
        ASSERT_EQ(read.outcome, platform::SaveStore::Outcome::Found) << "seed " << seed;
        const auto stored = nlohmann::json::parse(read.record, nullptr, false);
        ASSERT_TRUE(stored.is_object()) << "seed " << seed << ": the stored record is not whole";
        const int n = stored.at("currencySlots").at(core::kGold);
        EXPECT_GE(n, acknowledged) << "seed " << seed << ": an acknowledged upload is lost";
        EXPECT_LE(n, sent) << "seed " << seed;
        EXPECT_EQ(read.record, RecordNumber(n)) << "seed " << seed << ": the stored record is not whole";
        if (HasFailure()) break;
        acknowledged = n;  // what a relaunched game would download and then build on
    }
    std::cout << "[ measured ] " << kills << " kills, " << killedMidUpload << " in the middle of an upload, "
              << acknowledged << " uploads acknowledged\n";
    fs::remove_all(folder);
}

}  // namespace
