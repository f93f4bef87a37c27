/*
 * Loads and shows two kinds of advertisement through one shared ads service. On Start each
 * component initialises the service, takes over its event callback and requests a first load; when
 * an ad of its kind closes, it requests the next. The service has a single callback slot, so the
 * component started last receives the events, and destroying either component empties the slot.
 */
#include "app/ads.h"

#include <cstdio>

#include "core/wallet.h"
#include "engine/engine.h"

namespace app {

using Kind = engine::Ads::Kind;
using Event = engine::Ads::Event;

namespace {

// The ads' debug lines, written only by debug builds. A show refused by the ads service has no
// line of its own.
void DebugLine(const char* line) {
#ifndef NDEBUG
    // Null stands for an event without a line, which the two functions below return for the cases
    // they leave by break.
    if (line != nullptr) std::fprintf(stderr, "%s\n", line);
#else
    (void)line;
#endif
}

const char* RewardedLine(Event e) {
    switch (e) {
    case Event::Loaded: return "HandleRewardBasedVideoLoaded event received";
    case Event::FailedToLoad: return "HandleRewardBasedVideoFailedToLoad event received with message: ";
    case Event::Opened: return "HandleRewardBasedVideoOpened event received";
    case Event::Rewarded: return "HandleRewardBasedVideoRewarded event received for ";
    case Event::Closed: return "HandleRewardBasedVideoClosed event received";
    case Event::FailedToShow: break;
    }
    return nullptr;
}

// Rewarded is listed only to cover the whole enum: an interstitial has no line for it, so it gives
// null like FailedToShow.
const char* InterstitialLine(Event e) {
    switch (e) {
    case Event::Loaded: return "HandleAdLoaded event received";
    case Event::FailedToLoad: return "HandleFailedToReceiveAd event received with message: ";
    case Event::Opened: return "HandleAdOpened event received";
    case Event::Closed: return "HandleAdClosed event received";
    case Event::Rewarded:
    case Event::FailedToShow: break;
    }
    return nullptr;
}

}  // namespace

// The callback holds a pointer to this component, so it has to be removed before the component is
// gone.
RewardedAds::~RewardedAds() { engine().services().ads.onEvent = nullptr; }

void RewardedAds::Start() {
    engine::Ads& ads = engine().services().ads;
    ads.Initialize(appId_);
    // Set before the first request, so an event raised as soon as loading begins already has a
    // receiver.
    ads.onEvent = [this](Kind kind, Event event) { Handle(kind, event); };
    RequestRewardBasedVideo();
}

void RewardedAds::RequestRewardBasedVideo() { engine().services().ads.Load(Kind::Rewarded, unitId_); }

// Does nothing while no video is ready. It does not request one either: loads come from Start and
// from the Closed event.
void RewardedAds::UserOptToWatchAd() {
    engine::Ads& ads = engine().services().ads;
    if (ads.Ready(Kind::Rewarded)) ads.Show(Kind::Rewarded);
}

// Events of the other kind are dropped before anything is logged or counted, as the callback
// receives both kinds.
void RewardedAds::Handle(Kind kind, Event event) {
    if (kind != Kind::Rewarded) return;
    DebugLine(RewardedLine(event));
    switch (event) {
    case Event::Rewarded:
        // The stone is given on Rewarded and not on Closed: a player with 4 stones has 5 after a
        // reward, and still 4 if the video closes without one. The counters are refreshed after
        // the sum, so they can show the new amount.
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
    // Unlike the rewarded handler this changes no game state; closing only leads to the next load.
    ads.onEvent = [this](Kind kind, Event event) {
        if (kind != Kind::Interstitial) return;
        DebugLine(InterstitialLine(event));
        if (event == Event::Closed) RequestInterstitial();
    };
    RequestInterstitial();
}

void InterstitialAds::RequestInterstitial() { engine().services().ads.Load(Kind::Interstitial, unitId_); }

void InterstitialAds::ShowIntersitital() {
    engine::Ads& ads = engine().services().ads;
    // Both conditions must hold: with `pbl` at any other value a loaded ad stays unshown.
    if (state_.dataBase.pbl == 0 && ads.Ready(Kind::Interstitial)) ads.Show(Kind::Interstitial);
}

}  // namespace app
