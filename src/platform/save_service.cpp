#include "platform/save_service.h"

#include <microhttpd.h>
#include <netinet/in.h>
#include <sys/random.h>
#include <sys/socket.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>
#include <thread>
#include <unordered_map>

#include "engine/codecs.h"
#include "platform/save_store.h"

namespace platform {

using nlohmann::ordered_json;

namespace {

constexpr const char* kJson = "application/json";
constexpr const char* kTokenPath = "/connect/token";
constexpr const char* kPlayerPath = "/api/player/";
constexpr std::size_t kTokensKept = 8;
// Far deeper than any record, shallow enough that nothing that walks a record runs out of stack.
constexpr int kMaxDepth = 64;
constexpr std::size_t kMaxId = 256;

/// Bytes from the kernel's generator, for secrets.
void FillRandom(unsigned char* out, std::size_t n) {
    while (n > 0) {
        const ssize_t got = getrandom(out, n, 0);
        if (got < 0) {
            if (errno == EINTR) continue;
            throw std::runtime_error("no random numbers");
        }
        out += got;
        n -= static_cast<std::size_t>(got);
    }
}

std::string RandomText(std::size_t length) {
    static constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::string out;
    while (out.size() < length) {
        std::array<unsigned char, 64> bytes{};
        FillRandom(bytes.data(), bytes.size());
        for (unsigned char b : bytes) {
            // Drop the top bytes so that every letter is equally likely.
            if (b < 248 && out.size() < length) out += kAlphabet[b % kAlphabet.size()];
        }
    }
    return out;
}

/// Compares secrets in a time that does not tell how much of a guess was right.
bool SameSecret(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    unsigned char diff = 0;
    for (std::size_t i = 0; i < a.size(); ++i) diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}

/// The credential of an Authorization header of the given scheme, whose name has any case.
std::optional<std::string_view> Credential(std::string_view header, std::string_view scheme) {
    if (header.size() <= scheme.size() || header[scheme.size()] != ' ') return std::nullopt;
    for (std::size_t i = 0; i < scheme.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(header[i])) != std::tolower(static_cast<unsigned char>(scheme[i])))
            return std::nullopt;
    header.remove_prefix(scheme.size());
    while (!header.empty() && header.front() == ' ') header.remove_prefix(1);
    while (!header.empty() && header.back() == ' ') header.remove_suffix(1);
    if (header.empty()) return std::nullopt;
    return header;
}

/// Reads a body through without keeping it: true when it is one JSON object, nested no deeper
/// than kMaxDepth.
class ObjectCheck : public nlohmann::json_sax<ordered_json> {
public:
    bool null() override { return depth_ > 0; }
    bool boolean(bool) override { return depth_ > 0; }
    bool number_integer(number_integer_t) override { return depth_ > 0; }
    bool number_unsigned(number_unsigned_t) override { return depth_ > 0; }
    bool number_float(number_float_t, const string_t&) override { return depth_ > 0; }
    bool string(string_t&) override { return depth_ > 0; }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return ++depth_ <= kMaxDepth; }
    bool key(string_t&) override { return true; }
    bool end_object() override { return --depth_ >= 0; }
    bool start_array(std::size_t) override { return depth_ > 0 && ++depth_ <= kMaxDepth; }
    bool end_array() override { return --depth_ >= 0; }
    bool parse_error(std::size_t, const std::string&, const ordered_json::exception&) override { return false; }

private:
    int depth_ = 0;
};

