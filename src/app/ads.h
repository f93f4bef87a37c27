#pragma once

#include <functional>
#include <string>

#include "core/game_state.h"
#include "engine/object.h"
#include "engine/services.h"

namespace app {

/// A rewarded video in the lobby, for one summon stone each time it rewards.
class RewardedAds : public engine::Component {
public:
    RewardedAds(core::GameState& state, std::string appId, std::string unitId, std::function<void()> refreshCounters)
        : state_(state), appId_(std::move(appId)), unitId_(std::move(unitId)), refresh_(std::move(refreshCounters)) {}
    ~RewardedAds() override;

    void Start() override;
    void RequestRewardBasedVideo();
    /// The watch button: shows a video when one is loaded.
    void UserOptToWatchAd();

private:
    void Handle(engine::Ads::Kind kind, engine::Ads::Event event);
    core::GameState& state_;
    std::string appId_;
    std::string unitId_;
    std::function<void()> refresh_;
};

/// An interstitial for the end of a run, shown only while the switch `pbl` is 0, which no
/// rule sets after start-up: it is loaded and never shown.
class InterstitialAds : public engine::Component {
public:
    InterstitialAds(core::GameState& state, std::string appId, std::string unitId)
        : state_(state), appId_(std::move(appId)), unitId_(std::move(unitId)) {}
    ~InterstitialAds() override;
    void Start() override;
    void RequestInterstitial();
    void ShowIntersitital();

private:
    core::GameState& state_;
    std::string appId_;
    std::string unitId_;
};

}  // namespace app
