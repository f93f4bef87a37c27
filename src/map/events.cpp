/*
 * Chooses the map event that a roll leads to, prepares its text and three options for display, and
 * applies the outcome of the option taken. ShowEvent finds the event through EventFor, picks its
 * quest or plain form, and words and greys each option from the run's state without changing it.
 * ApplyOutcome looks up the option's code in a table of small steps, and an Interpreter carries
 * those steps out on the GameState, the quest progress and the Outcome it returns. The code is the
 * one link between the two halves, so the option rows, the outcome rows and the result texts must
 * agree on it.
 */
#include "map/events.h"

#include <algorithm>
#include <string>

#include "core/game_state.h"
#include "core/quests.h"
#include "core/wallet.h"
#include "engine/services.h"

namespace map {

namespace {

using core::HeroClass;

// Within one set of maps the rows must run from the highest `from` down to the lowest, because
// EventFor takes the first row that the roll reaches.
constexpr auto kEvents = std::to_array<Event>({
#include "map/event_rows.inc"
});

// The items the events ask after.
constexpr int kCandyBag = 6;
constexpr int kOldRecipe = 7;
constexpr int kHollowDust = 8;
constexpr int kHollowElixir = 9;
constexpr int kBunchOfKeys = 11;

// Empty slots of the bag are null pointers, so every search through the items or the party has to
// test for null before it reads the Id or the Class.
bool Carries(const core::GameState& state, int item) {
    return std::ranges::any_of(state.items, [item](const core::Item* i) { return i != nullptr && i->Id == item; });
}

// Counts slots, not uses: a stack adds 1 however many uses it has left.
int CarriedOf(const core::GameState& state, int a, int b) {
    return static_cast<int>(std::ranges::count_if(
        state.items, [a, b](const core::Item* i) { return i != nullptr && (i->Id == a || i->Id == b); }));
}

bool HasClass(const core::GameState& state, HeroClass c) {
    return std::ranges::any_of(state.allies, [c](const core::Ally* a) { return a != nullptr && a->Class == c; });
}

// Decides how the option looks, from its own `gate` and `need`. ApplyOutcome does not read these
// but tests the `need` of its outcome row, so a changed price must be changed in the option, in
// that row's `need` and in the step that takes the payment.
bool Greyed(const Option& o, const core::GameState& state) {
    switch (o.gate) {
    case Gate::None: return false;
    // The exact price is enough: with a need of 200, a purse of 200 leaves the option open and 199
    // greys it.
    case Gate::Gold: return state.obtainedGold < o.need;
    case Gate::Candy: return state.obtainedCandy < o.need;
    case Gate::AllGold: return state.obtainedGold <= 0;
    case Gate::AllCandy: return state.obtainedCandy <= 0;
    case Gate::Keys: return !Carries(state, kBunchOfKeys);  // in any slot, not only the first
    case Gate::Class: return !HasClass(state, o.cls);
    case Gate::Item: return !Carries(state, o.need);
    case Gate::RecipeAndDust: return CarriedOf(state, kOldRecipe, kHollowDust) != 2;
    }
    return false;
}

// Writes the current purse into the label of an option that has a prefix: with 340 gold the amount
// "340" stands between prefix and suffix. The English prefix alone decides whether there is one,
// so a row must fill both languages or neither. An empty purse falls back to the plain label,
// which avoids offering an amount of 0.
core::Text Label(const Option& o, const core::GameState& state) {
    // Only the AllCandy gate shows candies; a prefixed label under another gate shows the gold.
    const int purse = o.gate == Gate::AllCandy ? state.obtainedCandy : state.obtainedGold;
    if (o.prefix.english.empty() || purse < 1) return o.label.ToText();
    const std::string amount = std::to_string(purse);
    return {std::string(o.prefix.english) + amount + std::string(o.suffix.english),
            std::string(o.prefix.spanish) + amount + std::string(o.suffix.spanish)};
}

// Quest number 0 means that the event has no quest form, so slot 0 of questCompleted is not read
// for it.
bool QuestForm(const Event& e, const core::GameState& state) {
    if (e.quest == 0) return false;
    const bool active =
        state.dataBase.questCompleted[static_cast<std::size_t>(e.quest)] == static_cast<int>(core::QuestState::Active);
    // An event marked `needsQuiet` also wants checkBoolEvents to be false; for the others that
    // field makes no difference.
    return active && (!e.needsQuiet || !state.checkBoolEvents);
}

// The outcomes: a few steps each, some behind one percent roll.

enum class Op {
    // Fills the unused places of the fixed three-step arrays, so the interpreter can run all three
    // without a count.
    None,
    // A payment is a negative n. The step itself has no lower limit, so each row that subtracts
    // gold or candies also asks for at least that amount in its `need`.
    Gold,        // the purse's gold changes by n
    Candy,       // the purse's candies change by n
    Gifts,       // n frozen gifts, counted in the run and put into the wallet at once
    WalletGold,  // n gold straight into the wallet
    LoseGold,    // the purse's gold falls to 0
    LoseCandy,
    Damage,      // every party hero loses n hit points, never below 1
    Heal,        // every party hero wins n, up to its run-start hit points
    Quest,       // map-event quest n counts this, if it is active
    Flag,        // quest counter n becomes 1
    // Takes the whole stack out of its slot, whatever uses it had left.
    Drop,        // the carried stacks of item n are used up
    Name,        // the result begins with the name of the last party hero of class n
    Shut,        // the first two options go and the third closes the panel, even before a fight
    // Reported as fight number 0, which is why the event line-ups are numbered from 1.
    Fight,       // an ordinary fight of the map's table
    EventFight,  // event line-up n
    // The few that need code of their own.
    Recipe,   // the potion quest counts when the recipe and the dust are both carried
    Elixir,   // every carried elixir is poured, and each counts for the statue quest
    Summon,   // the Dullahan's summoning has begun
    Capture,  // the ambush on the burning river may leave a hero at 1 hit point
};
struct Step {
    Op op = Op::None;
    int n = 0;
};
constexpr Step Do(Op op, int n = 0) { return {op, n}; }

// Continue and RunAway both produce a result text; RunAway also sets `runAway` in the Outcome.
enum class End { None, Continue, RunAway };  // None: a fight, and no result
// Which of a code's two result texts a branch shows. They say nothing of good or bad luck: code 4
// shows kB when its roll passes, code 58 when its roll fails.
constexpr int kA = 0;
constexpr int kB = 1;
// One way an outcome can go: its steps in order, then how the event ends and which text is told.
struct Branch {
    std::array<Step, 3> steps{};
    End end = End::None;
    int text = kA;
};
constexpr Branch Says(End end, int text, Step a = {}, Step b = {}, Step c = {}) { return {{a, b, c}, end, text}; }
constexpr Branch GoOn(int text, Step a = {}, Step b = {}, Step c = {}) { return Says(End::Continue, text, a, b, c); }
constexpr Branch Flee(int text, Step a = {}, Step b = {}) { return Says(End::RunAway, text, a, b); }
// The text is only a filler here, since a branch that ends with None never looks one up.
constexpr Branch Fights(Step a, Step b = {}) { return {{a, b}, End::None, kA}; }

// The bound itself passes in both directions. A percent roll has 101 values, 0 to 100, so AtLeast
// 41 passes on 60 of them (41 to 100) and AtMost 50 on 51 of them (0 to 50).
enum class Roll { None, AtLeast, AtMost };
// Everything one option code does. The order is fixed: `need` is tested, `first` runs, the roll is
// made, then `pass` or `fail` runs.
struct Row {
    int code;
    // Only a test, which takes nothing. Code 9 asks for 200 and pays with Gold(-200) in its
    // branch: a purse of 200 ends at 0, and one of 199 is refused untouched.
    Step need{};                  // the purse it asks for: Gold or Candy, and how much
    // These happen whichever way the roll goes. Code 4 gives its 100 gold here, then deals 10
    // damage on a roll of 41 or more.
    std::array<Step, 3> first{};  // before the roll
    Roll roll = Roll::None;
    int bound = 0;
    Branch pass;  // the roll passes, or there is no roll
    Branch fail;
};

// The same helper writes an amount to ask for in `need` and a change to the purse among the steps,
// so its sign matters only in the second use.
constexpr Step Gold(int n) { return Do(Op::Gold, n); }
constexpr Step Candy(int n) { return Do(Op::Candy, n); }

// By event option code. The result texts are in result_rows.inc under the same code.
constexpr auto kOutcomes = std::to_array<Row>({
    {.code = 0, .pass = GoOn(kA, Gold(150))},
    {.code = 1, .pass = GoOn(kA, Do(Op::Quest, 13))},
    {.code = 2, .pass = GoOn(kA)},
    {.code = 3, .pass = GoOn(kA, Do(Op::Quest, 14), Do(Op::Damage, 7), Gold(100))},
    {.code = 4,
     .first = {Gold(100)},
     .roll = Roll::AtLeast,
     .bound = 41,
     .pass = GoOn(kB, Do(Op::Damage, 10)),
     .fail = GoOn(kA)},
    {.code = 5, .pass = GoOn(kA)},
    {.code = 6, .pass = Fights(Do(Op::Quest, 16), Do(Op::Fight))},
    {.code = 7, .need = Gold(1), .pass = Flee(kA, Do(Op::LoseGold))},
    {.code = 8, .roll = Roll::AtLeast, .bound = 51, .pass = Fights(Do(Op::Fight)), .fail = Flee(kA)},
    {.code = 9, .need = Gold(200), .pass = GoOn(kA, Do(Op::Heal, 15), Gold(-200))},
    {.code = 10, .roll = Roll::AtMost, .bound = 24, .pass = GoOn(kB, Do(Op::Heal, 10)), .fail = GoOn(kA)},
    {.code = 11, .pass = GoOn(kA, Do(Op::Quest, 15))},
    {.code = 12, .pass = Fights(Do(Op::EventFight, 1))},
    {.code = 13,
     .first = {Do(Op::Shut)},
     .roll = Roll::AtMost,
     .bound = 50,
     .pass = Fights(Do(Op::EventFight, 1)),
     .fail = GoOn(kA, Do(Op::Quest, 32), Gold(200))},
    {.code = 14, .pass = GoOn(kA)},
    {.code = 15,
     .first = {Gold(150)},
     .roll = Roll::AtLeast,
     .bound = 26,
     .pass = GoOn(kB, Do(Op::Damage, 20), Do(Op::Quest, 33)),
     .fail = GoOn(kA)},
    {.code = 16, .roll = Roll::AtMost, .bound = 50, .pass = GoOn(kB, Gold(50)), .fail = GoOn(kA)},
    {.code = 17, .pass = GoOn(kA)},
    {.code = 18, .need = Gold(300), .pass = GoOn(kA, Do(Op::Heal, 25), Gold(-300))},
    {.code = 19, .roll = Roll::AtMost, .bound = 49, .pass = GoOn(kB, Do(Op::Heal, 10)), .fail = GoOn(kA)},
    {.code = 20, .pass = GoOn(kA, Do(Op::Quest, 34))},
    {.code = 21, .pass = Fights(Do(Op::Quest, 35), Do(Op::EventFight, 2))},
    {.code = 22, .pass = GoOn(kA, Do(Op::Damage, 15))},
    {.code = 23, .roll = Roll::AtLeast, .bound = 51, .pass = Fights(Do(Op::EventFight, 3)), .fail = Flee(kA)},
    {.code = 24, .pass = GoOn(kA, Candy(150))},
    {.code = 25, .pass = GoOn(kA, Do(Op::Quest, 13))},
    {.code = 26, .pass = GoOn(kA)},
    {.code = 27, .pass = GoOn(kA, Do(Op::Damage, 7), Candy(100))},
    {.code = 28,
     .first = {Candy(100)},
     .roll = Roll::AtLeast,
     .bound = 41,
     .pass = GoOn(kB, Do(Op::Damage, 10)),
     .fail = GoOn(kA)},
    {.code = 29, .pass = GoOn(kA)},
    {.code = 30, .pass = Fights(Do(Op::Fight))},
    {.code = 31, .need = Candy(1), .pass = Flee(kA, Do(Op::LoseCandy))},
    {.code = 32, .roll = Roll::AtLeast, .bound = 51, .pass = Fights(Do(Op::Fight)), .fail = Flee(kA)},
    {.code = 33, .need = Candy(200), .pass = GoOn(kA, Do(Op::Heal, 15), Candy(-200))},
    {.code = 34, .roll = Roll::AtMost, .bound = 24, .pass = GoOn(kB, Do(Op::Heal, 10)), .fail = GoOn(kA)},
    {.code = 35, .pass = GoOn(kA)},
    {.code = 36, .need = Candy(200), .pass = GoOn(kA, Do(Op::Heal, 15), Candy(-200))},
    {.code = 37,
     .roll = Roll::AtMost,
     .bound = 49,
     .pass = GoOn(kB, Do(Op::Heal, 10)),
     .fail = GoOn(kA, Do(Op::Damage, 10))},
    {.code = 38, .pass = GoOn(kA)},
    {.code = 39, .pass = Fights(Do(Op::EventFight, 4))},
    {.code = 40, .need = Candy(250), .pass = GoOn(kA, Do(Op::WalletGold, 150), Candy(-250))},
    {.code = 41, .pass = GoOn(kA)},
    {.code = 42, .pass = Fights(Do(Op::Fight))},
    // the label's candies are not taken
    {.code = 43, .pass = GoOn(kA, Do(Op::Damage, 10))},
    {.code = 44, .pass = GoOn(kA)},
    {.code = 45, .pass = GoOn(kA, Do(Op::Quest, 63), Do(Op::Damage, 7))},
    {.code = 46,
     .first = {Do(Op::Quest, 63)},
     .roll = Roll::AtLeast,
     .bound = 41,
     .pass = GoOn(kB, Do(Op::Damage, 10)),
     .fail = GoOn(kA)},
    {.code = 47, .need = Candy(500), .pass = GoOn(kA, Do(Op::Quest, 62), Do(Op::Drop, kCandyBag), Candy(-500))},
    {.code = 48, .pass = GoOn(kA, Do(Op::Recipe), Do(Op::Drop, kOldRecipe), Do(Op::Drop, kHollowDust))},
    {.code = 49, .pass = GoOn(kA, Do(Op::Elixir))},
    {.code = 50, .pass = Fights(Do(Op::EventFight, 5), Do(Op::Summon))},
    {.code = 54,
     .roll = Roll::AtMost,
     .bound = 19,
     .pass = Fights(Do(Op::Fight)),
     .fail = GoOn(kA, Gold(2000), Do(Op::Quest, 73))},
    {.code = 55, .roll = Roll::AtMost, .bound = 49, .pass = Fights(Do(Op::Fight)), .fail = GoOn(kA, Gold(500))},
    {.code = 56, .pass = GoOn(kA)},
    {.code = 57, .pass = GoOn(kA, Do(Op::Damage, 10))},
    {.code = 58,
     .roll = Roll::AtMost,
     .bound = 24,
     .pass = GoOn(kA, Do(Op::Damage, 20)),
     .fail = GoOn(kB, Gold(250), Do(Op::Quest, 74))},
    {.code = 59, .roll = Roll::AtMost, .bound = 39, .pass = GoOn(kA, Do(Op::Damage, 15)), .fail = GoOn(kB)},
    {.code = 60, .pass = Fights(Do(Op::Quest, 75), Do(Op::EventFight, 6))},
    {.code = 61, .roll = Roll::AtLeast, .bound = 41, .pass = GoOn(kA, Do(Op::Damage, 20)), .fail = GoOn(kB)},
    {.code = 62, .roll = Roll::AtMost, .bound = 29, .pass = Fights(Do(Op::EventFight, 6)), .fail = GoOn(kB)},
    {.code = 63, .need = Gold(200), .pass = GoOn(kA, Do(Op::Flag, 83), Gold(-200))},
    {.code = 64, .need = Gold(500), .pass = GoOn(kA, Do(Op::Flag, 84), Do(Op::Flag, 85), Gold(-500))},
    {.code = 65, .pass = GoOn(kA)},
    {.code = 66, .need = Gold(300), .pass = GoOn(kA, Do(Op::Heal, 15), Gold(-300))},
    {.code = 67,
     .first = {Do(Op::Quest, 76)},
     .roll = Roll::AtMost,
     .bound = 49,
     .pass = GoOn(kB, Do(Op::Heal, 7)),
     .fail = GoOn(kA, Do(Op::Damage, 4))},
    {.code = 68,
     .first = {Do(Op::Shut)},
     .roll = Roll::AtMost,
     .bound = 25,
     .pass = Fights(Do(Op::EventFight, 1)),
     .fail = GoOn(kA, Do(Op::Gifts, 1))},
    {.code = 69,
     .first = {Do(Op::Shut)},
     .roll = Roll::AtLeast,
     .bound = 51,
     .pass = Fights(Do(Op::EventFight, 7)),
     .fail = GoOn(kA, Do(Op::Quest, 94), Do(Op::Gifts, 3))},
    {.code = 70, .need = Gold(100), .pass = GoOn(kA, Do(Op::Gifts, 1), Gold(-100))},
    {.code = 71, .need = Gold(250), .pass = GoOn(kA, Do(Op::Quest, 95), Do(Op::Gifts, 3), Gold(-250))},
    {.code = 72, .pass = GoOn(kA, Do(Op::Quest, 97))},
    {.code = 73, .pass = GoOn(kA, Do(Op::Gifts, 1), Do(Op::Quest, 96))},
    {.code = 74, .roll = Roll::AtMost, .bound = 19, .pass = Fights(Do(Op::Fight)), .fail = GoOn(kA, Gold(3000))},
    {.code = 75,
     .first = {Do(Op::Name, static_cast<int>(HeroClass::STR))},
     .pass = GoOn(kA, Do(Op::Quest, 112), Gold(1000))},
    {.code = 76, .pass = Fights(Do(Op::EventFight, 8))},
    {.code = 77,
     .first = {Do(Op::Shut)},
     .roll = Roll::AtMost,
     .bound = 50,
     .pass = Fights(Do(Op::EventFight, 8)),
     .fail = GoOn(kA, Do(Op::Quest, 114), Gold(500))},
    {.code = 78, .need = Gold(200), .pass = GoOn(kA, Do(Op::Heal, 20), Gold(-200))},
    {.code = 79,
     .first = {Do(Op::Name, static_cast<int>(HeroClass::WIS))},
     .pass = GoOn(kA, Do(Op::Quest, 115), Do(Op::Heal, 10))},
    {.code = 80, .pass = GoOn(kA, Do(Op::Damage, 15), Gold(500))},
    {.code = 81,
     .first = {Do(Op::Name, static_cast<int>(HeroClass::DEX))},
     .pass = GoOn(kA, Do(Op::Quest, 113), Gold(200))},
    {.code = 82, .pass = Fights(Do(Op::EventFight, 9))},
    {.code = 83, .need = Gold(1), .pass = Flee(kA, Do(Op::Quest, 116), Do(Op::LoseGold))},
    {.code = 84, .pass = Flee(kA, Do(Op::Capture))},
});

// The texts for kA and kB under one outcome code; a row may leave out `b` when its branches use
// only kA.
struct ResultText {
    int code;
    core::Words a;
    core::Words b{};
};
constexpr auto kResults = std::to_array<ResultText>({
#include "map/result_rows.inc"
});

// A code without a row gives an empty text rather than an error, so a forgotten row shows up only
// as a blank result.
core::Text ResultFor(int code, int text) {
    for (const ResultText& r : kResults)
        if (r.code == code) return (text == kB ? r.b : r.a).ToText();
    return {};
}

/// Runs the steps of one outcome against the run.
class Interpreter {
public:
    // Keeps references and owns nothing, so the state, the quests and the Outcome must outlive it.
    // ApplyOutcome makes a new one for each option, which starts `name` and `text` empty.
    Interpreter(core::GameState& state, base::Random& random, core::QuestProgress& quests, Outcome& out)
        : state_(state), random_(random), quests_(quests), out_(out) {}

