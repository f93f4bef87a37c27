#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "core/records.h"

namespace combat {

/// The thirteen timed statuses a fighter can show, in the order of their icon codes.
enum class Status {
    Poison,
    Bleed,
    Stun,
    AtkDown,
    AtkUp,
    DefDown,
    DefUp,
    Guard,
    Fire,
    CriticDown,
    CriticUp,
    DodgeDown,
    DodgeUp
};
inline constexpr int kStatusCount = 13;

/// The word by which spells and icons name a status: "Poison", "AtkUp", ...
std::string_view StatusKey(Status s);

/// The four kinds of buff and debuff; each has its own turn counters.
enum class Modifier { Dmg, Armor, Critic, Dodge };
Status BuffStatus(Modifier m);
Status DebuffStatus(Modifier m);
/// The record field a modifier kind writes. There is no dodge field: "dodge" shares the
/// critical one, and neither changes any roll.
int& BuffField(core::Character& c, Modifier m);
int& DebuffField(core::Character& c, Modifier m);

/// The status of a damage-over-time state.
Status DotStatus(core::DotState s);

/// Up to five status icons under each fighter, filled from the first place without gaps, each
/// with the turns left written under it. The action rules keep it; the screen only draws it.
struct StatusBoard {
    static constexpr int kPlaces = 5;
    struct Place {
        std::optional<Status> icon;
        std::string counter;
        friend bool operator==(const Place&, const Place&) = default;
    };
    std::array<std::array<Place, kPlaces>, 8> slots{};

    [[nodiscard]] const std::array<Place, kPlaces>& Of(int slot) const { return slots[static_cast<std::size_t>(slot)]; }
    /// The place showing the status, or -1.
    [[nodiscard]] int Find(int slot, Status s) const;
    /// Adds the icon in the first empty place unless it is shown already; false when not added.
    bool Add(int slot, Status s);
    /// Writes the counter under the status's icon, if it is shown.
    void Write(int slot, Status s, std::string counter);
    /// Clears the counter under the status's icon and closes the counters up behind it.
    void ClearCounter(int slot, Status s);
    /// Removes the status's icon and closes the icons up behind it.
    void Remove(int slot, Status s);
};

}  // namespace combat