/// Whether `text` is well-formed UTF-8: no stray or missing continuation bytes, no overlong forms,
/// no surrogates, nothing past U+10FFFF.
bool ValidUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        std::size_t n = 0;
        char32_t point = 0;
        if (c < 0x80) {
            ++i;
            continue;
        }
        if (c >= 0xc2 && c <= 0xdf) {
            n = 1;
            point = c & 0x1fu;
        } else if (c >= 0xe0 && c <= 0xef) {
            n = 2;
            point = c & 0x0fu;
        } else if (c >= 0xf0 && c <= 0xf4) {
            n = 3;
            point = c & 0x07u;
        } else {
            return false;
        }
        if (text.size() - i <= n) return false;
        for (std::size_t k = 1; k <= n; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xc0u) != 0x80u) return false;
            point = (point << 6) | (next & 0x3fu);
        }
        constexpr std::array<char32_t, 4> kLeast = {0, 0x80, 0x800, 0x10000};
        if (point < kLeast[n] || point > 0x10ffff || (point >= 0xd800 && point <= 0xdfff)) return false;
        i += n + 1;
    }
    return true;
}

/// A record is one JSON object in UTF-8 and nothing else: a NUL would end the reading early and
/// let what follows it be stored unread.
bool IsRecord(const std::string& body) {
    if (body.find('\0') != std::string::npos || !ValidUtf8(body)) return false;
    ObjectCheck check;
    return ordered_json::sax_parse(body, &check);
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

/// Undoes %XX escapes (and, in a form, + for a space); null when an escape is broken.
std::optional<std::string> PercentDecode(std::string_view text, bool form) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+' && form) {
            out += ' ';
        } else if (text[i] != '%') {
            out += text[i];
        } else {
            if (i + 2 >= text.size()) return std::nullopt;
            const int high = HexDigit(text[i + 1]);
            const int low = HexDigit(text[i + 2]);
            if (high < 0 || low < 0) return std::nullopt;
            out += static_cast<char>(high * 16 + low);
            i += 2;
        }
    }
    return out;
}

/// The fields of a URL-encoded form; null when it is not one.
std::optional<std::map<std::string, std::string>> Form(std::string_view body) {
    std::map<std::string, std::string> fields;
    while (!body.empty()) {
        const std::size_t end = std::min(body.find('&'), body.size());
        const std::string_view pair = body.substr(0, end);
        body.remove_prefix(std::min(end + 1, body.size()));
        if (pair.empty()) continue;
        const std::size_t equals = std::min(pair.find('='), pair.size());
        auto name = PercentDecode(pair.substr(0, equals), true);
        auto value = PercentDecode(pair.substr(std::min(equals + 1, pair.size())), true);
        if (!name || !value) return std::nullopt;
        fields.emplace(std::move(*name), std::move(*value));
    }
    return fields;
}

/// A player id from the end of a path: ids are keys, never parts of a path or a statement; still,
/// keep out what no player id holds, and anything that is not text.
std::optional<std::string> PlayerId(std::string_view escaped) {
    auto id = PercentDecode(escaped, false);
    if (!id || id->empty() || id->size() > kMaxId || !ValidUtf8(*id)) return std::nullopt;
    if (std::ranges::any_of(*id, [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; }))
        return std::nullopt;
    return id;
}

SaveService::Reply Plain(int status, std::string body) { return {.status = status, .body = std::move(body)}; }

SaveService::Reply Json(int status, std::string body) {
    return {.status = status, .body = std::move(body), .type = kJson};
}

}  // namespace

/// The HTTP side: one thread that waits on every connection at once and answers them in turn.
/// Each connection may carry one request, and is cut off once its deadline has passed, whatever
/// it is doing, so that a peer that dribbles holds nothing for long; a crowd of them gives way to
/// newcomers, oldest first.
struct SaveService::Server {
    using Clock = std::chrono::steady_clock;

    /// A request whose headers are in, while its body comes.
    struct Pending {
        Request request;
        bool keep = false;  // the body is wanted; otherwise it is read and dropped
        bool tooBig = false;
    };

