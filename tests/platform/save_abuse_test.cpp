// The save service under peers that stall or flood, on loopback and its local socket: the game's
// own requests are still answered, memory stays put, and stopping is quick.
//
// GRELVANE_PEERS and GRELVANE_ROUNDS set the crowd and the game's rounds against the service
// alone; GRELVANE_GAME_PEERS the crowd against the real game, and GRELVANE_GAME_FILES the
// descriptors that the game is started with where they are few.
#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/epoll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <thread>

#include "core/save_record.h"

#include "engine/codecs.h"
#include "platform/http.h"
#include "platform/save_peers.h"
#include "platform/save_service.h"
#include "platform/save_store.h"

namespace {

using namespace save_test;

/// Peers without the credential that each hold a connection to the service, send a byte of it
/// now and then, and connect again the moment the server lets one go, as fast as they can. A
/// third of them only connect, a third dribble a header, and a third dribble the body of an
/// upload with a wrong token, so that each thing a server could judge them by is tried.
class Crowd {
public:
    Crowd(Address to, int count, std::chrono::milliseconds dribble)
        : to_(std::move(to)), dribble_(dribble), peers_(static_cast<std::size_t>(count)) {
        epoll_ = epoll_create1(EPOLL_CLOEXEC);
        for (std::size_t i = 0; i < peers_.size(); ++i) Open(i);
        thread_ = std::thread([this] { Run(); });
    }
    ~Crowd() {
        stop_ = true;
        thread_.join();
        for (const Peer& peer : peers_)
            if (peer.fd >= 0) close(peer.fd);
        close(epoll_);
    }
    Crowd(const Crowd&) = delete;
    Crowd& operator=(const Crowd&) = delete;

    /// Connections that the server ended, and connects it turned away at once.
    [[nodiscard]] int Cut() const { return cut_; }
    [[nodiscard]] int Refused() const { return refused_; }

private:
    struct Peer {
        int fd = -1;
        bool open = false;  // connected, with its first bytes sent
    };

    std::string_view Opening(std::size_t i) const {
        switch (i % 3) {
        case 0: return "";
        case 1: return "POST /api/player/L1 HTTP/1.1\r\nHost: localhost\r\nX-Slow: ";
        default:
            return "POST /api/player/L1 HTTP/1.1\r\nHost: localhost\r\nAuthorization: Bearer 0123\r\n"
                   "Content-Type: application/json\r\nContent-Length: 100000\r\n\r\n{";
        }
    }

    void Open(std::size_t i) {
        Peer& peer = peers_[i];
        peer = {.fd = Dial(to_)};
        if (peer.fd < 0) {
            ++refused_;
            return;
        }
        epoll_event event{.events = EPOLLIN | EPOLLOUT | EPOLLRDHUP, .data = {.u64 = i}};
        epoll_ctl(epoll_, EPOLL_CTL_ADD, peer.fd, &event);
    }

    void Handle(std::size_t i, std::uint32_t events) {
        Peer& peer = peers_[i];
        if (peer.fd < 0) return;
        char sink[512];
        bool ended = (events & (EPOLLERR | EPOLLHUP | EPOLLRDHUP)) != 0;
        if (!ended && (events & EPOLLIN) != 0) ended = recv(peer.fd, sink, sizeof sink, MSG_DONTWAIT) <= 0;
        if (!ended && !peer.open && (events & EPOLLOUT) != 0) {
            const std::string_view opening = Opening(i);
            ended = !opening.empty() && send(peer.fd, opening.data(), opening.size(), MSG_NOSIGNAL) <= 0;
            peer.open = true;
            epoll_event event{.events = EPOLLIN | EPOLLRDHUP, .data = {.u64 = i}};
            epoll_ctl(epoll_, EPOLL_CTL_MOD, peer.fd, &event);
        }
        if (!ended) return;
        close(peer.fd);
        ++cut_;
        Open(i);
    }

    void Run() {
        std::vector<epoll_event> events(256);
        auto nextByte = Clock::now() + dribble_;
        while (!stop_) {
            const int n = epoll_wait(epoll_, events.data(), static_cast<int>(events.size()), 1);
            for (int k = 0; k < n; ++k) Handle(events[static_cast<std::size_t>(k)].data.u64, events[k].events);
            for (std::size_t i = 0; i < peers_.size(); ++i)
                if (peers_[i].fd < 0) Open(i);
            if (Clock::now() < nextByte) continue;
            nextByte = Clock::now() + dribble_;
            for (std::size_t i = 0; i < peers_.size(); ++i) {
                Peer& peer = peers_[i];
                if (peer.open && i % 3 != 0 && send(peer.fd, "x", 1, MSG_NOSIGNAL | MSG_DONTWAIT) != 1)
                    Handle(i, EPOLLHUP);
            }
        }
    }

