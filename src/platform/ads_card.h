#pragma once

#include <array>

#include "engine/engine.h"
#include "engine/services.h"

namespace platform {

/// Ads on a desktop, where no ad network is: a plain card over the game with a short countdown
/// and a close button. It raises the events a network ad would: Loaded at once, Opened when shown,
/// Rewarded when the countdown of a rewarded card runs out, and Closed when the player closes it.
/// Closing before the end gives no reward. The card lives in the scene it was shown over.
class CardAds : public engine::Ads {
public:
    static constexpr double kCountdown = 5;

    CardAds() = default;
    ~CardAds() override;
    CardAds(const CardAds&) = delete;
    CardAds& operator=(const CardAds&) = delete;

    /// The engine whose current scene the card is drawn over; until then nothing can be shown.
    void Attach(engine::Engine& engine) { engine_ = &engine; }

    void Initialize(const std::string&) override {}
    void Load(Kind kind, const std::string& unitId) override;
    [[nodiscard]] bool Ready(Kind kind) const override;
    void Show(Kind kind) override;
    [[nodiscard]] bool Showing() const;

private:
    class Card;
    friend class Card;
    void Raise(Kind kind, Event event);

    engine::Engine* engine_ = nullptr;
    Card* card_ = nullptr;
    std::array<bool, 2> loaded_{};
};

}  // namespace platform