    explicit Server(SaveService& owner) : service(owner) {}
    ~Server() { Stop(); }
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    bool Start() {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = 0;  // any free port
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        daemon = MHD_start_daemon(MHD_USE_EPOLL, 0, nullptr, nullptr, &Access, this, MHD_OPTION_SOCK_ADDR, &address,
                                  MHD_OPTION_CONNECTION_LIMIT, kMaxConnections, MHD_OPTION_CONNECTION_MEMORY_LIMIT,
                                  kHeaderMemory, MHD_OPTION_CONNECTION_TIMEOUT, static_cast<unsigned>(kDeadlineSeconds),
                                  MHD_OPTION_NOTIFY_COMPLETED, &Completed, this, MHD_OPTION_NOTIFY_CONNECTION, &Notify,
                                  this, MHD_OPTION_UNESCAPE_CALLBACK, &KeepEscapes, this, MHD_OPTION_END);
        if (daemon == nullptr) return false;
        const MHD_DaemonInfo* info = MHD_get_daemon_info(daemon, MHD_DAEMON_INFO_BIND_PORT);
        port = info != nullptr ? info->port : 0;
        if (port == 0) return false;
        thread = std::thread([this] { Run(); });
        return true;
    }

    void Stop() {
        stopping = true;
        if (thread.joinable()) thread.join();
        if (daemon != nullptr) MHD_stop_daemon(daemon);  // drops every connection left
        daemon = nullptr;
    }

    void Run() {
        while (!stopping) {
            // Short waits, so that stopping is seen soon and deadlines are kept to a tick.
            MHD_run_wait(daemon, kTickMs);
            CutOverdue();
        }
    }

    /// Shuts the sockets of connections past their deadline; the next turn of the loop closes
    /// them. Only this thread opens or closes connections, so each socket is still its own.
    void CutOverdue() {
        const auto now = Clock::now();
        for (auto it = peers.begin(); it != peers.end();) {
            if (it->second.deadline > now) {
                ++it;
                continue;
            }
            Cut(it->first);
            it = peers.erase(it);
        }
    }

