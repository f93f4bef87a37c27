#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

class Scheduler;

/// A timed sequence: a coroutine that the frame loop resumes once what it waits for holds.
/// Its first step runs inside the call that starts it. Write sequences as member functions
/// that take their arguments by value: reference parameters dangle after the first wait.
class [[nodiscard]] Sequence {
public:
    struct promise_type {
        Scheduler* scheduler = nullptr;
        const void* owner = nullptr;
        std::uint64_t id = 0;
        std::uint64_t parent = 0;  // a sequence awaiting this one, resumed the moment it ends
        std::function<bool()> ready;
        std::shared_ptr<bool> finished = std::make_shared<bool>(false);

        Sequence get_return_object() { return Sequence{Handle::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept {
            *finished = true;
            return {};
        }
        void return_void() {}
        [[noreturn]] void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Sequence(Sequence&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Sequence& operator=(Sequence&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence() { Reset(); }

    /// Awaiting a sequence starts it beside its parent, which resumes once it has finished.
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Handle parent);
    void await_resume() const noexcept {}

    Handle Release() { return std::exchange(handle_, {}); }

private:
    explicit Sequence(Handle h) : handle_(h) {}
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

/// Waits a number of seconds of the scene's clock.
class Wait {
public:
    explicit Wait(double seconds) : seconds_(seconds) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const;
    void await_resume() const noexcept {}

private:
    double seconds_;
};

/// Waits until a condition holds; it is tested once a frame.
class WaitUntil {
public:
    explicit WaitUntil(std::function<bool()> condition) : condition_(std::move(condition)) {}
    bool await_ready() const { return condition_(); }
    void await_suspend(Sequence::Handle h) { h.promise().ready = std::move(condition_); }
    void await_resume() const noexcept {}

private:
    std::function<bool()> condition_;
};

/// Waits for the next frame.
class NextFrame {
public:
    NextFrame() = default;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const { h.promise().ready = nullptr; }
    void await_resume() const noexcept {}
};

using SequenceId = std::uint64_t;

/// Runs the sequences of one scene in the order of their start.
class Scheduler {
public:
    Scheduler() = default;
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;
    ~Scheduler() { StopAll(); }

    SequenceId Start(Sequence sequence, const void* owner, SequenceId parent = 0);
    /// Resumes every sequence due at `now`; stops early once `halt` holds.
    void Tick(double now, const std::function<bool()>& halt = {});
    void Stop(SequenceId id);
    void StopOwner(const void* owner);
    void StopAll();

    [[nodiscard]] double Now() const { return now_; }
    [[nodiscard]] bool Running(SequenceId id) const { return entries_.contains(id); }
    [[nodiscard]] std::size_t Count() const { return entries_.size(); }

private:
    void Resume(SequenceId id);
    void Destroy(SequenceId id);

    std::map<SequenceId, Sequence::Handle> entries_;
    std::vector<SequenceId> stack_;
    std::vector<SequenceId> doomed_;
    SequenceId next_ = 1;
    double now_ = 0;
};

}  // namespace engine