    Address to_;
    std::chrono::milliseconds dribble_;
    std::vector<Peer> peers_;
    int epoll_ = -1;
    std::atomic<bool> stop_ = false;
    std::atomic<int> cut_ = 0;
    std::atomic<int> refused_ = 0;
    std::thread thread_;
};

TEST_F(SaveAbuseTest, DribblingPeersLeaveTheGamesRequestsAnsweredAndStoppingQuick) {
    // As many as the issue measured, and more than the service has places for, each sending a
    // byte every two seconds.
    for (const int count : {40, 200}) {
        if (!service) Start(SaveService::Transport::Loopback);
        slowest = 0;
        Crowd peers(Where(), count, std::chrono::seconds(2));
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        // While they hold their first connections, and again after the deadline has cut those.
        const auto start = Clock::now();
        for (int round = 0; round < 3; ++round) {
            PlayOnce(4242 + round);
            std::this_thread::sleep_for(std::chrono::milliseconds(2500));
        }
        const double dribbled = Seconds(Clock::now() - start);
        EXPECT_GE(peers.Cut(), count) << "every peer is cut off at its deadline, however steadily it sends";

        const auto stopping = Clock::now();
        service.reset();
        const double stopped = Seconds(Clock::now() - stopping);
        EXPECT_LT(stopped, 0.5);
        std::cout << "[ measured ] " << count << " dribbling peers for " << dribbled << " s, cut off " << peers.Cut()
                  << " times; the game's slowest answer " << slowest * 1000 << " ms; stopped in " << stopped * 1000
                  << " ms\n";
    }
}

/// The service on each way it listens: other users cannot reach a local socket, but this user's
/// processes can, as anyone's can reach loopback.
class SaveCrowdTest : public SaveAbuseTest, public testing::WithParamInterface<SaveService::Transport> {};

TEST_P(SaveCrowdTest, AThousandPeersThatConnectAgainAtOnceSlowTheGamesRequestsButNeverStopThem) {
    const int kPeers = FromEnvironment("GRELVANE_PEERS", 1000);
    const int kRounds = FromEnvironment("GRELVANE_ROUNDS", 20);
    // Each peer holds a descriptor here, and each place the service gives one another.
    ASSERT_TRUE(AllowDescriptors(static_cast<rlim_t>(kPeers) + 1024))
        << "this test needs more descriptors than the hard limit allows";
    Start(GetParam());
    Crowd peers(Where(), kPeers, std::chrono::milliseconds(250));
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    std::vector<double> times;
    for (int round = 0; round < kRounds && !HasFailure(); ++round) {
        const std::vector<double> took = PlayOnce(round, 5.0);
        times.insert(times.end(), took.begin(), took.end());
    }
    EXPECT_GT(peers.Cut(), kPeers) << "the peers were never let go: the crowd was no crowd";
    std::ranges::sort(times);
    std::cout << "[ measured ] " << kPeers << " peers on "
              << (service->Socket().empty() ? "loopback" : "a local socket") << ": " << times.size()
              << " requests of the game, median " << times[times.size() / 2] * 1000 << " ms, slowest "
              << times.back() * 1000 << " ms; peers let go " << peers.Cut() << " times, turned away " << peers.Refused()
              << " times\n";
}

INSTANTIATE_TEST_SUITE_P(Transports, SaveCrowdTest,
                         testing::Values(SaveService::Transport::LocalSocket, SaveService::Transport::Loopback),
                         [](const testing::TestParamInfo<SaveService::Transport>& run) {
                             return run.param == SaveService::Transport::LocalSocket ? "LocalSocket" : "Loopback";
                         });

/// The CPU time this process has taken, in seconds.
double CpuSeconds() {
    rusage used{};
    getrusage(RUSAGE_SELF, &used);
    const auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
    };
    return seconds(used.ru_utime) + seconds(used.ru_stime);
}

