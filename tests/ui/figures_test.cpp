/*
 * Builds the figure of each hero and enemy in a running game and checks that its pictures are
 * baked, its drawing stays within the room it claims, and its look agrees with the catalogues. The
 * tests share EveryFighter for the list of ids and EmptyScene for a bare root to build under.
 * Looping tests remove each figure before making the next. The later tests advance the player's
 * clock to follow a motion, a death and an aura over time, so the waits between their checks
 * matter.
 */
#include "ui/figures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "core/catalogue.h"
#include "engine/animator.h"
#include "engine/widgets.h"
#include "support/pictures.h"
#include "support/scripted_player.h"
#include "ui/figure_looks.h"

namespace {

using testing_support::ScriptedPlayer;
using ui::Side;

// Stricter than a plain lookup: a figure's picture needs both sizes, so one baked with the single
// option would fail here.
bool Baked(const std::string& sprite) {
    const auto img = testing_support::AssetRoot() / "img";
    return !sprite.empty() && std::filesystem::exists(img / (sprite + ".png")) &&
           std::filesystem::exists(img / (sprite + "@2x.png"));
}

// 84 heroes, 34 enemies and the two figures known by their constants make 120. The catalogue test
// writes the same bounds again, so both change together.
std::vector<std::pair<Side, int>> EveryFighter() {
    std::vector<std::pair<Side, int>> all;
    for (int id = 1; id <= 84; ++id) all.emplace_back(Side::Hero, id);
    for (int id = 1; id <= 34; ++id) all.emplace_back(Side::Enemy, id);
    all.emplace_back(Side::Enemy, ui::kPumpkinFigure);
    all.emplace_back(Side::Enemy, ui::kWitchFigure);
    return all;
}

/// The real game, moved to an empty scene of its own so that nothing else loads under the test.
engine::Object& EmptyScene(ScriptedPlayer& player) {
    // The builder does nothing, so the root starts without children. The reference belongs to the
    // player's scene, and the player has to outlive it.
    player.engine().RegisterScene("Empty", [](engine::Scene&) {});
    player.engine().LoadScene("Empty");
    player.Frames(1);
    return player.engine().scene()->root();
}

// Takes in empty sprite names too, so an image that was given no picture still counts and then
// fails Baked.
void Sprites(const engine::Object& o, std::vector<std::string>& out) {
    if (const auto* image = o.Get<engine::Image>()) out.push_back(image->sprite);
    for (const auto& c : o.children()) Sprites(*c, out);
}

TEST(Figures, EveryFighterHasItsLayersPortraitAndMotionsBaked) {
    ScriptedPlayer player;
    engine::Object& root = EmptyScene(player);
    for (auto [side, id] : EveryFighter()) {
        SCOPED_TRACE((side == Side::Hero ? "hero " : "enemy ") + std::to_string(id));
        engine::Object& figure = ui::MakeFigure(root, "Figure", {100, 100, 200, 300}, side, id);
        std::vector<std::string> sprites;
        Sprites(figure, sprites);
        // The count catches an image that is left out altogether, which the check of each name
        // could not.
        EXPECT_EQ(sprites.size(), 6u);
        for (const auto& s : sprites) EXPECT_TRUE(Baked(s)) << s;
        EXPECT_TRUE(Baked(ui::Portrait(side, id)));
        const auto* controller = figure.Get<engine::Animator>()->controller();
        ASSERT_NE(controller, nullptr);
        std::vector<std::string> parameters;
        // States without a parameter, such as the one to rest in, are left out of the list.
        for (const auto& state : controller->states)
            if (!state.parameter.empty()) parameters.push_back(state.parameter);
        // Comparing whole vectors fixes the order of the states as well as their names.
        EXPECT_EQ(parameters, (std::vector<std::string>{"hurt", "attack", "spell"}));
        root.Remove(figure);
    }
    for (const char* extra : {"figure/aura/ascension", "figure/aura/summon", "figure/shadow"})
        EXPECT_TRUE(Baked(extra)) << extra;
}

// The room a figure is placed by must hold what is drawn: a look given a longer weapon or wider
// wings than its measured row would cover a neighbour's face, or reach out of its party slot.
TEST(Figures, EveryFigureReachesNoFurtherThanItsRoomSays) {
    ScriptedPlayer player;
    engine::Object& root = EmptyScene(player);
    constexpr float kFeetX = 400;
    testing_support::OpaquePixels pixels;
    for (auto [side, id] : EveryFighter()) {
        SCOPED_TRACE((side == Side::Hero ? "hero " : "enemy ") + std::to_string(id));
        const std::optional<ui::FigureRoom> room = ui::RoomOf(side, id);
        // Asserted because the room is dereferenced at the end of the loop.
        ASSERT_TRUE(room.has_value());
        // A box one unit tall: its layers lie in heights of the box, as the room is written.
        engine::Object& figure = ui::MakeFigure(root, "Figure", {kFeetX - 400, 0, 800, 1}, side, id);
        // Starting from 0 means that a band with nothing behind the feet asks for no room.
        std::array<float, ui::FigureRoom::kBands> reach{};
        float front = 0;
        float top = 0;
        for (const auto& layer : figure.Find("Pose")->children())
            pixels.OnCanvas(*layer, [&](engine::Vec2 at) {
                // Canvas y grows downwards and the box ends at y = 1, so a pixel at y = 0.25
                // stands 0.75 of the figure's height above the feet.
                const float up = 1 - at.y;
                // Heroes face right and enemies left, so behind is mirrored: 0.3 behind the feet
                // is x = 399.7 for a hero and 400.3 for an enemy.
                const float back = side == Side::Hero ? kFeetX - at.x : at.x - kFeetX;
                // Ahead of the feet back is negative, so its opposite is the reach to the front.
                front = std::max(front, -back);
                top = std::max(top, up);
                // The cast rounds down to the band's number. Clamping first puts pixels below the
                // feet into band 0 and those above the last band into the last, so the index stays
                // valid.
                const auto band = static_cast<std::size_t>(
                    std::clamp(up / ui::FigureRoom::kBand, 0.f, static_cast<float>(reach.size() - 1)));
                reach[band] = std::max(reach[band], back);
            });
        // Room to spare passes; a single opaque pixel beyond the row fails.
        for (std::size_t b = 0; b < reach.size(); ++b) EXPECT_LE(reach[b], room->back[b]) << "band " << b;
        EXPECT_LE(front, room->front);
        EXPECT_LE(top, room->top);
        root.Remove(figure);
    }
}

TEST(Figures, LooksAgreeWithTheCatalogues) {
    const auto heroes = core::AlliesList();
    for (int id = 1; id <= 84; ++id) {
        const auto* look = ui::looks::Find(Side::Hero, id);
        const auto* hero = heroes.Find(id);
        ASSERT_NE(look, nullptr);
        EXPECT_EQ(look->name, hero->Name.english) << id;
        // Holds as long as the tones are numbered in the order that ClassIndex uses.
        EXPECT_EQ(static_cast<int>(look->tone), core::ClassIndex(hero->Class)) << look->name;
        // The tier decides how much ornament a figure is drawn with, so a wrong one would show.
        EXPECT_EQ(look->tier, hero->Tier) << look->name;
    }
    const auto enemies = core::EnemiesList();
    for (int id = 1; id <= 34; ++id) {
        const auto* look = ui::looks::Find(Side::Enemy, id);
        ASSERT_NE(look, nullptr);
        EXPECT_EQ(look->name, enemies.Find(id)->Name.english) << id;
        EXPECT_EQ(static_cast<int>(look->tone), core::ClassIndex(enemies.Find(id)->Class)) << look->name;
    }
    // No look past the tables; the two Halloween figures are their own.
    for (auto [side, id] : {std::pair{Side::Hero, 0}, {Side::Hero, 85}, {Side::Enemy, 0}, {Side::Enemy, 35}}) {
        EXPECT_EQ(ui::looks::Find(side, id), nullptr);
        EXPECT_EQ(ui::Portrait(side, id), "");
    }
    // Compares rows by address. Two missing looks would both be null, hence equal, and fail as
    // well.
    EXPECT_NE(ui::looks::Find(Side::Enemy, ui::kPumpkinFigure), ui::looks::Find(Side::Enemy, ui::kWitchFigure));
}

TEST(Figures, MotionsReturnToRestAndDeathEndsInvisible) {
    ScriptedPlayer player;
    engine::Object& root = EmptyScene(player);
    engine::Object& hero = ui::MakeFigure(root, "Hero", {100, 500, 200, 300}, Side::Hero, 50);
    auto& animator = *hero.Get<engine::Animator>();
    engine::Object& pose = *hero.Find("Pose");
    // Taken before any motion starts, as the place each of them has to come back to.
    const engine::Rect rest = pose.CanvasRect();

    for (const char* motion : {"attack", "spell", "hurt"}) {
        SCOPED_TRACE(motion);
        animator.SetBool(motion, true);
        player.Frames(6);
        EXPECT_EQ(animator.StateName(), motion);
        EXPECT_NE(pose.CanvasRect(), rest);  // it moves
        // The parameter is still set during this wait, so the motion must play once and settle,
        // not loop.
        player.Wait(1.5);
        EXPECT_EQ(pose.CanvasRect(), rest);  // and ends where it began
        animator.SetBool(motion, false);
        player.Frames(2);
        EXPECT_EQ(animator.StateName(), "idle");
    }

    // An enemy faces the other way: its lunge goes left.
    engine::Object& enemy = ui::MakeFigure(root, "Enemy", {1200, 500, 200, 300}, Side::Enemy, 14);
    const float start = enemy.Find("Pose")->CanvasRect().x;
    enemy.Get<engine::Animator>()->SetBool("attack", true);
    player.Wait(0.42);
    // Caught in mid-lunge, 0.42 seconds in; after the motion has ended x would be back at the
    // start.
    EXPECT_LT(enemy.Find("Pose")->CanvasRect().x, start);

    ui::PlayDeath(hero);
    player.Wait(0.2);
    // Still partly visible after 0.2 seconds: death fades the figure out and doesn't cut it off at
    // once.
    EXPECT_GT(pose.tint.a, 0);
    player.Wait(2);
    EXPECT_EQ(pose.tint.a, 0);
    animator.SetBool("hurt", true);  // the dead stay gone
    player.Wait(1);
    EXPECT_EQ(pose.tint.a, 0);
}

TEST(Figures, AurasLieBehindWhatTheySurround) {
    ScriptedPlayer player;
    engine::Object& root = EmptyScene(player);
    engine::Object& hero = ui::MakeFigure(root, "Hero", {100, 500, 200, 300}, Side::Hero, 70);
    engine::Object& aura = ui::MakeAura(hero, ui::Aura::Ascension);
    // Inside the figure's first child, drawn before its layers.
    EXPECT_EQ(aura.parent(), hero.children().front().get());

    engine::Object& before = root.Add("Before");
    engine::Object& plain = root.Add("Plain", {800, 400, 100, 100});
    engine::Object& after = root.Add("After");
    // The plain object has no inner child to hide the aura in, so it must go among the siblings,
    // directly between Before and Plain.
    engine::Object& glow = ui::MakeAura(plain, ui::Aura::Summon);
    std::vector<const engine::Object*> order;
    for (const auto& c : root.children()) order.push_back(c.get());
    // An object that isn't a child gets the index past the end, so a misplaced aura fails the
    // comparison with Plain.
    auto at = [&](const engine::Object& o) { return std::find(order.begin(), order.end(), &o) - order.begin(); };
    EXPECT_LT(at(before), at(glow));
    EXPECT_LT(at(glow), at(plain));
    EXPECT_LT(at(plain), at(after));
    // Drawn behind its object, the aura shows only where it is wider.
    EXPECT_GT(glow.rect.w, plain.rect.w);

    // It keeps turning.
    player.Wait(1);
    const float turned = glow.rotation;
    player.Wait(1);
    EXPECT_NE(glow.rotation, turned);
}

}  // namespace
