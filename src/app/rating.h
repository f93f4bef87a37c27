#pragma once

#include <functional>

#include "core/game_state.h"
#include "engine/object.h"

namespace app {

/// Asks for a rating once the player has five stars on the maps. Its answer lives in quest
/// slot 149: 0 never answered, 1 remind later, 2 answered. A build with no store page never asks:
/// there would be nowhere to rate.
class MenuRateManager : public engine::Component {
public:
    static constexpr int kSlot = 149;
    static constexpr int kStones = 25;

    /// `upload` asks the save client for an upload on demand.
    MenuRateManager(core::GameState& state, engine::Object& panel, bool storePage, std::function<void()> upload,
                    std::function<void()> refreshCounters)
        : state_(state),
          m_Rate_(panel),
          storePage_(storePage),
          upload_(std::move(upload)),
          refreshCounters_(std::move(refreshCounters)) {}

    void Start() override;
    void ButtonRate();
    void ButtonRemindMeLater();
    void ButtonNoThx();

private:
    core::GameState& state_;
    engine::Object& m_Rate_;
    bool storePage_;
    std::function<void()> upload_;
    std::function<void()> refreshCounters_;
};

/// Stars earned on the maps: one for each map and difficulty beaten.
int StarSum(const core::DataBase& db);

}  // namespace app
