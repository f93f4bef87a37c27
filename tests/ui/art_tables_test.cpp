// Every id and number that the game can ask the art tables for resolves to a baked picture or sound,
// and the objects built from them show only pictures that exist.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/widgets.h"
#include "support/scripted_player.h"
#include "ui/effects.h"
#include "ui/icons.h"
#include "ui/places.h"
#include "ui/sounds.h"

namespace {

namespace fs = std::filesystem;
using testing_support::AssetRoot;

// An empty name counts as missing before the disk is asked, since empty is what the tables answer
// for a number they don't know. The plain .png is enough here and the @2x file isn't looked for,
// as pictures baked with svg1 have none.
bool HasPicture(const std::string& sprite) {
    return !sprite.empty() && fs::exists(AssetRoot() / "img" / (sprite + ".png"));
}
// Table names carry neither folder nor extension, so the clip named x is looked for as
// audio/x.ogg.
bool HasSound(const std::string& clip) { return !clip.empty() && fs::exists(AssetRoot() / "audio" / (clip + ".ogg")); }

// Collects the names that lack an asset, so that a failure lists them all.
struct Missing {
    // One line for each name without an asset, in the order asked. Still empty at the end means
    // that the whole sweep resolved.
    std::vector<std::string> names;
    // The quotes tell two failures apart: "item 3 -> ''" is a number the table doesn't know, while
    // a name between the quotes is one whose file was not baked.
    void Picture(const std::string& what, const std::string& sprite) {
        if (!HasPicture(sprite)) names.push_back(what + " -> '" + sprite + "'");
    }
    void Sound(const std::string& what, const std::string& clip) {
        if (!HasSound(clip)) names.push_back(what + " -> '" + clip + "'");
    }
};

std::string Joined(const std::vector<std::string>& v) {
    std::string s;
    for (const auto& x : v) s += x + "\n";
    return s;
}

// Walks each table between its bounds and gathers the gaps in one Missing that is judged at the
// end. The bounds are written by hand, so a table that grows needs its bound raised here before
// the new numbers are covered.
TEST(ArtTables, EveryIconResolvesToABakedPicture) {
    Missing m;
    // These five of the 118 numbers must give an empty name, which leaves 113 that need a picture.
    // A number that gains one fails the check below until it leaves this set.
    const std::set<int> unusedSpellIcons = {6, 12, 14, 80, 81};
    for (int n = 1; n <= 118; ++n) {
        if (unusedSpellIcons.contains(n)) {
            EXPECT_EQ(ui::SpellIcon(n), "") << n;
            continue;
        }
        m.Picture("spell icon " + std::to_string(n), ui::SpellIcon(n));
    }
    for (int i = 1; i <= 14; ++i) m.Picture("item " + std::to_string(i), ui::ItemIcon(i));
    // Currencies count from 0 and have two pictures each, so these 69 numbers make 138 lookups.
    for (int c = 0; c <= 68; ++c) {
        m.Picture("currency " + std::to_string(c), ui::CurrencyIcon(c));
        m.Picture("currency glyph " + std::to_string(c), ui::CurrencyGlyph(c));
    }
    for (int t = 0; t <= 14; ++t) m.Picture("treasure " + std::to_string(t), ui::TreasureIcon(t));
    for (const char* s : {"AtkUp", "AtkDown", "DefUp", "DefDown", "CriticUp", "CriticDown", "DodgeUp", "DodgeDown",
                          "Poison", "Bleed", "Fire", "Stun", "Guard"})
        m.Picture(std::string("status ") + s, ui::StatusIcon(s));
    for (const char* c : {"STR", "DEX", "RNG", "WIS"}) {
        m.Picture(std::string("class ") + c, ui::ClassIcon(c));
        m.Picture(std::string("frame ") + c, ui::SpellFrame(c));
    }
    for (int r = 0; r <= 6; ++r) m.Picture("range " + std::to_string(r), ui::RangeIcon(r));
    m.Picture("star", ui::StarIcon());
    for (const char* s : {"HP", "DMG", "INI", "CRIT", "DODGE"}) m.Picture(std::string("stat ") + s, ui::StatIcon(s));
    for (int l = 1; l <= 5; ++l) m.Picture("spell level " + std::to_string(l), ui::SpellLevelIcon(l));
    // Enumerators can't be walked, so the marks are listed; a new mark has to be added here to be
    // covered.
    for (auto b : {ui::BoxMark::Player, ui::BoxMark::Boss, ui::BoxMark::Cleared, ui::BoxMark::Item,
                   ui::BoxMark::Mystery, ui::BoxMark::Fight, ui::BoxMark::Trap, ui::BoxMark::Closed})
        m.Picture("box " + std::to_string(static_cast<int>(b)), ui::BoxIcon(b));
    // 17 is a hole in the middle of this table, which the next test holds it to.
    for (int q = 0; q <= 20; ++q)
        if (q != 17) m.Picture("quest reward " + std::to_string(q), ui::QuestRewardIcon(q));
    for (int e = 1; e <= 28; ++e) m.Picture("expedition reward " + std::to_string(e), ui::ExpeditionRewardIcon(e));
    for (int c = 0; c <= 7; ++c) m.Picture("level stars " + std::to_string(c), ui::LevelStarsIcon(c));
    for (int q = 0; q <= 3; ++q) m.Picture("quest state " + std::to_string(q), ui::QuestStateIcon(q));
    for (int i = 0; i <= 1; ++i) m.Picture("expedition running " + std::to_string(i), ui::ExpeditionRunningIcon(i));
    for (int i = 0; i <= 2; ++i) m.Picture("expedition result " + std::to_string(i), ui::ExpeditionResultIcon(i));
    for (int r = 0; r <= 2; ++r) {
        m.Picture("chest " + std::to_string(r), ui::ChestIcon(r));
        m.Picture("opened chest " + std::to_string(r), ui::ChestIcon(r, true));
    }
    EXPECT_TRUE(m.names.empty()) << Joined(m.names);
}

// The other half of the contract: just past its ends a table answers with an empty name, which
// Missing would report, and neither repeats a neighbour's picture nor fails.
TEST(ArtTables, NumbersOutsideATableNameNothing) {
    // Wrapping each call in a lambda lets tables that take numbers and tables that take words
    // share one list, with a label to print on failure.
    const std::vector<std::pair<std::string, std::function<std::string()>>> cases = {
        {"spell icon 0", [] { return ui::SpellIcon(0); }},
        {"spell icon 119", [] { return ui::SpellIcon(119); }},
        {"item 0", [] { return ui::ItemIcon(0); }},
        {"item 15", [] { return ui::ItemIcon(15); }},
        {"currency 69", [] { return ui::CurrencyIcon(69); }},
        {"status none", [] { return ui::StatusIcon("Sleep"); }},
        {"class none", [] { return ui::ClassIcon("XYZ"); }},
        {"range 7", [] { return ui::RangeIcon(7); }},
        {"quest reward 17", [] { return ui::QuestRewardIcon(17); }},
        {"expedition reward 0", [] { return ui::ExpeditionRewardIcon(0); }},
        {"spell sound 172", [] { return ui::SpellSound(172); }},
        {"enemy sound 92", [] { return ui::EnemySpellSound(92); }},
        {"box sound 5", [] { return ui::BoxSound(5); }},
        {"music nowhere", [] { return ui::Music("nowhere"); }},
        {"event 29", [] { return ui::EventPicture(29); }},
        {"banner 13", [] { return ui::BannerArt(13); }},
    };
    for (const auto& [what, call] : cases) EXPECT_EQ(call(), "") << what;
    // Looks count from 0, so 94 and 11 are the first numbers past the 94 hero effects and the 11
    // enemy ones.
    EXPECT_EQ(ui::LookOf(ui::Side::Hero, 94), nullptr);
    EXPECT_EQ(ui::LookOf(ui::Side::Enemy, 11), nullptr);
}

TEST(ArtTables, EverySoundResolvesToABakedClip) {
    Missing m;
    for (int n = 1; n <= 171; ++n) m.Sound("spell sound " + std::to_string(n), ui::SpellSound(n));
    for (int n = 0; n <= 1; ++n) m.Sound("second spell sound " + std::to_string(n), ui::SpellSoundSecond(n));
    for (int n = 0; n <= 91; ++n) m.Sound("enemy sound " + std::to_string(n), ui::EnemySpellSound(n));
    for (int n = 0; n <= 2; ++n) m.Sound("item sound " + std::to_string(n), ui::ItemSound(n));
    for (int n = 0; n <= 4; ++n) m.Sound("box sound " + std::to_string(n), ui::BoxSound(n));
    // The loop needs the cues numbered from 0 without gaps and Step kept last; a cue placed after
    // Step would go unchecked.
    for (int c = 0; c <= static_cast<int>(ui::Cue::Step); ++c)
        m.Sound("cue " + std::to_string(c), ui::CueSound(static_cast<ui::Cue>(c)));
    for (const char* w : {"lobby", "map", "portal", "combat0", "combat1", "combat2", "combat3", "combat4", "combat5"})
        m.Sound(std::string("music ") + w, ui::Music(w));
    EXPECT_TRUE(m.names.empty()) << Joined(m.names);
}

TEST(ArtTables, EveryPlacePictureResolves) {
    Missing m;
    m.Picture("title", ui::TitleArt());
    m.Picture("title logo", ui::TitleLogo());
    for (int r = 0; r <= 3; ++r) m.Picture("realm " + std::to_string(r), ui::RealmPicture(r));
    for (int b = 0; b <= 7; ++b) m.Picture("map " + std::to_string(b), ui::MapBackground(b));
    m.Picture("fog", ui::MapFog());
    m.Picture("sky", ui::MapSky());
    for (int v = 0; v <= 1; ++v) m.Picture("decoration " + std::to_string(v), ui::MapDecoration(v));
    for (int e = 0; e <= 28; ++e) m.Picture("event " + std::to_string(e), ui::EventPicture(e));
    for (int b = 0; b <= 12; ++b) {
        m.Picture("banner " + std::to_string(b), ui::BannerArt(b));
        // A banner may only show heroes from 1 to 84, the ids that have figures. The failure names
        // the banner, not the hero.
        for (int id : ui::BannerHeroes(b)) EXPECT_TRUE(id >= 1 && id <= 84) << "banner " << b;
    }
    // The six chests share one label, so in a failure the sprite name after the arrow has to tell
    // them apart.
    for (int r = 0; r <= 2; ++r)
        for (bool opened : {false, true}) m.Picture("lobby chest", ui::LobbyChest(r, opened));
    for (bool waiting : {false, true}) m.Picture("vendor", ui::LobbyVendor(waiting));
    EXPECT_TRUE(m.names.empty()) << Joined(m.names);
}

// Builds objects on a scene of their own inside the real game, as the screens do.
class ArtScene : public ::testing::Test {
protected:
    // The builder is captured by value because the engine keeps it past this call and runs it for
    // the load. One frame passes before the test reads the scene.
    void Build(std::function<void(engine::Object&)> build) {
        player_.engine().RegisterScene("Art", [build](engine::Scene& s) { build(s.root()); });
        player_.engine().LoadScene("Art");
        player_.Frames(1);
    }
    // Gives the root of whichever scene is current, so Build has to come first.
    engine::Object& Root() { return player_.engine().scene()->root(); }
    // Every picture that an object and its children draw.
    static void Sprites(const engine::Object& o, const std::string& path, Missing& m) {
        // An image with no sprite is skipped instead of reported: it draws nothing, so it can't
        // lack a file.
        if (const auto* image = o.Get<engine::Image>(); image != nullptr && !image->sprite.empty())
            m.Picture(path + "/" + o.name(), image->sprite);
        // The path grows by this object's name on the way down, so a missing part of the first
        // hero effect reads like H0/Effect/Part.
        for (const auto& c : o.children()) Sprites(*c, path + "/" + o.name(), m);
    }
    testing_support::ScriptedPlayer player_;
};

TEST_F(ArtScene, EffectsOfBothSidesDrawBakedPartsAndHideWhenDone) {
    Build([](engine::Object& root) {
        // Each effect gets a holder of its own, because it is put beside its target under the name
        // "Effect", and playing another in the same holder would clear it away.
        for (auto side : {ui::Side::Hero, ui::Side::Enemy})
            for (int n = 0; n < ui::EffectCount(side); ++n) {
                const std::string name = (side == ui::Side::Hero ? "H" : "E") + std::to_string(n);
                engine::Object& holder = root.Add(name, {0, 0, 1920, 1080});
                engine::Object& target = holder.Add("Target", {100, 400, 200, 300});
                ui::PlayEffect(target, side, n);
            }
        ui::PlayCastEffect(root.Add("Caster", {0, 0, 400, 400}).Add("Target", {0, 0, 200, 300}));
    });
    // The building loop runs up to EffectCount itself, so these fixed numbers are what notices a
    // lost or added row.
    EXPECT_EQ(ui::EffectCount(ui::Side::Hero), 94);
    EXPECT_EQ(ui::EffectCount(ui::Side::Enemy), 11);
    Missing m;
    // A holder without an effect is passed over by the if below, so the effects are counted and
    // must come to 106.
    int effects = 0;
    for (const auto& holder : Root().children())
        if (engine::Object* fx = holder->Find("Effect")) {
            ++effects;
            Sprites(*fx, holder->name(), m);
            EXPECT_TRUE(fx->Shown()) << holder->name();
        }

    EXPECT_EQ(effects, 94 + 11 + 1);
    EXPECT_TRUE(m.names.empty()) << Joined(m.names);

    // Within the strike's wait and a little more, every effect has played and hidden itself.
    player_.Wait(1.6);
    // The same objects are looked up again, now expected to be hidden.
    for (const auto& holder : Root().children())
        if (engine::Object* fx = holder->Find("Effect")) {
            EXPECT_FALSE(fx->Shown()) << holder->name();
        }

    // Playing again where one has finished clears the old one away.
    engine::Object& target = *Root().Find("H0/Target");
    ui::PlayEffect(target, ui::Side::Hero, 0);
    int here = 0;
    // Counts the direct children by name, since Find hands back a single object and would not
    // reveal a second effect left behind.
    for (const auto& c : Root().Find("H0")->children()) here += c->name() == "Effect" ? 1 : 0;
    EXPECT_EQ(here, 1);
}

TEST_F(ArtScene, BackgroundsAndTheClearingDrawOnlyBakedPictures) {
    Build([](engine::Object& root) {
        // The holders get the full screen's size before the scenery is built into them, and a name
        // each so that a part can be reached by path, as the cloud is below.
        for (int b = 0; b <= 5; ++b) root.Add("Combat" + std::to_string(b)).rect = {0, 0, 1920, 1080};
        for (int b = 0; b <= 5; ++b) ui::MakeCombatBackground(*root.Find("Combat" + std::to_string(b)), b);
        ui::MakeLobbyClearing(root);
        for (int b = 0; b <= 12; ++b) ui::MakeBanner(root, b, {0, 0, 300, 400});
    });
    Missing m;
    Sprites(Root(), "", m);
    EXPECT_TRUE(m.names.empty()) << Joined(m.names);

    // The things of the clearing can be tapped and carry a caption for the lobby to fill.
    for (const char* thing : {"Party", "Keeper", "Altar", "Chest", "QuestBoard", "Door", "Vendor"}) {
        engine::Object* o = Root().Find(std::string("Clearing/") + thing);
        // Asserted, not just expected, because the pointer is used in the next lines.
        ASSERT_NE(o, nullptr) << thing;
        EXPECT_NE(o->Get<engine::Button>(), nullptr) << thing;
        // The shorter side decides: a thing of 300 by 80 units would fail.
        EXPECT_GE(std::min(o->rect.w, o->rect.h), 88) << thing;
        ASSERT_NE(o->Find("Caption"), nullptr) << thing;
        EXPECT_NE(o->Find("Caption")->Get<engine::Label>(), nullptr) << thing;
    }

    // Moving parts move: a cloud of the mountains is elsewhere a few seconds on.
    engine::Object& cloud = *Root().Find("Combat0/Background/Cloud0");
    const float before = cloud.offset.x;
    player_.Wait(3);
    // Any change of offset will do; neither the direction nor the distance is fixed here.
    EXPECT_NE(cloud.offset.x, before);
}

}  // namespace
