#pragma once

#include "core/records.h"

namespace core {

struct GameState;

/// The party leader's passive: for one map run the leader raises a few stats of every hero in
/// the party, itself included, by amounts sized by its `Passive`, and may set run modifiers
/// that the map, the heal rule and the payout read. One table row per hero id 1 to 84.

/// The hero in the leader's party slot, or none: no leader, or the slot is empty. A leader in
/// slot 0 counts like any other.
Ally* PartyLeader(const GameState& state);

/// At a new run's start, once the party's hit points are in `DataBase.maxHP`: clears the run
/// modifiers, then gives every party hero the gains of the leader's row (a hit point gain raises
/// the slot's cap too) and sets the row's modifiers. Answers whether hit points changed, so that
/// the map can rewrite its hit point texts.
bool AllyPassives(GameState& state);
/// At the run's end, once the fallen are back in their slots and every hero's hit points are
/// restored from `DataBase.maxHP`: takes the same gains off again, the exact inverse, and clears
/// `healingIncrease` when the row set it. The other modifiers stay until the next run's start.
void RemoveAllyPassives(GameState& state);

}  // namespace core