    static void Cut(MHD_Connection* connection) {
        const MHD_ConnectionInfo* info = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD);
        if (info != nullptr) ::shutdown(info->connect_fd, SHUT_RDWR);
    }

    /// Once most places are held by peers that have shown no credential, each newcomer takes the
    /// place of the oldest of them: a crowd of stalled peers cannot keep the game's requests out.
    void MakeRoom() {
        std::size_t strangers = 0;
        auto oldest = peers.end();
        for (auto it = peers.begin(); it != peers.end(); ++it) {
            if (it->second.trusted) continue;
            ++strangers;
            if (oldest == peers.end() || it->second.deadline < oldest->second.deadline) oldest = it;
        }
        if (strangers < kMaxStrangers) return;
        Cut(oldest->first);
        peers.erase(oldest);
    }

    static void Notify(void* cls, MHD_Connection* connection, void** /*socketContext*/,
                       MHD_ConnectionNotificationCode code) {
        auto& self = *static_cast<Server*>(cls);
        if (code == MHD_CONNECTION_NOTIFY_STARTED) {
            self.MakeRoom();
            self.peers[connection] = {Clock::now() + std::chrono::seconds(kDeadlineSeconds)};
        } else {
            self.peers.erase(connection);
        }
    }

    // Paths are matched as sent, and ids decoded by the routes, which refuse what is no text.
    static std::size_t KeepEscapes(void*, MHD_Connection*, char* s) { return std::strlen(s); }

    static MHD_Result Access(void* cls, MHD_Connection* connection, const char* url, const char* method,
                             const char* /*version*/, const char* data, std::size_t* size, void** context) {
        auto& self = *static_cast<Server*>(cls);
        auto* pending = static_cast<Pending*>(*context);
        if (pending == nullptr) {
            pending = new Pending;
            *context = pending;
            if (MHD_get_connection_values(connection, MHD_HEADER_KIND, nullptr, nullptr) >
                static_cast<int>(kMaxHeaders))
                return Send(connection, Plain(431, "Too many headers"));
            const char* length = MHD_lookup_connection_value(connection, MHD_HEADER_KIND, "Content-Length");
            if (length != nullptr && std::strtoull(length, nullptr, 10) > kMaxRecord)
                return Send(connection, Plain(413, "A record is at most 1 MiB"));
            const char* authorization = MHD_lookup_connection_value(connection, MHD_HEADER_KIND, "Authorization");
            pending->request = {.method = method, .path = url, .authorization = authorization ? authorization : ""};
            const bool credited = self.service.Credited(pending->request);
            if (const auto peer = self.peers.find(connection); peer != self.peers.end() && credited)
                peer->second.trusted = true;
            pending->keep = credited && pending->request.method == "POST";
            return MHD_YES;
        }
        if (*size > 0) {
            std::string& body = pending->request.body;
            if (pending->keep && body.size() + *size > kMaxRecord) {
                pending->keep = false;
                pending->tooBig = true;
                std::string().swap(body);
            }
            if (pending->keep) body.append(data, *size);
            *size = 0;
            return MHD_YES;
        }
        return Send(connection,
                    pending->tooBig ? Plain(413, "A record is at most 1 MiB") : self.service.Handle(pending->request));
    }

    static void Completed(void*, MHD_Connection*, void** context, MHD_RequestTerminationCode) {
        delete static_cast<Pending*>(*context);
        *context = nullptr;
    }

    static MHD_Result Send(MHD_Connection* connection, const Reply& reply) {
        MHD_Response* response = MHD_create_response_from_buffer(
            reply.body.size(), const_cast<char*>(reply.body.data()), MHD_RESPMEM_MUST_COPY);
        if (response == nullptr) return MHD_NO;
        MHD_add_response_header(response, "Content-Type", reply.type.c_str());
        MHD_add_response_header(response, "Connection", "close");  // one request a connection
        for (const auto& [name, value] : reply.headers) MHD_add_response_header(response, name.c_str(), value.c_str());
        const MHD_Result queued = MHD_queue_response(connection, static_cast<unsigned>(reply.status), response);
        MHD_destroy_response(response);
        return queued;
    }

    /// A connection's end, and whether its request has shown this launch's credential.
    struct Peer {
        Clock::time_point deadline;
        bool trusted = false;
    };

    static constexpr std::int32_t kTickMs = 50;
    // The places that peers without a credential may hold; the rest are kept for the game.
    static constexpr std::size_t kMaxStrangers = kMaxConnections * 3 / 4;

    SaveService& service;
    MHD_Daemon* daemon = nullptr;
    std::thread thread;
    std::atomic<bool> stopping = false;
    int port = 0;
    std::unordered_map<MHD_Connection*, Peer> peers;  // open connections; touched on the server thread only
};

std::unique_ptr<SaveService> SaveService::Start(const std::filesystem::path& folder, base::Text* error, Clock today) {
    auto store = SaveStore::Open(folder, error);
    if (!store) return nullptr;
    std::unique_ptr<SaveService> service(new SaveService(std::move(store), today ? std::move(today) : LocalDay));
    if (!service->Listen()) {
        if (error != nullptr)
            *error = {"Grelvane could not start its save service on this computer. Start the game again.",
                      "Grelvane no ha podido poner en marcha su servicio de partidas en este ordenador. Vuelve a "
                      "abrir el juego."};
        return nullptr;
    }
    return service;
}

SaveService::SaveService(std::unique_ptr<SaveStore> store, Clock today)
    : store_(std::move(store)),
      today_(std::move(today)),
      password_(RandomText(24)),
      basic_(engine::Base64(user_ + ":" + password_)) {}

SaveService::~SaveService() { server_.reset(); }

std::string SaveService::BaseUrl() const { return "http://127.0.0.1:" + std::to_string(port_); }

base::Text SaveService::Problem() const { return store_->Problem(); }

bool SaveService::Listen() {
    server_ = std::make_unique<Server>(*this);
    if (!server_->Start()) return false;
    port_ = server_->port;
    return true;
}

bool SaveService::ClientAuthorized(const std::string& header) const {
    const auto credential = Credential(header, "Basic");
    return credential && SameSecret(*credential, basic_);
}

