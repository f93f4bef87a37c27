/*
 * Routes a spell id to the single, area or support family that knows it. Support has no row to
 * find, so a button of 0 stands for an id it does not know.
 */
#include "spells/spell_book.h"

#include "spells/area/area_strike.h"
#include "spells/single/single_strike.h"
#include "spells/support/support_spell.h"

namespace spells {

int ButtonOf(int spellId) {
    if (const single::SingleStrike* row = single::Find(spellId)) return row->button;
    if (const area::AreaStrike* row = area::Find(spellId)) return row->button;
    return support::ButtonOf(spellId);
}

void Aim(Caster& caster, int spellId) {
    if (const single::SingleStrike* row = single::Find(spellId)) single::Aim(caster, *row);
    if (const area::AreaStrike* row = area::Find(spellId)) area::Aim(caster, *row);
    if (support::ButtonOf(spellId) != 0) support::Aim(caster, spellId);
}

engine::Sequence Cast(Caster* caster, int spellId, int hero, int slot) {
    if (const area::AreaStrike* row = area::Find(spellId)) return area::Strike(caster, row, hero);
    if (support::ButtonOf(spellId) != 0) return support::Cast(caster, spellId, hero, slot);
    // Single strikes are the fallback, so the id must belong to one of the three families. Slots 4
    // to 7 become enemy indexes 0 to 3.
    return single::Strike(caster, single::Find(spellId), hero, slot - 4);
}

}  // namespace spells
