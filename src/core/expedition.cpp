#include "core/expedition.h"

#include <algorithm>
#include <cstdio>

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

}  // namespace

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
