/*
 * Carries the five expedition offers from draw to payout, each kept as a saved text record. The
 * slot functions read a record through OfferIn, act only if its state fits, and write the changed
 * record back; a started one moves from inprogress to reward, then to done or failed.
 * RollExpedition has to come before CollectExpedition, because collecting pays only when the win
 * noted in expeditionWins equals the record. An id splits into a kind and a tier, which index the
 * tables of titles, rewards and success.
 */
#include "core/expedition.h"

#include <algorithm>
#include <cstdio>

#include "base/random.h"
#include "core/game_state.h"
#include "core/wallet.h"

namespace core {

namespace {

// The order must follow ExpeditionState, since both the writer and Parse convert between word and
// state by index.
constexpr std::array<std::string_view, 5> kWords = {"incomplete", "inprogress", "reward", "done", "failed"};

/// A trace of the expedition countdown for a debug build; silent otherwise.
void DebugLine([[maybe_unused]] const char* line) {
#ifndef NDEBUG
    std::fprintf(stderr, "%s\n", line);
#endif
}

/// The number written in `width` digits from `at`, or none.
std::optional<int> Digits(std::string_view text, std::size_t at, std::size_t width) {
    int n = 0;
    // The range is not checked here; Parse makes sure the text is long enough first.
    for (std::size_t k = at; k < at + width; ++k) {
        if (text[k] < '0' || text[k] > '9') return std::nullopt;
        n = n * 10 + (text[k] - '0');
    }
    return n;
}

/// A kind's offer at every tier: the tier-1 title, whose "1" becomes the tier, then icons and amounts.
struct KindRow {
    // Both languages need a "1" in the title, because WithTier replaces the last one it finds.
    Words title;
    std::array<int, 5> icons;
    std::array<std::string_view, 5> amounts;
};
constexpr std::array<KindRow, kExpeditionKinds> kKinds = {{
    {{"Basic expedition 1*", "Expedición básica 1*"}, {1, 1, 1, 1, 1}, {"200", "500", "750", "1000", "1500"}},
    {{"Dusty expedition 1*", "Expedición polvorienta 1*"}, {2, 2, 2, 28, 28}, {"1", "2", "3", "2", "3"}},
    {{"Monstrous Expedition 1*", "Expedición monstruosa 1*"}, {3, 3, 3, 3, 3}, {"2", "3", "4", "5", "6"}},
    {{"STR expedition 1*", "Expedición FUE 1*"}, {4, 12, 16, 20, 24}, {"2", "2", "2", "3", "3"}},
    {{"DEX expedition 1*", "Expedición DES 1*"}, {5, 13, 17, 21, 25}, {"2", "2", "2", "3", "3"}},
    {{"RNG expedition 1*", "Expedición RNG 1*"}, {6, 14, 18, 22, 26}, {"2", "2", "2", "3", "3"}},
    {{"WIS expedition 1*", "Expedición SAB 1*"}, {7, 15, 19, 23, 27}, {"2", "2", "2", "3", "3"}},
    {{"Forced training 1*", "Entrenamiento forzoso 1*"}, {8, 8, 8, 8, 8}, {"1", "1", "2", "2", "3"}},
    {{"Dexterous training 1*", "Entrenamiento diestro 1*"}, {9, 9, 9, 9, 9}, {"1", "1", "2", "2", "3"}},
    {{"Ranged training 1*", "Entrenamiento a distancia 1*"}, {10, 10, 10, 10, 10}, {"1", "1", "2", "2", "3"}},
    {{"Wise training 1*", "Entrenamiento sabio 1*"}, {11, 11, 11, 11, 11}, {"1", "1", "2", "2", "3"}},
}};
constexpr std::array<Words, kExpeditionKinds> kDescriptions = {{
    {"Send allies to resources, they can find enemies", "Manda aliados a por recursos, pueden encontrarse enemigos"},
    {"Explore the abandoned library", "Explora la biblioteca abandonada"},
    {"Extermination of Monsters", "Exterminio de Monstruos"},
    {"Extermination enemies that use force", "Exterminio enemigos que usen la fuerza"},
    {"Extermination enemies that use dexterity", "Exterminio enemigos que usen la destreza"},
    {"Extermination enemies that use the range", "Exterminio enemigos que usen el rango"},
    {"Extermination enemies that use wisdom", "Exterminio enemigos que usen la sabiduría"},
    {"Fight with strength", "Combate con fuerza"},
    {"Fight with dexterity", "Combate con destreza"},
    {"Fight with range", "Combate con rango"},
    {"Fight with wisdom", "Combate con sabiduría"},
}};
// Kinds 3 to 6 fight, and kinds 7 to 10 train, the classes in this order.
constexpr int kFirstMedalKind = 3;
constexpr int kFirstTrainingKind = 7;
// What collecting pays, by tier. Id 1 pays 250 though its offer reads 200.
constexpr std::array<int, 5> kGoldPaid = {250, 500, 750, 1000, 1500};
constexpr std::array<int, 5> kDusty = {1, 2, 3, 2, 3};  // scrolls, then books from tier 4
constexpr std::array<int, 5> kGoblins = {2, 3, 4, 5, 6};
constexpr std::array<int, 5> kMedals = {2, 2, 2, 3, 3};
constexpr std::array<int, 5> kGear = {1, 1, 2, 2, 3};
/// Success by expedition tier (rows) and hero tier (columns).
constexpr std::array<std::array<int, 5>, 5> kSuccess = {{
    {25, 50, 75, 100, 100},
    {20, 25, 50, 75, 88},
    {15, 20, 25, 50, 66},
    {10, 15, 20, 25, 33},
    {5, 10, 15, 20, 25},
}};
// Won levels needed, by tier 1 to 5.
constexpr std::array<int, 5> kLevelCounts = {2, 3, 4, 5, 7};
/// The ids each offer slot draws from: slot 0 tier 1, then two tiers a slot.
constexpr std::array<std::pair<int, int>, 5> kSlotIds = {{{1, 11}, {1, 22}, {12, 33}, {23, 44}, {34, 55}}};

std::string WithTier(std::string_view title, int tier) {
    std::string s(title);
    // Searching from the end hits the tier digit before the star: "Basic expedition 1*" at tier 3
    // becomes "Basic expedition 3*". One character is replaced, so the tier has to be a single
    // digit.
    s[s.rfind('1')] = static_cast<char>('0' + tier);
    return s;
}

}  // namespace

int LevelCount(int id) {
    return id >= 1 && id <= kExpeditionIds ? kLevelCounts[static_cast<std::size_t>(ExpeditionTier(id) - 1)] : 0;
}

std::optional<ExpeditionOffer> OfferOf(int id) {
    if (id < 1 || id > kExpeditionIds) return std::nullopt;
    // Id 26 has kind 25 % 11 = 3 and tier 25 / 11 + 1 = 3, which gives "STR expedition 3*", icon
    // 16 and amount "2".
    const KindRow& row = kKinds[static_cast<std::size_t>(ExpeditionKind(id))];
    const int tier = ExpeditionTier(id);
    const auto t = static_cast<std::size_t>(tier - 1);
    return ExpeditionOffer{Text{WithTier(row.title.english, tier), WithTier(row.title.spanish, tier)}, row.icons[t],
                           std::string(row.amounts[t])};
}

std::optional<Expedition> ReadOffer(std::string_view text) {
    auto e = Expedition::Parse(text);
    // Parse accepts any three-digit id, so the catalogue range is checked here, before an id is
    // used to index the tables.
    if (!e || e->id < 1 || e->id > kExpeditionIds) return std::nullopt;
    return e;
}

bool DrawExpeditions(std::array<std::string, 5>& records, base::Random& random) {
    // Record 0 alone decides. If it cannot be opened, all five are replaced, whatever the others
    // hold.
    if (ReadOffer(records[0])) return false;
    std::array<int, 5> ids{};
    for (std::size_t k = 0; k < records.size(); ++k) {
        const auto [lo, hi] = kSlotIds[k];
        int id = 0;
        // Neighbouring slots share a tier, so an id may already be taken and is then drawn again.
        // The loop can always end: every slot after the first has 22 ids to choose from, and at
        // most four are taken.
        do {
            id = random.Range(lo, hi + 1);
        } while (std::find(ids.begin(), ids.begin() + static_cast<std::ptrdiff_t>(k), id) !=
                 ids.begin() + static_cast<std::ptrdiff_t>(k));
        ids[k] = id;
        // The success stays 0 until RecordSuccess stores that of a chosen party.
        records[k] = Expedition{id, LevelCount(id), 0, ExpeditionState::Incomplete}.ToText();
    }
    return true;
}

std::string_view ExpeditionWord(ExpeditionState s) { return kWords[static_cast<std::size_t>(s)]; }

std::optional<Expedition> Expedition::Parse(std::string_view text) {
    // The dashes stand at 3, 6 and 10, and twelve characters leave at least one for the state
    // word, so the fixed positions read below exist. "013-03-050-inprogress" gives id 13, count 3
    // and 50 percent.
    if (text.size() < 12 || text[3] != '-' || text[6] != '-' || text[10] != '-') return std::nullopt;
    const auto id = Digits(text, 0, 3);
    const auto count = Digits(text, 4, 2);
    const auto percent = Digits(text, 7, 3);
    const auto word = std::find(kWords.begin(), kWords.end(), text.substr(11));
    if (!id || !count || !percent || *percent > 100 || word == kWords.end()) return std::nullopt;
    return Expedition{*id, *count, *percent, static_cast<ExpeditionState>(word - kWords.begin())};
}

std::string Expedition::ToText() const {
    char digits[16];
    // Clamping holds each number to its width, so the dashes stay where Parse looks for them and
    // the eleven characters fit the buffer.
    std::snprintf(digits, sizeof digits, "%03d-%02d-%03d-", std::clamp(id, 0, 999), std::clamp(count, 0, 99),
                  std::clamp(percent, 0, 999));
    return digits + std::string(ExpeditionWord(state));
}

Words ExpeditionDescription(int id) {
    if (id < 1 || id > kExpeditionIds) return {};
    return kDescriptions[static_cast<std::size_t>(ExpeditionKind(id))];
}

std::optional<HeroClass> TrainingClass(int id) {
    // Training kinds are the last ones in the list, so one lower bound is enough to tell them
    // apart.
    if (id < 1 || id > kExpeditionIds || ExpeditionKind(id) < kFirstTrainingKind) return std::nullopt;
    return kClasses[static_cast<std::size_t>(ExpeditionKind(id) - kFirstTrainingKind)];
}

ExpeditionReward RewardOf(int id) {
    // No currency and no choices for an unknown id. CollectExpedition cannot meet this case, since
    // OfferIn has already refused such an id.
    if (id < 1 || id > kExpeditionIds) return {{-1, -1, -1}, 0, 0};
    const int tier = ExpeditionTier(id);
    const auto t = static_cast<std::size_t>(tier - 1);
    const int kind = ExpeditionKind(id);
    if (kind == 0) return {{core::kGold, -1, -1}, 1, kGoldPaid[t]};
    if (kind == 1) {
        // Id 35 is kind 1 at tier 4, so it pays 2 of one of the three books; at tiers 1 to 3 the
        // same kind pays scrolls.
        const int first = tier <= 3 ? kFirstScroll : kFirstBook;
        return {{first, first + 1, first + 2}, 3, kDusty[t]};
    }
    if (kind == 2) return {{kGoblinMedal, -1, -1}, 1, kGoblins[t]};
    if (kind < kFirstTrainingKind) {
        const HeroClass c = kClasses[static_cast<std::size_t>(kind - kFirstMedalKind)];
        return {{Medal(c, tier), -1, -1}, 1, kMedals[t]};
    }
    // TrainingClass has a value here: the id is in range and the lower kinds have returned above.
    const HeroClass c = *TrainingClass(id);
    return {{Gear(c, 0), Gear(c, 1), Gear(c, 2)}, 3, kGear[t]};
}

int SuccessOf(int tier, int heroTier) {
    if (tier < 1 || tier > 5 || heroTier < 1 || heroTier > 5) return 0;
    return kSuccess[static_cast<std::size_t>(tier - 1)][static_cast<std::size_t>(heroTier - 1)];
}

bool ExpeditionParty::Pick(const GameState& state, int heroId) {
    const Ally* hero = state.Hero(heroId);
    // An empty slot also holds 0, so picking 0 counts as a duplicate while any slot is free. With
    // {5, 6, 7, 8} and slot 2 chosen, picking 0 gives {5, 6, 0, 8}.
    if (std::find(ids.begin(), ids.end(), heroId) != ids.end() || (hero != nullptr && hero->Exhausted)) return false;
    ids[static_cast<std::size_t>(slot)] = heroId;
    return true;
}

int ExpeditionParty::Success(const GameState& state, int id) const {
    int sum = 0;
    for (int heroId : ids)
        if (const Ally* hero = heroId != 0 ? state.Hero(heroId) : nullptr; hero != nullptr)
            sum += SuccessOf(ExpeditionTier(id), hero->Tier);
    // On a tier 3 expedition, heroes of tiers 4, 4 and 2 add 50 + 50 + 20 = 120, which is cut to
    // 100. Empty slots and ids without a hero add nothing.
    return std::min(sum, 100);
}

Inventory PickerCells(const GameState& state, int id) {
    const auto cls = TrainingClass(id);
    // Only training offers restrict the class, so the other kinds, and ids outside the catalogue,
    // show the whole inventory.
    if (!cls) return state.dataBase.allySlotId;
    return SortHeroes(state, {.order = HeroOrder::Class, .cls = *cls});
}

std::optional<Expedition> OfferIn(const GameState& state, int slot) {
    // Callers pass their slot through here first and rely on the empty answer for one out of
    // range.
    if (slot < 0 || slot >= static_cast<int>(state.dataBase.explorationController.size())) return std::nullopt;
    return ReadOffer(state.dataBase.explorationController[static_cast<std::size_t>(slot)]);
}

namespace {

bool AnyIn(const GameState& state, ExpeditionState s) {
    for (int slot = 0; slot < 5; ++slot)
        if (const auto e = OfferIn(state, slot); e && e->state == s) return true;
    return false;
}

// The slot is used unchecked, so call this only after OfferIn has found a record in it.
void Write(GameState& state, int slot, const Expedition& e) {
    state.dataBase.explorationController[static_cast<std::size_t>(slot)] = e.ToText();
}

}  // namespace

bool AnyUnderWay(const GameState& state) { return AnyIn(state, ExpeditionState::InProgress); }
bool AnyRewardWaiting(const GameState& state) { return AnyIn(state, ExpeditionState::Reward); }

void RecordSuccess(GameState& state, int slot, int percent) {
    auto e = OfferIn(state, slot);
    // Once the party has left, its percentage is fixed, and later picks in the panel cannot change
    // the odds.
    if (!e || e->state != ExpeditionState::Incomplete) return;
    e->percent = std::clamp(percent, 0, 100);
    Write(state, slot, *e);
}

bool StartExpedition(GameState& state, int slot, const std::array<int, 4>& party) {
    auto e = OfferIn(state, slot);
    // All refusals come before the first write, so a refused start leaves both the record and the
    // heroes as they were.
    if (!e || e->state != ExpeditionState::Incomplete || AnyUnderWay(state)) return false;
    if (std::all_of(party.begin(), party.end(), [](int id) { return id == 0; })) return false;
    // The percentage is not worked out here. RollExpedition will use what RecordSuccess last
    // stored, so that call has to come before the start.
    e->state = ExpeditionState::InProgress;
    Write(state, slot, *e);
    // Exhausted is the mark that makes ExpeditionParty::Pick refuse a hero.
    for (int id : party)
        if (Ally* hero = id != 0 ? state.Hero(id) : nullptr; hero != nullptr) hero->Exhausted = true;
    return true;
}

ExpeditionRoll RollExpedition(GameState& state, int slot, base::Random& random) {
    auto e = OfferIn(state, slot);
    if (!e || e->state != ExpeditionState::Reward) return ExpeditionRoll::None;
    std::string& won = state.expeditionWins[static_cast<std::size_t>(slot)];
    const std::string& record = state.dataBase.explorationController[static_cast<std::size_t>(slot)];
    // The note holds the record's full text, so it counts only for this very expedition. Opening
    // the panel again answers the same win without a new roll.
    if (won == record) return ExpeditionRoll::Won;
    // The comparison includes equality: at 50 percent the rolls 0 to 50 win, and at 100 percent no
    // roll can lose.
    if (random.Range(0, 101) <= e->percent) {
        won = record;
        return ExpeditionRoll::Won;
    }
    // Leaving the Reward state makes the loss final, as a further call answers None.
    e->state = ExpeditionState::Failed;
    Write(state, slot, *e);
    return ExpeditionRoll::Lost;
}

std::optional<ExpeditionGain> CollectExpedition(GameState& state, int slot, base::Random& random) {
    auto e = OfferIn(state, slot);
    std::string& won = state.expeditionWins[static_cast<std::size_t>(slot)];
    // The state alone is not enough: a waiting record that has not been rolled, or was won before
    // a relaunch, has no matching note and pays nothing until RollExpedition wins it.
    if (!e || e->state != ExpeditionState::Reward ||
        won != state.dataBase.explorationController[static_cast<std::size_t>(slot)])
        return std::nullopt;
    const ExpeditionReward reward = RewardOf(e->id);
    // With three choices the draw is 0 to 2; a single choice needs no random number.
    const int pick = reward.choices > 1 ? random.Range(0, reward.choices) : 0;
    const ExpeditionGain gain{reward.currencies[static_cast<std::size_t>(pick)], reward.amount};
    state.dataBase.currency[static_cast<std::size_t>(gain.currency)] += gain.amount;
    // Done closes the record, so a repeated call cannot pay twice.
    e->state = ExpeditionState::Done;
    Write(state, slot, *e);
    // Without this, a later record with the same text would pass as already won.
    won.clear();
    return gain;
}

void CountDownExpeditions(std::array<std::string, 5>& records) {
    for (std::string& text : records) {
        // Parse is used instead of ReadOffer, so a well-formed record counts down even if its id
        // is outside the catalogue.
        auto e = Expedition::Parse(text);
        if (!e || e->state != ExpeditionState::InProgress) continue;
        if (e->count >= 1) {
            DebugLine("Entra a la resta de counter");
            --e->count;
        }
        // Tested after the subtraction, so the last victory also releases the reward:
        // "013-01-050-inprogress" becomes "013-00-050-reward" in one call. A count that was
        // already 0 skips the subtraction and is released too.
        if (e->count < 1) {
            DebugLine("Entra a indicar Reward");
            e->state = ExpeditionState::Reward;
        }
        text = e->ToText();
    }
}

}  // namespace core