TEST_F(SaveAbuseTest, OutOfDescriptorsTheServiceWaitsQuietlyAndServesOnceSomeAreBack) {
    // A limit that leaves the service fewer places than it could have.
    rlimit was{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &was), 0);
    rlimit low = was;
    low.rlim_cur = 200;
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &low), 0);
    Start(SaveService::Transport::LocalSocket);
    EXPECT_LT(service->Places() + SaveService::kKeptDescriptors, 200u);
    EXPECT_GE(service->Places(), SaveService::kLeastConnections);

    // Every descriptor taken, and then peers in the service's waiting line that it cannot take.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    std::vector<int> held;
    for (int fd = 0; (fd = open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;) held.push_back(fd);
    EXPECT_EQ(errno, EMFILE);
    const Address where = Where();
    const pid_t peers = fork();
    if (peers == 0) {
        for (const int fd : held) close(fd);
        for (int i = 0; i < 20; ++i) Dial(where);
        (void)!write(ready[1], "x", 1);
        for (;;) pause();
    }
    char c = 0;
    ASSERT_EQ(read(ready[0], &c, 1), 1);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const double before = CpuSeconds();
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    const double spent = CpuSeconds() - before;
    EXPECT_LT(spent, 0.15) << "the service asked for newcomers again and again while it could take none";

    for (const int fd : held) close(fd);
    PlayOnce(77);
    kill(peers, SIGKILL);
    waitpid(peers, nullptr, 0);
    close(ready[0]);
    close(ready[1]);
    service.reset();
    setrlimit(RLIMIT_NOFILE, &was);
    std::cout << "[ measured ] with every descriptor taken, the service spent " << spent * 1000
              << " ms of CPU in 500 ms\n";
}

TEST_F(SaveAbuseTest, AHeaderFloodIsRefusedAndCostsNoMemory) {
    constexpr std::size_t kFlood = 100u << 20;
    const int fd = Connect(service->Port());
    ASSERT_GE(fd, 0);
    ASSERT_TRUE(SendAll(fd, "GET /api/player/L1 HTTP/1.1\r\nHost: 127.0.0.1\r\n"));
    std::string chunk;
    for (int i = 0; chunk.size() < 64 * 1024; ++i) chunk += "X-" + std::to_string(i) + ": y\r\n";
    const std::size_t before = Resident();
    std::size_t most = before;
    std::size_t sent = 0;
    while (sent < kFlood && SendAll(fd, chunk)) {
        sent += chunk.size();
        if (sent % (1u << 20) < chunk.size()) most = std::max(most, Resident());
    }
    const std::string status = StatusLine(fd);
    close(fd);
    EXPECT_LT(sent, kFlood) << "the connection was never refused";
    EXPECT_TRUE(status.empty() || status.find(" 431") != std::string::npos) << status;
    const double grown = static_cast<double>(std::max(most, Resident()) - before) / (1 << 20);
    EXPECT_LT(grown, 20.0);
    std::cout << "[ measured ] a header flood was refused after " << sent / 1024 << " KiB (" << status
              << "); memory grew by " << grown << " MiB\n";

    // Many short headers, well within the bytes, are refused by their number.
    const int many = Connect(service->Port());
    std::string request = "GET /api/player/L1 HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    for (std::size_t i = 0; i <= SaveService::kMaxHeaders; ++i) request += "X-" + std::to_string(i) + ": y\r\n";
    ASSERT_TRUE(SendAll(many, request + "\r\n"));
    EXPECT_EQ(StatusLine(many), "HTTP/1.1 431 Request Header Fields Too Large");
    close(many);
}

#if defined(__SANITIZE_ADDRESS__)
// The address sanitizer shadows all memory and holds freed blocks aside: what a process holds is
// measured in the build that ships.
constexpr bool kMemoryAsShipped = false;
#else
constexpr bool kMemoryAsShipped = true;
#endif

/// What one of many uploaders is doing: connecting, sending, waiting for the answer, or pausing
/// before it tries again.
struct Uploader {
    const std::string* request = nullptr;
    int fd = -1;
    std::size_t sent = 0;
    std::string answer;
    Clock::time_point next;
    int attempts = 0;
    bool stored = false;
};

