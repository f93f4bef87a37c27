/*
 * Runs coroutines by id. `Start` takes over the handle and runs the first step; after that `Tick`
 * resumes each sequence whose `ready` is empty or true. `Resume` destroys a sequence that has
 * ended and may carry on with its parent. Any resumed code can start or stop other sequences, so
 * ids are looked up afresh instead of keeping handles or iterators across a resume.
 */
#include "engine/sequence.h"

#include <algorithm>

namespace engine {

bool Sequence::await_suspend(Handle parent) {
    auto& p = parent.promise();
    // A shared copy, because `Start` may run the child to its end and destroy its promise.
    auto finished = handle_.promise().finished;
    p.scheduler->Start(std::move(*this), p.owner, p.id);
    // A child that ended within `Start` did not resume this parent, which was still on the stack;
    // returning false lets the parent carry on without suspending.
    if (*finished) return false;
    p.ready = [finished] { return *finished; };
    return true;
}

void Wait::await_suspend(Sequence::Handle h) const {
    Scheduler* scheduler = h.promise().scheduler;
    // Counted from the time of the latest tick: a wait of 0.5 begun at 2.0 ends at the first tick
    // at or after 2.5.
    const double due = scheduler->Now() + seconds_;
    h.promise().ready = [scheduler, due] { return scheduler->Now() >= due; };
}

SequenceId Scheduler::Start(Sequence sequence, const void* owner, SequenceId parent) {
    Sequence::Handle h = sequence.Release();
    // Ids begin at 1, so 0 can mean both that nothing started and that there is no parent.
    if (!h) return 0;
    h.promise().scheduler = this;
    h.promise().owner = owner;
    const SequenceId id = next_++;
    h.promise().id = id;
    h.promise().parent = parent;
    entries_.emplace(id, h);
    // The sequence may finish in this call, so the id returned may already be out of `entries_`.
    Resume(id);
    return id;
}

void Scheduler::Resume(SequenceId id) {
    auto it = entries_.find(id);
    if (it == entries_.end()) return;
    Sequence::Handle h = it->second;
    h.promise().ready = nullptr;
    stack_.push_back(id);
    h.resume();
    stack_.pop_back();
    // Stopped while it was running. Its frame could not be destroyed under its own code, so that
    // happens now that control has come back.
    if (std::ranges::find(doomed_, id) != doomed_.end()) {
        Destroy(id);
    } else if (h.done()) {
        // Read before `Destroy` frees the promise that holds it.
        const SequenceId parent = h.promise().parent;
        Destroy(id);
        // The awaiting sequence goes on in the same frame, unless it is already running.
        if (parent != 0 && entries_.contains(parent) && std::ranges::find(stack_, parent) == stack_.end()) {
            auto& ready = entries_.at(parent).promise().ready;
            if (!ready || ready()) Resume(parent);
        }
    }
}

// Sets `finished` for stopped sequences too, so a parent waiting on one goes on at a later tick
// instead of waiting forever.
void Scheduler::Destroy(SequenceId id) {
    std::erase(doomed_, id);
    auto it = entries_.find(id);
    if (it == entries_.end()) return;
    Sequence::Handle h = it->second;
    entries_.erase(it);
    *h.promise().finished = true;
    h.destroy();
}

void Scheduler::Tick(double now, const std::function<bool()>& halt) {
    now_ = now;
    std::vector<SequenceId> due;
    due.reserve(entries_.size());
    // A snapshot, since resuming changes the map. Ids rise, so this is the order of starting;
    // sequences begun during the tick wait for the next, and those stopped are skipped below.
    for (auto& [id, h] : entries_) due.push_back(id);
    for (SequenceId id : due) {
        // Sequences not reached keep their conditions and are tested again at the next tick.
        if (halt && halt()) return;
        auto it = entries_.find(id);
        if (it == entries_.end()) continue;
        auto& ready = it->second.promise().ready;
        if (!ready || ready()) Resume(id);
    }
}

void Scheduler::Stop(SequenceId id) {
    if (!entries_.contains(id)) return;
    // A sequence that is on the stack of resumes ends when its resume returns.
    if (std::ranges::find(stack_, id) != stack_.end()) {
        if (std::ranges::find(doomed_, id) == doomed_.end()) doomed_.push_back(id);
        return;
    }
    Destroy(id);
}

void Scheduler::StopOwner(const void* owner) {
    // Ids are gathered first because `Stop` can erase from the map being walked.
    std::vector<SequenceId> ids;
    for (auto& [id, h] : entries_)
        if (h.promise().owner == owner) ids.push_back(id);
    for (SequenceId id : ids) Stop(id);
}

void Scheduler::StopAll() {
    std::vector<SequenceId> ids;
    for (auto& [id, h] : entries_) ids.push_back(id);
    for (SequenceId id : ids) Stop(id);
}

}  // namespace engine
