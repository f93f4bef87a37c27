#include "app/ads.h"

#include "core/wallet.h"
#include "engine/engine.h"

namespace app {

using Kind = engine::Ads::Kind;
using Event = engine::Ads::Event;

RewardedAds::~RewardedAds() { engine().services().ads.onEvent = nullptr; }

void RewardedAds::Start() {
    engine::Ads& ads = engine().services().ads;
    ads.Initialize(appId_);
    ads.onEvent = [this](Kind kind, Event event) { Handle(kind, event); };
    RequestRewardBasedVideo();
}

void RewardedAds::RequestRewardBasedVideo() { engine().services().ads.Load(Kind::Rewarded, unitId_); }

void RewardedAds::UserOptToWatchAd() {
    engine::Ads& ads = engine().services().ads;
    if (ads.Ready(Kind::Rewarded)) ads.Show(Kind::Rewarded);
}

void RewardedAds::Handle(Kind kind, Event event) {
    if (kind != Kind::Rewarded) return;
    switch (event) {
    case Event::Rewarded:
        state_.dataBase.currency[core::kSummonStones] += 1;
        if (refresh_) refresh_();
        break;
    case Event::Closed: RequestRewardBasedVideo(); break;
    default: break;
    }
}

InterstitialAds::~InterstitialAds() { engine().services().ads.onEvent = nullptr; }

void InterstitialAds::Start() {
    engine::Ads& ads = engine().services().ads;
    ads.Initialize(appId_);
    ads.onEvent = [this](Kind kind, Event event) {
        if (kind == Kind::Interstitial && event == Event::Closed) RequestInterstitial();
    };
    RequestInterstitial();
}

void InterstitialAds::RequestInterstitial() { engine().services().ads.Load(Kind::Interstitial, unitId_); }

void InterstitialAds::ShowIntersitital() {
    engine::Ads& ads = engine().services().ads;
    if (state_.dataBase.pbl == 0 && ads.Ready(Kind::Interstitial)) ads.Show(Kind::Interstitial);
}

}  // namespace app
