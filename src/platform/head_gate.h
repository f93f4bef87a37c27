#pragma once

#include <sys/socket.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/peer_roster.h"

namespace platform {

/// The save service's first look at a connection. Its head, the request line and the headers, is
/// read without being taken from the socket until all of it is in, or it passes the memory that a
/// head may take. Wherever libmicrohttpd would read a head otherwise than the service, or answer it
/// twice or not at all, the gate refuses it first with one clean 400, line by line as it comes: a
/// NUL, a CR that ends no line, a request line of other than three parts, a folded or nameless
/// header, a control in a value, a length that is no plain number. Any other head is handed on to
/// libmicrohttpd just as it came. Connections that wait here are on the service's roster like any
/// other, and may be let go in the same way.
class HeadGate {
public:
    enum class Verdict { Wait, Pass, Refuse, Gone };
    /// What a look at a head found, and how far its request has come.
    struct Look {
        Verdict verdict = Verdict::Wait;
        PeerRoster::Progress progress = PeerRoster::Progress::Connected;
        std::string_view why;  // what a refusal says
    };
    /// A character of a method or a header's name.
    static bool TokenChar(char c);
    /// A byte that no request line or header holds: a control other than a tab, or DEL.
    static bool Control(char c);

    /// Judges the bytes of a head that have come so far, of which at most `cap` are looked at: a
    /// head that fills them without ending is passed on, for libmicrohttpd to refuse as too large.
    static Look Judge(std::string_view bytes, std::size_t cap);

    /// A connection as it was taken, to be handed on.
    struct Waiting {
        int fd = -1;
        sockaddr_storage address{};
        socklen_t size = 0;
        std::uint64_t serial = 0;  // never used again, unlike the Waiting's address
    };
    /// Serials below this are the caller's, for what else it watches in the same set.
    static constexpr std::uint64_t kFirstSerial = 16;

    /// Waiting sockets are watched in `epoll`, edge-triggered, with their serial as the event's
    /// data: an event still pending for one that has left names no other.
    HeadGate(int epoll, std::size_t cap);
    ~HeadGate();  // closes those still waiting
    HeadGate(const HeadGate&) = delete;
    HeadGate& operator=(const HeadGate&) = delete;

    /// Takes a connection to wait; its key is the Waiting, which lives until it leaves.
    Waiting* Admit(int fd, const sockaddr_storage& address, socklen_t size);
    [[nodiscard]] bool Holds(const void* key) const { return waiting_.contains(key); }
    [[nodiscard]] std::size_t Size() const { return waiting_.size(); }
    /// The one with this serial, or null once it has left.
    [[nodiscard]] Waiting* Find(std::uint64_t serial) const;
    /// Peeks at what the peer has sent, leaving it on the socket, and judges it; `ended` when the
    /// peer has said it sends no more.
    Look Peek(const Waiting* peer, bool ended);
    /// Answers 400 with `why` and closes.
    void Refuse(const Waiting* peer, std::string_view why);
    void Drop(const Waiting* peer);
    /// No longer watched or held here; the socket is the caller's.
    Waiting Release(const Waiting* peer);

private:
    int epoll_;
    std::size_t cap_;
    std::vector<char> scratch_;  // what one peek sees
    std::uint64_t next_ = kFirstSerial;
    std::unordered_map<const void*, std::unique_ptr<Waiting>> waiting_;
    std::unordered_map<std::uint64_t, Waiting*> serials_;
};

}  // namespace platform
