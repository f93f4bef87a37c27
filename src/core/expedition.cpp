#include "core/expedition.h"

#include <algorithm>
#include <cstdio>

#include "engine/services.h"

namespace core {

namespace {

constexpr std::array<std::string_view, 5> kWords = {"incomplete", "inprogress", "reward", "done", "failed"};

/// The number written in `width` digits from `at`, or none.
std::optional<int> Digits(std::string_view text, std::size_t at, std::size_t width) {
    int n = 0;
    for (std::size_t k = at; k < at + width; ++k) {
        if (text[k] < '0' || text[k] > '9') return std::nullopt;
        n = n * 10 + (text[k] - '0');
    }
    return n;
}

/// A kind's offer at every tier: the tier-1 title, whose "1" becomes the tier, then icons and amounts.
struct KindRow {
    Words title;
    std::array<int, 5> icons;
    std::array<std::string_view, 5> amounts;
};
constexpr std::array<KindRow, kExpeditionKinds> kKinds = {{
    {{"Basic expedition 1*", "Expedición básica 1*"}, {1, 1, 1, 1, 1}, {"200", "500", "750", "1000", "1500"}},
    {{"Dusty expedition 1*", "Expedición polvorienta 1*"}, {2, 2, 2, 28, 28}, {"1", "2", "3", "2", "3"}},
    {{"Monstrous Expedition 1*", "Expedición monstruosa 1*"}, {3, 3, 3, 3, 3}, {"2", "3", "4", "5", "6"}},
    {{"STR expedition 1*", "Expedición FUE 1*"}, {4, 12, 16, 20, 24}, {"2", "2", "2", "3", "3"}},
    {{"DEX expedition 1*", "Expedición DES 1*"}, {5, 13, 17, 21, 25}, {"2", "2", "2", "3", "3"}},
    {{"RNG expedition 1*", "Expedición RNG 1*"}, {6, 14, 18, 22, 26}, {"2", "2", "2", "3", "3"}},
    {{"WIS expedition 1*", "Expedición SAB 1*"}, {7, 15, 19, 23, 27}, {"2", "2", "2", "3", "3"}},
    {{"Forced training 1*", "Entrenamiento forzoso 1*"}, {8, 8, 8, 8, 8}, {"1", "1", "2", "2", "3"}},
    {{"Dexterous training 1*", "Entrenamiento diestro 1*"}, {9, 9, 9, 9, 9}, {"1", "1", "2", "2", "3"}},
    {{"Ranged training 1*", "Entrenamiento a distancia 1*"}, {10, 10, 10, 10, 10}, {"1", "1", "2", "2", "3"}},
    {{"Wise training 1*", "Entrenamiento sabio 1*"}, {11, 11, 11, 11, 11}, {"1", "1", "2", "2", "3"}},
}};
constexpr std::array<int, 5> kLevelCounts = {2, 3, 4, 5, 7};
/// The ids each offer slot draws from: slot 0 tier 1, then two tiers a slot.
constexpr std::array<std::pair<int, int>, 5> kSlotIds = {{{1, 11}, {1, 22}, {12, 33}, {23, 44}, {34, 55}}};

std::string WithTier(std::string_view title, int tier) {
    std::string s(title);
    s[s.rfind('1')] = static_cast<char>('0' + tier);
    return s;
}

}  // namespace

int LevelCount(int id) {
    return id >= 1 && id <= kExpeditionIds ? kLevelCounts[static_cast<std::size_t>(ExpeditionTier(id) - 1)] : 0;
}

std::optional<ExpeditionOffer> OfferOf(int id) {
    if (id < 1 || id > kExpeditionIds) return std::nullopt;
    const KindRow& row = kKinds[static_cast<std::size_t>(ExpeditionKind(id))];
    const int tier = ExpeditionTier(id);
    const auto t = static_cast<std::size_t>(tier - 1);
    return ExpeditionOffer{Text{WithTier(row.title.english, tier), WithTier(row.title.spanish, tier)}, row.icons[t],
                           std::string(row.amounts[t])};
}

std::optional<Expedition> ReadOffer(std::string_view text) {
    auto e = Expedition::Parse(text);
    if (!e || e->id < 1 || e->id > kExpeditionIds) return std::nullopt;
    return e;
}

bool DrawExpeditions(std::array<std::string, 5>& records, engine::Random& random) {
    if (ReadOffer(records[0])) return false;
    std::array<int, 5> ids{};
    for (std::size_t k = 0; k < records.size(); ++k) {
        const auto [lo, hi] = kSlotIds[k];
        int id = 0;
        do {
            id = random.Range(lo, hi + 1);
        } while (std::find(ids.begin(), ids.begin() + static_cast<std::ptrdiff_t>(k), id) !=
                 ids.begin() + static_cast<std::ptrdiff_t>(k));
        ids[k] = id;
        records[k] = Expedition{id, LevelCount(id), 0, ExpeditionState::Incomplete}.ToText();
    }
    return true;
}

std::string_view ExpeditionWord(ExpeditionState s) { return kWords[static_cast<std::size_t>(s)]; }

std::optional<Expedition> Expedition::Parse(std::string_view text) {
    if (text.size() < 12 || text[3] != '-' || text[6] != '-' || text[10] != '-') return std::nullopt;
    const auto id = Digits(text, 0, 3);
    const auto count = Digits(text, 4, 2);
    const auto percent = Digits(text, 7, 3);
    const auto word = std::find(kWords.begin(), kWords.end(), text.substr(11));
    if (!id || !count || !percent || word == kWords.end()) return std::nullopt;
    return Expedition{*id, *count, *percent, static_cast<ExpeditionState>(word - kWords.begin())};
}

std::string Expedition::ToText() const {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%03d-%02d-%03d-", std::clamp(id, 0, 999), std::clamp(count, 0, 99),
                  std::clamp(percent, 0, 999));
    return digits + std::string(ExpeditionWord(state));
}

void CountDownExpeditions(std::array<std::string, 5>& records) {
    for (std::string& text : records) {
        auto e = Expedition::Parse(text);
        if (!e || e->state != ExpeditionState::InProgress) continue;
        if (e->count >= 1) --e->count;
        if (e->count < 1) e->state = ExpeditionState::Reward;
        text = e->ToText();
    }
}

}  // namespace core
