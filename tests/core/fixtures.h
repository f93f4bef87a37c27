#pragma once

#include <deque>
#include <initializer_list>
#include <stdexcept>
#include <vector>

#include "core/game_state.h"
#include "engine/services.h"

namespace core_testing {

/// Hands out the numbers it is given, in order, and fails a test that asks for more, or for a
/// number outside the range asked.
class ScriptedRandom : public base::Random {
public:
    ScriptedRandom(std::initializer_list<int> draws = {}) : draws_(draws) {}
    void Then(std::initializer_list<int> draws) { draws_.insert(draws_.end(), draws); }
    int Range(int min, int maxExclusive) override {
        if (draws_.empty()) throw std::logic_error("no draw scripted");
        const int n = draws_.front();
        draws_.pop_front();
        if (n < min || n >= maxExclusive) throw std::logic_error("draw outside the range asked");
        return n;
    }
    float Range(float min, float) override { return min; }
    [[nodiscard]] std::size_t Left() const { return draws_.size(); }

private:
    std::deque<int> draws_;
};

/// Puts heroes in the party slots, in order, and owns them; 0 leaves a slot empty.
inline void Party(core::GameState& s, const std::vector<int>& ids) {
    std::size_t slot = 0;
    for (int id : ids) {
        s.allies[slot] = id != 0 ? s.Hero(id) : nullptr;
        s.dataBase.alliesEquiped[slot] = id;
        if (id != 0) {
            auto& inv = s.dataBase.allySlotId;
            for (int& cell : inv)
                if (cell == id || cell == 0) {
                    cell = id;
                    break;
                }
        }
        ++slot;
    }
}

}  // namespace core_testing
