/*
 * Holds the table of banners and draws heroes from it. A draw takes three steps: a roll picks a
 * band, then one of the band's groups is picked, then one hero of that group. The other functions
 * read the same table for the odds, the hero lists and the paging order.
 */
#include "lobby/altar/banners.h"

#include <algorithm>

namespace lobby {

namespace {

constexpr IdRun R(int lo, int hi) { return {lo, hi}; }
constexpr IdRun I(int id) { return {id, id}; }
template <class... Runs>
constexpr HeroGroup G(Runs... runs) {
    return HeroGroup{{runs...}};
}
constexpr Band B(int tier, float top, HeroGroup a, HeroGroup b = {}, HeroGroup c = {}, HeroGroup d = {}) {
    return {tier, top, {a, b, c, d}};
}

// The tier 1 heroes most banners share.
constexpr Band kCommon = B(1, 100, G(R(1, 8)), G(R(17, 24)), G(R(25, 28)), G(R(34, 37)));

// BannerAt finds an entry by its position, so that has to equal its number. Bands run from the
// rarest down with rising tops, the last being 100, because BandOf takes the first band that the
// roll fits.
const std::array<Banner, kBannerCount> kBanners = {{
    {0,
     {"Guardians' Call", "Llamada de los Guardianes"},
     {B(3, 8, G(R(13, 16))), B(2, 33, G(R(9, 12)), G(R(38, 41))), kCommon}},
    {1,
     {"The Wandering Hero", "El Héroe Errante"},
     {B(5, 1, G(I(33))), B(4, 5, G(R(29, 32))), B(2, 30, G(R(9, 12)), G(R(38, 41))), kCommon}},
    {2, {"Eastern Blades", "Hojas de Oriente"}, {B(3, 8, G(R(50, 53))), B(2, 33, G(R(42, 49))), kCommon}},
    {3,
     {"Hollow Souls", "Almas Huecas"},
     {B(4, 4, G(I(59))), B(3, 12, G(R(54, 57))), B(2, 37, G(R(38, 41)), G(R(46, 49))),
      B(1, 100, G(R(17, 24)), G(R(34, 37)))}},
    {4,
     {"The Wolven Pack", "La Manada Lobuna"},
     {B(5, 1, G(I(64))), B(4, 5, G(R(60, 63))), B(2, 30, G(R(9, 12)), G(R(38, 41))), kCommon}},
    {5,
     {"Frozen Winds", "Vientos Helados"},
     {B(4, 4, G(I(69))), B(3, 12, G(R(65, 68))), B(2, 37, G(R(38, 41)), G(R(46, 49))),
      B(1, 100, G(R(17, 24)), G(R(34, 37)))}},
    // One class each: strength, dexterity, aim and magic.
    {6,
     {"Might of the Sun Knight", "Fuerza del Caballero del Sol"},
     {B(5, 1, G(I(70))), B(4, 5, G(I(30), I(60))), B(3, 13, G(I(13), I(50))), B(2, 38, G(I(9), I(38), I(42), I(46))),
      B(1, 100, G(I(1), I(7), I(17), I(23), I(25), I(34)))}},
    {7,
     {"Skill of the Embraced Knight", "Destreza del Caballero Abrazado"},
     {B(5, 1, G(I(71))), B(4, 5, G(I(29), I(61))), B(3, 13, G(I(15), I(51))), B(2, 38, G(I(11), I(40), I(43), I(47))),
      B(1, 100, G(I(4), I(6), I(20), I(22), I(28), I(37)))}},
    {8,
     {"Aim of the Hidden Marksman", "Puntería del Tirador Oculto"},
     {B(5, 1, G(I(72))), B(4, 5, G(I(32), I(62))), B(3, 13, G(I(14), I(53))), B(2, 38, G(I(10), I(39), I(45), I(49))),
      B(1, 100, G(I(2), I(5), I(18), I(21), I(27), I(36)))}},
    {9,
     {"Magic of the Flame Daughter", "Magia de la Hija de la Llama"},
     {B(5, 1, G(I(73))), B(4, 5, G(I(31), I(63))), B(3, 13, G(I(16), I(52))), B(2, 38, G(I(12), I(41), I(44), I(48))),
      B(1, 100, G(I(3), I(8), I(19), I(24), I(26), I(35)))}},
    {10,
     {"Firebeard's Return", "El Regreso de Barbardiente"},
     {B(5, 1, G(I(78))), B(4, 5, G(R(74, 77))), B(2, 37, G(R(9, 12)), G(R(38, 41))),
      B(1, 100, G(R(1, 8)), G(R(17, 28)), G(R(34, 37)))}},
    {11,
     {"The Arcane Sage", "El Sabio Arcano"},
     {B(5, 1, G(I(83))), B(4, 5, G(R(79, 82))), B(2, 37, G(R(38, 41)), G(R(46, 49))),
      B(1, 100, G(R(17, 24)), G(R(34, 37)))}},
    {12,
     {"The Lone Wolf", "El Lobo Solitario"},
     {B(5, 1, G(I(84))), B(3, 9, G(I(50)), G(I(15)), G(R(52, 53)), G(R(65, 68))), B(2, 37, G(R(9, 12))),
      B(1, 100, G(R(1, 4)), G(R(25, 28)), G(R(34, 37)))}},
}};

}  // namespace

// Walks the runs and takes off the length of each one it passes. In the group 9, 38, 42, 46 a k of
// 2 passes two runs and gives 42. A k past the end gives 0.
int HeroGroup::At(int k) const {
    for (const IdRun& r : runs) {
        if (k < r.Count()) return r.lo + k;
        k -= r.Count();
    }
    return 0;
}

// DrawSummon uses this count as a range of indexes, so the filled groups of a band have to come
// before the empty ones.
int Band::GroupCount() const {
    return static_cast<int>(
        std::count_if(groups.begin(), groups.end(), [](const HeroGroup& g) { return g.Count() > 0; }));
}

const Banner& BannerAt(int number) {
    return kBanners[static_cast<std::size_t>(std::clamp(number, 0, kBannerCount - 1))];
}

// Banner 1 has the tops 1, 5, 30 and 100, so a roll of 5 gives tier 4 and 5.5 gives tier 2. A roll
// above the last top falls back to the last used band.
const Band& BandOf(const Banner& banner, float roll) {
    const Band* last = &banner.bands[0];
    for (const Band& band : banner.bands) {
        if (band.tier == 0) break;
        last = &band;
        if (roll <= band.top) return band;
    }
    return *last;
}

Summon DrawSummon(const Banner& banner, base::Random& random) {
    const float roll = random.Range(0.f, 100.f);
    const Band& band = BandOf(banner, roll);
    const int groups = band.GroupCount();
    // The groups are picked evenly whatever their size: in the tier 3 band of banner 12, hero 50
    // takes a quarter of the draws and hero 65 a sixteenth. The result is an index, so Range must
    // stay below its upper bound.
    const HeroGroup& group = band.groups[static_cast<std::size_t>(groups > 1 ? random.Range(0, groups) : 0)];
    const int count = group.Count();
    return {roll, group.At(count > 1 ? random.Range(0, count) : 0)};
}

int BandShare(const Banner& banner, std::size_t k) {
    const float below = k == 0 ? 0 : banner.bands[k - 1].top;
    // The tops are running totals, so the one before is taken off; adding 0.5 rounds the share.
    // Banner 1 gives 1, 4, 25 and 70.
    return static_cast<int>(banner.bands[k].top - below + 0.5f);
}

std::vector<int> BannerHeroIds(const Banner& banner) {
    std::vector<int> ids;
    for (const Band& band : banner.bands)
        for (const HeroGroup& group : band.groups)
            for (int k = 0; k < group.Count(); ++k) ids.push_back(group.At(k));
    // unique drops only equal neighbours, so the sort has to come first.
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    return ids;
}

// Passes over banners 3 and 5 and wraps at both ends: right goes 2, 4, 6 and from 12 to 0, left
// goes 6, 4, 2 and from 0 to 12.
int NextBanner(int banner, bool right) {
    if (right) {
        int next = banner == 2 ? 4 : banner + 1;
        if (next == 5) next = 6;
        return next > kBannerCount - 1 ? 0 : next;
    }
    int next = banner == 4 ? 2 : banner == 6 ? 4 : banner - 1;
    return next < 0 ? kBannerCount - 1 : next;
}

}  // namespace lobby
