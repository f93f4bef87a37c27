#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/heroes.h"
#include "core/records.h"

namespace base {
class Random;
}

namespace core {

struct GameState;

/// Where an expedition stands: offered, under way, its reward waiting, or settled.
enum class ExpeditionState { Incomplete, InProgress, Reward, Done, Failed };
/// The stored word: "incomplete", "inprogress", "reward", "done", "failed".
std::string_view ExpeditionWord(ExpeditionState s);

/// An expedition record as it is saved: the fixed-width text "iii-ll-ppp-state", a three-digit
/// expedition id, the two-digit count of won levels still to go, the three-digit success
/// percentage and the state word.
struct Expedition {
    int id = 0;
    int count = 0;
    int percent = 0;
    ExpeditionState state = ExpeditionState::Incomplete;

    /// The record of a saved text; none for a text not of that form.
    static std::optional<Expedition> Parse(std::string_view text);
    [[nodiscard]] std::string ToText() const;
    friend bool operator==(const Expedition&, const Expedition&) = default;
};

/// Expedition ids 1 to 55: eleven kinds at each of five tiers.
inline constexpr int kExpeditionIds = 55;
inline constexpr int kExpeditionKinds = 11;
constexpr int ExpeditionTier(int id) { return (id - 1) / kExpeditionKinds + 1; }
constexpr int ExpeditionKind(int id) { return (id - 1) % kExpeditionKinds; }
/// The boss victories an expedition of the id's tier takes.
int LevelCount(int id);

/// What an offer shows: its title with the tier's stars, its reward icon and amount.
struct ExpeditionOffer {
    Text title;
    int icon;
    std::string amount;
};
std::optional<ExpeditionOffer> OfferOf(int id);

/// The record of an offer that can be opened: of the fixed form, with an id of the catalogue.
std::optional<Expedition> ReadOffer(std::string_view text);
/// Draws five new offers when record 0 holds none (a new player, the day's renewal, or a record
/// that cannot be read); their ids are distinct, slot k drawn from tiers k and k + 1. Answers
/// whether it drew, so that the caller rests the heroes and uploads.
bool DrawExpeditions(std::array<std::string, 5>& records, base::Random& random);

/// The description of an offer, by its kind.
Words ExpeditionDescription(int id);
/// The class a training expedition takes its heroes from; none for the other kinds.
std::optional<HeroClass> TrainingClass(int id);

/// What collecting pays: `amount` of one of `choices` currencies, drawn at each collection.
struct ExpeditionReward {
    std::array<int, 3> currencies;
    int choices;
    int amount;
};
ExpeditionReward RewardOf(int id);

/// What a hero of `heroTier` stars adds to the success of an expedition of `tier`; 0 outside 1 to 5.
int SuccessOf(int tier, int heroTier);

/// The heroes sent on an offer, by party slot (0 for none), and the slot the next pick fills.
/// Lives only while the offer's panel is open.
struct ExpeditionParty {
    std::array<int, 4> ids{};
    int slot = 0;
    /// Puts `heroId` into the chosen slot. A hero already in the party or away on another
    /// expedition is refused; an empty cell (0) empties the slot once all four are filled.
    bool Pick(const GameState& state, int heroId);
    /// The success on expedition `id`: each hero's share, capped at 100.
    [[nodiscard]] int Success(const GameState& state, int id) const;
};

/// The cells of the party picker for expedition `id`: the hero inventory, or for a training
/// offer only the heroes of its class, packed from cell 0 in inventory order.
Inventory PickerCells(const GameState& state, int id);

/// The offer in `slot`, if its record can be opened.
std::optional<Expedition> OfferIn(const GameState& state, int slot);
/// One expedition at a time is under way.
bool AnyUnderWay(const GameState& state);
/// Some expedition's result waits to be opened or collected.
bool AnyRewardWaiting(const GameState& state);
/// Writes the success of the party chosen so far into an offer not yet started.
void RecordSuccess(GameState& state, int slot, int percent);
/// Sends the party: the record goes under way and its heroes are away until new offers come.
/// Nothing for an empty party, an offer already started, or while another is under way.
bool StartExpedition(GameState& state, int slot, const std::array<int, 4>& party);

/// The result of an expedition whose levels are won, as its panel opens.
enum class ExpeditionRoll { None, Won, Lost };
/// Rolls the result once: a roll of 0 to 100 at most the success wins. A win is kept for the
/// rest of the launch and leaves the record waiting; a loss writes "failed", which the caller
/// uploads at once.
ExpeditionRoll RollExpedition(GameState& state, int slot, base::Random& random);
/// What a collected expedition paid into the wallet.
struct ExpeditionGain {
    int currency;
    int amount;
};
/// Pays a won result and closes the record, answering what it paid; nothing for a record that
/// has not won.
std::optional<ExpeditionGain> CollectExpedition(GameState& state, int slot, base::Random& random);

/// A boss victory counts one won level off every expedition under way; one whose count runs
/// out, or had, waits for its reward. Records that are missing or not of the fixed form are
/// passed over unchanged.
void CountDownExpeditions(std::array<std::string, 5>& records);

}  // namespace core