TEST_F(SaveAbuseTest, ManyLargeUploadsAtOnceHoldLittleMemoryAndGiveItBack) {
    // Under the sanitizers each large record takes long to check: fewer, still three times what fits.
    constexpr int kUploads = kMemoryAsShipped ? 200 : 24;
    constexpr int kAttempts = 200;  // each; the service is busy for a moment, not for good
    const auto [bearer, took] = Grant();
    ASSERT_FALSE(bearer.empty());
    const auto upload = [&](const std::string& id, const std::string& record) {
        return "POST /api/player/" + id + " HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: " + bearer +
               "\r\nContent-Type: application/json\r\nContent-Length: " + std::to_string(record.size()) + "\r\n\r\n" +
               record;
    };
    // The largest record, sent by every uploader over the same player's; and meanwhile, again and
    // again, a record of the game's own size, which must never be told that the service is busy.
    std::string record = R"({"playerName":")";
    record += std::string(SaveService::kMaxRecord - record.size() - 2, 'm') + "\"}";
    const std::string large = upload("L1", record);
    const std::string small = upload("L2", R"({"playerName":"Ana","currencySlots":[5000,50]})");
    const auto [warm, warmTime] = Timed({"POST",
                                         service->BaseUrl() + "/api/player/L1",
                                         {{"Content-Type", "application/json"}, {"Authorization", bearer}},
                                         R"({"playerName":"Ana"})"});
    ASSERT_EQ(warm.status, 200);
    const std::size_t began = Resident();

    std::vector<Uploader> uploads(kUploads + 1);
    for (Uploader& u : uploads) u.request = &large;
    Uploader& game = uploads.back();
    game.request = &small;
    std::vector<pollfd> polled;
    std::size_t most = began;
    int busy = 0;
    int cut = 0;
    int gameStored = 0;
    int gameBusy = 0;
    const auto start = Clock::now();
    auto sampled = start;
    const auto finish = [&](Uploader& u) {
        close(u.fd);
        u.fd = -1;
        const bool done = u.answer.starts_with("HTTP/1.1 200 ");
        const bool refused = u.answer.starts_with("HTTP/1.1 503 ");
        if (&u == &game) {
            gameStored += done;
            gameBusy += refused;
        } else if (done) {
            u.stored = true;
            return;
        } else {
            ++(refused ? busy : cut);
        }
        // A short pause, a little different for each, as clients that try again would take.
        u.next = Clock::now() + std::chrono::milliseconds(20 + (&u - uploads.data()) % 50);
    };
    while (Clock::now() - start < std::chrono::seconds(60)) {
        polled.clear();
        std::vector<Uploader*> owners;
        int left = 0;
        for (Uploader& u : uploads) {
            if (u.stored || u.attempts > kAttempts) continue;
            left += &u != &game;
            if (u.fd < 0 && Clock::now() >= u.next) {
                u.fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
                sockaddr_in to{};
                to.sin_family = AF_INET;
                to.sin_port = htons(static_cast<std::uint16_t>(service->Port()));
                to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
                connect(u.fd, reinterpret_cast<sockaddr*>(&to), sizeof to);
                u.sent = 0;
                u.answer.clear();
                ++u.attempts;
            }
            if (u.fd < 0) continue;
            const bool sending = u.sent < u.request->size();
            polled.push_back({.fd = u.fd, .events = static_cast<short>(POLLIN | (sending ? POLLOUT : 0))});
            owners.push_back(&u);
        }
        if (left == 0) break;
        poll(polled.data(), polled.size(), 5);
        for (std::size_t i = 0; i < polled.size(); ++i) {
            Uploader& u = *owners[i];
            if ((polled[i].revents & POLLOUT) != 0) {
                const std::string_view from = std::string_view(*u.request).substr(u.sent);
                const ssize_t n = send(u.fd, from.data(), from.size(), MSG_NOSIGNAL);
                if (n > 0) u.sent += static_cast<std::size_t>(n);
            }
            if ((polled[i].revents & (POLLIN | POLLHUP | POLLERR)) != 0) {
                char buffer[4096];
                const ssize_t n = recv(u.fd, buffer, sizeof buffer, 0);
                if (n > 0) {
                    u.answer.append(buffer, static_cast<std::size_t>(n));
                } else if (n == 0 || (errno != EAGAIN && errno != EINTR)) {
                    finish(u);
                }
            }
        }
        if (Clock::now() - sampled > std::chrono::milliseconds(10)) {
            most = std::max(most, Resident());
            sampled = Clock::now();
        }
    }
    const double burst = Seconds(Clock::now() - start);
    most = std::max(most, Resident());
    for (Uploader& u : uploads)
        if (u.fd >= 0) close(u.fd);
    EXPECT_TRUE(std::all_of(uploads.begin(), uploads.end() - 1, [](const Uploader& u) { return u.stored; }))
        << "every upload is stored in the end";
    EXPECT_GT(gameStored, 0);
    EXPECT_EQ(gameBusy, 0) << "large uploads leave room for a record of the game's size";
    if (!kMemoryAsShipped) return;
    std::this_thread::sleep_for(std::chrono::seconds(5));
    const std::size_t after = Resident();

    const auto mib = [](std::size_t bytes) { return static_cast<double>(bytes) / (1 << 20); };
    // The game starts near 48 MB: what it may take on top and still stay under 80 MB.
    EXPECT_LT(mib(most - began), 30.0);
    EXPECT_LT(mib(most), 80.0);
    EXPECT_LT(mib(std::max(after, began) - began), 10.0);
    const auto [read, readTime] = Timed({"GET", service->BaseUrl() + "/api/player/L1", {{"Authorization", bearer}}});
    EXPECT_TRUE(read.body == record) << read.body.substr(0, 40);
    std::cout << "[ measured ] " << kUploads << " uploads of 1 MiB at once, all stored in " << burst << " s after "
              << busy << " answers of 503 and " << cut << " cut off; meanwhile " << gameStored
              << " records of the game's size stored, none refused as busy; resident " << mib(began) << " MiB before, "
              << mib(most) << " MiB at most, " << mib(after) << " MiB 5 s later\n";
}

