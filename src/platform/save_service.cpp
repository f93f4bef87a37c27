#include "platform/save_service.h"

#include <malloc.h>
#include <microhttpd.h>
#include <sys/epoll.h>
#include <sys/random.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <variant>
#include <vector>

#include "engine/codecs.h"
#include "platform/body_buffer.h"
#include "platform/head_gate.h"
#include "platform/listener.h"
#include "platform/peer_roster.h"
#include "platform/save_store.h"

namespace platform {

using nlohmann::ordered_json;

namespace {

constexpr const char* kJson = "application/json";
constexpr const char* kTokenPath = "/connect/token";
constexpr const char* kPlayerPath = "/api/player/";
constexpr std::size_t kTokensKept = 8;
// Far deeper than any record, shallow enough that nothing that walks a record runs out of stack.
constexpr std::size_t kMaxDepth = 64;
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
/// than kMaxDepth, in which no object names a key twice. A record with a key twice would read one
/// way here and another wherever a reader keeps the other value.
class ObjectCheck : public nlohmann::json_sax<ordered_json> {
public:
    bool null() override { return Value(); }
    bool boolean(bool) override { return Value(); }
    bool number_integer(number_integer_t) override { return Value(); }
    bool number_unsigned(number_unsigned_t) override { return Value(); }
    bool number_float(number_float_t, const string_t&) override { return Value(); }
    bool string(string_t&) override { return Value(); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open(); }
    bool key(string_t& name) override { return open_.back().insert(std::move(name)).second; }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Value() && Open(); }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t, const std::string&, const ordered_json::exception&) override { return false; }

private:
    /// A value is only ever inside the record; the record itself is an object.
    [[nodiscard]] bool Value() const { return !open_.empty(); }
    bool Open() {
        if (open_.size() >= kMaxDepth) return false;
        open_.emplace_back();
        return true;
    }
    bool Close() {
        open_.pop_back();
        return true;
    }

