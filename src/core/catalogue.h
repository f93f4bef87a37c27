#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "core/records.h"

namespace core {

/// A catalogue: records owned for as long as anyone holds them, found by id.
/// Readers share and change the records in place; nothing is copied.
template <class T>
class Roster {
public:
    T& Add(T record) { return *items_.emplace_back(std::make_shared<T>(std::move(record))); }
    /// The record with this id, or none.
    [[nodiscard]] T* Find(int id) const {
        for (const auto& p : items_)
            if (p->Id == id) return p.get();
        return nullptr;
    }
    /// The record with this id as a shared reference, for slots that may outlive the catalogue.
    [[nodiscard]] std::shared_ptr<T> Share(int id) const {
        for (const auto& p : items_)
            if (p->Id == id) return p;
        return nullptr;
    }
    [[nodiscard]] std::size_t size() const { return items_.size(); }
    [[nodiscard]] auto begin() const { return items_.begin(); }
    [[nodiscard]] auto end() const { return items_.end(); }

private:
    std::vector<std::shared_ptr<T>> items_;
};

/// The 85 heroes at level 1; hero 0 is the placeholder "Dummy".
Roster<Ally> AlliesList();
/// The 171 spells at their level-1 values.
Roster<Spell> SpellsList();
/// One spell at its level-1 values, or none for an id outside the catalogue.
std::optional<Spell> LevelOneSpell(int id);
/// The 14 items, every stack empty.
Roster<Item> ItemsList();
/// The 69 currencies; their ids are the wallet's layout.
Roster<Currency> CurrencyList();
/// The 34 enemies at their base values; built fresh for every combat.
Roster<Enemy> EnemiesList();

inline constexpr int kHeroCount = 85;
inline constexpr int kSpellCount = 171;
inline constexpr int kItemCount = 14;
inline constexpr int kCurrencyCount = 69;
inline constexpr int kEnemyCount = 34;

}  // namespace core