/// The socket that the game's service listens on in the runtime folder `runtime`, or empty.
std::string ServiceSocket(const fs::path& runtime) {
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(runtime, ec))
        if (fs::is_socket(entry.path() / "save", ec)) return (entry.path() / "save").string();
    return {};
}

/// The count that SQLite raises in a database file with every write that it commits.
std::uint32_t Writes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    unsigned char b[4] = {};
    in.seekg(24);
    in.read(reinterpret_cast<char*>(b), 4);
    return std::uint32_t{b[0]} << 24 | std::uint32_t{b[1]} << 16 | std::uint32_t{b[2]} << 8 | b[3];
}

/// The number in a line of /proc/PID/limits for open files, or 0: the soft limit, or the hard one.
std::size_t FileLimit(pid_t pid, bool hard) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/limits");
    std::string line;
    while (std::getline(in, line)) {
        if (!line.starts_with("Max open files")) continue;
        std::istringstream words(line.substr(std::string_view("Max open files").size()));
        std::size_t soft = 0;
        std::size_t most = 0;
        words >> soft >> most;
        return hard ? most : soft;
    }
    return 0;
}

std::size_t OpenFiles(pid_t pid) {
    std::error_code ec;
    std::size_t open = 0;
    for (auto it = fs::directory_iterator("/proc/" + std::to_string(pid) + "/fd", ec); !ec && it != decltype(it)();
         it.increment(ec))
        ++open;
    return open;
}

/// What a run of the real game under a crowd is started with: the descriptors it may hold (0 for
/// as it is) and whether it may raise that, and the peers that crowd its socket.
struct GameRun {
    rlim_t files = 0;
    bool hardToo = false;
    int peers = 400;
};

