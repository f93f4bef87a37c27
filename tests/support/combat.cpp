/*
 * Puts a combat on screen without a map run and drives it to a chosen end. StartCombat writes the
 * lineup into the shared game state and then loads the scene, so the state must be complete before
 * that load. The other functions find the running battle through the scene root, and BattleOf
 * throws when there is none.
 */
#include "support/combat.h"

#include "combat/turn_behaviour.h"

namespace testing_support {

void StartCombat(ScriptedPlayer& player, const Lineup& lineup) {
    core::GameState& state = player.game().state();
    core::DataBase& db = state.dataBase;
    state.allies = {};
    // Slots without a hero keep -1 in both arrays.
    db.maxHP.fill(-1);
    db.alliesAlive.fill(-1);
    for (std::size_t k = 0; k < lineup.heroes.size() && k < 4; ++k) {
        if (lineup.heroes[k] == 0) continue;
        core::Ally* hero = state.Hero(lineup.heroes[k]);
        state.allies[k] = hero;
        // The hero's current hit points become its maximum, so a wounded hero starts with a lower
        // cap.
        db.maxHP[k] = hero->Hp;
        db.alliesAlive[k] = hero->Id;
    }
    state.items = {};
    for (std::size_t k = 0; k < lineup.items.size() && k < 3; ++k) {
        core::Item* item = state.FindItem(lineup.items[k].first);
        item->Uses = lineup.items[k].second;
        state.items[k] = item;
    }
    state.RebuildEnemies();
    state.enemies = {};
    for (std::size_t k = 0; k < lineup.enemies.size() && k < 4; ++k)
        if (lineup.enemies[k] != 0)
            state.enemies[k] = std::make_shared<core::Enemy>(*state.enemyRoster.Find(lineup.enemies[k]));
    state.mapSelectedNum = db.mapID = lineup.map;
    state.bossBattle = lineup.boss;
    player.engine().LoadScene("Game");
    player.Frames(1);
}

combat::Battle& BattleOf(ScriptedPlayer& player) {
    auto* battle = player.engine().scene()->root().Get<combat::Battle>();
    if (battle == nullptr) throw ScriptError("no combat under way in scene " + player.SceneName());
    return *battle;
}

void WaitForFirstRound(ScriptedPlayer& player) {
    player.WaitFor([&] { return BattleOf(player).turn->Started(); }, 5, "the first round");
}

combat::CombatResults& FightToEnd(ScriptedPlayer& player, Ending ending, const std::vector<int>& enemies) {
    core::GameState& state = player.game().state();
    Lineup lineup{.enemies = enemies, .map = state.mapSelectedNum, .boss = state.bossBattle};
    // The party is read before StartCombat clears it, with 0 for an empty slot so that heroes keep
    // their places. No items are passed on, so the item slots end up empty.
    for (const core::Ally* hero : state.allies) lineup.heroes.push_back(hero == nullptr ? 0 : hero->Id);
    StartCombat(player, lineup);
    WaitForFirstRound(player);
    combat::Battle& battle = BattleOf(player);
    // Enemies hold slots 4 to 7 and heroes 0 to 3; victory fells the first group, defeat the
    // second.
    const int first = ending == Ending::Victory ? 4 : 0;
    for (int slot = first; slot < first + 4; ++slot) {
        core::Character* fighter = battle.Fighter(slot);
        if (fighter == nullptr) continue;
        fighter->Hp = 0;
        battle.IsDead(slot);
    }
    player.WaitFor(
        [&battle] {
            // The turn is pushed on at each check until the combat counts as decided.
            if (!battle.turn->Decided()) battle.turn->ChangeTurn();
            return battle.turn->Decided();
        },
        10, "the end of the combat");
    return *player.Find("Results").Get<combat::CombatResults>();
}

std::string FighterButton(int slot) { return "Fighter" + std::to_string(slot) + "/Button"; }
std::string SpellButton(int k) { return "HeroPanel/Spells/Spell" + std::to_string(k + 1); }
std::string ItemButton(int k) { return "HeroPanel/Items/Item" + std::to_string(k + 1); }

}  // namespace testing_support