    // Steps run strictly in the order of the row, and some rows depend on it. ApplyOutcome calls
    // this twice on one interpreter, so a name found by a step in `first` is still there when the
    // branch has run.
    void Run(const std::array<Step, 3>& steps) {
        for (const Step& s : steps) Apply(s);
    }
    // The upper end of Range is left out, so this gives 0 to 100, both included.
    int Percent() { return random_.Range(0, 101); }

    // Put in front of the result text in both languages; it stays empty unless a Name step finds a
    // hero.
    core::Text name;
    std::optional<int> text;  // a text chosen by a step, over the branch's own

private:
    void Apply(const Step& s) {
        auto& db = state_.dataBase;
        switch (s.op) {
        case Op::None: break;
        case Op::Gold: state_.obtainedGold += s.n; break;
        case Op::Candy: state_.obtainedCandy += s.n; break;
        case Op::Gifts:
            state_.obtainedSpecialEvents += s.n;
            db.currency[core::kFrozenGift] += s.n;
            break;
        case Op::WalletGold: db.currency[core::kGold] += s.n; break;
        case Op::LoseGold: state_.obtainedGold = 0; break;
        case Op::LoseCandy: state_.obtainedCandy = 0; break;
        case Op::Damage:
            for (std::size_t slot = 0; slot < state_.allies.size(); ++slot) {
                core::Ally* hero = state_.allies[slot];
                if (hero == nullptr) continue;
                // Notes the party slot, not the hero, and does so even when the hit points cannot
                // fall further.
                out_.hurt.push_back(static_cast<int>(slot));
                // A hero with 8 hit points who takes 10 damage is left with 1, so an event cannot
                // kill.
                hero->Hp = std::max(1, hero->Hp - s.n);
            }
            break;
        case Op::Heal:
            for (std::size_t slot = 0; slot < state_.allies.size(); ++slot) {
                core::Ally* hero = state_.allies[slot];
                if (hero == nullptr) continue;
                out_.healed.push_back(static_cast<int>(slot));
                // The limit is stored by party slot, so maxHP must be in the same order as the
                // allies. With 30 hit points and a limit of 35, a heal of 15 stops at 35.
                hero->Hp = std::min(hero->Hp + s.n, db.maxHP[slot]);
            }
            break;
        case Op::Quest: quests_.MapEventChosen(s.n); break;
        case Op::Flag: db.questInt[static_cast<std::size_t>(s.n)] = 1; break;
        case Op::Drop:
            // The loop variable is a reference to the slot's pointer, so that setting it to null
            // empties the slot itself. With a copy the item would stay in the bag. The loop does
            // not stop at the first match, so several stacks of one item all go.
            for (core::Item*& item : state_.items) {
                if (item == nullptr || item->Id != s.n) continue;
                // Must come before the pointer is cleared, as the item can no longer be reached
                // through this slot afterwards.
                item->Uses = 0;
                item = nullptr;
            }
            break;
        case Op::Name:
            // Cleared first, so a party without that class leaves the result to begin with the
            // text itself.
            name = {};
            for (const core::Ally* hero : state_.allies)
                if (hero != nullptr && static_cast<int>(hero->Class) == s.n) name = hero->Name;
            break;
        // The rows that use this put it in `first`, ahead of the roll, so the flag is set whether
        // a fight or a result follows.
        case Op::Shut: out_.shut = true; break;
        case Op::Fight: out_.fight = 0; break;
        case Op::EventFight: out_.fight = s.n; break;
        // Has to run before the steps that drop the recipe and the dust, as the row for code 48
        // does. Dropping empties the slots that CarriedOf counts, and the quest would then never
        // move on.
        case Op::Recipe:
            if (db.questCompleted[64] == static_cast<int>(core::QuestState::Active) &&
                CarriedOf(state_, kOldRecipe, kHollowDust) >= 2)
                quests_.ContinueQuest(db.questActiveNum, core::kPlainEvent);
            break;
        case Op::Elixir:
            // Makes one ContinueQuest call for each slot that holds an elixir, so three slots
            // count three times, and none leaves the quest as it was.
            for (core::Item*& item : state_.items) {
                if (item == nullptr || item->Id != kHollowElixir) continue;
                quests_.ContinueQuest(db.questActiveNum, core::kPlainEvent);
                item->Uses = 0;
                item = nullptr;
            }
            break;
        case Op::Summon:
            state_.eventDone = true;
            core::RaiseMapEvent(state_, 66);
            break;
        case Op::Capture: Capture(); break;
        }
    }

