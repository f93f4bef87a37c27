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

constexpr auto kEvents = std::to_array<Event>({
#include "map/event_rows.inc"
});

// The items the events ask after.
constexpr int kCandyBag = 6;
constexpr int kOldRecipe = 7;
constexpr int kHollowDust = 8;
constexpr int kHollowElixir = 9;
constexpr int kBunchOfKeys = 11;

bool Carries(const core::GameState& state, int item) {
    return std::ranges::any_of(state.items, [item](const core::Item* i) { return i != nullptr && i->Id == item; });
}

int CarriedOf(const core::GameState& state, int a, int b) {
    return static_cast<int>(std::ranges::count_if(
        state.items, [a, b](const core::Item* i) { return i != nullptr && (i->Id == a || i->Id == b); }));
}

bool HasClass(const core::GameState& state, HeroClass c) {
    return std::ranges::any_of(state.allies, [c](const core::Ally* a) { return a != nullptr && a->Class == c; });
}

bool Greyed(const Option& o, const core::GameState& state) {
    switch (o.gate) {
    case Gate::None: return false;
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

core::Text Label(const Option& o, const core::GameState& state) {
    const int purse = o.gate == Gate::AllCandy ? state.obtainedCandy : state.obtainedGold;
    if (o.prefix.english.empty() || purse < 1) return o.label.ToText();
    const std::string amount = std::to_string(purse);
    return {std::string(o.prefix.english) + amount + std::string(o.suffix.english),
            std::string(o.prefix.spanish) + amount + std::string(o.suffix.spanish)};
}

bool QuestForm(const Event& e, const core::GameState& state) {
    if (e.quest == 0) return false;
    const bool active =
        state.dataBase.questCompleted[static_cast<std::size_t>(e.quest)] == static_cast<int>(core::QuestState::Active);
    return active && (!e.needsQuiet || !state.checkBoolEvents);
}

// The outcomes: a few steps each, some behind one percent roll.

enum class Op {
    None,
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
    Drop,        // the carried stacks of item n are used up
    Name,        // the result begins with the name of the last party hero of class n
    Shut,        // the first two options go and the third closes the panel, even before a fight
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

enum class End { None, Continue, RunAway };  // None: a fight, and no result
constexpr int kA = 0;
constexpr int kB = 1;
struct Branch {
    std::array<Step, 3> steps{};
    End end = End::None;
    int text = kA;
};
constexpr Branch Says(End end, int text, Step a = {}, Step b = {}, Step c = {}) { return {{a, b, c}, end, text}; }
constexpr Branch GoOn(int text, Step a = {}, Step b = {}, Step c = {}) { return Says(End::Continue, text, a, b, c); }
constexpr Branch Flee(int text, Step a = {}, Step b = {}) { return Says(End::RunAway, text, a, b); }
constexpr Branch Fights(Step a, Step b = {}) { return {{a, b}, End::None, kA}; }

enum class Roll { None, AtLeast, AtMost };
struct Row {
    int code;
    Step need;                  // the purse it asks for: Gold or Candy, and how much
    std::array<Step, 3> first;  // before the roll
    Roll roll = Roll::None;
    int bound = 0;
    Branch pass;  // the roll passes, or there is no roll
    Branch fail;
};

constexpr Step kNone{};
constexpr std::array<Step, 3> kFirst{};
constexpr Step Gold(int n) { return Do(Op::Gold, n); }
constexpr Step Candy(int n) { return Do(Op::Candy, n); }

// By event option code. The result texts are in result_rows.inc under the same code.
constexpr auto kOutcomes = std::to_array<Row>({
    {0, kNone, kFirst, Roll::None, 0, GoOn(kA, Gold(150))},
    {1, kNone, kFirst, Roll::None, 0, GoOn(kA, Do(Op::Quest, 13))},
    {2, kNone, kFirst, Roll::None, 0, GoOn(kA)},
    {3, kNone, kFirst, Roll::None, 0, GoOn(kA, Do(Op::Quest, 14), Do(Op::Damage, 7), Gold(100))},
    {4, kNone, {Gold(100)}, Roll::AtLeast, 41, GoOn(kB, Do(Op::Damage, 10)), GoOn(kA)},
    {5, kNone, kFirst, Roll::None, 0, GoOn(kA)},
    {6, kNone, kFirst, Roll::None, 0, Fights(Do(Op::Quest, 16), Do(Op::Fight))},
    {7, Gold(1), kFirst, Roll::None, 0, Flee(kA, Do(Op::LoseGold))},
    {8, kNone, kFirst, Roll::AtLeast, 51, Fights(Do(Op::Fight)), Flee(kA)},
    {9, Gold(200), kFirst, Roll::None, 0, GoOn(kA, Do(Op::Heal, 15), Gold(-200))},
    {10, kNone, kFirst, Roll::AtMost, 24, GoOn(kB, Do(Op::Heal, 10)), GoOn(kA)},
    {11, kNone, kFirst, Roll::None, 0, GoOn(kA, Do(Op::Quest, 15))},
    {12, kNone, kFirst, Roll::None, 0, Fights(Do(Op::EventFight, 1))},
    {13,
     kNone,
     {Do(Op::Shut)},
     Roll::AtMost,
     50,
     Fights(Do(Op::EventFight, 1)),
     GoOn(kA, Do(Op::Quest, 32), Gold(200))},
    {14, kNone, kFirst, Roll::None, 0, GoOn(kA)},
    {15, kNone, {Gold(150)}, Roll::AtLeast, 26, GoOn(kB, Do(Op::Damage, 20), Do(Op::Quest, 33)), GoOn(kA)},
    {16, kNone, kFirst, Roll::AtMost, 50, GoOn(kB, Gold(50)), GoOn(kA)},
    {17, kNone, kFirst, Roll::None, 0, GoOn(kA)},
    {18, Gold(300), kFirst, Roll::None, 0, GoOn(kA, Do(Op::Heal, 25), Gold(-300))},
    {19, kNone, kFirst, Roll::AtMost, 49, GoOn(kB, Do(Op::Heal, 10)), GoOn(kA)},
    {20, kNone, kFirst, Roll::None, 0, GoOn(kA, Do(Op::Quest, 34))},
    {21, kNone, kFirst, Roll::None, 0, Fights(Do(Op::Quest, 35), Do(Op::EventFight, 2))},
    {22, kNone, kFirst, Roll::None, 0, GoOn(kA, Do(Op::Damage, 15))},
    {23, kNone, kFirst, Roll::AtLeast, 51, Fights(Do(Op::EventFight, 3)), Flee(kA)},
    {24, kNone, kFirst, Roll::None, 0, GoOn(kA, Candy(150))},
    {25, kNone, kFirst, Roll::None, 0, GoOn(kA, Do(Op::Quest, 13))},
    {26, kNone, kFirst, Roll::None, 0, GoOn(kA)},
    {27, kNone, kFirst, Roll::None, 0, GoOn(kA, Do(Op::Damage, 7), Candy(100))},
    {28, kNone, {Candy(100)}, Roll::AtLeast, 41, GoOn(kB, Do(Op::Damage, 10)), GoOn(kA)},
    {29, kNone, kFirst, Roll::None, 0, GoOn(kA)},
    {30, kNone, kFirst, Roll::None, 0, Fights(Do(Op::Fight))},
    {31, Candy(1), kFirst, Roll::None, 0, Flee(kA, Do(Op::LoseCandy))},
    {32, kNone, kFirst, Roll::AtLeast, 51, Fights(Do(Op::Fight)), Flee(kA)},
    {33, Candy(200), kFirst, Roll::None, 0, GoOn(kA, Do(Op::Heal, 15), Candy(-200))},
    {34, kNone, kFirst, Roll::AtMost, 24, GoOn(kB, Do(Op::Heal, 10)), GoOn(kA)},
    {35, kNone, kFirst, Roll::None, 0, GoOn(kA)},
    {36, Candy(200), kFirst, Roll::None, 0, GoOn(kA, Do(Op::Heal, 15), Candy(-200))},
    {37, kNone, kFirst, Roll::AtMost, 49, GoOn(kB, Do(Op::Heal, 10)), GoOn(kA, Do(Op::Damage, 10))},
    {38, kNone, kFirst, Roll::None, 0, GoOn(kA)},
    {39, kNone, kFirst, Roll::None, 0, Fights(Do(Op::EventFight, 4))},
    {40, Candy(250), kFirst, Roll::None, 0, GoOn(kA, Do(Op::WalletGold, 150), Candy(-250))},
    {41, kNone, kFirst, Roll::None, 0, GoOn(kA)},
    {42, kNone, kFirst, Roll::None, 0, Fights(Do(Op::Fight))},  // the label's candies are not taken
    {43, kNone, kFirst, Roll::None, 0, GoOn(kA, Do(Op::Damage, 10))},
    {44, kNone, kFirst, Roll::None, 0, GoOn(kA)},
    {45, kNone, kFirst, Roll::None, 0, GoOn(kA, Do(Op::Quest, 63), Do(Op::Damage, 7))},
    {46, kNone, {Do(Op::Quest, 63)}, Roll::AtLeast, 41, GoOn(kB, Do(Op::Damage, 10)), GoOn(kA)},
    {47, Candy(500), kFirst, Roll::None, 0, GoOn(kA, Do(Op::Quest, 62), Do(Op::Drop, kCandyBag), Candy(-500))},
    {48, kNone, kFirst, Roll::None, 0, GoOn(kA, Do(Op::Recipe), Do(Op::Drop, kOldRecipe), Do(Op::Drop, kHollowDust))},
    {49, kNone, kFirst, Roll::None, 0, GoOn(kA, Do(Op::Elixir))},
    {50, kNone, kFirst, Roll::None, 0, Fights(Do(Op::EventFight, 5), Do(Op::Summon))},
    {54, kNone, kFirst, Roll::AtMost, 19, Fights(Do(Op::Fight)), GoOn(kA, Gold(2000), Do(Op::Quest, 73))},
    {55, kNone, kFirst, Roll::AtMost, 49, Fights(Do(Op::Fight)), GoOn(kA, Gold(500))},
    {56, kNone, kFirst, Roll::None, 0, GoOn(kA)},
    {57, kNone, kFirst, Roll::None, 0, GoOn(kA, Do(Op::Damage, 10))},
    {58, kNone, kFirst, Roll::AtMost, 24, GoOn(kA, Do(Op::Damage, 20)), GoOn(kB, Gold(250), Do(Op::Quest, 74))},
    {59, kNone, kFirst, Roll::AtMost, 39, GoOn(kA, Do(Op::Damage, 15)), GoOn(kB)},
    {60, kNone, kFirst, Roll::None, 0, Fights(Do(Op::Quest, 75), Do(Op::EventFight, 6))},
    {61, kNone, kFirst, Roll::AtLeast, 41, GoOn(kA, Do(Op::Damage, 20)), GoOn(kB)},
    {62, kNone, kFirst, Roll::AtMost, 29, Fights(Do(Op::EventFight, 6)), GoOn(kB)},
    {63, Gold(200), kFirst, Roll::None, 0, GoOn(kA, Do(Op::Flag, 83), Gold(-200))},
    {64, Gold(500), kFirst, Roll::None, 0, GoOn(kA, Do(Op::Flag, 84), Do(Op::Flag, 85), Gold(-500))},
    {65, kNone, kFirst, Roll::None, 0, GoOn(kA)},
    {66, Gold(300), kFirst, Roll::None, 0, GoOn(kA, Do(Op::Heal, 15), Gold(-300))},
    {67, kNone, {Do(Op::Quest, 76)}, Roll::AtMost, 49, GoOn(kB, Do(Op::Heal, 7)), GoOn(kA, Do(Op::Damage, 4))},
    {68, kNone, {Do(Op::Shut)}, Roll::AtMost, 25, Fights(Do(Op::EventFight, 1)), GoOn(kA, Do(Op::Gifts, 1))},
    {69,
     kNone,
     {Do(Op::Shut)},
     Roll::AtLeast,
     51,
     Fights(Do(Op::EventFight, 7)),
     GoOn(kA, Do(Op::Quest, 94), Do(Op::Gifts, 3))},
    {70, Gold(100), kFirst, Roll::None, 0, GoOn(kA, Do(Op::Gifts, 1), Gold(-100))},
    {71, Gold(250), kFirst, Roll::None, 0, GoOn(kA, Do(Op::Quest, 95), Do(Op::Gifts, 3), Gold(-250))},
    {72, kNone, kFirst, Roll::None, 0, GoOn(kA, Do(Op::Quest, 97))},
    {73, kNone, kFirst, Roll::None, 0, GoOn(kA, Do(Op::Gifts, 1), Do(Op::Quest, 96))},
    {74, kNone, kFirst, Roll::AtMost, 19, Fights(Do(Op::Fight)), GoOn(kA, Gold(3000))},
    {75,
     kNone,
     {Do(Op::Name, static_cast<int>(HeroClass::STR))},
     Roll::None,
     0,
     GoOn(kA, Do(Op::Quest, 112), Gold(1000))},
    {76, kNone, kFirst, Roll::None, 0, Fights(Do(Op::EventFight, 8))},
    {77,
     kNone,
     {Do(Op::Shut)},
     Roll::AtMost,
     50,
     Fights(Do(Op::EventFight, 8)),
     GoOn(kA, Do(Op::Quest, 114), Gold(500))},
    {78, Gold(200), kFirst, Roll::None, 0, GoOn(kA, Do(Op::Heal, 20), Gold(-200))},
    {79,
     kNone,
     {Do(Op::Name, static_cast<int>(HeroClass::WIS))},
     Roll::None,
     0,
     GoOn(kA, Do(Op::Quest, 115), Do(Op::Heal, 10))},
    {80, kNone, kFirst, Roll::None, 0, GoOn(kA, Do(Op::Damage, 15), Gold(500))},
    {81,
     kNone,
     {Do(Op::Name, static_cast<int>(HeroClass::DEX))},
     Roll::None,
     0,
     GoOn(kA, Do(Op::Quest, 113), Gold(200))},
    {82, kNone, kFirst, Roll::None, 0, Fights(Do(Op::EventFight, 9))},
    {83, Gold(1), kFirst, Roll::None, 0, Flee(kA, Do(Op::Quest, 116), Do(Op::LoseGold))},
    {84, kNone, kFirst, Roll::None, 0, Flee(kA, Do(Op::Capture))},
});

struct ResultText {
    int code;
    core::Words a;
    core::Words b{};
};
constexpr auto kResults = std::to_array<ResultText>({
#include "map/result_rows.inc"
});

core::Text ResultFor(int code, int text) {
    for (const ResultText& r : kResults)
        if (r.code == code) return (text == kB ? r.b : r.a).ToText();
    return {};
}

/// Runs the steps of one outcome against the run.
class Interpreter {
public:
    Interpreter(core::GameState& state, base::Random& random, core::QuestProgress& quests, Outcome& out)
        : state_(state), random_(random), quests_(quests), out_(out) {}

    void Run(const std::array<Step, 3>& steps) {
        for (const Step& s : steps) Apply(s);
    }
    int Percent() { return random_.Range(0, 101); }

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
                out_.hurt.push_back(static_cast<int>(slot));
                hero->Hp = std::max(1, hero->Hp - s.n);
            }
            break;
        case Op::Heal:
            for (std::size_t slot = 0; slot < state_.allies.size(); ++slot) {
                core::Ally* hero = state_.allies[slot];
                if (hero == nullptr) continue;
                out_.healed.push_back(static_cast<int>(slot));
                hero->Hp = std::min(hero->Hp + s.n, db.maxHP[slot]);
            }
            break;
        case Op::Quest: quests_.MapEventChosen(s.n); break;
        case Op::Flag: db.questInt[static_cast<std::size_t>(s.n)] = 1; break;
        case Op::Drop:
            for (core::Item*& item : state_.items) {
                if (item == nullptr || item->Id != s.n) continue;
                item->Uses = 0;
                item = nullptr;
            }
            break;
        case Op::Name:
            name = {};
            for (const core::Ally* hero : state_.allies)
                if (hero != nullptr && static_cast<int>(hero->Class) == s.n) name = hero->Name;
            break;
        case Op::Shut: out_.shut = true; break;
        case Op::Fight: out_.fight = 0; break;
        case Op::EventFight: out_.fight = s.n; break;
        case Op::Recipe:
            if (db.questCompleted[64] == static_cast<int>(core::QuestState::Active) &&
                CarriedOf(state_, kOldRecipe, kHollowDust) >= 2)
                quests_.ContinueQuest(db.questActiveNum, core::kPlainEvent);
            break;
        case Op::Elixir:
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
        int slot = random_.Range(0, 4);
        const bool anyone = std::ranges::any_of(state_.allies, [](const core::Ally* a) { return a != nullptr; });
        if (r < 71 || !anyone) {
            text = kB;
            return;
        }
        while (state_.allies[static_cast<std::size_t>(slot)] == nullptr) slot = random_.Range(0, 4);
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

std::vector<const Event*> EventsOf(std::optional<core::MapSet> set) {
    std::vector<const Event*> events;
    if (!set) return events;
    for (const Event& e : kEvents)
        if (e.set == *set) events.push_back(&e);
    return events;
}

const Event* EventFor(int map, int roll) {
    const auto set = map < 1 ? std::optional(core::MapSet::Realm1) : core::SetOf(map);
    const std::vector<const Event*> events = EventsOf(set);
    for (const Event* e : events)
        if (roll >= e->from) return e;
    return events.empty() ? nullptr : events.back();
}

std::optional<ShownEvent> ShowEvent(const core::GameState& state, int roll) {
    const Event* e = EventFor(state.mapSelectedNum, roll);
    if (e == nullptr) return std::nullopt;
    const Form& form = QuestForm(*e, state) ? e->questForm : e->plain;
    ShownEvent shown{.picture = e->picture, .title = form.title.ToText(), .text = form.text.ToText()};
    for (std::size_t k = 0; k < 3; ++k) {
        const Choice& c = form.options[k];
        const bool flagged = c.flag != 0 && state.dataBase.questInt[static_cast<std::size_t>(c.flag)] != 0;
        const Option& o = flagged ? c.flagged : c.plain;
        shown.options[k] = {.code = o.code, .label = Label(o, state), .greyed = Greyed(o, state)};
    }
    return shown;
}

Outcome ApplyOutcome(int code, core::GameState& state, base::Random& random, core::QuestProgress& quests) {
    Outcome out;
    const auto row = std::ranges::find(kOutcomes, code, &Row::code);
    // A code without an outcome, or a purse that cannot pay, leaves the panel as it was.
    if (row == kOutcomes.end() || (row->need.op == Op::Gold && state.obtainedGold < row->need.n) ||
        (row->need.op == Op::Candy && state.obtainedCandy < row->need.n)) {
        out.refused = true;
        return out;
    }
    Interpreter run(state, random, quests, out);
    run.Run(row->first);
    bool pass = true;
    if (row->roll != Roll::None) {
        const int r = run.Percent();
        pass = row->roll == Roll::AtLeast ? r >= row->bound : r <= row->bound;
    }
    const Branch& branch = pass ? row->pass : row->fail;
    run.Run(branch.steps);
    if (branch.end != End::None) {
        const core::Text said = ResultFor(code, run.text.value_or(branch.text));
        out.result = core::Text{run.name.english + said.english, run.name.spanish + said.spanish};
        out.runAway = branch.end == End::RunAway;
    }
    return out;
}

}  // namespace map
