#pragma once

// What the save service's tests share: raw connections to it, over loopback or its local socket,
// and a fixture with a service of its own and the game's own client.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/codecs.h"
#include "platform/http.h"
#include "platform/save_service.h"

namespace save_test {

namespace fs = std::filesystem;
using platform::SaveService;
using Clock = std::chrono::steady_clock;

inline double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

inline int FromEnvironment(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text != nullptr && *text != '\0' ? std::atoi(text) : fallback;
}

/// A blocking connection to `to`, whose sends and reads give up after two seconds; -1 when none.
template <typename SocketAddress>
int ConnectBlocking(int family, const SocketAddress& to) {
    const int fd = socket(family, SOCK_STREAM | SOCK_CLOEXEC, 0);
    timeval limit{.tv_sec = 2, .tv_usec = 0};
    setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    if (connect(fd, reinterpret_cast<const sockaddr*>(&to), sizeof to) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

/// A blocking loopback connection to `port`.
inline int Connect(int port) {
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(static_cast<std::uint16_t>(port));
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return ConnectBlocking(AF_INET, to);
}

inline bool SendAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t sent = send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
    return true;
}

/// The status line of what the server answered, or empty if it closed without one.
inline std::string StatusLine(int fd) {
    std::string got;
    char c = 0;
    while (got.size() < 100 && recv(fd, &c, 1, 0) == 1 && c != '\r') got += c;
    return got;
}

/// What this process holds in memory, in bytes.
inline std::size_t Resident() {
    std::ifstream status("/proc/self/status");
    std::string key;
    std::size_t kib = 0;
    while (status >> key)
        if (key == "VmRSS:" && status >> kib) break;
    return kib * 1024;
}

/// Where a service listens: a loopback port, or a local socket.
struct Address {
    int port = 0;
    std::string socket;
};

/// A blocking connection to `to`, whose sends give up after two seconds.
inline int Connect(const Address& to) {
    if (to.socket.empty()) return Connect(to.port);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    to.socket.copy(address.sun_path, sizeof address.sun_path - 1);
    return ConnectBlocking(AF_UNIX, address);
}

/// A connection to `to` that does not wait for the server to take it; -1 when it is turned away
/// at once (a full waiting line, or no one listening).
inline int Dial(const Address& to) {
    sockaddr_storage address{};
    socklen_t size = 0;
    if (to.socket.empty()) {
        auto& in = reinterpret_cast<sockaddr_in&>(address);
        in.sin_family = AF_INET;
        in.sin_port = htons(static_cast<std::uint16_t>(to.port));
        in.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        size = sizeof in;
    } else {
        auto& un = reinterpret_cast<sockaddr_un&>(address);
        un.sun_family = AF_UNIX;
        to.socket.copy(un.sun_path, sizeof un.sun_path - 1);
        size = sizeof un;
    }
    const int fd = socket(address.ss_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (connect(fd, reinterpret_cast<sockaddr*>(&address), size) != 0 && errno != EINPROGRESS) {
        close(fd);
        return -1;
    }
    return fd;
}

/// Lets this process hold `descriptors` files at once, as far as its hard limit allows.
inline bool AllowDescriptors(rlim_t descriptors) {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return false;
    if (limit.rlim_cur >= descriptors) return true;
    if (limit.rlim_max != RLIM_INFINITY && limit.rlim_max < descriptors) return false;
    limit.rlim_cur = descriptors;
    return setrlimit(RLIMIT_NOFILE, &limit) == 0;
}

/// All that the server sends until it closes the connection, or until it has been silent for the
/// two seconds of the connection's receive limit.
inline std::string Answer(int fd) {
    std::string got;
    char buffer[4096];
    ssize_t n = 0;
    while ((n = recv(fd, buffer, sizeof buffer, 0)) > 0) got.append(buffer, static_cast<std::size_t>(n));
    return got;
}

inline std::size_t StatusLines(std::string_view answer) {
    std::size_t count = 0;
    for (std::size_t at = answer.find("HTTP/1."); at != std::string_view::npos; at = answer.find("HTTP/1.", at + 1))
        ++count;
    return count;
}

inline std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class SaveAbuseTest : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "grelvane-abuse-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        Start(SaveService::Transport::Loopback);
    }
    void TearDown() override {
        service.reset();
        fs::remove_all(folder);
    }
    void Start(SaveService::Transport transport) {
        service.reset();
        service = SaveService::Start(
            folder, nullptr, [] { return std::int64_t{20000}; }, transport);
        ASSERT_NE(service, nullptr);
    }
    [[nodiscard]] Address Where() const { return {service->Port(), service->Socket()}; }

    /// A request through the game's own client, polled once a frame as the game polls it, and how
    /// long its answer took.
    std::pair<engine::HttpResponse, double> Timed(engine::HttpRequest request) {
        platform::CurlHttp http;
        request.socket = service->Socket();
        const auto start = Clock::now();
        auto call = http.Send(std::move(request));
        while (!call->Done() && Clock::now() - start < std::chrono::seconds(12)) {
            http.Poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(16));
        }
        return {call->response, Seconds(Clock::now() - start)};
    }

    /// The Authorization header of a token fetched as the game fetches it, and how long it took;
    /// empty when none came.
    std::pair<std::string, double> Grant() {
        const auto [grant, took] = Timed(
            {"POST",
             service->BaseUrl() + "/connect/token",
             {{"Content-Type", "application/x-www-form-urlencoded"},
              {"Authorization", "Basic " + engine::Base64(service->ClientUser() + ":" + service->ClientPassword())}},
             "client_id=client&grant_type=client_credentials&scope=gvapi"});
        EXPECT_EQ(grant.status, 200) << grant.error;
        if (grant.status != 200) return {};
        return {"Bearer " + nlohmann::json::parse(grant.body).at("access_token").get<std::string>(), took};
    }

    /// The token, download and upload as the game sends them; each must be answered within
    /// `seconds`. Gives their times.
    std::vector<double> PlayOnce(int gold, double seconds = 1.0) {
        const std::string base = service->BaseUrl();
        const auto [bearer, tokenTime] = Grant();
        if (bearer.empty()) return {tokenTime};
        const std::string record = R"({"currencySlots":[)" + std::to_string(gold) + "]}";
        const auto [upload, uploadTime] = Timed({"POST",
                                                 base + "/api/player/L1",
                                                 {{"Content-Type", "application/json"}, {"Authorization", bearer}},
                                                 record});
        EXPECT_EQ(upload.status, 200) << upload.error;
        const auto [download, downloadTime] =
            Timed({"GET",
                   base + "/api/player/L1",
                   {{"Authorization", bearer}, {"Content-Type", "application/x-www-form-urlencoded"}}});
        EXPECT_EQ(download.status, 200) << download.error;
        EXPECT_EQ(download.body, record);
        for (const double t : {tokenTime, uploadTime, downloadTime}) EXPECT_LT(t, seconds);
        slowest = std::max({slowest, tokenTime, uploadTime, downloadTime});
        return {tokenTime, uploadTime, downloadTime};
    }

    fs::path folder;
    std::unique_ptr<SaveService> service;
    double slowest = 0;
};

}  // namespace save_test
