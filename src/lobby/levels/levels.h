#pragma once

#include <array>
#include <string>

#include "core/game_state.h"
#include "core/maps.h"
#include "engine/widgets.h"
#include "lobby/context.h"

namespace lobby {

/// The level selection's objects.
struct LevelsView {
    engine::Object* menu = nullptr;
    std::array<engine::Object*, 4> mapScrolls{};  // one dragged page of maps for each realm
    engine::Image* mapImg = nullptr;
    engine::Label* textMapTitle = nullptr;
    std::array<engine::Image*, core::kMapCount + 1> levelStars{};  // by map id
    std::array<engine::Object*, core::kMapCount + 1> lvlLocked{};  // by map id
    engine::Object* info = nullptr;                                // no hero in the party
    engine::Object* bgBlack = nullptr;                             // the dimmer under the notice
    // The run chosen last, and the button that starts it once there is one.
    engine::Object* chosen = nullptr;
    engine::Label* chosenText = nullptr;
    engine::Button* ready = nullptr;
};

/// The level selection: the maps of a realm a page, the stars earned on each and the locks of
/// those still closed. A difficulty button of an open map records the next run and opens the
/// item shop over the page, which shows its list for that map; the start buttons of the shop and
/// of the page begin the run.
class SelecMapManager : public engine::Component {
public:
    SelecMapManager(const Context& context, LevelsView view);

    /// The first page, the stars and locks, and the quests that ask for stars.
    void Start() override;
    /// The start button looks pressable only while a run can start.
    void Update(double dt) override;

    /// The page arrows: `right` turns to the next page, wrapping round.
    void SelectLevel(bool right);
    /// A difficulty button of map `levelNum`.
    void ButtonMode(int levelNum, core::Difficulty d);
    /// Starts the chosen run once the last exchange with the save server has finished well.
    void Ready();
    void CloseInfo();

    [[nodiscard]] int mapselected() const { return mapselected_; }
    [[nodiscard]] int mapactive() const { return mapactive_; }

    /// A run can start: one has been chosen and the last exchange with the save server is done.
    [[nodiscard]] bool CanStart() const;

private:
    void LevelsCompleted();
    void PromoteStarQuests();
    void ShowPage(int page);

    Context context_;
    LevelsView view_;
    int mapselected_ = 0;
    int mapactive_ = 0;
    std::string difficulty_;
    bool levelUnlocked_ = false;
    bool flag_ = false;
};

/// Builds the level selection, menu `kLevels`, from the context; its component starts with the
/// lobby.
SelecMapManager& BuildLevels(const Context& context);

}  // namespace lobby
