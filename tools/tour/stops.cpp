/*
 * Builds a list of named stops, pairing a name with a callable that drives a ScriptedPlayer to one
 * screen and leaves it there. Stops joins the lists of the separate areas, while GameStops holds
 * the start page, lobby, result and combat screens. The result stops go through RunOn, which
 * writes a run into the game state, then Fight, then timed waits and taps. The combat stops start
 * a battle directly and use HeroTurn or PlayUntil to reach a moment at which taps count. State is
 * mostly written straight into the live game, so its place among the waits and taps matters.
 */
#include <functional>
#include "core/run.h"

#include "combat/turn_behaviour.h"
#include "support/combat.h"
#include "tour.h"

namespace tour {

using testing_support::ScriptedPlayer;

namespace {

void Lobby(ScriptedPlayer& p) { p.WaitForScene("Lobby", 10); }

/// A party of four in the middle of a run on `map`, with a few finds, about to fight.
void RunOn(ScriptedPlayer& p, int map, const char* difficulty, bool boss) {
    Lobby(p);
    core::GameState& s = p.game().state();
    // The order here fixes the party indices used later: hero 59 sits at index 3, which is the
    // member BossBeaten lets fall.
    const std::array<int, 4> party = {33, 4, 16, 59};
    for (std::size_t k = 0; k < party.size(); ++k) {
        // allySlotId is filled from index 1, the other two arrays from index 0. Hero 33 therefore
        // goes to allySlotId[1], alliesEquiped[0] and allies[0].
        s.dataBase.allySlotId[k + 1] = party[k];
        s.dataBase.alliesEquiped[k] = party[k];
        s.allies[k] = s.Hero(party[k]);
    }
    s.dataBase.allyLeader = 0;
    s.Hero(4)->Level = 9;
    s.Hero(4)->Experience = 800;
    s.Hero(16)->Level = 48;
    s.dataBase.difficulty = difficulty;
    s.mapSelectedNum = s.dataBase.mapID = map;
    s.bossBattle = boss;
    // The party, difficulty, map and boss flag are set before this call, so the run starts from
    // them. The finds and gold come after it, so nothing StartRun does to those tallies can undo
    // them.
    core::StartRun(s);
    s.dataBase.trashItems[2] = 3;
    s.dataBase.trashItems[6] = 1;
    s.dataBase.expItems[1] = 2;
    s.dataBase.expItems[8] = 1;
    s.dataBase.ascendItems[5] = 1;
    s.dataBase.experience = 2400;
    s.obtainedGold = 85;
}

combat::CombatResults& Fight(ScriptedPlayer& p, testing_support::Ending ending) {
    return testing_support::FightToEnd(p, ending);
}

/// The end-of-run screen after the boss of map 12 falls at "Normal".
combat::CombatResults& BossBeaten(ScriptedPlayer& p) {
    RunOn(p, 12, core::kNormal, true);
    core::GameState& s = p.game().state();
    // Health and the dead-once mark are written while index 3 still holds the hero. Clearing the
    // pointer has to come last, since the Hp line goes through it.
    s.allies[3]->Hp = 0;  // hero 59 fell on the way
    s.dataBase.alliesDeadOnce[3] = true;
    s.allies[3] = nullptr;
    combat::CombatResults& r = Fight(p, testing_support::Ending::Victory);
    // The first wait lets the result overlay play until its button can be tapped, and the second
    // lets the end-of-run screen settle. The other end-of-run stops repeat the same 3.2 and 2.5.
    p.Wait(3.2);
    p.Tap("Results/ContinueBtnLS");
    p.Wait(2.5);
    return r;
}

// Heroes take fighter slots 0 to 3 and enemies slots 4 to 7, so enemy 5, at index 1, is Fighter5.
// An item pair is an id followed by its uses.
const testing_support::Lineup kFight{.heroes = {1, 9, 5, 13}, .enemies = {1, 5, 10, 3}, .items = {{3, 2}, {13, 1}}};

using testing_support::BattleOf;

void CombatStart(ScriptedPlayer& p) {
    testing_support::StartCombat(p, kFight);
    testing_support::WaitForFirstRound(p);
}

/// Plays on until `done` holds: on each hero turn the first spell on the first lit enemy.
void PlayUntil(ScriptedPlayer& p, const std::function<bool()>& done, double timeout, const std::string& what) {
    // The step of 5/60 matches the five frames run at the end of a pass, at 60 frames a second. A
    // timeout of 60 thus gives about 720 passes. The condition is tested before any tap, so a
    // fight that is already there is left untouched.
    for (double t = 0; t < timeout; t += 5.0 / 60) {
        if (done()) return;
        combat::Battle& b = BattleOf(p);
        if (b.HeroMayAct() && !b.state.combat.notYourTurn) {
            // One pass makes at most one choice: it arms the spell, and a later pass finds
            // spellActivated true and picks the target. The frames in between give the target
            // markers time to show.
            if (!b.state.combat.heroTurn.spellActivated()) {
                p.Tap(testing_support::SpellButton(0));
            } else {
                // Slots 4 to 7 are the enemies. The break stops after the first lit one, and if
                // none is lit yet the pass taps nothing and the loop tries again.
                for (int slot = 4; slot < 8; ++slot)
                    if (p.Shown("Fighter" + std::to_string(slot) + "/TargetMarker")) {
                        p.Tap(testing_support::FighterButton(slot));
                        break;
                    }
            }
        }
        p.Frames(5);
    }
    // The last five frames may have met the condition after the loop's final test, so it is asked
    // once more before failing. The message is a snapshot of the turn state for finding out where
    // the fight stuck. Its hero and stun figures belong to ally index 3, and -99 stands for an
    // empty place there.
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
    // Unlike PlayUntil this makes no taps, so it suits the wait for a first hero turn, with any
    // enemy turns before it playing out by themselves.
    p.WaitFor([&] { return BattleOf(p).HeroMayAct(); }, 30, "a hero's turn");
}

/// A fighter's values at their widest, three digits each and damage of three to three.
void Widest(core::Character& c) {
    // Taking the base Character lets the same values go on a hero or on an enemy. The buff and
    // debuff fields are zeroed so that no adjustment is left on top of the figures set here.
    c.MinDamage = 115;
    c.MaxDamage = 230;
    c.BuffDmg = c.DebuffDmg = c.BuffArmor = c.DebuffArmor = 0;
    c.Accuracy = c.Critical = c.Armor = c.Initiative = c.Dodge = 100;
}

}  // namespace

// The stops keep the order of these calls, starting with GameStops. The returned vectors are
// temporaries that live for the whole loop, so their elements can be moved out.
std::vector<Stop> Stops() {
    std::vector<Stop> stops = GameStops();
    for (Stop& s : PartyStops()) stops.push_back(std::move(s));
    for (Stop& s : QuestStops()) stops.push_back(std::move(s));
    for (Stop& s : KeeperStops()) stops.push_back(std::move(s));
    for (Stop& s : MapStops()) stops.push_back(std::move(s));
    for (Stop& s : TutorialStops()) stops.push_back(std::move(s));
    return stops;
}

std::vector<Stop> GameStops() {
    return {
        {"inicio", [](ScriptedPlayer& p) { p.Wait(2); }},
        {"inicio-promo",
         [](ScriptedPlayer& p) {
             // A build with the other game's page set shows this one start in six.
             p.Find("Publi").SetShown(true);
             p.Wait(1);
         }},
        {"inicio-offline",
         [](ScriptedPlayer& p) {
             // The network is cut before the relaunch, so the start itself runs offline. In
             // lobby-offline it is cut after the lobby has been reached, so there the start is
             // online and just the options open without it.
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
        {.name = "lobby-rate",
         .reach =
             [](ScriptedPlayer& p) {
                 // Both entries are written before the lobby is awaited, so the scene can find
                 // them when it comes up.
                 p.game().state().dataBase.levelCompleted[1] = 7;
                 p.game().state().dataBase.levelCompleted[2] = 7;
                 Lobby(p);
             },
         .storePage = true},
        {"lobby-offline",
         [](ScriptedPlayer& p) {
             Lobby(p);
             p.system().reachable = false;
             p.Tap("Header/Options");
         }},
        {"game-victory",
         [](ScriptedPlayer& p) {
             RunOn(p, 3, core::kNormal, false);
             Fight(p, testing_support::Ending::Victory);
             p.Wait(3.5);
         }},
        {"game-victory-title",
         [](ScriptedPlayer& p) {
             RunOn(p, 42, core::kHard, false);
             Fight(p, testing_support::Ending::Victory);
             // A wait of 1, against 3.5 in the neighbouring stops, catches the overlay at an
             // earlier stage.
             p.Wait(1);
         }},
        {"game-defeat",
         [](ScriptedPlayer& p) {
             RunOn(p, 42, core::kNormal, false);
             Fight(p, testing_support::Ending::Defeat);
             p.Wait(3.5);
         }},
        {"game-end-victory", [](ScriptedPlayer& p) { BossBeaten(p); }},
        {"game-end-defeat",
         [](ScriptedPlayer& p) {
             // A defeat goes on to the end-of-run screen from an ordinary fight, so the boss flag
             // stays false here. The victories that go on to that screen set it.
             RunOn(p, 25, core::kEasy, false);
             Fight(p, testing_support::Ending::Defeat);
             p.Wait(3.2);
             p.Tap("Results/ContinueBtnLS");
             p.Wait(2.5);
         }},
        {"game-end-halloween",
         [](ScriptedPlayer& p) {
             RunOn(p, 43, core::kHard, true);
             core::GameState& s = p.game().state();
             s.dataBase.levelCompleted[43] = 7;  // a repeat clear: its reward is candies or a book
             s.obtainedCandy = 120;
             Fight(p, testing_support::Ending::Victory);
             p.Wait(3.2);
             p.Tap("Results/ContinueBtnLS");
             p.Wait(2.5);
         }},
        {"game-end-long-list",
         [](ScriptedPlayer& p) {
             // The reference points into the game's own state, so RunOn and the loops below write
             // to the same database.
             core::DataBase& db = p.game().state().dataBase;
             RunOn(p, 70, core::kHard, true);
             // The counts run 1, 2, 3, 1, 2, 3 and so on over 15 treasures. With 21 kinds of
             // experience item and ascension items at 0, 3, up to 18, plus the one at index 5 left
             // by RunOn, that makes 15 + 21 + 8 = 44 kinds in the list. They replace RunOn's finds
             // where the indices meet, so the loops must follow it.
             for (std::size_t k = 0; k < 15; ++k) db.trashItems[k] = static_cast<int>(k % 3) + 1;
             for (std::size_t k = 0; k < 21; ++k) db.expItems[k] = 1;
             for (std::size_t k = 0; k < 21; k += 3) db.ascendItems[k] = 2;
             Fight(p, testing_support::Ending::Victory);
             p.Wait(3.2);
             p.Tap("Results/ContinueBtnLS");
             p.Wait(2.5);
             p.Drag("Results/BGLastScreen/Panel/Items/View", {0, -600});
             p.Wait(1);
         }},
        {"game-level-rewards",
         [](ScriptedPlayer& p) {
             BossBeaten(p);
             p.Tap("Results/BGLastScreen/Panel/Ally1/RewardsBtn");
             p.Wait(0.5);
         }},
        {"game-level-rewards-card",
         [](ScriptedPlayer& p) {
             BossBeaten(p);
             p.Tap("Results/BGLastScreen/Panel/Ally1/RewardsBtn");
             // The tile belongs to the panel opened by the tap before it, so the two taps cannot
             // change places.
             p.Tap("Results/RewardLevelUp/Panel/Reward2/Tile");
             p.Wait(0.5);
         }},
        {"combat-start", CombatStart},
        {"combat-halloween",
         [](ScriptedPlayer& p) {
             // The goblins dressed up for the night, under its drifting clouds.
             testing_support::StartCombat(p, {.heroes = {54, 9, 5, 13}, .enemies = {8, 10, 9, 11}, .map = 42});
             testing_support::WaitForFirstRound(p);
             p.Wait(2);
         }},
        {"combat-giants",
         [](ScriptedPlayer& p) {
             // The widest enemies four abreast against a full party.
             testing_support::StartCombat(p, {.heroes = {54, 58, 9, 13}, .enemies = {12, 22, 31, 29}, .map = 70});
             testing_support::WaitForFirstRound(p);
         }},
        {"combat-burning-river",
         [](ScriptedPlayer& p) {
             // Three enemies fill slots 4 to 6 and leave slot 7 empty.
             testing_support::StartCombat(p, {.heroes = {1, 9, 5, 13}, .enemies = {29, 30, 31}, .map = 70});
             testing_support::WaitForFirstRound(p);
         }},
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
             // The switch button brings up the items in place of the spells, so it has to come
             // before the item's own button.
             p.Tap(testing_support::kSwitchButton);
             p.Tap(testing_support::ItemButton(0));
         }},
        {"combat-area-strike",
         [](ScriptedPlayer& p) {
             // A whip across four enemies, each with its own roll, during the wait.
             testing_support::StartCombat(p, {.heroes = {58, 9, 5, 13}, .enemies = {3, 14, 5, 12}});
             // Initiative is raised before any turn is awaited, so that the turn falls to the
             // first hero. The taps below use the spells of whoever is acting.
             BattleOf(p).state.allies[0]->Initiative = 99;
             HeroTurn(p);
             p.Tap(testing_support::SpellButton(0));
             p.Tap(testing_support::FighterButton(6));
             // Twenty frames, a third of a second, leave the strike still under way when the stop
             // ends. The party heal ends at the same point.
             p.Frames(20);
         }},
        {"combat-party-heal",
         [](ScriptedPlayer& p) {
             // A solar prayer over a wounded party.
             testing_support::StartCombat(p, {.heroes = {70, 9, 5, 13}, .enemies = {3, 14}});
             core::GameState& s = BattleOf(p).state;
             s.allies[0]->Initiative = 99;
             // The party can have empty places, hence the test for null. Health is lowered before
             // the heal is cast, so there is something for it to restore.
             for (core::Ally* a : s.allies)
                 if (a) a->Hp = 6;
             HeroTurn(p);
             p.Tap(testing_support::SpellButton(2));
             p.Tap(testing_support::FighterButton(1));
             p.Frames(20);
         }},
        {"combat-widest-values",
         [](ScriptedPlayer& p) {
             // The hero's panel and the spell's with every value as wide as it gets.
             CombatStart(p);
             HeroTurn(p);
             core::GameState& s = BattleOf(p).state;
             // HeroTurn has just returned, so activeTurn is a hero's index. It serves both as an
             // index into allies and as the fighter's button number.
             const int acting = s.combat.activeTurn;
             core::Ally& hero = *s.allies[static_cast<std::size_t>(acting)];
             Widest(hero);
             // The spell's shared entry is changed, found through the id in the hero's first spell
             // place. This happens before the taps so that the panels open with the new values.
             core::Spell& spell = *s.FindSpell(hero.IdSpell[0]);
             spell.Damage = 230;
             spell.Accuracy = spell.Critical = 100;
             p.Tap(testing_support::FighterButton(acting));
             p.Tap(testing_support::SpellButton(0));
         }},
        {"combat-widest-enemy",
         [](ScriptedPlayer& p) {
             CombatStart(p);
             HeroTurn(p);
             core::GameState& s = BattleOf(p).state;
             // The values go on the roster entry found by the enemy's id, not on the fighter in
             // the battle. Index 1 among the enemies is fighter slot 4 + 1 = 5, the one tapped
             // next.
             Widest(*s.enemyRoster.Find(s.enemies[1]->Id));
             p.Tap(testing_support::FighterButton(5));
         }},
        {"combat-widest-item",
         [](ScriptedPlayer& p) {
             CombatStart(p);
             HeroTurn(p);
             // Both items of kFight are widened, so the choice of button below does not depend on
             // their order. The number of uses plays no part.
             for (const auto& [id, uses] : kFight.items) {
                 core::Item& item = *BattleOf(p).state.FindItem(id);
                 item.Heal = item.Boost = item.Debuff = 100;
             }
             p.Tap(testing_support::kSwitchButton);
             p.Tap(testing_support::ItemButton(0));
         }},
        {"combat-other-hero",
         [](ScriptedPlayer& p) {
             CombatStart(p);
             HeroTurn(p);
             const int acting = BattleOf(p).state.combat.activeTurn;
             // Picks a hero who is not acting: if 0 acts, 1 is tapped, and if 2 acts, 0 is tapped.
             p.Tap(testing_support::FighterButton(acting == 0 ? 1 : 0));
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
             // Writes the turns left and then puts up the icon, in that order, so the count is
             // there when the icon appears. Turns takes the status first and the slot second,
             // ActiveStatesImage the other way round.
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
             // This has to stand between Protect and the two Guard calls: hero 2 protects hero 1,
             // and the icon goes on slot 1 while its count is that of the acting protector.
             BattleOf(p).state.combat.activeTurn = 2;  // the protector's own count, as while it acts
             a.ActiveStatesImage(1, combat::Status::Guard);
             a.NumberTurnsStatesController(1, combat::Status::Guard);
             lay(3, combat::Status::CriticUp, 3);
             testing_support::WaitForFirstRound(p);
         }},
        {"combat-victory",
         [](ScriptedPlayer& p) {
             testing_support::StartCombat(p, {.heroes = {13, 9, 5, 1}, .enemies = {10}});
             // Statuses on heroes, dimmed under the overlay with the rest of the fight.
             combat::ActionBehaviour& a = BattleOf(p).action;
             a.hit = true;
             for (int slot : {2, 3}) {
                 a.Turns(combat::Status::DefUp, slot) = 3;
                 a.ActiveStatesImage(slot, combat::Status::DefUp);
             }
             testing_support::WaitForFirstRound(p);
             // With one point of health left, the next blow that does damage ends the fight. It is
             // set after the first round has begun.
             p.game().state().enemies[0]->Hp = 1;
             // A victory shows ContinueBtn and a defeat ContinueBtnLS. A fight that ended the
             // other way would not meet this condition, and PlayUntil would throw at its timeout.
             PlayUntil(
                 p, [&] { return p.Shown("Results/ContinueBtn"); }, 120, "a victory");
         }},
        {"combat-defeat",
         [](ScriptedPlayer& p) {
             testing_support::StartCombat(p, {.heroes = {1}, .enemies = {3, 17}});
             testing_support::WaitForFirstRound(p);
             // A lone hero with two points of health falls quickly to two enemies. PlayUntil still
             // attacks on the hero's turns, which is what passes the turn to them.
             p.game().state().allies[0]->Hp = 2;
             PlayUntil(
                 p, [&] { return p.Shown("Results/ContinueBtnLS"); }, 120, "a defeat");
         }},
    };
}

}  // namespace tour
