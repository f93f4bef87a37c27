#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "base/text.h"

namespace httplib {
class Server;
}

namespace platform {

class SaveStore;

/// The save and identity servers of a game that has no outside addresses: an HTTP server on a
/// free loopback port, on its own thread, speaking what the outside servers speak.
///   POST /connect/token      client credentials grant, Basic client authentication; answers a
///                            bearer token. The password is made anew for each launch.
///   GET  /api/player/<id>    the stored record (200), or 404 when the player has none.
///   POST /api/player/<id>    stores the body, a JSON object of at most 1 MiB; 200 once on disk.
/// Player requests need a bearer token from this launch (401). A store that cannot serve answers
/// 500 or 503 with its message, never 404. Records are renewed on the first read of a new day.
class SaveService {
public:
    /// Today, as a count of local days; tests move it.
    using Clock = std::function<std::int64_t()>;
    static constexpr std::size_t kMaxRecord = std::size_t{1} << 20;
    static constexpr const char* kClientUser = "android-app";

    /// Opens the store in `folder` and starts serving; on failure returns null and says why,
    /// in words for the player.
    static std::unique_ptr<SaveService> Start(const std::filesystem::path& folder, base::Text* error, Clock today = {});
    /// Stops serving at once; requests under way are finished first.
    ~SaveService();
    SaveService(const SaveService&) = delete;
    SaveService& operator=(const SaveService&) = delete;

    /// "http://127.0.0.1:PORT": the base address of both the identity and the save server.
    [[nodiscard]] std::string BaseUrl() const;
    [[nodiscard]] int Port() const { return port_; }
    /// The client credential that the token endpoint accepts.
    [[nodiscard]] const std::string& ClientUser() const { return user_; }
    [[nodiscard]] const std::string& ClientPassword() const { return password_; }
    /// What the store could not do lately, for the player; empty while all is well.
    [[nodiscard]] base::Text Problem() const;

private:
    SaveService(std::unique_ptr<SaveStore> store, Clock today);
    bool Listen();
    void Routes();
    [[nodiscard]] bool ClientAuthorized(const std::string& header) const;
    [[nodiscard]] bool Bearer(const std::string& header) const;
    std::string IssueToken();

    std::unique_ptr<SaveStore> store_;
    Clock today_;
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;
    std::string user_ = kClientUser;
    std::string password_;
    std::string basic_;  // the Authorization credential that matches user_ and password_
    mutable std::mutex tokensMutex_;
    std::deque<std::string> tokens_;
};

}  // namespace platform
