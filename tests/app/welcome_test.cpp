/*
 * Plays the opening scene through a scripted player: taps must reach a button only while it is
 * shown and uncovered, and labels must follow the player's language.
 */
#include <gtest/gtest.h>

#include "engine/widgets.h"
#include "support/scripted_player.h"

namespace {

using testing_support::ScriptedPlayer;
using testing_support::ScriptError;

TEST(ScriptedPlayer, TapsThroughTheRealHitTestAndReadsLabels) {
    ScriptedPlayer player;
    player.WaitForScene("Inicio");
    EXPECT_EQ(player.Read("Taps"), "Tap the button");
    player.Tap("Press");
    player.Tap("Press");
    // The label that held the prompt now holds the count, so both taps landed.
    EXPECT_EQ(player.Read("Taps"), "2");
    EXPECT_EQ(player.Read("Bar/Value"), "2 / 5");

    // A hidden or covered button cannot be tapped.
    player.Find("Press").SetShown(false);
    EXPECT_THROW(player.Tap("Press"), ScriptError);
    // Shown again, so that the next refusal can come only from the cover.
    player.Find("Press").SetShown(true);
    player.Find("Panel").Add("Sheet", {0, 0, 1000, 760}).AddComponent<engine::Cover>();
    EXPECT_THROW(player.Tap("Press"), ScriptError);
    EXPECT_THROW(player.Tap("Nothing"), ScriptError);
}

TEST(ScriptedPlayer, SpeaksTheSystemLanguage) {
    ScriptedPlayer player({.language = engine::Language::Spanish});
    EXPECT_EQ(player.Read("Taps"), "Pulsa el botón");
    EXPECT_EQ(player.Read("Press/Caption"), "Pulsar");
}

}  // namespace
