#include "spells/single/single_strike.h"

#include <algorithm>

namespace spells::single {

namespace {

// name, spell, nominal places, button, effect, sound, effects by hero.
constexpr auto kStrikes = std::to_array<SingleStrike>({
    {"GolpeFuerte", 1, {4, 5, -1, -1}, 1, 12, 1, {}},
    {"CorteVertical", 12, {4, 5, -1, -1}, 3, 14, 12, {}},
    {"FlechaCertera", 13, {4, 5, 6, 7}, 1, 10, 13, {}},
    {"Corte", 16, {4, 5, 6, -1}, 1, 17, 10, {}},
    {"GolpeSeco", 20, {4, 5, 6, -1}, 2, 0, 20, {}},
    {"GolpeMagico", 22, {4, 5, 6, -1}, 1, 13, 22, {}},
    {"CorteTangente", 31, {5, 6, -1, -1}, 2, 14, 31, {}},
    {"DisparoPreciso", 33, {4, 5, -1, -1}, 1, 10, 33, {}},
    {"Espadazo", 40, {4, 5, -1, -1}, 1, 0, 40, {}},
    {"FlechaVoraz", 42, {4, 5, 6, -1}, 1, 0, 42, {}},
    {"CortePreciso", 45, {4, 5, -1, -1}, 1, 17, 45, {}},
    {"FlechaMagica", 48, {4, 5, -1, -1}, 1, 13, 48, {}},
    {"EspadazoLlameante", 50, {4, 5, -1, -1}, 1, -1, 50, {{{13, 30}, {54, 59}}}},
    {"DisparoEnLaCabeza", 53, {4, 5, 6, 7}, 1, -1, 53, {{{14, 10}, {56, 51}}}},
    {"Ejecucion", 56, {4, 5, -1, -1}, 1, 0, 56, {}},
    {"RunaOfensiva", 59, {4, 5, -1, -1}, 1, 13, 59, {}},
    {"Punalada", 62, {4, 5, 6, -1}, 1, 29, 62, {}},
    {"EspadaJusticiera", 65, {4, 5, 6, -1}, 1, 33, 65, {}},
    {"Canonazo", 71, {4, 5, 6, -1}, 1, 12, 71, {}},
    {"DisparoExacto", 79, {4, 5, -1, -1}, 2, 10, 79, {}},
    {"HojaDanzante", 80, {4, 5, -1, -1}, 2, 19, 80, {}},
    {"Chop", 85, {4, 5, -1, -1}, 1, 0, 85, {}},
    {"HojaCertera", 88, {4, 5, -1, -1}, 1, 17, 88, {}},
    {"Combustion", 91, {4, 5, -1, -1}, 1, 44, 91, {}},
    {"LanzamientoCertero", 94, {4, 5, 6, -1}, 1, 10, 94, {}},
    {"BolaDeFuego", 99, {4, 5, 6, 7}, 1, 30, 99, {}},
    {"Zantetsuken", 102, {4, 5, -1, -1}, 2, 50, 102, {}},
    {"GranTiro", 110, {4, 5, 6, 7}, 1, 12, 110, {}},
    {"LlamaMaldita", 117, {4, 5, -1, -1}, 1, 54, 117, {}},
    {"Martillazo", 121, {4, 5, -1, -1}, 1, 67, 121, {}},
    {"Punta", 124, {4, 5, 6, -1}, 1, 66, 124, {}},
    {"Venganza", 133, {4, 5, -1, -1}, 1, 72, 133, {}},
    {"EscarchaAfilada", 140, {4, 5, 6, -1}, 1, 73, 135, {}},
    {"EspadaElectrica", 143, {4, 5, -1, -1}, 1, 86, 143, {}},
    {"DisparoPotente", 149, {4, 5, -1, -1}, 1, 82, 149, {}},
    {"Meteorito", 152, {4, 5, -1, -1}, 1, 83, 152, {}},
    {"DisparoAzotador", 157, {4, 5, -1, -1}, 1, 10, 157, {}},
    {"GolpeSagrado", 158, {4, 5, 6, -1}, 1, 55, 158, {}},
});

}  // namespace

int SingleStrike::EffectFor(int heroId) const {
    if (byHero[0].hero == 0) return effect;
    for (const HeroEffect& e : byHero)
        if (e.hero == heroId) return e.effect;
    return -1;
}

std::span<const SingleStrike> Strikes() { return kStrikes; }

const SingleStrike* Find(int spellId) {
    const auto it = std::ranges::find(kStrikes, spellId, &SingleStrike::spell);
    return it != kStrikes.end() ? &*it : nullptr;
}

void Aim(Caster& caster, const SingleStrike& row) {
    const std::array<int, 4> reach = SelectAlive(caster.battle().state, row.reach);
    spells::Aim(caster, row.spell, reach);
}

engine::Sequence Strike(Caster* caster, const SingleStrike* row, int hero, int target) {
    combat::Battle& b = caster->battle();
    const core::Spell* spell = b.state.spellRoster.Find(row->spell);
    const int heroId = b.state.allies[static_cast<std::size_t>(hero)]->Id;
    const Struck struck = StrikeOne(*caster, *spell, hero, target, {row->EffectFor(heroId), row->sound});
    const auto wait = engine::Wait(1.2);
    co_await wait;
    CloseStrike(*caster, hero, struck.target);
}

}  // namespace spells::single
