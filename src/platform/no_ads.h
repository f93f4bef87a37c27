#pragma once

#include "engine/services.h"

namespace platform {

/// Ads where none can be shown: every load fails, as it would offline.
class NoAds : public engine::Ads {
public:
    void Initialize(const std::string&) override {}
    void Load(Kind kind, const std::string&) override {
        if (onEvent) onEvent(kind, Event::FailedToLoad);
    }
    [[nodiscard]] bool Ready(Kind) const override { return false; }
    void Show(Kind kind) override {
        if (onEvent) onEvent(kind, Event::FailedToShow);
    }
};

}  // namespace platform
