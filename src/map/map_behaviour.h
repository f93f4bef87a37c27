#pragma once

#include <array>
#include <optional>

#include "core/game_state.h"
#include "core/quests.h"
#include "map/board.h"
#include "map/map_view.h"
#include "ui/icons.h"

namespace map {

/// The board of one map run, and the controller of the "Map" scene. Its scene start makes a new
/// board or, back from a won fight, puts the party where it stood; then the player steps from box
/// to box along the graph, and each box stepped on is resolved. A box, an ambush or an event
/// marks a fight as due; a second later the fight's enemies go into the enemy slots and the
/// combat scene "Game" loads, which loads "Map" again after an ordinary victory.
class MapBehaviour : public engine::Component {
public:
    MapBehaviour(core::GameState& state, const Graph& graph, MapView view);

    void Start() override;
    /// The panels' fade-ins, then the launch of a due fight.
    void Update(double dt) override;

    /// A tap on a box: it steps there only while the box is open and nothing else is under way.
    void ButtonMap(int num);
    /// A press on an event option, with the option's event option code.
    void AfterEvent(int code);
    /// Closes the event panel (1) or the panel of an item box's find (0).
    void CloseMenus(int num);

    /// A fight is due and "Game" is about to load.
    [[nodiscard]] bool FightDue() const { return combate_ || bossFinal_; }
    /// The event panel or the item box's panel is on the screen.
    [[nodiscard]] bool PanelOpen() const;
    /// Neither: the board and the run-away button take taps.
    [[nodiscard]] bool Idle() const { return !FightDue() && !PanelOpen(); }
    /// The boxes the party may step to, the one it stands on among them.
    [[nodiscard]] const std::vector<int>& OpenBoxes() const { return open_; }
    [[nodiscard]] core::QuestProgress& quests() { return quests_; }
    [[nodiscard]] const MapView& view() const { return view_; }

private:
    void NewRun();
    /// Moves the party onto box `num` by the graph, then resolves it.
    void Step(int num);
    void DesactiveBoxes(int num);
    void ActuSprite();
    void ActuAlliesPortrait();
    void ActuHPAlliesMap();
    void MarkOpen();
    void SetLook(int box, ui::BoxMark mark);
    void ControlSfx(int box, int sound);

    // Box resolution.
    void ActiveEvent(int num);
    void ItemBox(int num, core::MapSet set, core::Difficulty d);
    void Trap(int num, core::Difficulty d);
    void Mystery(int num);
    void ChooseEvents(int num);
    void Flash(const std::vector<int>& slots, bool healed);
    /// The party's hit points by slot, 0 for an empty one.
    [[nodiscard]] std::array<int, 4> PartyHp() const;
    /// Each slot whose hit points moved since `before` shows by how much, over its bar.
    void ShowChanges(const std::array<int, 4>& before);

    // The panels.
    void EventsBG();
    void CloseEvents();
    void Grey(int option, bool greyed);

    /// The view of a long board that shows the box stepped on, with the boxes ahead of it.
    [[nodiscard]] float FollowPosition(int box) const;
    void Glide(double dt);

    /// Launches a due fight once its second has passed; only the first launch counts.
    void ControlCombats(double dt);

    core::GameState& state_;
    const Graph& graph_;
    MapView view_;
    core::QuestProgress quests_;

    std::vector<int> open_;
    int bossSlot_ = 0;
    bool flag_ = true;  // a long board's view is still to be put back where it was
    // Where a long board's view glides to after a step, and where the glide last left it; a
    // drag or the wheel in between ends the glide.
    std::optional<float> follow_;
    float glidedTo_ = 0;
    bool combate_ = false;
    bool bossFinal_ = false;
    int eventCombat_ = 0;
    double combateTimer_ = 0;
    double bossFinalTimer_ = 0;
    bool launched_ = false;
    bool obtainedItemFlag_ = false;
    bool eventFlag_ = false;
};

}  // namespace map
