#pragma once

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "engine/services.h"

namespace testing_support {

/// Random numbers that a test queues one by one, in the order the game will draw them; once the
/// queue is empty, seeded ones. A queued number outside the range asked for is a fault of the
/// script, recorded in `mismatches`.
class ScriptedRandom : public base::Random {
public:
    explicit ScriptedRandom(std::uint64_t seed = 1) : fallback_(seed) {}

    void Queue(std::initializer_list<int> values) { queue_.insert(queue_.end(), values.begin(), values.end()); }
    [[nodiscard]] bool Empty() const { return queue_.empty(); }
    [[nodiscard]] std::size_t Left() const { return queue_.size(); }

    int Range(int min, int maxExclusive) override {
        asked.emplace_back(min, maxExclusive);
        if (queue_.empty()) return fallback_.Range(min, maxExclusive);
        const int v = queue_.front();
        queue_.pop_front();
        if (v < min || (v >= maxExclusive && maxExclusive > min))
            mismatches.push_back(std::to_string(v) + " outside [" + std::to_string(min) + ", " +
                                 std::to_string(maxExclusive) + ")");
        return v;
    }
    float Range(float min, float max) override { return fallback_.Range(min, max); }

    /// Every integer range drawn from, in order.
    std::vector<std::pair<int, int>> asked;
    std::vector<std::string> mismatches;

private:
    std::deque<int> queue_;
    engine::SeededRandom fallback_;
};

}  // namespace testing_support
