#pragma once

#include <array>
#include <vector>

#include "core/records.h"
#include "engine/services.h"

namespace lobby {

/// The summoning altar's banners. A summon rolls a real number from 0 to 100; the banner's bands
/// split that range by tier, and a band's groups pick the hero: first one of the groups, then
/// one hero of it, each uniformly. Every band holds its upper end; the first also holds 0.

struct IdRun {
    int lo = 0;
    int hi = -1;  // inclusive; the default holds none
    [[nodiscard]] constexpr int Count() const { return hi >= lo ? hi - lo + 1 : 0; }
};
/// Heroes picked among uniformly: up to six runs of consecutive ids.
struct HeroGroup {
    std::array<IdRun, 6> runs{};
    [[nodiscard]] constexpr int Count() const {
        int n = 0;
        for (const IdRun& r : runs) n += r.Count();
        return n;
    }
    /// The k-th id of the group, counting run by run.
    [[nodiscard]] int At(int k) const;
};
struct Band {
    int tier = 0;  // 0: no band
    float top = 0;
    std::array<HeroGroup, 4> groups{};
    [[nodiscard]] int GroupCount() const;
};
struct Banner {
    int number;
    core::Words name;
    std::array<Band, 5> bands;
};

inline constexpr int kBannerCount = 13;
/// The banner the altar shows as the lobby starts.
inline constexpr int kFirstBanner = 12;
/// Banner 1 stays locked until this quest has been rewarded.
inline constexpr int kLockedBanner = 1;
inline constexpr int kUnlockQuest = 17;

inline constexpr int kSummonCost = 5;
inline constexpr int kSummonsAtOnce = 5;

const Banner& BannerAt(int number);
/// The band of a roll: the first whose top the roll does not pass.
const Band& BandOf(const Banner& banner, float roll);
/// Draws a roll and picks the hero, drawing in that order: the roll, a group when the band has
/// several, a hero when the group has several.
struct Summon {
    float roll;
    int hero;
};
Summon DrawSummon(const Banner& banner, base::Random& random);
/// The share of rolls, in whole per cent, that falls into band `k` of a banner.
int BandShare(const Banner& banner, std::size_t k);
/// The hero ids a banner can give, lowest first: what its information page lists.
std::vector<int> BannerHeroIds(const Banner& banner);
/// The banner paging shows next. Banners 3 and 5 are passed over: nothing pages to them.
int NextBanner(int banner, bool right);

}  // namespace lobby
