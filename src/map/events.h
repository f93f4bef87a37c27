#pragma once

#include <array>
#include <optional>
#include <vector>

#include "core/maps.h"
#include "core/records.h"

namespace core {
struct GameState;
class QuestProgress;
}  // namespace core
namespace base {
class Random;
}

namespace map {

/// The story events that a mystery box opens: a catalogue of rows by set of maps, and the
/// outcomes of their options, rows too, under one small interpreter.

/// What an option needs before it can be chosen; the panel greys it otherwise.
enum class Gate {
    None,
    Gold,          // the purse holds `need` gold
    Candy,         // the purse holds `need` candies
    AllGold,       // the purse holds any gold, which the option gives away
    AllCandy,      // the same with candies
    Keys,          // a carried stack is the "Bunch of keys"
    Class,         // a party hero is of class `cls`
    Item,          // a carried stack is item `need`
    RecipeAndDust  // exactly two carried stacks are the "Old recipe" or the "Hollow dust"
};

struct Option {
    int code = -1;  // the event option code its press applies
    core::Words label;
    Gate gate = Gate::None;
    int need = 0;
    core::HeroClass cls = core::HeroClass::STR;
    /// A label that tells how much the purse gives away: prefix, amount, suffix.
    core::Words prefix;
    core::Words suffix;
};

/// An option, and the one shown in its place once quest counter `flag` is set.
struct Choice {
    Option plain;
    int flag = 0;
    Option flagged;
};

struct Form {
    core::Words title;
    core::Words text;
    std::array<Choice, 3> options;
};

/// An event of a set of maps, chosen when the box's roll is at least `from` and below the next
/// band; the quest form replaces it while quest `quest` is active and, where `needsQuiet`, while
/// no map event of the quest has been counted in this run.
struct Event {
    core::MapSet set;
    int from;
    int picture;  // for ui::EventPicture
    Form plain;
    int quest = 0;
    bool needsQuiet = true;
    Form questForm{};
};

/// The events of a set of maps, highest band first; none for a map outside the game.
std::vector<const Event*> EventsOf(std::optional<core::MapSet> set);
/// The event that a roll of 0 to 100 opens on a map, or none outside the maps.
const Event* EventFor(int map, int roll);

/// An option as the panel shows it when it opens: its code, its words and whether it is greyed.
struct ShownOption {
    int code = -1;
    core::Text label;
    bool greyed = false;
};
struct ShownEvent {
    int picture = 0;
    core::Text title;
    core::Text text;
    std::array<ShownOption, 3> options;
};
/// The event a roll opens for the run as it stands: its form, its labels and its greyed options.
std::optional<ShownEvent> ShowEvent(const core::GameState& state, int roll);

/// What a press on an option did, for the panel and the party's portraits to show.
struct Outcome {
    /// The purse could not pay: nothing happened and the options stay as they were.
    bool refused = false;
    /// A fight is due: 0 an ordinary one of the map's table, 1 to 9 an event line-up.
    std::optional<int> fight;
    /// The first two options went and the third closes the panel, even while a fight is due.
    bool shut = false;
    /// The result the panel shows, and whether its button reads "Run away" in place of "Continue".
    std::optional<core::Text> result;
    bool runAway = false;
    /// Party slots that lost or won hit points, in slot order.
    std::vector<int> hurt;
    std::vector<int> healed;
};
/// Applies the outcome of an event option code 0 to 84; a code without one does nothing.
Outcome ApplyOutcome(int code, core::GameState& state, base::Random& random, core::QuestProgress& quests);

}  // namespace map
