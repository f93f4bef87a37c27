/*
 * Keeps the times, progress and trust of each connection by its key, and picks those to let go.
 * Overdue and MakeRoom erase what they return, so the caller must close those connections itself;
 * NextChange tells when to ask again.
 */
#include "platform/peer_roster.h"

#include <algorithm>
#include <tuple>

namespace platform {

// A key that is already listed starts afresh, with no progress or trust.
void PeerRoster::Joined(Key peer, Clock::time_point now) { peers_[peer] = {.joined = now, .reached = now}; }

void PeerRoster::Advanced(Key peer, Progress progress, Clock::time_point now) {
    const auto it = peers_.find(peer);
    // Repeating a stage does not renew `reached`, so a stalled peer keeps its older time.
    if (it == peers_.end() || progress <= it->second.progress) return;
    it->second.progress = progress;
    it->second.reached = now;
}

void PeerRoster::Trust(Key peer) {
    if (const auto it = peers_.find(peer); it != peers_.end()) it->second.trusted = true;
}

void PeerRoster::Left(Key peer) { peers_.erase(peer); }

void PeerRoster::Moved(Key from, Key to) {
    auto node = peers_.extract(from);
    if (node.empty()) return;
    node.key() = to;
    peers_.insert(std::move(node));
}

std::size_t PeerRoster::Strangers() const {
    return static_cast<std::size_t>(std::ranges::count_if(peers_, [](const auto& p) { return !p.second.trusted; }));
}

std::vector<PeerRoster::Key> PeerRoster::Overdue(Clock::time_point now) {
    std::vector<Key> late;
    for (const auto& [key, peer] : peers_)
        if (now - peer.joined >= limits_.deadline) late.push_back(key);
    // Erased in a second pass, since erasing inside the loop above would invalidate its iterator.
    for (Key key : late) peers_.erase(key);
    return late;
}

std::vector<PeerRoster::Key> PeerRoster::MakeRoom(Clock::time_point now) {
    const std::size_t strangers = Strangers();
    if (strangers <= limits_.strangers) return {};
    std::vector<std::pair<Key, const Peer*>> due;
    for (const auto& [key, peer] : peers_)
        if (!peer.trusted && now - peer.joined >= limits_.fairTime) due.emplace_back(key, &peer);
    // With 10 strangers, a limit of 8 and one past its fair time, this is min(2, 1) = 1.
    const std::size_t cut = std::min(strangers - limits_.strangers, due.size());
    const auto least = [](const auto& a, const auto& b) {
        return std::tie(a.second->progress, a.second->reached) < std::tie(b.second->progress, b.second->reached);
    };
    std::partial_sort(due.begin(), due.begin() + static_cast<std::ptrdiff_t>(cut), due.end(), least);
    std::vector<Key> gone;
    for (std::size_t i = 0; i < cut; ++i) gone.push_back(due[i].first);
    // `due` points into the map, so nothing is erased until the sorting is over.
    for (Key key : gone) peers_.erase(key);
    return gone;
}

PeerRoster::Clock::time_point PeerRoster::NextChange(Clock::time_point now) const {
    auto next = Clock::time_point::max();
    const bool crowded = Strangers() > limits_.strangers;
    for (const auto& [key, peer] : peers_) {
        next = std::min(next, peer.joined + limits_.deadline);
        // Strangers already past their fair time add no wake-up: MakeRoom could have cut them
        // before now.
        if (crowded && !peer.trusted && peer.joined + limits_.fairTime > now)
            next = std::min(next, peer.joined + limits_.fairTime);
    }
    // A moment already past becomes `now`; an empty roster gives the clock's maximum.
    return std::max(next, now);
}

}  // namespace platform
