/*
 * Carries a scripted player through a run: from the lobby onto the board, from box to box, and
 * through the fights. A script calls EnterMap first, then StepOn and Settle for a box, and
 * PlayFight when Settle leaves a fight due. ShowBox and Settle read the board's view to find out
 * where to scroll and what to tap.
 */
#include "support/map_run.h"

#include "app/navigation.h"
#include "combat/turn_behaviour.h"
#include "support/combat.h"

namespace testing_support {

void EnterMap(ScriptedPlayer& p, int map, const std::string& difficulty, const std::vector<int>& heroes) {
    p.WaitForScene("Lobby", 10);
    core::GameState& s = p.game().state();
    // Emptied first, so a short list leaves the remaining slots null; heroes beyond the last slot
    // are dropped.
    s.allies = {};
    for (std::size_t i = 0; i < heroes.size() && i < s.allies.size(); ++i) s.allies[i] = s.Hero(heroes[i]);
    s.mapSelectedNum = map;
    p.engine().scene()->root().Get<app::ButtonsManager>()->ChangeScene(map, difficulty);
    p.WaitForScene("Map", 5);
}

map::MapBehaviour& Board(ScriptedPlayer& p) {
    auto* board = p.engine().scene()->root().Get<map::MapBehaviour>();
    if (board == nullptr) throw ScriptError("no board in scene " + p.SceneName());
    return *board;
}

void ShowBox(ScriptedPlayer& p, int n) {
    const map::BoardView& b = Board(p).view().board;
    if (b.scroll == nullptr) return;
    engine::Object& content = *b.scroll->content;
    const engine::Object& box = *b.boxes[static_cast<std::size_t>(n)].object;
    // The content can slide only by what it is wider than the view. A board that fits has nothing
    // to scroll, and returning here also keeps the division below away from zero.
    const float range = content.rect.w - b.root->rect.w;
    if (range <= 0) return;
    // With content 3000 wide, a view of 1000 and a box 200 wide at 1400, the offset is 1400 + 100
    // - 500 = 1000, half of the range of 2000, so the position is 0.5.
    const float want = box.rect.x + box.rect.w / 2 - b.root->rect.w / 2;
    b.scroll->SetHorizontalPosition(want / range);
}

void StepOn(ScriptedPlayer& p, int n) {
    ShowBox(p, n);
    p.Tap("Box" + std::to_string(n));
}

void Settle(ScriptedPlayer& p, int option) {
    map::MapBehaviour& board = Board(p);
    const map::MapView& v = board.view();
    if (v.found.panel->Shown()) {
        // Tap throws on a hidden object, so the button is awaited even though its panel already
        // shows.
        p.WaitFor([&] { return v.found.close->object().ShownInScene(); }, 3, "the find's panel");
        p.Tap("Found/Continue");
    }
    if (v.event.panel->Shown()) {
        p.WaitFor([&] { return v.event.options[2]->ShownInScene(); }, 3, "the event's options");
        p.Tap("Event/Option" + std::to_string(option));
        // A result leaves one button, which closes the panel.
        if (!board.FightDue() && v.event.panel->Shown()) p.Tap("Event/Option2");
    }
}

void PlayFight(ScriptedPlayer& p, double timeout) {
    auto done = [&] { return p.Shown("Results/ContinueBtn") || p.Shown("Results/ContinueBtnLS"); };
    p.WaitForScene("Game", 5);
    // Counts the five frames of each pass at 1/60 s. The two frames that a tap runs are not
    // counted, so a fight may last somewhat longer than the timeout.
    for (double t = 0; t < timeout; t += 5.0 / 60) {
        if (done()) return;
        combat::Battle& b = BattleOf(p);
        if (b.HeroMayAct() && !b.state.combat.notYourTurn) {
            // A pass makes one tap at most: one pass chooses the spell, a later one its target.
            if (!b.state.combat.heroTurn.spellActivated()) {
                p.Tap(SpellButton(0));
            } else {
                for (int slot = 4; slot < 8; ++slot)
                    if (p.Shown("Fighter" + std::to_string(slot) + "/TargetMarker")) {
                        p.Tap(FighterButton(slot));
                        break;
                    }
            }
        }
        p.Frames(5);
    }
    if (!done()) throw ScriptError("the fight did not end");
}

// Takes the first successor that lies on no side path; -1 when there is none.
int NextOnMain(const map::Graph& g, int box) {
    for (int next : g.Successors(box))
        if (g.SideOf(next) == nullptr) return next;
    return -1;
}

}  // namespace testing_support
