// A status that helps its fighter and one that harms it part at a glance, however small the
// window draws them: the picture as a whole leans green for the one and red for the other.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "combat/look.h"
#include "combat/status.h"
#include "platform/assets.h"
#include "support/scripted_player.h"

namespace {

using combat::Status;

struct Mean {
    double red = 0;
    double green = 0;
};

/// The mean colour of a status's picture drawn `side` pixels wide, weighted by cover.
Mean MeanColour(Status s, int side) {
    platform::Assets assets(testing_support::AssetRoot());
    float scale = 1;
    platform::PictureFile file(assets.Picture(combat::look::StatusIcon(combat::StatusKey(s)), false, &scale));
    EXPECT_TRUE(file.open());
    EXPECT_TRUE(file.alpha());
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(side * side * 4));
    EXPECT_TRUE(file.Read(side, side, pixels.data(), side * 4));
    Mean m;
    double cover = 0;
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        const double a = pixels[i + 3] / 255.0;
        m.red += pixels[i] * a;
        m.green += pixels[i + 1] * a;
        cover += a;
    }
    if (cover > 0) {
        m.red /= cover;
        m.green /= cover;
    }
    return m;
}

TEST(StatusIcons, WhatHelpsLeansGreenAndWhatHarmsLeansRedAtEverySize) {
    constexpr std::array kHelps = {Status::AtkUp, Status::DefUp, Status::CriticUp, Status::DodgeUp, Status::Guard};
    // 21 pixels is a status icon in a 960x540 window; 8 is a glance at the corner of an eye.
    for (const int side : {8, 21, 48}) {
        for (int k = 0; k < combat::kStatusCount; ++k) {
            const auto s = static_cast<Status>(k);
            SCOPED_TRACE(std::string(combat::StatusKey(s)) + " at " + std::to_string(side));
            const Mean m = MeanColour(s, side);
            const bool helps = std::ranges::find(kHelps, s) != kHelps.end();
            // A clear lean, not a shade apart.
            if (helps) {
                EXPECT_GT(m.green, m.red + 30);
            } else {
                EXPECT_GT(m.red, m.green + 30);
            }
        }
    }
}

}  // namespace
