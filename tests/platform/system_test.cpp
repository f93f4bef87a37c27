/*
 * Tests two platform helpers through plain string arguments: the choice of language from three
 * locale values, and the check of a URL before it is opened.
 */
#include <gtest/gtest.h>

#include "platform/system.h"

namespace {

using base::Language;

TEST(DesktopSystem, LanguageComesFromTheMostSpecificLocaleVariable) {
    EXPECT_EQ(platform::LanguageFromLocale(nullptr, nullptr, "es_ES.UTF-8"), Language::Spanish);
    EXPECT_EQ(platform::LanguageFromLocale(nullptr, nullptr, "en_GB.UTF-8"), Language::English);
    EXPECT_EQ(platform::LanguageFromLocale("en_US.UTF-8", nullptr, "es_ES.UTF-8"), Language::English);
    // An empty first value counts as unset, so "es_MX" decides, ahead of the "C" after it.
    EXPECT_EQ(platform::LanguageFromLocale("", "es_MX", "C"), Language::Spanish);
    // With all three null the result falls back to English.
    EXPECT_EQ(platform::LanguageFromLocale(nullptr, nullptr, nullptr), Language::English);
}

TEST(DesktopSystem, OnlyWebAddressesAreOpened) {
    EXPECT_TRUE(platform::OpenableUrl("https://store.example/app"));
    EXPECT_TRUE(platform::OpenableUrl("http://store.example/app"));
    EXPECT_FALSE(platform::OpenableUrl(""));
    // A scheme other than http or https is refused, even where the rest is well formed.
    EXPECT_FALSE(platform::OpenableUrl("file:///home"));
    EXPECT_FALSE(platform::OpenableUrl("javascript:alert(1)"));
}

}  // namespace
