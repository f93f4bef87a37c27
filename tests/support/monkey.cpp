/*
 * Plays the game with seeded random input and stops at the first broken rule. Run repeats one
 * action, a random number of frames and a check; Act records what it did in last_, so that Fail
 * can name the seed, the action and the scene. Besides the wallet, the check in the lobby compares
 * the live state with what RelaunchDifference rebuilds from a save record.
 */
#include "support/monkey.h"

#include <functional>
#include <vector>

#include "core/growth.h"
#include "core/save_record.h"
#include "engine/widgets.h"
#include "lobby/keeper/keeper.h"

namespace testing_support {

namespace {

// Goes depth first, a parent before its children. A hidden object cuts off everything below it.
void Walk(engine::Object& o, const std::function<void(engine::Object&)>& visit) {
    if (!o.Shown()) return;
    visit(o);
    for (const auto& child : o.children()) Walk(*child, visit);
}

// Gives the first match in Walk's order, or null. A component that sits on or under a hidden
// object is not found.
template <class T>
T* FindComponent(engine::Object& root) {
    T* found = nullptr;
    Walk(root, [&found](engine::Object& o) {
        if (found == nullptr) found = o.Get<T>();
    });
    return found;
}

bool OnCanvas(engine::Vec2 p) { return engine::Rect{0, 0, engine::kCanvasWidth, engine::kCanvasHeight}.Contains(p); }

}  // namespace

Monkey::Monkey(ScriptedPlayer& player, Options options) : player_(player), options_(options), random_(options.seed) {}

// The action count and the scene count carry on over repeated calls, so a second Run does not
// start again at action 1.
void Monkey::Run(int actions) {
    for (int k = 0; k < actions; ++k) {
        ++action_;
        Act();
        // Frames of uneven length between actions, some of them long.
        const int frames = random_.Range(1, 30);
        for (int f = 0; f < frames; ++f) player_.Frame(random_.Range(1.f / 120, static_cast<float>(options_.maxFrame)));
        Check();
    }
}

void Monkey::Act() {
    // About 4 actions in 100 flip the network, which then stays that way until the next flip.
    if (options_.flakyNetwork && random_.Range(0, 100) < 4) player_.system().reachable = !player_.system().reachable;
    engine::Engine& engine = player_.engine();
    std::vector<engine::Object*> buttons;
    std::vector<engine::Object*> scrolls;
    Walk(engine.scene()->root(), [&](engine::Object& o) {
        const engine::Vec2 at = o.CanvasRect().Center();
        // An object counts only if the hit test at its centre gives that very object, so covered
        // ones are left out.
        if (!OnCanvas(at) || engine.HitTest(at) != &o) return;
        if (const auto* b = o.Get<engine::Button>(); b != nullptr && b->Interactable()) buttons.push_back(&o);
        if (o.Get<engine::ScrollView>() != nullptr) scrolls.push_back(&o);
    });
    // Counts actions in a row that found no button. The 401st fails, and a single button sets the
    // count back to zero.
    stuck_ = buttons.empty() ? stuck_ + 1 : 0;
    // A screen may wait a little with nothing to press (a combat's enemy turn, a fade), not for long.
    if (stuck_ > 400) Fail("no way on");

    const int pick = random_.Range(0, 100);
    // Of 100 picks, 85 tap a button, 8 drag a scroll view and 7 tap anywhere. Where the wanted
    // list is empty the pick falls through: a 50 with no buttons drags if there is a scroll view,
    // and otherwise taps a random point.
    if (pick < 85 && !buttons.empty()) {
        engine::Object* o = buttons[static_cast<std::size_t>(random_.Range(0, static_cast<int>(buttons.size())))];
        last_ = "tap " + PathOf(o);
        player_.TapAt(o->CanvasRect().Center());
    } else if (pick < 93 && !scrolls.empty()) {
        engine::Object* o = scrolls[static_cast<std::size_t>(random_.Range(0, static_cast<int>(scrolls.size())))];
        last_ = "drag " + PathOf(o);
        // Drag looks the object up by path, and script paths have no leading slash, so the one
        // from PathOf is cut off.
        player_.Drag(PathOf(o).substr(1), {random_.Range(-600.f, 600.f), random_.Range(-600.f, 600.f)});
    } else {
        const engine::Vec2 at{random_.Range(0.f, engine::kCanvasWidth), random_.Range(0.f, engine::kCanvasHeight)};
        last_ = "tap at " + std::to_string(static_cast<int>(at.x)) + "," + std::to_string(static_cast<int>(at.y));
        player_.TapAt(at);
    }
}

void Monkey::Check() {
    const std::string scene = player_.SceneName();
    // Counts changes of scene as seen between actions, not distinct scenes: lobby, map, lobby
    // makes three.
    if (scene != scene_) {
        scene_ = scene;
        ++scenes_;
    }
    const core::GameState& state = player_.game().state();
    for (std::size_t id = 0; id < state.dataBase.currency.size(); ++id)
        if (state.dataBase.currency[id] < 0)
            Fail("wallet count " + std::to_string(id) + " is " + std::to_string(state.dataBase.currency[id]));
    if (scene != "Lobby") return;
    // Outside a run, with no spell step pending, the stats are what a relaunch would give.
    if (auto* keeper = FindComponent<lobby::MenuKepperManager>(player_.engine().scene()->root());
        keeper != nullptr && keeper->Pending().Any())
        return;
    if (const std::string d = RelaunchDifference(state); !d.empty()) Fail(d);
}

void Monkey::Fail(const std::string& what) const {
    throw ScriptError("seed " + std::to_string(options_.seed) + ", action " + std::to_string(action_) + " (" + last_ +
                      ") in " + scene_ + ": " + what);
}

// Sends the state through the record's JSON and back into a blank state, derives the stats there,
// and compares. It returns at the first difference, heroes before spells, so a later one stays
// unreported until that is gone.
std::string RelaunchDifference(const core::GameState& live) {
    core::PlayerData record;
    core::MapDataBaseToAPI(live, record);
    core::PlayerData loaded;
    if (!loaded.Load(record.ToJson())) return "the record does not load";
    core::GameState next;
    core::FillDatabase(loaded, next);
    next.dataBase.lastSceneInicio = true;
    core::ReplayDerivedStatsOnce(next);
    auto stats = [](const core::Ally& a) {
        return std::array<int, 8>{a.Hp,       a.MinDamage, a.MaxDamage, a.Initiative,
                                  a.Critical, a.Dodge,     a.Armor,     a.Accuracy};
    };
    // Both states must hold every hero from 1 to 84, as the pointers are used unchecked; the same
    // goes for spells 1 to 171 below. Only the listed stats are compared, not levels, for
    // instance.
    for (int id = 1; id <= 84; ++id)
        if (stats(*live.Hero(id)) != stats(*next.Hero(id))) return "hero " + std::to_string(id) + "'s stats";
    auto values = [](const core::Spell& s) {
        return std::array<int, 8>{s.Accuracy, s.Damage,  s.Critical, s.Boosting,
                                  s.Debuff,   s.Healing, s.StateAcc, s.StateDmg};
    };
    for (int id = 1; id <= 171; ++id)
        if (values(*live.FindSpell(id)) != values(*next.FindSpell(id)))
            return "spell " + std::to_string(id) + "'s values";
    return "";
}

}  // namespace testing_support
