// The room each fighter's figure takes up, for placing fighters side by side.
#include <algorithm>
#include <array>
#include <cstdint>

#include "ui/figure_looks.h"
#include "ui/figures.h"

namespace ui {

namespace {

struct Row {
    Side side;
    int id;
    std::array<std::uint8_t, FigureRoom::kBands> back;
    std::uint8_t front;
    std::uint16_t top;
};

// How far each figure reaches behind its feet, in design units, per band of 40 from the feet up;
// then how far it reaches in front of them at any height, and how high it stands, hat and all.
// Measured on the baked layers, with room for their idle sway; the tour's fights check what the
// figures then cover, and a test each figure in a party slot.
// clang-format off
constexpr auto kRows = std::to_array<Row>({
    {Side::Hero, 1, {59, 63, 54, 60, 52, 31, 0, 0, 0, 0}, 90, 212},  // Forest Brute
    {Side::Hero, 2, {67, 62, 46, 77, 49, 0, 0, 0, 0, 0}, 132, 194},  // Forest Shooter
    {Side::Hero, 3, {52, 52, 46, 49, 69, 65, 0, 0, 0, 0}, 92, 223},  // Forest Shaman
    {Side::Hero, 4, {67, 62, 54, 58, 69, 0, 0, 0, 0, 0}, 86, 201},  // Forest Thief
    {Side::Hero, 5, {41, 47, 84, 84, 69, 0, 0, 0, 0, 0}, 81, 188},  // Bandit Archer
    {Side::Hero, 6, {59, 57, 46, 49, 46, 0, 0, 0, 0, 0}, 86, 188},  // Bandit Burglar
    {Side::Hero, 7, {41, 47, 46, 49, 43, 0, 0, 0, 0, 0}, 106, 184},  // Bandit Smasher
    {Side::Hero, 8, {58, 58, 54, 58, 69, 0, 0, 0, 0, 0}, 91, 201},  // Bandit Conjurer
    {Side::Hero, 9, {69, 65, 65, 50, 50, 16, 0, 0, 0, 0}, 96, 236},  // Seasoned Knight
    {Side::Hero, 10, {42, 49, 52, 61, 72, 101, 0, 0, 0, 0}, 83, 225},  // Seasoned Hunter
    {Side::Hero, 11, {75, 68, 55, 59, 71, 50, 0, 0, 0, 0}, 96, 227},  // Seasoned Rogue
    {Side::Hero, 12, {59, 59, 47, 50, 62, 2, 0, 0, 0, 0}, 94, 204},  // Seasoned Scholar
    {Side::Hero, 13, {77, 70, 51, 97, 95, 13, 0, 0, 0, 0}, 122, 209},  // Warden
    {Side::Hero, 14, {77, 70, 54, 65, 73, 65, 0, 0, 0, 0}, 86, 214},  // Ranger
    {Side::Hero, 15, {47, 97, 94, 61, 73, 65, 0, 0, 0, 0}, 98, 214},  // Ninja
    {Side::Hero, 16, {51, 50, 49, 79, 76, 61, 0, 0, 0, 0}, 98, 242},  // Sorcerer
    {Side::Hero, 17, {59, 63, 54, 60, 52, 31, 0, 0, 0, 0}, 90, 212},  // Slave Brute
    {Side::Hero, 18, {67, 62, 45, 77, 49, 0, 0, 0, 0, 0}, 132, 194},  // Slave Shooter
    {Side::Hero, 19, {52, 52, 46, 49, 69, 65, 0, 0, 0, 0}, 92, 223},  // Slave Shaman
    {Side::Hero, 20, {67, 62, 54, 58, 69, 0, 0, 0, 0, 0}, 86, 201},  // Slave Thief
    {Side::Hero, 21, {41, 47, 84, 84, 69, 0, 0, 0, 0, 0}, 81, 188},  // Scum Archer
    {Side::Hero, 22, {59, 57, 46, 49, 46, 0, 0, 0, 0, 0}, 86, 188},  // Scum Burglar
    {Side::Hero, 23, {41, 47, 46, 49, 43, 0, 0, 0, 0, 0}, 106, 184},  // Scum Smasher
    {Side::Hero, 24, {58, 58, 54, 58, 69, 0, 0, 0, 0, 0}, 91, 201},  // Scum Conjurer
    {Side::Hero, 25, {74, 66, 46, 52, 48, 0, 0, 0, 0, 0}, 93, 192},  // Defeated Deserter
    {Side::Hero, 26, {55, 53, 45, 82, 44, 0, 0, 0, 0, 0}, 92, 189},  // Defeated Pilgrim
    {Side::Hero, 27, {41, 47, 45, 71, 44, 0, 0, 0, 0, 0}, 155, 188},  // Defeated Recruit
    {Side::Hero, 28, {67, 62, 46, 49, 46, 0, 0, 0, 0, 0}, 93, 188},  // Defeated Squire
    {Side::Hero, 29, {79, 72, 55, 63, 76, 73, 0, 0, 0, 0}, 94, 241},  // Regicide
    {Side::Hero, 30, {87, 79, 56, 57, 86, 82, 0, 0, 0, 0}, 101, 229},  // Commander
    {Side::Hero, 31, {71, 70, 71, 68, 57, 19, 0, 0, 0, 0}, 91, 213},  // Princess
    {Side::Hero, 32, {45, 51, 91, 91, 86, 21, 0, 0, 0, 0}, 156, 205},  // Cannon Wielder
    {Side::Hero, 33, {82, 78, 84, 83, 67, 59, 0, 0, 0, 0}, 119, 239},  // Wandering Hero
    {Side::Hero, 34, {74, 66, 46, 52, 48, 0, 0, 0, 0, 0}, 93, 192},  // Broken Deserter
    {Side::Hero, 35, {55, 53, 45, 82, 44, 0, 0, 0, 0, 0}, 92, 189},  // Broken Pilgrim
    {Side::Hero, 36, {41, 47, 45, 71, 44, 0, 0, 0, 0, 0}, 155, 188},  // Broken Recruit
    {Side::Hero, 37, {67, 62, 46, 49, 46, 0, 0, 0, 0, 0}, 93, 188},  // Broken Squire
    {Side::Hero, 38, {69, 65, 65, 50, 50, 16, 0, 0, 0, 0}, 96, 236},  // Skilled Knight
    {Side::Hero, 39, {42, 49, 52, 61, 72, 101, 0, 0, 0, 0}, 83, 225},  // Skilled Hunter
    {Side::Hero, 40, {75, 68, 55, 59, 71, 50, 0, 0, 0, 0}, 96, 227},  // Skilled Rogue
    {Side::Hero, 41, {59, 59, 47, 50, 62, 2, 0, 0, 0, 0}, 94, 204},  // Skilled Scholar
    {Side::Hero, 42, {60, 65, 57, 55, 71, 71, 0, 0, 0, 0}, 115, 219},  // Nameless Raider
    {Side::Hero, 43, {43, 95, 87, 63, 49, 0, 0, 0, 0, 0}, 96, 194},  // Nameless Wanderer
    {Side::Hero, 44, {50, 54, 55, 59, 71, 50, 0, 0, 0, 0}, 90, 227},  // Nameless Pyromancer
    {Side::Hero, 45, {53, 49, 46, 79, 58, 0, 0, 0, 0, 0}, 96, 200},  // Nameless Bandit
    {Side::Hero, 46, {60, 65, 57, 55, 71, 71, 0, 0, 0, 0}, 115, 219},  // Unknown Raider
    {Side::Hero, 47, {43, 95, 87, 63, 49, 0, 0, 0, 0, 0}, 96, 194},  // Unknown Wanderer
    {Side::Hero, 48, {50, 54, 55, 59, 71, 50, 0, 0, 0, 0}, 90, 227},  // Unknown Pyromancer
    {Side::Hero, 49, {53, 49, 46, 79, 58, 0, 0, 0, 0, 0}, 96, 200},  // Unknown Bandit
    {Side::Hero, 50, {47, 50, 65, 65, 53, 39, 0, 0, 0, 0}, 120, 240},  // Bushi
    {Side::Hero, 51, {79, 71, 54, 61, 73, 65, 0, 0, 0, 0}, 166, 234},  // Reaper
    {Side::Hero, 52, {51, 50, 49, 51, 50, 0, 0, 0, 0, 0}, 83, 216},  // Tendai
    {Side::Hero, 53, {47, 50, 51, 79, 51, 16, 0, 0, 0, 0}, 86, 218},  // Kyudoka
    {Side::Hero, 54, {77, 79, 51, 97, 95, 13, 0, 0, 0, 0}, 113, 209},  // Hollow Warden
    {Side::Hero, 55, {79, 79, 54, 61, 73, 65, 0, 0, 0, 0}, 166, 234},  // Hollow Reaper
    {Side::Hero, 56, {77, 79, 54, 65, 73, 65, 0, 0, 0, 0}, 86, 214},  // Hollow Ranger
    {Side::Hero, 57, {51, 79, 49, 79, 76, 61, 0, 0, 0, 0}, 98, 242},  // Hollow Sorcerer
    {Side::Hero, 58, {81, 74, 61, 20, 0, 0, 0, 0, 0, 0}, 102, 231},  // Dullahan
    {Side::Hero, 59, {81, 81, 74, 53, 46, 0, 0, 0, 0, 0}, 102, 231},  // Hollow Dullahan
    {Side::Hero, 60, {80, 80, 80, 53, 53, 48, 0, 0, 0, 0}, 116, 225},  // Defender
    {Side::Hero, 61, {73, 69, 55, 55, 74, 46, 0, 0, 0, 0}, 127, 214},  // Captain
    {Side::Hero, 62, {73, 68, 58, 81, 86, 69, 0, 0, 0, 0}, 88, 243},  // Chieftain
    {Side::Hero, 63, {53, 70, 71, 98, 98, 35, 7, 0, 0, 0}, 102, 259},  // Battlewitch
    {Side::Hero, 64, {75, 78, 84, 83, 67, 52, 0, 0, 0, 0}, 146, 239},  // Wolven Warrior
    {Side::Hero, 65, {101, 106, 91, 96, 53, 39, 0, 0, 0, 0}, 120, 240},  // Frozen Bushi
    {Side::Hero, 66, {101, 106, 93, 96, 73, 65, 0, 0, 0, 0}, 100, 214},  // Frozen Ninja
    {Side::Hero, 67, {101, 106, 91, 96, 51, 16, 0, 0, 0, 0}, 100, 218},  // Frozen Kyudoka
    {Side::Hero, 68, {101, 106, 91, 96, 50, 0, 0, 0, 0, 0}, 100, 216},  // Frozen Tendai
    {Side::Hero, 69, {103, 109, 51, 99, 82, 63, 53, 0, 0, 0}, 103, 249},  // Frozen Wizard
    {Side::Hero, 70, {90, 82, 84, 83, 89, 78, 46, 0, 0, 0}, 94, 267},  // Sun Knight
    {Side::Hero, 71, {84, 78, 84, 83, 67, 50, 8, 0, 0, 0}, 104, 258},  // Embraced Knight
    {Side::Hero, 72, {82, 78, 84, 83, 67, 78, 0, 0, 0, 0}, 197, 226},  // Hidden Marksman
    {Side::Hero, 73, {73, 78, 94, 83, 67, 49, 9, 0, 0, 0}, 104, 249},  // Flame Daughter
    {Side::Hero, 74, {88, 79, 91, 76, 86, 82, 0, 0, 0, 0}, 101, 229},  // Reborn Commander
    {Side::Hero, 75, {80, 72, 91, 76, 76, 73, 0, 0, 0, 0}, 101, 241},  // Reborn Regicide
    {Side::Hero, 76, {45, 51, 91, 92, 86, 47, 0, 0, 0, 0}, 156, 212},  // Reborn Cannon Wielder
    {Side::Hero, 77, {71, 70, 91, 76, 57, 47, 0, 0, 0, 0}, 101, 213},  // Reborn Princess
    {Side::Hero, 78, {82, 78, 94, 86, 86, 49, 0, 0, 0, 0}, 151, 219},  // Firebeard
    {Side::Hero, 79, {80, 80, 80, 61, 53, 48, 0, 0, 0, 0}, 116, 225},  // Cruel Defender
    {Side::Hero, 80, {73, 69, 55, 55, 74, 46, 0, 0, 0, 0}, 127, 214},  // Cruel Captain
    {Side::Hero, 81, {73, 68, 58, 81, 86, 69, 0, 0, 0, 0}, 88, 243},  // Cruel Chieftain
    {Side::Hero, 82, {53, 70, 71, 98, 98, 35, 7, 0, 0, 0}, 102, 259},  // Cruel Battlewitch
    {Side::Hero, 83, {90, 82, 84, 86, 92, 33, 18, 0, 0, 0}, 103, 262},  // Arcane Sage
    {Side::Hero, 84, {50, 103, 103, 109, 110, 34, 0, 0, 0, 0}, 127, 210},  // Lone Wolf
    {Side::Enemy, 1, {35, 47, 44, 55, 54, 9, 0, 0, 0, 0}, 96, 204},  // Brute Skeleton
    {Side::Enemy, 2, {35, 47, 51, 63, 48, 0, 0, 0, 0, 0}, 84, 196},  // Goalkeeper Skeleton
    {Side::Enemy, 3, {61, 67, 61, 49, 48, 0, 0, 0, 0, 0}, 98, 196},  // Light Skeleton
    {Side::Enemy, 4, {40, 46, 55, 92, 92, 0, 0, 0, 0, 0}, 88, 189},  // Brute Goblin
    {Side::Enemy, 5, {57, 54, 60, 90, 45, 0, 0, 0, 0, 0}, 88, 185},  // Thrower Goblin
    {Side::Enemy, 6, {47, 45, 60, 90, 66, 22, 0, 0, 0, 0}, 88, 214},  // Conjurer Goblin
    {Side::Enemy, 7, {48, 53, 60, 90, 37, 0, 0, 0, 0, 0}, 83, 176},  // Light Goblin
    {Side::Enemy, 8, {50, 69, 71, 67, 107, 139, 143, 0, 0, 0}, 145, 282},  // Green Giant Goblin
    {Side::Enemy, 9, {50, 69, 71, 67, 107, 139, 143, 0, 0, 0}, 145, 282},  // Brown Giant Goblin
    {Side::Enemy, 10, {39, 45, 60, 90, 37, 0, 0, 0, 0, 0}, 91, 176},  // Green Goblin
    {Side::Enemy, 11, {39, 45, 60, 90, 37, 0, 0, 0, 0, 0}, 91, 176},  // Brown Goblin
    {Side::Enemy, 12, {103, 109, 136, 129, 97, 0, 0, 0, 0, 0}, 177, 233},  // Black Bear
    {Side::Enemy, 13, {103, 109, 136, 129, 97, 0, 0, 0, 0, 0}, 177, 233},  // Brown Bear
    {Side::Enemy, 14, {77, 95, 119, 119, 0, 0, 0, 0, 0, 0}, 127, 186},  // Grey Wolf
    {Side::Enemy, 15, {77, 95, 119, 119, 0, 0, 0, 0, 0, 0}, 127, 186},  // Brown Wolf
    {Side::Enemy, 16, {121, 101, 126, 126, 119, 0, 0, 0, 0, 0}, 148, 242},  // Raven
    {Side::Enemy, 17, {91, 83, 78, 42, 15, 0, 0, 0, 0, 0}, 190, 229},  // Dullahan
    {Side::Enemy, 18, {103, 103, 44, 27, 14, 0, 0, 0, 0, 0}, 107, 218},  // Brown Worm
    {Side::Enemy, 19, {103, 103, 44, 27, 14, 0, 0, 0, 0, 0}, 107, 218},  // Purple Worm
    {Side::Enemy, 20, {71, 67, 49, 55, 54, 9, 0, 0, 0, 0}, 77, 222},  // Lancer Soldier
    {Side::Enemy, 21, {61, 67, 61, 53, 53, 21, 0, 0, 0, 0}, 115, 206},  // Mace Soldier
    {Side::Enemy, 22, {77, 87, 86, 84, 75, 56, 57, 52, 0, 0}, 178, 318},  // Sword Stone Giant
    {Side::Enemy, 23, {77, 87, 86, 84, 75, 56, 57, 52, 0, 0}, 200, 339},  // Axe Stone Giant
    {Side::Enemy, 24, {116, 104, 80, 62, 54, 36, 0, 0, 0, 0}, 100, 226},  // Ghost
    {Side::Enemy, 25, {103, 142, 136, 129, 128, 0, 0, 0, 0, 0}, 177, 257},  // Frozen Bear
    {Side::Enemy, 26, {77, 168, 166, 84, 150, 152, 57, 56, 0, 0}, 178, 326},  // Frozen Sword Stone Giant
    {Side::Enemy, 27, {103, 122, 44, 110, 14, 0, 0, 0, 0, 0}, 115, 220},  // Frozen Brown Worm
    {Side::Enemy, 28, {51, 50, 48, 63, 56, 55, 0, 0, 0, 0}, 77, 226},  // Chaos Infected
    {Side::Enemy, 29, {145, 137, 146, 160, 160, 0, 0, 0, 0, 0}, 164, 194},  // Chaos Crab
    {Side::Enemy, 30, {61, 142, 160, 155, 148, 45, 41, 0, 0, 0}, 161, 259},  // Chaos Gargoyle
    {Side::Enemy, 31, {64, 81, 195, 221, 221, 205, 80, 112, 122, 0}, 221, 372},  // Chaos Demon
    {Side::Enemy, 32, {145, 137, 146, 160, 160, 0, 59, 0, 0, 0}, 164, 267},  // Fire Crab
    {Side::Enemy, 33, {61, 142, 160, 155, 148, 52, 41, 0, 0, 0}, 161, 259},  // Fire Gargoyle
    {Side::Enemy, 34, {64, 81, 195, 221, 221, 205, 80, 112, 122, 0}, 221, 372},  // Fire Demon
    {Side::Enemy, 101, {54, 51, 51, 51, 42, 0, 0, 0, 0, 0}, 111, 197},  // Pumpkin
    {Side::Enemy, 102, {110, 104, 95, 95, 92, 132, 86, 43, 10, 0}, 187, 351},  // Witch
});
// clang-format on

/// Half the side of a face, in design units at size 1: eyes, nose and mouth, not ears or hats.
constexpr float kFaceHalf = 30;

}  // namespace

std::optional<FigureRoom> RoomOf(Side side, int id) {
    const looks::Look* look = looks::Find(side, id);
    const auto row = std::ranges::find_if(kRows, [&](const Row& r) { return r.side == side && r.id == id; });
    if (look == nullptr || row == kRows.end()) return std::nullopt;
    FigureRoom room;
    for (std::size_t b = 0; b < room.back.size(); ++b) room.back[b] = row->back[b] / looks::kHumanHeight;
    room.front = row->front / looks::kHumanHeight;
    room.top = row->top / looks::kHumanHeight;
    // The headless carry their head low, at the hip.
    const looks::Joints::Point at =
        look->head == looks::Head::Headless ? looks::Joints::Point{118, 150} : looks::JointsOf(look->rig).face;
    const float half = kFaceHalf * look->size;
    const float x = (at.x - looks::kFeet.x) * look->size;
    const float y = (looks::kFeet.y - at.y) * look->size;
    room.face = {(x - half) / looks::kHumanHeight, (y - half) / looks::kHumanHeight, 2 * half / looks::kHumanHeight,
                 2 * half / looks::kHumanHeight};
    return room;
}

}  // namespace ui
