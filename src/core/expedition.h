#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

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

/// A boss victory counts one won level off every expedition under way; one whose count runs
/// out, or had, waits for its reward. Records that are missing or not of the fixed form are
/// passed over unchanged.
void CountDownExpeditions(std::array<std::string, 5>& records);

}  // namespace core
