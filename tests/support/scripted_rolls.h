#pragma once

#include <deque>
#include <initializer_list>

#include "support/scripted_random.h"

namespace testing_support {

/// Scripted numbers of both kinds: integers as ScriptedRandom queues them, and real numbers,
/// such as the summon's roll, in a queue of their own. Each falls back to seeded numbers once
/// its queue is empty.
class ScriptedRolls : public ScriptedRandom {
public:
    using ScriptedRandom::Range;
    using ScriptedRandom::ScriptedRandom;

    void QueueReal(std::initializer_list<float> values) { reals_.insert(reals_.end(), values.begin(), values.end()); }
    [[nodiscard]] std::size_t RealsLeft() const { return reals_.size(); }

    float Range(float min, float max) override {
        if (reals_.empty()) return ScriptedRandom::Range(min, max);
        const float v = reals_.front();
        reals_.pop_front();
        return v;
    }

private:
    std::deque<float> reals_;
};

}  // namespace testing_support
