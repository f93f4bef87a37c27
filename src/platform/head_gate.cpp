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

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && Blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && Blank(text.back())) text.remove_suffix(1);
    return text;
}

bool IsContentLength(std::string_view name) {
    return std::ranges::equal(Trimmed(name), std::string_view("content-length"),
                              [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

/// A length libmicrohttpd reads as the service does: digits only, no more than a length can hold.
bool PlainLength(std::string_view value) {
    value = Trimmed(value);
    return !value.empty() && value.size() <= 18 &&
           std::ranges::all_of(value, [](char c) { return c >= '0' && c <= '9'; });
}

/// Reads and drops what the peer has sent, so that closing does not reset the connection and
/// take the answer with it.
void Drain(int fd) {
    char sink[4096];
    for (int i = 0; i < 64 && recv(fd, sink, sizeof sink, MSG_DONTWAIT) > 0; ++i) {
    }
}

}  // namespace

HeadGate::Look HeadGate::Judge(std::string_view bytes, std::size_t cap) {
    bytes = bytes.substr(0, cap);
    Look look;
    // Empty lines before a request line are passed over, as libmicrohttpd passes over them.
    const std::size_t start = std::min(bytes.find_first_not_of("\r\n"), bytes.size());
    const std::size_t lineEnd = bytes.find('\n', start);
    if (lineEnd != std::string_view::npos) look.progress = PeerRoster::Progress::RequestLine;
    std::size_t end = std::string_view::npos;
    for (std::size_t at = lineEnd; at != std::string_view::npos; at = bytes.find('\n', at + 1)) {
        const std::string_view rest = bytes.substr(at + 1);
        if (rest.starts_with("\n") || rest.starts_with("\r\n")) {
            end = at + 1;
            break;
        }
    }
    const std::string_view head = bytes.substr(0, end);
    if (head.find('\0') != std::string_view::npos) return {Verdict::Refuse, look.progress, "A request holds no NUL"};
    if (end == std::string_view::npos) {
        look.verdict = bytes.size() >= cap ? Verdict::Pass : Verdict::Wait;
        return look;
    }
    look.progress = PeerRoster::Progress::Headers;
    for (std::size_t at = lineEnd + 1; at < end;) {
        const std::size_t next = head.find('\n', at);
        std::string_view line = head.substr(at, next - at);
        at = next + 1;
        if (line.ends_with('\r')) line.remove_suffix(1);
        const std::size_t colon = line.find(':');
        if (colon == std::string_view::npos || !IsContentLength(line.substr(0, colon))) continue;
        if (!PlainLength(line.substr(colon + 1))) return {Verdict::Refuse, look.progress, "A body has one length"};
    }
    look.verdict = Verdict::Pass;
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
