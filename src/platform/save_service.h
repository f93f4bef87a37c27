#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/text.h"

namespace platform {

class SaveStore;

/// The save and identity servers of a game that has no outside addresses: an HTTP server on a
/// local socket that only this user may reach (or a free loopback port), on its own thread,
/// speaking what the outside servers speak. It waits on all its connections at once, takes a
/// bounded number of them, gives each a few seconds in all for its one request and the answer,
/// and caps what a request's headers may take, so that peers that stall or flood cost little and
/// leave the game's own requests served. A request that HTTP/1.1 does not allow, or that could be
/// read two ways, is refused with 400 (501 for a transfer coding other than chunked) and changes
/// nothing.
///   POST /connect/token      client credentials grant, Basic client authentication; answers a
///                            bearer token. The password is made anew for each launch.
///   GET  /api/player/<id>    the stored record (200), or 404 when the player has none.
///   POST /api/player/<id>    stores the body, a JSON object of at most 1 MiB that names no key
///                            twice in one object; 200 once on disk. While the bodies being received
///                            fill a few MiB, a further one is answered 503: try again in a moment.
///                            Large bodies leave room for small ones, as the game's records are.
/// Player requests need a bearer token from this launch (401). A store that cannot serve answers
/// 500, or 503 when it is damaged, with its message in both languages as JSON, never 404.
/// Records are renewed on the first read of a new day.
class SaveService {
public:
    /// Today, as a count of local days; tests move it.
    using Clock = std::function<std::int64_t()>;
    static constexpr std::size_t kMaxRecord = std::size_t{1} << 20;
    static constexpr const char* kClientUser = "android-app";
    /// The most connections served at once, and the time each may take from its first byte to
    /// the end of its answer. A crowd that fills every place moves on a place each fair time, so
    /// places are many: the line in which the game's request waits behind a crowd moves quickly.
    static constexpr unsigned kMaxConnections = 256;
    /// Where the process may hold fewer files than that, the places are what its limit leaves past
    /// those open at start and these, kept for the service's own and the game's files and
    /// connections; never fewer than the least.
    static constexpr unsigned kKeptDescriptors = 48;
    static constexpr unsigned kLeastConnections = 8;
    static constexpr int kDeadlineSeconds = 4;
    /// How long a connection is spared when room is made, to send its headers. The game's client
    /// writes its request as it connects, well within it.
    static constexpr int kFairTimeMs = 50;
    /// What one request's headers may hold: their number, and the memory that a connection has for
    /// them with the request line. A request over either is refused with 431.
    static constexpr std::size_t kMaxHeaders = 64;
    static constexpr std::size_t kHeaderMemory = 32 * 1024;

    /// One request, as the routes see it.
    struct Request {
        std::string method;
        std::string path;  // as sent, still percent-encoded
        std::string authorization;
        std::string_view body;  // held by the server until the request is answered
    };
    struct Reply {
        int status = 500;
        std::string body;
        std::string type = "text/plain; charset=utf-8";
        std::vector<std::pair<std::string, std::string>> headers;
    };

    /// Where the service listens. A local socket lies in a folder of this user's alone, so that
    /// other users' processes cannot connect at all; where the machine has no such folder, or
    /// for clients that speak only TCP, it listens on loopback.
    enum class Transport { LocalSocket, Loopback };

    /// Opens the store in `folder` and starts serving; on failure returns null and says why,
    /// in words for the player.
    static std::unique_ptr<SaveService> Start(const std::filesystem::path& folder, base::Text* error, Clock today = {},
                                              Transport transport = Transport::Loopback);
    /// Stops serving within a fraction of a second; a request being answered is finished first,
    /// any other connection is dropped.
    ~SaveService();
    SaveService(const SaveService&) = delete;
    SaveService& operator=(const SaveService&) = delete;

    /// The base address of both the identity and the save server: "http://127.0.0.1:PORT" on
    /// loopback, "http://localhost" on a local socket, which then carries the requests.
    [[nodiscard]] std::string BaseUrl() const;
    /// The loopback port, or 0 on a local socket.
    [[nodiscard]] int Port() const { return port_; }
    /// The local socket's path, or empty on loopback.
    [[nodiscard]] const std::string& Socket() const { return socket_; }
    /// The connections that this launch serves at once, as its descriptor limit allows.
    [[nodiscard]] unsigned Places() const { return places_; }
    /// The client credential that the token endpoint accepts.
    [[nodiscard]] const std::string& ClientUser() const { return user_; }
    [[nodiscard]] const std::string& ClientPassword() const { return password_; }
    /// What the store could not do lately, for the player; empty while all is well.
    [[nodiscard]] base::Text Problem() const;

private:
    struct Server;  // the HTTP side, kept out of this header

    SaveService(std::unique_ptr<SaveStore> store, Clock today);
    bool Listen(Transport transport);
    /// Whether a request carries this launch's credential for its path. Only such a request may
    /// hand over a body (any other is read and dropped), and its connection is not given away.
    [[nodiscard]] bool Credited(const Request& headers) const;
    Reply Handle(const Request& request);
    Reply Token(const Request& request);
    Reply Player(const Request& request);
    Reply Unavailable() const;
    [[nodiscard]] bool ClientAuthorized(const std::string& header) const;
    [[nodiscard]] bool Bearer(const std::string& header) const;
    std::string IssueToken();

    std::unique_ptr<SaveStore> store_;
    Clock today_;
    std::unique_ptr<Server> server_;
    int port_ = 0;
    std::string socket_;
    unsigned places_ = kMaxConnections;
    std::string user_ = kClientUser;
    std::string password_;
    std::string basic_;  // the Authorization credential that matches user_ and password_
    mutable std::mutex tokensMutex_;
    std::deque<std::string> tokens_;
};

}  // namespace platform
