#include "platform/head_gate.h"

#include <sys/epoll.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <string>

namespace platform {

namespace {

bool Blank(char c) { return c == ' ' || c == '\t'; }

bool Token(std::string_view text) { return !text.empty() && std::ranges::all_of(text, HeadGate::TokenChar); }

bool Digits(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

bool IsContentLength(std::string_view name) {
    return std::ranges::equal(name, std::string_view("content-length"),
                              [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

/// A request line as both readers take it: a method, one space, a path with no blank or control,
/// one space and a version of two digits. libmicrohttpd reads a path with spaces as one, and
/// leaves a line that begins with a blank unanswered.
bool RequestLine(std::string_view line) {
    const std::size_t first = line.find(' ');
    const std::size_t second = line.find(' ', first + 1);
    if (first == std::string_view::npos || second == std::string_view::npos) return false;
    const std::string_view path = line.substr(first + 1, second - first - 1);
    const std::string_view version = line.substr(second + 1);
    return Token(line.substr(0, first)) && !path.empty() &&
           std::ranges::none_of(path, [](char c) { return Blank(c) || HeadGate::Control(c); }) && version.size() == 8 &&
           version.starts_with("HTTP/") && Digits(version.substr(5, 1)) && version[6] == '.' &&
           Digits(version.substr(7, 1));
}

/// Why a header line may not be handed on, or empty when it may. libmicrohttpd takes a line that
/// begins with a blank as part of the one before, leaves out a field without a name, and reads a
/// length with blanks after it as no length, with its status line twice.
std::string_view FieldFault(std::string_view line) {
    if (Blank(line.front())) return "A header is not folded";
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos || !Token(line.substr(0, colon))) return "A header that is no HTTP";
    std::string_view value = line.substr(colon + 1);
    while (!value.empty() && Blank(value.front())) value.remove_prefix(1);
    if (std::ranges::any_of(value, HeadGate::Control)) return "A header that is no HTTP";
    // Digits only, and no more than a length can hold.
    if (IsContentLength(line.substr(0, colon)) && (!Digits(value) || value.size() > 18)) return "A body has one length";
    return {};
}

/// Reads and drops what the peer has sent, so that closing does not reset the connection and
/// take the answer with it.
void Drain(int fd) {
    char sink[4096];
    for (int i = 0; i < 64 && recv(fd, sink, sizeof sink, MSG_DONTWAIT) > 0; ++i) {
    }
}

}  // namespace

bool HeadGate::TokenChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
}

bool HeadGate::Control(char c) {
    const auto b = static_cast<unsigned char>(c);
    return (b < 0x20 && c != '\t') || b == 0x7f;
}

HeadGate::Look HeadGate::Judge(std::string_view bytes, std::size_t cap) {
    bytes = bytes.substr(0, cap);
    Look look;
    std::string_view fault;  // the first thing found that refuses the head
    const auto find = [&fault](std::string_view why) {
        if (fault.empty()) fault = why;
    };
    // Empty lines before a request line are passed over, as libmicrohttpd passes over them.
    std::size_t at = 0;
    while (bytes.substr(at).starts_with("\n") || bytes.substr(at).starts_with("\r\n")) at += bytes[at] == '\n' ? 1 : 2;
    // Line by line; a line ends at LF, and a CR may stand only just before it.
    for (bool first = true; at < bytes.size(); first = false) {
        const std::size_t lineEnd = bytes.find('\n', at);
        std::string_view line = bytes.substr(at, lineEnd == std::string_view::npos ? lineEnd : lineEnd - at);
        if (first && lineEnd != std::string_view::npos) look.progress = PeerRoster::Progress::RequestLine;
        if (line.find('\0') != std::string_view::npos)
            return {Verdict::Refuse, look.progress, "A request holds no NUL"};
        if (lineEnd == std::string_view::npos) {
            // What has come of a line: a CR that is not its end already tells.
            const std::size_t cr = line.find('\r');
            if (cr != std::string_view::npos && cr + 1 < line.size()) find("A line ends in CR LF");
            break;
        }
        at = lineEnd + 1;
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (line.find('\r') != std::string_view::npos) find("A line ends in CR LF");
        if (first) {
            if (!RequestLine(line)) find("A request line is a method, a path and a version");
        } else if (line.empty()) {
            look.progress = PeerRoster::Progress::Headers;
            look.verdict = Verdict::Pass;
            break;
        } else {
            find(FieldFault(line));
        }
    }
    if (!fault.empty()) return {Verdict::Refuse, look.progress, fault};
    // A head that fills what may be looked at without ending goes on, to be refused as too large.
    if (look.verdict == Verdict::Wait && bytes.size() >= cap) look.verdict = Verdict::Pass;
    return look;
}

HeadGate::HeadGate(int epoll, std::size_t cap) : epoll_(epoll), cap_(cap), scratch_(cap) {}

HeadGate::~HeadGate() {
    for (const auto& [key, peer] : waiting_) close(peer->fd);
}

HeadGate::Waiting* HeadGate::Admit(int fd, const sockaddr_storage& address, socklen_t size) {
    auto peer = std::make_unique<Waiting>(Waiting{.fd = fd, .address = address, .size = size, .serial = next_++});
    Waiting* key = peer.get();
    // Edge-triggered: what stays on the socket after a peek is not reported again, only what comes.
    epoll_event event{.events = EPOLLIN | EPOLLRDHUP | EPOLLET, .data = {.u64 = key->serial}};
    if (epoll_ctl(epoll_, EPOLL_CTL_ADD, fd, &event) != 0) {
        close(fd);
        return nullptr;
    }
    serials_.emplace(key->serial, key);
    waiting_.emplace(key, std::move(peer));
    return key;
}

HeadGate::Waiting* HeadGate::Find(std::uint64_t serial) const {
    const auto it = serials_.find(serial);
    return it == serials_.end() ? nullptr : it->second;
}

HeadGate::Look HeadGate::Peek(const Waiting* peer, bool ended) {
    const ssize_t got = recv(peer->fd, scratch_.data(), scratch_.size(), MSG_PEEK | MSG_DONTWAIT);
    if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) return {};
    if (got <= 0) return {.verdict = Verdict::Gone};
    const Look look = Judge(std::string_view(scratch_.data(), static_cast<std::size_t>(got)), cap_);
    // A peer that has sent all it will without ending its head is gone: nothing more will come.
    if (look.verdict == Verdict::Wait && ended) return {.verdict = Verdict::Gone};
    return look;
}

void HeadGate::Refuse(const Waiting* peer, std::string_view why) {
    const int fd = peer->fd;
    Drain(fd);
    const std::string answer =
        "HTTP/1.1 400 Bad Request\r\nConnection: close\r\nContent-Type: text/plain; "
        "charset=utf-8\r\nContent-Length: " +
        std::to_string(why.size()) + "\r\n\r\n" + std::string(why);
    // A fresh socket has room for a few hundred bytes; a peer that does not read gets less.
    (void)send(fd, answer.data(), answer.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    shutdown(fd, SHUT_WR);
    Drain(fd);
    Drop(peer);
}

void HeadGate::Drop(const Waiting* peer) {
    close(peer->fd);  // also leaves the epoll set
    serials_.erase(peer->serial);
    waiting_.erase(peer);
}

HeadGate::Waiting HeadGate::Release(const Waiting* peer) {
    const Waiting out = *peer;
    epoll_ctl(epoll_, EPOLL_CTL_DEL, out.fd, nullptr);
    serials_.erase(peer->serial);
    waiting_.erase(peer);
    return out;
}

}  // namespace platform
