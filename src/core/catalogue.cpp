/*
 * Turns constant tables into the catalogue's records. Each list function walks its table from
 * first row to last and adds one new record per row, so a roster keeps the table's order and two
 * calls give separate records. Changes made through one roster therefore reach neither the tables
 * nor a roster from another call. Heroes and spells also take text from side tables, which their
 * rows point into by position.
 */
#include "core/catalogue.h"

#include <array>

namespace core {

namespace {

struct PassiveText {
    std::string_view english;
    std::string_view spanish;
};

struct HeroRow {
    int id;
    std::string_view name;
    std::string_view nombre;
    HeroClass cls;
    int tier, hp, initiative, minDamage, maxDamage, critical, dodge;
    std::array<int, 3> spells;
    int passive;
    // Position in kPassiveTexts, not an id, so rows can share a text. Reordering that table
    // changes which text a hero gets.
    int passiveText;
    // May be null, which AlliesList turns into an empty string.
    const char* questStates;
};

struct SpellDescription {
    std::string_view english;
    std::string_view spanish;
};

struct SpellRow {
    int id;
    std::string_view name;
    std::string_view nombre;
    int rangeType, rangeIndicators, accuracy, critical, boosting, debuff, damage;
    DotState state;
    int turnsState, stateDmg, stateAcc, healing;
    // Position in kSpellDescriptions, counted from 0 and separate from the spell's id.
    int description;
};

struct ItemRow {
    int id;
    Words name;
    Words description;
    int heal;
};

struct CurrencyRow {
    int id;
    Words name;
    Words description;
    int experience;
};

struct EnemyRow {
    int id;
    Words name;
    HeroClass cls;
    int hp, initiative, minDamage, maxDamage, dodge, armor;
};

#include "core/catalogue_tables.inc"

}  // namespace

Roster<Ally> AlliesList() {
    Roster<Ally> roster;
    for (const HeroRow& r : kHeroes) {
        Ally a;
        a.Id = r.id;
        a.Level = 1;
        a.Name = Text{std::string(r.name), std::string(r.nombre)};
        a.Class = r.cls;
        a.Tier = r.tier;
        a.Hp = r.hp;
        a.Initiative = r.initiative;
        a.MinDamage = r.minDamage;
        a.MaxDamage = r.maxDamage;
        a.Critical = r.critical;
        a.Dodge = r.dodge;
        a.IdSpell = r.spells;
        a.LevelSpell = {1, 1, 1};
        a.Passive = r.passive;
        // The position must lie inside the table: nothing checks it, and the cast would turn -1
        // into a huge index.
        const PassiveText& p = kPassiveTexts[static_cast<std::size_t>(r.passiveText)];
        a.PDescription = Text{std::string(p.english), std::string(p.spanish)};
        a.QuestStates = r.questStates != nullptr ? r.questStates : "";
        roster.Add(std::move(a));
    }
    return roster;
}

namespace {

// Serves both SpellsList and LevelOneSpell, so the two agree on a spell's values. The designated
// initialisers must follow the order in which Spell declares its fields.
Spell MakeSpell(const SpellRow& r) {
    const SpellDescription& d = kSpellDescriptions[static_cast<std::size_t>(r.description)];
    return Spell{.Id = r.id,
                 .Name = Text{std::string(r.name), std::string(r.nombre)},
                 .Description = Text{std::string(d.english), std::string(d.spanish)},
                 .RangeType = r.rangeType,
                 .RangeIndicators = r.rangeIndicators,
                 .Accuracy = r.accuracy,
                 .Critical = r.critical,
                 .Boosting = r.boosting,
                 .Debuff = r.debuff,
                 .Damage = r.damage,
                 .State = r.state,
                 .turnsState = r.turnsState,
                 .StateDmg = r.stateDmg,
                 .StateAcc = r.stateAcc,
                 .Healing = r.healing};
}

}  // namespace

Roster<Spell> SpellsList() {
    Roster<Spell> roster;
    for (const SpellRow& r : kSpells) roster.Add(MakeSpell(r));
    return roster;
}

// Builds just the matching spell, with no roster. The caller owns the result and can change it
// freely. If two rows had the same id, the first would win, as in Roster::Find.
std::optional<Spell> LevelOneSpell(int id) {
    for (const SpellRow& r : kSpells)
        if (r.id == id) return MakeSpell(r);
    return std::nullopt;
}

Roster<Item> ItemsList() {
    Roster<Item> roster;
    // Item fields not named here keep their defaults.
    for (const ItemRow& r : kItems)
        roster.Add(Item{.Id = r.id, .Name = r.name.ToText(), .Description = r.description.ToText(), .Heal = r.heal});
    return roster;
}

Roster<Currency> CurrencyList() {
    Roster<Currency> roster;
    for (const CurrencyRow& r : kCurrencies)
        roster.Add(Currency{
            .Id = r.id, .Name = r.name.ToText(), .Description = r.description.ToText(), .Experience = r.experience});
    return roster;
}

Roster<Enemy> EnemiesList() {
    Roster<Enemy> roster;
    for (const EnemyRow& r : kEnemies) {
        // A new Enemy for each row, so nothing carries over from the one moved into the roster
        // before it.
        Enemy e;
        e.Id = r.id;
        e.Name = r.name.ToText();
        e.Class = r.cls;
        e.Level = 1;
        e.Hp = r.hp;
        e.Initiative = r.initiative;
        e.MinDamage = r.minDamage;
        e.MaxDamage = r.maxDamage;
        e.Dodge = r.dodge;
        e.Armor = r.armor;
        roster.Add(std::move(e));
    }
    return roster;
}

}  // namespace core
