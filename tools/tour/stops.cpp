#include <functional>

#include "combat/turn_behaviour.h"
#include "support/combat.h"
#include "tour.h"

namespace tour {

using testing_support::ScriptedPlayer;

namespace {

void Lobby(ScriptedPlayer& p) { p.WaitForScene("Lobby", 10); }

const testing_support::Lineup kFight{.heroes = {1, 9, 5, 13}, .enemies = {1, 5, 10, 3}, .items = {{3, 2}, {13, 1}}};

using testing_support::BattleOf;

void CombatStart(ScriptedPlayer& p) {
    testing_support::StartCombat(p, kFight);
    testing_support::WaitForFirstRound(p);
}

/// Plays on until `done` holds: on each hero turn the first spell on the first lit enemy.
void PlayUntil(ScriptedPlayer& p, const std::function<bool()>& done, double timeout, const std::string& what) {
    for (double t = 0; t < timeout; t += 5.0 / 60) {
        if (done()) return;
        combat::Battle& b = BattleOf(p);
        if (b.HeroMayAct() && !b.state.combat.notYourTurn) {
            if (!b.state.combat.heroTurn.spellActivated()) {
                p.Tap(testing_support::SpellButton(0));
            } else {
                for (int slot = 4; slot < 8; ++slot)
                    if (p.Shown("Fighter" + std::to_string(slot) + "/TargetMarker")) {
                        p.Tap(testing_support::FighterButton(slot));
                        break;
                    }
            }
        }
        p.Frames(5);
    }
    if (!done())
        throw testing_support::ScriptError(
            "the fight never reached " + what + " (round " + std::to_string(BattleOf(p).turn->turn()) + ", active " +
            std::to_string(BattleOf(p).state.combat.activeTurn) + " enemy " +
            std::to_string(BattleOf(p).state.combat.enemyTurn) + " may " + std::to_string(BattleOf(p).HeroMayAct()) +
            " phase " + std::to_string(static_cast<int>(BattleOf(p).state.combat.heroTurn.phase)) + " nyt " +
            std::to_string(BattleOf(p).state.combat.notYourTurn) + " hero " +
            std::to_string(BattleOf(p).state.allies[3] ? BattleOf(p).state.allies[3]->Hp : -99) + " stun " +
            std::to_string(BattleOf(p).state.combat.stuned[3]) + " dec " + std::to_string(BattleOf(p).turn->Decided()) +
            " counts " + std::to_string(BattleOf(p).turn->counts().turns) + "/" +
            std::to_string(BattleOf(p).turn->counts().handOvers) + "/" +
            std::to_string(BattleOf(p).turn->counts().refused) + ")");
}

/// Waits for a hero's turn in which the player may act.
void HeroTurn(ScriptedPlayer& p) {
    p.WaitFor([&] { return BattleOf(p).HeroMayAct(); }, 30, "a hero's turn");
}

}  // namespace

std::vector<Stop> Stops() {
    return {
        {"inicio", [](ScriptedPlayer& p) { p.Wait(2); }},
        {"inicio-offline",
         [](ScriptedPlayer& p) {
             p.system().reachable = false;
             p.Relaunch();
             p.Wait(6);
         }},
        {"lobby", Lobby},
        {"lobby-options",
         [](ScriptedPlayer& p) {
             Lobby(p);
             p.Tap("Header/Options");
         }},
        {"lobby-credits",
         [](ScriptedPlayer& p) {
             Lobby(p);
             p.Tap("Header/Options");
             p.Tap("Menus/Options/Body/OpenCredits");
         }},
        {"lobby-patch-notes",
         [](ScriptedPlayer& p) {
             Lobby(p);
             p.Tap("Header/PatchNotes");
         }},
        {"lobby-rate",
         [](ScriptedPlayer& p) {
             p.game().state().dataBase.levelCompleted[1] = 7;
             p.game().state().dataBase.levelCompleted[2] = 7;
             Lobby(p);
         }},
        {"lobby-offline",
         [](ScriptedPlayer& p) {
             Lobby(p);
             p.system().reachable = false;
             p.Tap("Header/Options");
         }},
        {"combat-start", CombatStart},
        {"combat-spell-armed",
         [](ScriptedPlayer& p) {
             CombatStart(p);
             HeroTurn(p);
             p.Tap(testing_support::SpellButton(0));
         }},
        {"combat-item-armed",
         [](ScriptedPlayer& p) {
             CombatStart(p);
             HeroTurn(p);
             p.Tap(testing_support::kSwitchButton);
             p.Tap(testing_support::ItemButton(0));
         }},
        {"combat-enemy-panel",
         [](ScriptedPlayer& p) {
             CombatStart(p);
             HeroTurn(p);
             p.Tap(testing_support::FighterButton(5));
         }},
        {"combat-texts",
         [](ScriptedPlayer& p) {
             CombatStart(p);
             PlayUntil(
                 p, [&] { return p.Shown("Fighter4/Text") || p.Shown("Fighter5/Text"); }, 60, "a floating text");
             p.Frames(10);
         }},
        {"combat-statuses",
         [](ScriptedPlayer& p) {
             testing_support::StartCombat(p, {.heroes = {1, 9, 5, 13}, .enemies = {3, 14, 5, 12}});
             // Statuses as the fight's spells leave them, laid through the rules themselves.
             combat::ActionBehaviour& a = BattleOf(p).action;
             a.hit = true;
             auto lay = [&a](int slot, combat::Status s, int turns) {
                 a.Turns(s, slot) = turns;
                 a.ActiveStatesImage(slot, s);
             };
             a.States(4, 2, core::DotState::Bleed, 3);
             a.ActiveStatesImage(4, combat::Status::Bleed);
             lay(4, combat::Status::DefUp, 2);
             lay(5, combat::Status::AtkUp, 3);
             a.States(6, 2, core::DotState::Poison, 3);
             a.ActiveStatesImage(6, combat::Status::Poison);
             lay(6, combat::Status::DefDown, 1);
             a.Stun(0);
             a.ActiveStatesImage(0, combat::Status::Stun);
             lay(0, combat::Status::AtkDown, 2);
             a.Protect(2, 1);
             BattleOf(p).state.combat.activeTurn = 2;  // the protector's own count, as while it acts
             a.ActiveStatesImage(1, combat::Status::Guard);
             a.NumberTurnsStatesController(1, combat::Status::Guard);
             lay(3, combat::Status::CriticUp, 3);
             testing_support::WaitForFirstRound(p);
         }},
        {"combat-victory",
         [](ScriptedPlayer& p) {
             testing_support::StartCombat(p, {.heroes = {13, 9}, .enemies = {10}});
             testing_support::WaitForFirstRound(p);
             p.game().state().enemies[0]->Hp = 1;
             PlayUntil(
                 p, [&] { return p.Exists("Continue"); }, 120, "a victory");
         }},
        {"combat-defeat",
         [](ScriptedPlayer& p) {
             testing_support::StartCombat(p, {.heroes = {1}, .enemies = {3, 17}});
             testing_support::WaitForFirstRound(p);
             p.game().state().allies[0]->Hp = 2;
             PlayUntil(
                 p, [&] { return p.Exists("Continue"); }, 120, "a defeat");
         }},
    };
}

}  // namespace tour
