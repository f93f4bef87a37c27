/*
 * Builds the combat scene as a tree of objects under the root and wires its buttons. The combat
 * view is built first and moved into the Battle component. The components for the heroes' side,
 * the enemies, the HUD and the turns then take a reference to that one Battle, so it is the state
 * they share. The buttons are bound last, since their handlers call the ally and HUD components
 * made before them.
 */
#include "heroes/game_scene.h"

#include "combat/battle.h"
#include "combat/enemy_behaviour.h"
#include "combat/gui_behaviour.h"
#include "combat/turn_behaviour.h"
#include "engine/engine.h"
#include "heroes/ally_behaviour.h"

namespace heroes {

namespace {

/// Four voices, one for each fighter of a side, and one for deaths.
struct Voices {
    std::array<engine::AudioSource*, 4> fighters{};
    engine::AudioSource* death = nullptr;
};
Voices MakeVoices(engine::Object& o) {
    Voices v;
    for (auto& f : v.fighters) f = &o.AddComponent<engine::AudioSource>();
    v.death = &o.AddComponent<engine::AudioSource>();
    return v;
}

}  // namespace

void BuildGameScene(engine::Scene& scene, core::GameState& state, combat::CombatOutcome& outcome,
                    combat::QuestTracker& quests) {
    engine::Object& root = scene.root();
    combat::CombatView view = combat::BuildCombatView(root, state);
    view.hud.heroPanel->SetShown(false);
    view.hud.infoPanel->SetShown(false);

    auto& miss = root.AddComponent<engine::AudioSource>();
    auto& battle = root.AddComponent<combat::Battle>(state, scene.engine().services().random, std::move(view), outcome,
                                                     quests, miss);
    engine::Object& heroSide = root.Add("HeroSide");
    const Voices heroVoices = MakeVoices(heroSide);
    auto& allies = heroSide.AddComponent<AllyBehaviour>(battle, heroVoices.fighters, *heroVoices.death);
    engine::Object& enemySide = root.Add("EnemySide");
    const Voices enemyVoices = MakeVoices(enemySide);
    enemySide.AddComponent<combat::EnemyBehaviour>(battle, enemyVoices.fighters, *enemyVoices.death);
    engine::Object& hud = root.Add("Hud");
    auto& gui = hud.AddComponent<combat::GuiBehaviour>(battle, hud.AddComponent<engine::AudioSource>());
    root.Add("Turns").AddComponent<combat::TurnBehaviour>(battle);

    // The local view has been moved into the battle, so from here on the widgets are reached
    // through battle.view.
    combat::HudView& h = battle.view.hud;
    for (int k = 0; k < 3; ++k) {
        // k is captured by value because the handler runs after the loop has ended; the component
        // is held by reference.
        h.spellButtons[static_cast<std::size_t>(k)].button->Bind([&allies, k] { allies.Spell(k); });
        h.itemButtons[static_cast<std::size_t>(k)].button->Bind([&allies, k] { allies.Item(k); });
    }
    h.switchSpellItem->Get<engine::Button>()->Bind([&gui] { gui.ButtonChangeSpellsItems(); });
    // Slots 0 to 3 are the allies and 4 to 7 the enemies, whose handler counts from 0 again: slot
    // 6 opens the info of enemy 2.
    for (int slot = 0; slot < 8; ++slot) {
        engine::Button& b = *battle.view.Fighter(slot).button;
        if (slot < 4)
            b.Bind([&gui, slot] { gui.ButtonOpenInfoAllies(slot); });
        else
            b.Bind([&gui, slot] { gui.ButtonOpenInfoEnemies(slot - 4); });
    }
}

}  // namespace heroes