bool SaveService::Bearer(const std::string& header) const {
    const auto credential = Credential(header, "Bearer");
    if (!credential) return false;
    std::lock_guard hold(tokensMutex_);
    bool known = false;
    for (const auto& token : tokens_) known |= SameSecret(*credential, token);
    return known;
}

std::string SaveService::IssueToken() {
    std::array<unsigned char, 32> bytes{};
    FillRandom(bytes.data(), bytes.size());
    std::string token;
    for (unsigned char b : bytes) {
        token += "0123456789abcdef"[b >> 4];
        token += "0123456789abcdef"[b & 15];
    }
    std::lock_guard hold(tokensMutex_);
    tokens_.push_back(token);
    if (tokens_.size() > kTokensKept) tokens_.pop_front();
    return token;
}

bool SaveService::Credited(const Request& headers) const {
    if (headers.path == kTokenPath) return ClientAuthorized(headers.authorization);
    return headers.path.starts_with(kPlayerPath) && Bearer(headers.authorization);
}

SaveService::Reply SaveService::Handle(const Request& request) {
    try {
        if (request.path == kTokenPath) return request.method == "POST" ? Token(request) : Plain(405, "");
        if (request.path.starts_with(kPlayerPath)) return Player(request);
        return Plain(404, "");
    } catch (const std::exception&) {
        return Plain(500, "Internal error");
    }
}

SaveService::Reply SaveService::Token(const Request& request) {
    if (!ClientAuthorized(request.authorization)) {
        Reply refused = Json(401, R"({"error":"invalid_client"})");
        refused.headers = {{"WWW-Authenticate", "Basic realm=\"grelvane\""}};
        return refused;
    }
    const auto form = Form(request.body);
    if (!form) return Json(400, R"({"error":"invalid_request"})");
    const auto field = [&form](const char* name) -> const std::string* {
        const auto it = form->find(name);
        return it == form->end() ? nullptr : &it->second;
    };
    if (const auto* grant = field("grant_type"); grant == nullptr || *grant != "client_credentials")
        return Json(400, R"({"error":"unsupported_grant_type"})");
    if (const auto* scope = field("scope"); scope != nullptr && *scope != "gvapi")
        return Json(400, R"({"error":"invalid_scope"})");
    const ordered_json answer = {{"access_token", IssueToken()}, {"token_type", "Bearer"}, {"scope", "gvapi"}};
    Reply granted = Json(200, answer.dump());
    granted.headers = {{"Cache-Control", "no-store"}, {"Pragma", "no-cache"}};
    return granted;
}

SaveService::Reply SaveService::Player(const Request& request) {
    if (!Bearer(request.authorization)) {
        Reply refused = Plain(401, "");
        refused.headers = {{"WWW-Authenticate", "Bearer"}};
        return refused;
    }
    const auto id = PlayerId(std::string_view(request.path).substr(std::string_view(kPlayerPath).size()));
    if (!id) return Plain(400, "Unusable player id");
    if (request.method == "GET") {
        const SaveStore::Read read = store_->Get(*id, today_());
        switch (read.outcome) {
        case SaveStore::Outcome::Found: return Json(200, read.record);
        case SaveStore::Outcome::Missing: return Plain(404, "");
        case SaveStore::Outcome::Damaged:
        case SaveStore::Outcome::Failed: return Unavailable();
        }
    }
    if (request.method == "POST") {
        if (!IsRecord(request.body)) return Plain(400, "A record is one JSON object in UTF-8");
        if (!store_->Put(*id, request.body, today_())) return Unavailable();
        return Json(200, "{}");
    }
    return Plain(405, "");
}

SaveService::Reply SaveService::Unavailable() const {
    // Damage is the store's to report, in the player's words; a failed write may pass.
    const bool damaged = store_->Broken();
    const base::Text problem = store_->Problem();
    const ordered_json body = {
        {"error", damaged ? "damaged" : "unavailable"}, {"english", problem.english}, {"spanish", problem.spanish}};
    return Json(damaged ? 503 : 500, body.dump());
}

}  // namespace platform
