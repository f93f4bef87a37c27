#pragma once

#include <chrono>
#include <cstddef>
#include <unordered_map>
#include <vector>

namespace platform {

/// The save service's open connections, and whom to let go when the crowd grows. Each is a
/// stranger until its request shows this launch's credential. Once strangers hold most places,
/// room is made by cutting strangers, never one still within its fair time to send its headers,
/// and of the others first the one whose request has come least far, for longest. A client that
/// writes its request as it connects is heard within that time however many peers crowd in, so
/// that they can slow the game's own requests but never stop them.
class PeerRoster {
public:
    using Clock = std::chrono::steady_clock;
    using Key = void*;
    /// How far a request has come, which is what the server can tell of what a peer has sent.
    enum class Progress { Connected, RequestLine, Headers };

    struct Limits {
        std::size_t strangers;     // the most that are kept once past their fair time
        Clock::duration fairTime;  // from connecting, to send the headers
        Clock::duration deadline;  // from connecting, for the request and its answer
    };

    explicit PeerRoster(Limits limits) : limits_(limits) {}

    void Joined(Key peer, Clock::time_point now);
    void Advanced(Key peer, Progress progress, Clock::time_point now);
    /// Its request carries the credential: it is never let go for room, only at its deadline.
    void Trust(Key peer);
    void Left(Key peer);
    /// The connection is known by another key from now on, as it passes from one part of the
    /// server to another; its times and progress go with it.
    void Moved(Key from, Key to);

    /// The connections past their deadline, taken off the roster.
    std::vector<Key> Overdue(Clock::time_point now);
    /// The strangers to cut so that no more than the limit remain, as far as those past their
    /// fair time allow; taken off the roster.
    std::vector<Key> MakeRoom(Clock::time_point now);
    /// When the roster may next have someone to cut, for a server that sleeps until then.
    [[nodiscard]] Clock::time_point NextChange(Clock::time_point now) const;

    [[nodiscard]] std::size_t Size() const { return peers_.size(); }
    [[nodiscard]] std::size_t Strangers() const;

private:
    struct Peer {
        Clock::time_point joined;
        Progress progress = Progress::Connected;
        Clock::time_point reached;  // when it came as far as `progress`
        bool trusted = false;
    };

    Limits limits_;
    std::unordered_map<Key, Peer> peers_;
};

}  // namespace platform
