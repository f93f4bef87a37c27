#include <gtest/gtest.h>

#include "platform/window.h"

namespace {

bool Inside(const SDL_Rect& inner, const SDL_Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

// The window opens as large as it may, of the game's shape, wholly on the screen it opens on.
TEST(Window, OpensAtTheLargestSixteenByNineThatTheUsableAreaHolds) {
    struct Case {
        const char* screen;
        SDL_Rect usable;
        SDL_Rect expected;
    };
    const Case cases[] = {
        {"1920x1080 with a panel", {0, 0, 1920, 1040}, {320, 160, 1280, 720}},
        {"1920x1080 whole", {0, 0, 1920, 1080}, {320, 180, 1280, 720}},
        {"960x540", {0, 0, 960, 540}, {0, 0, 960, 540}},
        {"1024x600", {0, 0, 1024, 600}, {0, 12, 1024, 576}},
        {"1024x600 with a panel on top", {0, 32, 1024, 568}, {7, 32, 1009, 568}},
        {"a second screen to the right", {1920, 0, 1366, 728}, {1963, 4, 1280, 720}},
        {"exactly the default", {0, 0, 1280, 720}, {0, 0, 1280, 720}},
        {"a narrow, tall screen", {0, 0, 800, 1280}, {0, 415, 800, 450}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        const SDL_Rect at = platform::FitWindow(c.usable, 1280, 720);
        EXPECT_EQ(at.x, c.expected.x);
        EXPECT_EQ(at.y, c.expected.y);
        EXPECT_EQ(at.w, c.expected.w);
        EXPECT_EQ(at.h, c.expected.h);
        EXPECT_TRUE(Inside(at, c.usable));
        // The shape is the canvas's, to a pixel of rounding.
        EXPECT_NEAR(at.w * 9.0 / 16.0, at.h, 1.0);
    }
}

}  // namespace