    std::vector<std::unordered_set<std::string>> open_;  // the keys named so far by each open object or array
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
/// let what follows it be stored unread, and the JSON reader would pass over a byte-order mark
/// that the game's own reader does not expect.
bool IsRecord(std::string_view body) {
    if (body.starts_with("\xef\xbb\xbf") || body.find('\0') != std::string_view::npos || !ValidUtf8(body)) return false;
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

/// A character that a path may hold as sent: unreserved, sub-delimiters, ':', '@', '/' and the '%'
/// of an escape. A space, a control or a byte past ASCII would make a request line read two ways.
bool PathChar(unsigned char c) {
    return std::isalnum(c) != 0 ||
           std::string_view("-._~!$&'()*+,;=:@/%").find(static_cast<char>(c)) != std::string_view::npos;
}

/// A field's value may hold visible characters, spaces and tabs, and bytes past ASCII, but no
/// control: a carriage return alone ends a line for some readers and not for others.
bool FieldValue(std::string_view value) { return std::ranges::none_of(value, HeadGate::Control); }

bool SameName(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

/// A list's elements, split at commas, each without its surrounding spaces and tabs; empty ones left out.
std::vector<std::string_view> ListElements(std::string_view list) {
    std::vector<std::string_view> out;
    while (!list.empty()) {
        const std::size_t end = std::min(list.find(','), list.size());
        std::string_view element = list.substr(0, end);
        list.remove_prefix(std::min(end + 1, list.size()));
        while (!element.empty() && (element.front() == ' ' || element.front() == '\t')) element.remove_prefix(1);
        while (!element.empty() && (element.back() == ' ' || element.back() == '\t')) element.remove_suffix(1);
        if (!element.empty()) out.push_back(element);
    }
    return out;
}

/// A Content-Length's value: digits only, and no more of them than a length can hold.
std::optional<std::size_t> Length(std::string_view value) {
    if (value.empty() || value.size() > 18 || !std::ranges::all_of(value, [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    std::size_t n = 0;
    for (const char c : value) n = n * 10 + static_cast<std::size_t>(c - '0');
    return n;
}

/// What a request's headers say about its framing and its form, gathered in one pass over them.
struct Fields {
    std::size_t count = 0;
    std::size_t hosts = 0;
    bool unreadable = false;  // a name that is no token, or a value with a control in it
    std::vector<std::string_view> lengths;
    std::vector<std::string_view> encodings;  // each Transfer-Encoding field as it came
    std::vector<std::string_view> codings;    // the codings that they name, in order

    static MHD_Result Add(void* cls, MHD_ValueKind, const char* key, std::size_t keySize, const char* value,
                          std::size_t valueSize) {
        auto& self = *static_cast<Fields*>(cls);
        const std::string_view name(key, keySize);
        const std::string_view text = value != nullptr ? std::string_view(value, valueSize) : std::string_view();
        ++self.count;
        if (name.empty() || !std::ranges::all_of(name, HeadGate::TokenChar) || !FieldValue(text))
            self.unreadable = true;
        if (SameName(name, "Host")) ++self.hosts;
        if (SameName(name, "Content-Length")) self.lengths.push_back(text);
        if (SameName(name, "Transfer-Encoding")) {
            self.encodings.push_back(text);
            for (const std::string_view coding : ListElements(text)) self.codings.push_back(coding);
        }
        return MHD_YES;
    }
};

/// How a request's body is framed, once its headers have been found sound.
struct Framing {
    bool chunked = false;
    std::size_t length = 0;  // without chunks; 0 when there is no body
};

/// The body's framing, or the one answer that refuses a request that HTTP/1.1 does not allow: one
/// that could be read two ways, here and by anything between the game and the service, must not be
/// read at all. Only a chunked body is understood; any other coding is not implemented (501).
std::variant<Framing, SaveService::Reply> FramingOf(const Fields& fields, std::string_view version,
                                                    std::string_view path) {
    const auto bad = [](const char* why) { return Plain(400, why); };
    if (!std::ranges::all_of(path, [](char c) { return PathChar(static_cast<unsigned char>(c)); }))
        return bad("A path is sent escaped");
    if (fields.unreadable) return bad("A header that is no HTTP");
    // A later 1.x is served as 1.1, and held to it.
    const bool http11 = version.starts_with("HTTP/1.") && version != "HTTP/1.0";
    if (fields.hosts > 1 || (http11 && fields.hosts == 0)) return bad("A request names one Host");
    Framing framing;
    if (!fields.encodings.empty()) {
        if (!fields.lengths.empty()) return bad("A body is framed one way");
        if (!http11) return bad("A coded body needs version 1.1");
        for (const std::string_view coding : fields.codings)
            if (!SameName(coding, "chunked")) return Plain(501, "Only chunked bodies are understood");
        // libmicrohttpd reads a body in chunks only when the first field says just that, with
        // no space after it; anything else it would read to the end of the connection.
        if (fields.encodings.size() != 1 || !SameName(fields.encodings.front(), "chunked"))
            return bad("A body is chunked once");
        framing.chunked = true;
        return framing;
    }
    for (std::size_t i = 0; i < fields.lengths.size(); ++i) {
        const auto length = Length(fields.lengths[i]);
        if (!length || (i > 0 && *length != framing.length)) return bad("A body has one length");
        framing.length = *length;
    }
    return framing;
}

/// The descriptors that this process may hold at once.
std::size_t DescriptorLimit() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return SIZE_MAX;
    return limit.rlim_cur;
}

/// The descriptors that this process holds now.
std::size_t OpenDescriptors() {
    std::error_code ec;
    std::size_t open = 0;
    for (auto it = std::filesystem::directory_iterator("/proc/self/fd", ec); !ec && it != decltype(it)();
         it.increment(ec))
        ++open;
    return open;  // one of them the listing's own, which is closed again
}

/// The connections to serve at once within a descriptor limit, past those open and those kept.
unsigned PlacesWithin(std::size_t limit, std::size_t open) {
    const std::size_t spare =
        limit > open + SaveService::kKeptDescriptors ? limit - open - SaveService::kKeptDescriptors : 0;
    return static_cast<unsigned>(
        std::clamp<std::size_t>(spare, SaveService::kLeastConnections, SaveService::kMaxConnections));
}

}  // namespace

/// The HTTP side: one thread that waits on every connection at once and answers them in turn.
/// It takes connections itself and holds each at the gate until its head is in, then hands it to
/// libmicrohttpd, whose own waiting sits in the same loop. Each connection may carry one request,
/// and is cut off once its deadline has passed, whatever it is doing and wherever it is, so that a
/// peer that dribbles holds nothing for long; a crowd of them gives way to newcomers as the roster
/// says.
struct SaveService::Server {
    using Clock = std::chrono::steady_clock;

    /// A request whose headers are in, while its body comes.
    struct Pending {
        Request request;
        bool keep = false;  // the body is wanted; otherwise it is read and dropped
        bool tooBig = false;
        BodyBuffer body;
        std::size_t held = 0;  // the bytes of the body budget that this request holds
    };

    Server(SaveService& owner, std::unique_ptr<Listener> listening, unsigned placesHere)
        : service(owner),
          listener(std::move(listening)),
          places(placesHere),
          roster({.strangers = placesHere * 3 / 4,
                  .fairTime = std::chrono::milliseconds(kFairTimeMs),
                  .deadline = std::chrono::seconds(kDeadlineSeconds)}) {}
    ~Server() { Stop(); }
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    bool Start() {
        daemon = MHD_start_daemon(MHD_USE_EPOLL | MHD_USE_NO_LISTEN_SOCKET, 0, nullptr, nullptr, &Access, this,
                                  MHD_OPTION_CONNECTION_LIMIT, 2 * places, MHD_OPTION_CONNECTION_MEMORY_LIMIT,
                                  kHeaderMemory, MHD_OPTION_CONNECTION_TIMEOUT, static_cast<unsigned>(kDeadlineSeconds),
                                  MHD_OPTION_NOTIFY_COMPLETED, &Completed, this, MHD_OPTION_NOTIFY_CONNECTION, &Notify,
                                  this, MHD_OPTION_URI_LOG_CALLBACK, &RequestLine, this, MHD_OPTION_UNESCAPE_CALLBACK,
                                  &KeepEscapes, this, MHD_OPTION_END);
        if (daemon == nullptr) return false;
        const MHD_DaemonInfo* inner = MHD_get_daemon_info(daemon, MHD_DAEMON_INFO_EPOLL_FD);
        loop = epoll_create1(EPOLL_CLOEXEC);
        if (inner == nullptr || loop < 0) return false;
        epoll_event daemonEvent{.events = EPOLLIN, .data = {.u64 = kDaemonEvent}};
        epoll_event listenEvent{.events = EPOLLIN, .data = {.u64 = kListenerEvent}};
        if (epoll_ctl(loop, EPOLL_CTL_ADD, inner->epoll_fd, &daemonEvent) != 0 ||
            epoll_ctl(loop, EPOLL_CTL_ADD, listener->Descriptor(), &listenEvent) != 0)
            return false;
        gate = std::make_unique<HeadGate>(loop, kHeaderMemory);
        thread = std::thread([this] { Run(); });
        return true;
    }

    void Stop() {
        stopping = true;
        if (thread.joinable()) thread.join();
        gate.reset();                                    // drops those at the gate
        if (daemon != nullptr) MHD_stop_daemon(daemon);  // and every connection left
        daemon = nullptr;
        if (loop >= 0) close(loop);
        loop = -1;
        listener.reset();
    }

    void Run() {
        std::array<epoll_event, 64> events{};
        bool listening = true;
        while (!stopping) {
            // Short waits, so that stopping is seen soon and deadlines are kept to a tick; shorter
            // when a crowded roster may soon have a stranger past its fair time to let go, or the
            // daemon has work in hand.
            const auto now = Clock::now();
            const auto change = std::chrono::ceil<std::chrono::milliseconds>(roster.NextChange(now) - now);
            std::int64_t wait = std::clamp<std::int64_t>(change.count(), 1, kTickMs);
            if (MHD_UNSIGNED_LONG_LONG inner = 0; MHD_get_timeout(daemon, &inner) == MHD_YES)
                wait = std::min(wait, static_cast<std::int64_t>(std::min<MHD_UNSIGNED_LONG_LONG>(inner, kTickMs)));
            // With every place held no one is taken from the waiting line, until room is made; nor
            // for a tick once the process has run out of descriptors, which others may give back.
            if (const bool room = Open() < places && now >= starved; room != listening) {
                listening = room;
                epoll_event event{.events = room ? EPOLLIN : 0u, .data = {.u64 = kListenerEvent}};
                epoll_ctl(loop, EPOLL_CTL_MOD, listener->Descriptor(), &event);
            }
            const int n = epoll_wait(loop, events.data(), static_cast<int>(events.size()), static_cast<int>(wait));
            // What those at the gate have sent is looked at before newcomers make room, so that
            // none is let go as silent whose head has come.
            bool newcomers = false;
            for (int i = 0; i < n; ++i) {
                const epoll_event& event = events[static_cast<std::size_t>(i)];
                newcomers |= event.data.u64 == kListenerEvent;
                if (HeadGate::Waiting* peer = gate->Find(event.data.u64); peer != nullptr)
                    Look(peer, (event.events & (EPOLLRDHUP | EPOLLHUP | EPOLLERR)) != 0);
            }
            if (newcomers) Accept();
            MHD_run(daemon);
            const auto after = Clock::now();
            for (auto* late : roster.Overdue(after)) Cut(late);
            if (roster.Size() >= places)
                for (auto* gone : roster.MakeRoom(after)) Cut(gone);
        }
    }

    /// The connections open, at the gate or in the daemon, also those cut there and not yet
    /// closed: each holds a descriptor.
    [[nodiscard]] std::size_t Open() const {
        const MHD_DaemonInfo* inner = MHD_get_daemon_info(daemon, MHD_DAEMON_INFO_CURRENT_CONNECTIONS);
        return gate->Size() + (inner != nullptr ? inner->num_connections : 0);
    }

    /// Takes a few from the waiting line while there are places, each to the gate. A crowd that
    /// connects again as fast as it is let go would keep a longer turn going, while those at the
    /// gate go unheard.
    void Accept() {
        for (int taken = 0; taken < kAcceptsPerTurn && Open() < places; ++taken) {
            sockaddr_storage address{};
            socklen_t size = sizeof address;
            const int fd = accept4(listener->Descriptor(), reinterpret_cast<sockaddr*>(&address), &size,
                                   SOCK_NONBLOCK | SOCK_CLOEXEC);
            if (fd < 0 && (errno == EINTR || errno == ECONNABORTED)) continue;
            if (fd < 0 && errno != EAGAIN && errno != EWOULDBLOCK) {
                // Out of descriptors, or of memory: the waiting line stays as it is a while, rather
                // than being asked again at once and again.
                starved = Clock::now() + std::chrono::milliseconds(kTickMs);
            }
            if (fd < 0) return;
            HeadGate::Waiting* peer = gate->Admit(fd, address, size);
            if (peer == nullptr) continue;
            const auto now = Clock::now();
            roster.Joined(peer, now);
            for (auto* gone : roster.MakeRoom(now)) Cut(gone);
            // The game's client writes as it connects: its head is often in already.
            Look(peer, false);
        }
    }

    /// Judges what a connection at the gate has sent so far, and acts on it.
    void Look(HeadGate::Waiting* peer, bool ended) {
        const HeadGate::Look look = gate->Peek(peer, ended);
        roster.Advanced(peer, look.progress, Clock::now());
        switch (look.verdict) {
        case HeadGate::Verdict::Wait: return;
        case HeadGate::Verdict::Gone:
            roster.Left(peer);
            gate->Drop(peer);
            return;
        case HeadGate::Verdict::Refuse:
            roster.Left(peer);
            gate->Refuse(peer, look.why);
            return;
        case HeadGate::Verdict::Pass: break;
        }
        // The daemon tells of the connection as it takes it, and the roster's entry moves with it.
        handing = peer;
        const HeadGate::Waiting taken = gate->Release(peer);
        handingFd = taken.fd;
        MHD_add_connection(daemon, taken.fd, reinterpret_cast<const sockaddr*>(&taken.address), taken.size);
        if (handing != nullptr) roster.Left(handing);  // refused, and closed by the daemon
        handing = nullptr;
    }

    /// Ends a connection: at the gate at once; in the daemon by shutting its socket, which the
    /// next turn of the loop closes. Only this thread opens or closes connections, so the socket
    /// is still its own.
    void Cut(PeerRoster::Key peer) {
        if (gate->Holds(peer)) {
            gate->Drop(static_cast<HeadGate::Waiting*>(peer));
            return;
        }
        auto* connection = static_cast<MHD_Connection*>(peer);
        const MHD_ConnectionInfo* info = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD);
        if (info != nullptr) ::shutdown(info->connect_fd, SHUT_RDWR);
    }

    static void Notify(void* cls, MHD_Connection* connection, void** /*socketContext*/,
                       MHD_ConnectionNotificationCode code) {
        auto& self = *static_cast<Server*>(cls);
        if (code != MHD_CONNECTION_NOTIFY_STARTED) {
            self.roster.Left(connection);
            return;
        }
        const MHD_ConnectionInfo* info = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD);
        if (self.handing != nullptr && info != nullptr && info->connect_fd == self.handingFd) {
            self.roster.Moved(self.handing, connection);
            self.handing = nullptr;
        } else {
            self.roster.Joined(connection, Clock::now());
        }
    }

    static void* RequestLine(void* cls, const char* /*uri*/, MHD_Connection* connection) {
        static_cast<Server*>(cls)->roster.Advanced(connection, PeerRoster::Progress::RequestLine, Clock::now());
        return nullptr;  // the request's own state begins in Access
    }

    /// A request's headers are in, with or without this launch's credential.
    void Heard(MHD_Connection* connection, bool credited) {
        roster.Advanced(connection, PeerRoster::Progress::Headers, Clock::now());
        if (credited) roster.Trust(connection);
    }

    // Paths are matched as sent, and ids decoded by the routes, which refuse what is no text.
    static std::size_t KeepEscapes(void*, MHD_Connection*, char* s) { return std::strlen(s); }

    static MHD_Result Access(void* cls, MHD_Connection* connection, const char* url, const char* method,
                             const char* version, const char* data, std::size_t* size, void** context) {
        auto& self = *static_cast<Server*>(cls);
        auto* pending = static_cast<Pending*>(*context);
        if (pending == nullptr) {
            pending = new Pending;
            *context = pending;
            return self.Begin(*pending, connection, url, method, version);
        }
        if (*size > 0) {
            if (pending->keep && !pending->body.Append(data, *size)) {
                pending->keep = false;
                pending->tooBig = true;
                pending->body = BodyBuffer();
            }
            *size = 0;
            return MHD_YES;
        }
        pending->request.body = pending->body.View();
        return Send(connection,
                    pending->tooBig ? Plain(413, "A record is at most 1 MiB") : self.service.Handle(pending->request));
    }

    /// Looks at a request once its headers are in: refuses it at once if it is malformed, too
    /// large, or more than the body budget has room for; otherwise readies it for its body. Bodies
    /// of requests without this launch's credential are read and dropped, and take no room.
    MHD_Result Begin(Pending& pending, MHD_Connection* connection, const char* url, const char* method,
                     const char* version) {
        Fields fields;
        MHD_get_connection_values_n(connection, MHD_HEADER_KIND, &Fields::Add, &fields);
        if (fields.count > kMaxHeaders) return Send(connection, Plain(431, "Too many headers"));
        auto framing = FramingOf(fields, version, url);
        if (auto* refusal = std::get_if<Reply>(&framing)) return Send(connection, *refusal);
        const Framing body = std::get<Framing>(framing);
        if (body.length > kMaxRecord) return Send(connection, Plain(413, "A record is at most 1 MiB"));
        const char* authorization = MHD_lookup_connection_value(connection, MHD_HEADER_KIND, "Authorization");
        pending.request = {.method = method, .path = url, .authorization = authorization ? authorization : ""};
        const bool credited = service.Credited(pending.request);
        Heard(connection, credited);
        pending.keep = credited && pending.request.method == "POST";
        if (!pending.keep) return MHD_YES;
        // A chunked body does not say its size beforehand: it may take the most a record may.
        const std::size_t wanted = body.chunked ? kMaxRecord : body.length;
        if (wanted == 0) return MHD_YES;
        // Large bodies leave the last of the budget to small ones, as the game's own records are,
        // so that a crowd of large uploads cannot keep the game's out.
        const std::size_t room = wanted >= kLargeBody ? kBodyBudget - kSmallRoom : kBodyBudget;
        if (bodyBytes + wanted > room) return Send(connection, Busy());
        pending.body = BodyBuffer(wanted);
        if (pending.body.Capacity() != wanted) return Send(connection, Busy());
        pending.held = wanted;
        bodyBytes += wanted;
        return MHD_YES;
    }

    /// The answer while the body budget is spent: the client tries again in a moment.
    static Reply Busy() {
        const ordered_json body = {
            {"error", "busy"},
            {"english", "Grelvane is saving a lot at once. Your last save is kept; try again in a moment."},
            {"spanish",
             "Grelvane está guardando mucho a la vez. Se conserva tu última partida guardada; vuelve a intentarlo "
             "en un momento."}};
        Reply busy = Json(503, body.dump());
        busy.headers = {{"Retry-After", "1"}};
        return busy;
    }

    static void Completed(void* cls, MHD_Connection*, void** context, MHD_RequestTerminationCode) {
        auto& self = *static_cast<Server*>(cls);
        auto* pending = static_cast<Pending*>(*context);
        *context = nullptr;
        if (pending == nullptr) return;
        self.bodyBytes -= pending->held;
        const bool large = pending->held >= kLargeBody;
        delete pending;
        // Storing a large record leaves large blocks free on the heap (the store's copies, the
        // answer's); once no body is held, hand them back rather than keep the peak for good.
        if (large && self.bodyBytes == 0) malloc_trim(0);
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

    static constexpr std::int64_t kTickMs = 50;
    static constexpr int kAcceptsPerTurn = 16;
    // What the loop's events name besides the gate's sockets.
    static constexpr std::uint64_t kListenerEvent = 0;
    static constexpr std::uint64_t kDaemonEvent = 1;
    // The body bytes held at once, over all requests: room for a few of the largest records.
    static constexpr std::size_t kBodyBudget = 8 * kMaxRecord;
    static constexpr std::size_t kLargeBody = 64 * 1024;
    static constexpr std::size_t kSmallRoom = kMaxRecord;

    SaveService& service;
    std::unique_ptr<Listener> listener;
    // The connections held at once, counted as descriptors. The daemon's own limit is twice
    // that, so that it never turns away one handed on.
    unsigned places;
    MHD_Daemon* daemon = nullptr;
    int loop = -1;  // the epoll set of the listener, the gate's sockets and the daemon's own set
    std::unique_ptr<HeadGate> gate;
    // The connection being handed to the daemon, under its key at the gate; server thread only.
    PeerRoster::Key handing = nullptr;
    int handingFd = -1;
    std::thread thread;
    std::atomic<bool> stopping = false;
    Clock::time_point starved;  // until when no one is taken from the waiting line; server thread only
    // The places that peers without a credential may keep are three in four; the rest are for
    // newcomers, whom a client that writes its request as it connects is among well within its
    // fair time.
    PeerRoster roster;          // touched on the server thread only
    std::size_t bodyBytes = 0;  // held by requests' bodies; server thread only
};

std::unique_ptr<SaveService> SaveService::Start(const std::filesystem::path& folder, base::Text* error, Clock today,
                                                Transport transport) {
    auto store = SaveStore::Open(folder, error);
    if (!store) return nullptr;
    std::unique_ptr<SaveService> service(new SaveService(std::move(store), today ? std::move(today) : LocalDay));
    if (!service->Listen(transport)) {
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

std::string SaveService::BaseUrl() const {
    // On a local socket the address only names the requests; the socket carries them.
    return port_ != 0 ? "http://127.0.0.1:" + std::to_string(port_) : "http://localhost";
}

base::Text SaveService::Problem() const { return store_->Problem(); }

bool SaveService::Listen(Transport transport) {
    std::unique_ptr<Listener> listener;
    if (transport == Transport::LocalSocket) listener = Listener::LocalSocket();
    if (!listener) listener = Listener::Loopback();
    if (!listener) return false;
    port_ = listener->Port();
    socket_ = listener->Socket().string();
    places_ = PlacesWithin(DescriptorLimit(), OpenDescriptors());
    server_ = std::make_unique<Server>(*this, std::move(listener), places_);
    return server_->Start();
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
