#include "spells/spell_book.h"

#include "spells/area/area_strike.h"
#include "spells/single/single_strike.h"

namespace spells {

int ButtonOf(int spellId) {
    if (const single::SingleStrike* row = single::Find(spellId)) return row->button;
    if (const area::AreaStrike* row = area::Find(spellId)) return row->button;
    return 0;
}

void Aim(Caster& caster, int spellId) {
    if (const single::SingleStrike* row = single::Find(spellId)) single::Aim(caster, *row);
    if (const area::AreaStrike* row = area::Find(spellId)) area::Aim(caster, *row);
}

engine::Sequence Cast(Caster* caster, int spellId, int hero, int slot) {
    if (const area::AreaStrike* row = area::Find(spellId)) return area::Strike(caster, row, hero);
    return single::Strike(caster, single::Find(spellId), hero, slot - 4);
}

}  // namespace spells
