#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/records.h"

namespace engine {
class Random;
}

namespace core {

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
bool DrawExpeditions(std::array<std::string, 5>& records, engine::Random& random);

/// A boss victory counts one won level off every expedition under way; one whose count runs
/// out, or had, waits for its reward. Records that are missing or not of the fixed form are
/// passed over unchanged.
void CountDownExpeditions(std::array<std::string, 5>& records);

}  // namespace core
