#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "ui/side.h"

/// What every fighter looks like: one row of parts and colours each. The asset bake draws the
/// rows into layer pictures and portraits; the game reads the same rows to place and move the layers.
namespace ui::looks {

/// How a figure is jointed, and so how it moves.
enum class Rig : std::uint8_t { Biped, Beast, Bird, Worm, Ghost, Crab };

/// The baked layers of a figure, back to front. Each picture is centred on its layer's pivot.
enum class Layer : std::uint8_t { Back, Legs, Weapon, Body, Head, Front };
inline constexpr std::array<std::string_view, 6> kLayerNames{"back", "legs", "weapon", "body", "head", "front"};

// clang-format off
enum class Body : std::uint8_t {
    Tunic, Vest, Robe, Gown, Gi, Armour, Rags, Coat,  // people
    Bones, Goblin, Stone, Demon, Gargoyle,            // other walkers
    Bear, Wolf, Raven, Worm, Ghost, Crab,             // beasts, drawn whole by their body
};
enum class Head : std::uint8_t { Human, Elf, Skull, Goblin, Pumpkin, Rock, Demon, Gargoyle, Headless, None };
enum class Face : std::uint8_t { Plain, Fierce, Calm, Lady, Old, Glow, Masked };
enum class Hat : std::uint8_t {
    None, ShortHair, WildHair, LongHair, Ponytail, Topknot, Bald, Hood, Cowl, HornedHelm, GreatHelm, NasalHelm,
    PlumeHelm, WingedHelm, Barbute, Kabuto, Jingasa, WizardHat, SageHat, WitchHat, Crown, Tiara, Tricorn, FeatherCap, Bandana,
    Hachimaki, WolfPelt, WarBonnet, Antlers, Goggles, SunHelm, PotHelm, WideHat, KettleHat, FlameHair, ScholarCap,
};
enum class Beard : std::uint8_t { None, Short, Full, Long, Mustache, Fire };
enum class Weapon : std::uint8_t {
    None, Sword, Greatsword, Axe, GreatAxe, Hammer, Mace, Club, SpikedClub, Spear, Bow, Yumi, Crossbow, Blowpipe,
    Staff, Wand, Dagger, Katana, Scythe, Cannon, Blunderbuss, Rifle, Whip, Book, Flame, Scepter, RingStaff,
    FrostStaff, ThrowingAxe, Rapier, Trident, Sickle, Broom, Claws,
};
enum class OffHand : std::uint8_t {
    None, RoundShield, KiteShield, TowerShield, Buckler, Dagger, Sword, Book, Orb, Lantern, Head, Bomb, Flame, Beads,
    Flask, Sack, ThrowingAxe, Claws,
};
enum class Cape : std::uint8_t { None, Short, Long, Tattered, Royal, Fur, Quiver, Scarf, Wings };
enum class Detail : std::uint8_t {
    None, Leaves, Chains, Bandolier, Spectacles, EyePatch, Scar, Frost, Embers, Wisps, Runes, Spikes, WarPaint,
    Skulls, Straw, Growths, Bandage, Flames,
};
enum class Class : std::uint8_t { Str, Dex, Rng, Wis };
// clang-format on

/// How a weapon is used in the attack motion.
enum class Strike : std::uint8_t { Swing, Thrust, Shoot, Cast, Bite };

/// The colours of a figure, 0xRRGGBB. Each shape takes its shade and highlight from its colour.
struct Colours {
    std::uint32_t skin;
    std::uint32_t hair;
    std::uint32_t cloth;   // the main garment
    std::uint32_t cloth2;  // trousers, hood, collar, the second garment
    std::uint32_t cape;
    std::uint32_t metal;    // blades, helms, armour; horns and hooves of beasts
    std::uint32_t trim;     // buckles, hems, crowns, ornament
    std::uint32_t leather;  // boots, belts, hafts, bows
    std::uint32_t glow;     // eyes of the unliving, gems, fire, magic
};

struct Look {
    std::string_view name;
    Class tone = Class::Str;  // the portrait tile's colour
    int tier = 1;             // higher tiers wear more ornament and stand taller
    float size = 1;           // 1 is a grown human; giants are bigger
    Rig rig = Rig::Biped;
    Body body = Body::Tunic;
    Head head = Head::Human;
    Face face = Face::Plain;
    Hat hat = Hat::None;
    Beard beard = Beard::None;
    Weapon weapon = Weapon::None;
    OffHand offHand = OffHand::None;
    Cape cape = Cape::None;
    Detail detail = Detail::None;
    Colours colours{};
};

/// Where a rig's layers turn, and where its portrait looks, in the design frame of 256 x 256
/// units with the feet at (128, 240), facing right.
struct Joints {
    struct Point {
        float x;
        float y;
    };
    std::array<Point, 6> pivots;  // by Layer
    Point face;                   // the portrait's centre
    float crop;                   // the portrait's side
};

inline constexpr Joints::Point kFeet{128, 240};
/// A grown human's height in the design frame: a figure's box is this tall at size 1.
inline constexpr float kHumanHeight = 240;
/// Pixels of the plain pictures per design unit; the sharp ones have twice as many.
inline constexpr float kPixelsPerUnit = 1.25f;

// clang-format off
constexpr Joints JointsOf(Rig rig) {
    switch (rig) {
    case Rig::Biped: return {{{{112, 150}, {128, 214}, {146, 148}, {128, 168}, {130, 134}, {102, 148}}}, {130, 104}, 150};
    case Rig::Beast: return {{{{84, 190}, {128, 214}, {182, 132}, {124, 172}, {172, 130}, {110, 176}}}, {200, 126}, 150};
    case Rig::Bird: return {{{{130, 140}, {128, 220}, {164, 120}, {124, 160}, {160, 112}, {118, 146}}}, {176, 94}, 140};
    case Rig::Worm: return {{{{104, 214}, {128, 224}, {150, 110}, {128, 170}, {150, 90}, {128, 230}}}, {150, 92}, 150};
    case Rig::Ghost: return {{{{118, 150}, {128, 200}, {168, 140}, {128, 150}, {132, 96}, {94, 140}}}, {132, 100}, 150};
    case Rig::Crab: return {{{{128, 190}, {128, 214}, {196, 168}, {128, 180}, {144, 150}, {64, 168}}}, {132, 160}, 170};
    }
    return {};
}
// clang-format on

constexpr Strike StrikeOf(const Look& look) {
    if (look.rig != Rig::Biped) return Strike::Bite;
    switch (look.weapon) {
    case Weapon::Spear:
    case Weapon::Dagger:
    case Weapon::Rapier:
    case Weapon::Trident: return Strike::Thrust;
    case Weapon::Bow:
    case Weapon::Yumi:
    case Weapon::Crossbow:
    case Weapon::Blowpipe:
    case Weapon::Cannon:
    case Weapon::Blunderbuss:
    case Weapon::Rifle:
    case Weapon::ThrowingAxe: return Strike::Shoot;
    case Weapon::Staff:
    case Weapon::Wand:
    case Weapon::Book:
    case Weapon::Flame:
    case Weapon::Scepter:
    case Weapon::RingStaff:
    case Weapon::FrostStaff:
    case Weapon::Broom: return Strike::Cast;
    default: return Strike::Swing;
    }
}

// Colours shared by families; the order is that of Colours.
namespace tints {
inline constexpr std::uint32_t kFair = 0xf0bd8f, kTan = 0xd9a06b, kBrown = 0xa8714a, kDeep = 0x7d5236, kPale = 0xeadbcf,
                               kAsh = 0xb4bcc8, kIce = 0xd4e4f0, kBone = 0xe9e3cf;
}  // namespace tints

std::span<const Look> Heroes();
std::span<const Look> Enemies();
/// The look of a hero (1..84) or an enemy (1..34, or one of the Halloween figures); null for none.
const Look* Find(Side side, int id);

}  // namespace ui::looks