/// The real game started in the lobby of a returning player, while a crowd of this user's own
/// programs fills its service's socket; ended by SIGTERM, it must have stored its closing upload.
void PlayUnderCrowd(const GameRun& run) {
    std::string pattern = (fs::temp_directory_path() / "grelvane-game-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const fs::path home = pattern;
    const fs::path data = home / "grelvane";
    const fs::path runtime = home / "runtime";
    const fs::path file = data / platform::SaveStore::kFileName;
    const std::string player = "Ldribbled";
    fs::create_directory(runtime);
    fs::permissions(runtime, fs::perms::owner_all);
    // A returning player last seen long ago: the download renews the day, a write that shows it came.
    {
        fs::create_directories(data);
        std::ofstream(data / "player-id") << player << "\n";
        core::GameState state;
        state.dataBase.playerToken = player;
        state.dataBase.playerName = "Ana";
        core::PlayerData record;
        core::MapDataBaseToAPI(state, record);
        auto store = platform::SaveStore::Open(data, nullptr);
        ASSERT_NE(store, nullptr);
        ASSERT_TRUE(store->Put(player, record.ToJson(), 1));
    }
    const std::uint32_t made = Writes(file);
    rlimit parent{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &parent), 0);

    const pid_t game = fork();
    if (game == 0) {
        setenv("XDG_DATA_HOME", home.c_str(), 1);
        setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        if (run.files != 0) {
            const rlimit limit{.rlim_cur = run.files, .rlim_max = run.hardToo ? run.files : parent.rlim_max};
            if (setrlimit(RLIMIT_NOFILE, &limit) != 0) _exit(126);
        }
        execl(GRELVANE_GAME, GRELVANE_GAME, nullptr);
        _exit(127);
    }
    ASSERT_GT(game, 0);
    const auto waitFor = [](const std::function<bool()>& done, double seconds) {
        const auto until = Clock::now() + std::chrono::duration<double>(seconds);
        while (!done() && Clock::now() < until) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return done();
    };
    std::string socket;
    EXPECT_TRUE(waitFor([&] { return !(socket = ServiceSocket(runtime)).empty(); }, 20))
        << "the game's service never listened in its runtime folder";
    if (!socket.empty()) {
        const std::size_t files = FileLimit(game, false);
        if (run.files != 0 && !run.hardToo && parent.rlim_max > run.files) {
            EXPECT_GT(files, run.files) << "the game keeps the low limit it was started with";
        }
        ASSERT_TRUE(AllowDescriptors(static_cast<rlim_t>(run.peers) + 256));
        // This user's own processes can reach the socket; the crowd is there before the game speaks.
        Crowd peers({.socket = socket}, run.peers, std::chrono::milliseconds(250));
        std::size_t most = 0;  // the game's descriptors, at the most seen
        const auto watch = [&] {
            most = std::max(most, OpenFiles(game));
            return false;
        };
        EXPECT_TRUE(waitFor([&] { return watch() || Writes(file) != made; }, 20)) << "the game never downloaded";
        const std::uint32_t downloaded = Writes(file);
        // The loading bar, then the lobby.
        waitFor(watch, 7);

        const auto asked = Clock::now();
        kill(game, SIGTERM);
        int status = -1;
        bool ended = false;
        waitFor(
            [&] {
                if (!ended) watch();
                return ended = ended || waitpid(game, &status, WNOHANG) == game;
            },
            10);
        const double took = Seconds(Clock::now() - asked);
        EXPECT_TRUE(ended && WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        EXPECT_LT(took, 3.0);
        EXPECT_GT(Writes(file), downloaded) << "closing in the lobby stored no upload";
        EXPECT_FALSE(fs::exists(socket)) << "the game left its socket behind";
        // Room is left for the game's own files and connections, however many peers crowd in.
        EXPECT_LT(most + 16, files) << "the game's descriptors came near its limit";
        std::cout << "[ measured ] with " << run.peers << " peers on its socket, let go " << peers.Cut()
                  << " times, and a limit of " << files << " descriptors (" << most << " held at most), the game ended "
                  << took * 1000 << " ms after SIGTERM\n";
    }
    kill(game, SIGKILL);
    waitpid(game, nullptr, 0);

    auto store = platform::SaveStore::Open(data, nullptr);
    ASSERT_NE(store, nullptr);
    const auto read = store->Get(player, platform::LocalDay());
    ASSERT_EQ(read.outcome, platform::SaveStore::Outcome::Found);
    EXPECT_EQ(nlohmann::json::parse(read.record).at("playerName"), "Ana");
    store.reset();
    fs::remove_all(home);
}

/// The real game, once for each run.
class SaveAbuseGame : public testing::TestWithParam<int> {};

TEST_P(SaveAbuseGame, TheGameUnderAPeerCrowdDownloadsAndEndsPromptlyOnSigtermWithItsUploadStored) {
    // More than the service has places for.
    PlayUnderCrowd({.peers = FromEnvironment("GRELVANE_GAME_PEERS", 400)});
}

INSTANTIATE_TEST_SUITE_P(Runs, SaveAbuseGame, testing::Range(0, 5));

/// The real game started with a soft limit of 200 descriptors, once free to raise it and once not.
class SaveAbuseGameLimited : public testing::TestWithParam<bool> {};

TEST_P(SaveAbuseGameLimited, TheGameWithFewDescriptorsUnderACrowdStillStoresItsUploadAndEndsPromptly) {
    const auto files = static_cast<rlim_t>(FromEnvironment("GRELVANE_GAME_FILES", 200));
    PlayUnderCrowd({.files = files, .hardToo = GetParam(), .peers = FromEnvironment("GRELVANE_GAME_PEERS", 1000)});
}

INSTANTIATE_TEST_SUITE_P(Limits, SaveAbuseGameLimited, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& run) { return run.param ? "Fixed" : "Raisable"; });

}  // namespace