    // The enemies have caught a hero: a stealthy entry saves it seven times in ten. The slot is
    // drawn again until it holds a hero; with nobody to catch the draw stops at once.
    void Capture() {
        const int r = Percent();
        // Drawn before the outcome of `r` is looked at, so both draws are made even when nobody is
        // caught. Moving it below the test would shift every later draw from the same generator.
        // The range takes the party to have four slots.
        int slot = random_.Range(0, 4);
        const bool anyone = std::ranges::any_of(state_.allies, [](const core::Ally* a) { return a != nullptr; });
        // Rolls 0 to 70 let the party go. The test for an empty party also protects the redraw
        // below, which would otherwise never find a hero and never end.
        if (r < 71 || !anyone) {
            text = kB;
            return;
        }
        while (state_.allies[static_cast<std::size_t>(slot)] == nullptr) slot = random_.Range(0, 4);
        // Sets the hit points outright instead of subtracting, so the hero's health beforehand
        // does not matter.
        state_.allies[static_cast<std::size_t>(slot)]->Hp = 1;
        out_.hurt.push_back(slot);
        text = kA;
    }

    core::GameState& state_;
    base::Random& random_;
    core::QuestProgress& quests_;
    Outcome& out_;
};

}  // namespace

// The answers point into the constant table, so they stay valid for the whole run of the program
// and nobody frees them. They keep the table's order, which EventFor relies on. No set gives an
// empty list.
std::vector<const Event*> EventsOf(std::optional<core::MapSet> set) {
    std::vector<const Event*> events;
    if (!set) return events;
    for (const Event& e : kEvents)
        if (e.set == *set) events.push_back(&e);
    return events;
}

// Takes the first event whose `from` the roll reaches. If a set had rows at 60 and 30, a roll of
// 45 would pass over the first and take the second, and a roll of 10 would reach neither and take
// the last. A map number below 1 uses the events of Realm1; a map that belongs to no set gives
// null.
const Event* EventFor(int map, int roll) {
    const auto set = map < 1 ? std::optional(core::MapSet::Realm1) : core::SetOf(map);
    const std::vector<const Event*> events = EventsOf(set);
    for (const Event* e : events)
        if (roll >= e->from) return e;
    return events.empty() ? nullptr : events.back();
}

// Reads the state as it is now, so the labels and greyed options are a snapshot: if the purse or
// the bag changes, it must be called again. Answers nothing when the map has no events.
std::optional<ShownEvent> ShowEvent(const core::GameState& state, int roll) {
    const Event* e = EventFor(state.mapSelectedNum, roll);
    if (e == nullptr) return std::nullopt;
    const Form& form = QuestForm(*e, state) ? e->questForm : e->plain;
    ShownEvent shown{.picture = e->picture, .title = form.title.ToText(), .text = form.text.ToText()};
    for (std::size_t k = 0; k < 3; ++k) {
        const Choice& c = form.options[k];
        // Flag 0 means that the choice has no second version. Otherwise it names a quest counter,
        // the kind that a Flag step sets to 1: after outcome 63 has set counter 83, a choice with
        // flag 83 offers its `flagged` option.
        const bool flagged = c.flag != 0 && state.dataBase.questInt[static_cast<std::size_t>(c.flag)] != 0;
        const Option& o = flagged ? c.flagged : c.plain;
        shown.options[k] = {.code = o.code, .label = Label(o, state), .greyed = Greyed(o, state)};
    }
    return shown;
}

// Applies one option for good; calling it again pays, rewards and rolls again. A refused call
// returns before any step or draw, so the state and the random sequence are as they were.
Outcome ApplyOutcome(int code, core::GameState& state, base::Random& random, core::QuestProgress& quests) {
    Outcome out;
    // A plain search by code, so the rows need not be sorted and the numbering may have gaps, as
    // it has between 50 and 54.
    const auto row = std::ranges::find(kOutcomes, code, &Row::code);
    // A code without an outcome, or a purse that cannot pay, leaves the panel as it was.
    if (row == kOutcomes.end() || (row->need.op == Op::Gold && state.obtainedGold < row->need.n) ||
        (row->need.op == Op::Candy && state.obtainedCandy < row->need.n)) {
        out.refused = true;
        return out;
    }
    Interpreter run(state, random, quests, out);
    run.Run(row->first);
    // Stays true when there is no roll, so a row without one puts its whole effect in `pass` and
    // draws no percent number here.
    bool pass = true;
    if (row->roll != Roll::None) {
        const int r = run.Percent();
        pass = row->roll == Roll::AtLeast ? r >= row->bound : r <= row->bound;
    }
    const Branch& branch = pass ? row->pass : row->fail;
    run.Run(branch.steps);
    // A branch that leads to a fight leaves the result empty, and the caller finds the fight's
    // number in `fight` instead.
    if (branch.end != End::None) {
        // Looked up only after the branch's steps have run, because Capture decides the text while
        // it runs. Code 84 names kA in its row but tells kB when the party gets away.
        const core::Text said = ResultFor(code, run.text.value_or(branch.text));
        out.result = core::Text{run.name.english + said.english, run.name.spanish + said.spanish};
        out.runAway = branch.end == End::RunAway;
    }
    return out;
}

}  // namespace map
