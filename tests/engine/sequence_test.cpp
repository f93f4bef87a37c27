/*
 * Steps coroutines through a Scheduler with times chosen by hand, so that nothing depends on a
 * real clock. Start runs a sequence up to its first wait, and later calls of Tick resume what is
 * due; the bodies in Log write a line at each stage, which shows the order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/sequence.h"

namespace {

using engine::NextFrame;
using engine::Scheduler;
using engine::Sequence;
using engine::Wait;
using engine::WaitUntil;

struct Log {
    std::vector<std::string> lines;

    // The name is taken by value: a coroutine keeps its parameters in its frame, while a reference
    // to a temporary string would dangle after the first wait.
    Sequence Steps(std::string name, double wait) {
        lines.push_back(name + " start");
        co_await Wait(wait);
        lines.push_back(name + " end");
    }
    Sequence Parent(Scheduler* s) {
        lines.push_back("parent start");
        Sequence child = Steps("child", 1);
        co_await std::move(child);
        lines.push_back("parent after child");
        (void)s;
    }
    Sequence StopsItself(Scheduler* s, engine::SequenceId* self) {
        lines.push_back("before");
        // This wait is needed before self is read: the first step runs inside Start, whose return
        // value has not yet been stored there.
        co_await NextFrame();
        // Stop does not cut off the step that is running; the sequence ends at its next co_await.
        s->Stop(*self);
        lines.push_back("after stop, same step");
        co_await NextFrame();
        lines.push_back("never");
    }
};

TEST(Sequence, FirstStepRunsInsideStartAndTheRestInStartOrder) {
    Scheduler s;
    Log log;
    s.Start(log.Steps("a", 0.5), nullptr);
    ASSERT_EQ(log.lines, (std::vector<std::string>{"a start"}));
    s.Start(log.Steps("b", 0.25), nullptr);
    s.Start(log.Steps("c", 0.5), nullptr);
    s.Tick(0.3);
    s.Tick(0.6);
    // b was due first; a and c, due together, resume in the order they were started.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"a start", "b start", "c start", "b end", "a end", "c end"}));
    EXPECT_EQ(s.Count(), 0u);
}

TEST(Sequence, AwaitedChildRunsBesideItsParent) {
    Scheduler s;
    Log log;
    s.Start(log.Parent(&s), nullptr);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"parent start", "child start"}));
    s.Tick(0.5);
    EXPECT_EQ(log.lines.size(), 2u);
    s.Tick(1.0);
    // Leaves room for the parent to resume a tick after its child ends; the test does not fix
    // which.
    s.Tick(1.02);
    EXPECT_EQ(log.lines.back(), "parent after child");
}

TEST(Sequence, WaitUntilIsTestedEachFrame) {
    Scheduler s;
    bool open = false;
    int steps = 0;
    auto body = [](bool* gate, int* count) -> Sequence {
        WaitUntil opened([gate] { return *gate; });
        co_await opened;
        ++*count;
    };
    s.Start(body(&open, &steps), nullptr);
    s.Tick(1);
    s.Tick(2);
    EXPECT_EQ(steps, 0);
    open = true;
    s.Tick(3);
    EXPECT_EQ(steps, 1);
}

TEST(Sequence, StoppingItselfEndsAtItsNextWaitAndOwnersStopTogether) {
    Scheduler s;
    Log log;
    engine::SequenceId self = 0;
    self = s.Start(log.StopsItself(&s, &self), nullptr);
    s.Tick(0.1);
    s.Tick(0.2);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"before", "after stop, same step"}));
    EXPECT_FALSE(s.Running(self));

    // Only the address matters, as a key shared by x and y; z has no owner and stays.
    int owner = 0;
    s.Start(log.Steps("x", 5), &owner);
    s.Start(log.Steps("y", 5), &owner);
    s.Start(log.Steps("z", 5), nullptr);
    s.StopOwner(&owner);
    EXPECT_EQ(s.Count(), 1u);
}

}  // namespace
