#include "ui/sounds.h"

#include <array>
#include <string>

namespace ui {

namespace {

// A sound of a shared recipe: its kind and which of its four pitches.
struct Sfx {
    std::string_view kind;
    int pitch = -1;  // -1: a recipe of one pitch only
};

std::string Clip(Sfx s) {
    if (s.kind.empty()) return "";
    return "sfx/" + std::string(s.kind) + (s.pitch < 0 ? "" : "_" + std::to_string(s.pitch));
}

// Hero spell sounds by sound number, which is the spell's own id; chosen by what each spell does.
constexpr std::array<Sfx, 172> kSpellSounds = {{
    {},              // 0 is no spell
    {"blade", 1},    // 1 Swipe
    {"blunt", 2},    // 2 Blunt Blow
    {"guard", 3},    // 3 Guard
    {"bow", 0},      // 4 Perforating Shot
    {"bow", 1},      // 5 Poisonous Shot
    {"poison", 2},   // 6 Toxic Blow
    {"poison", 3},   // 7 Poisonous Sentence
    {"heal", 0},     // 8 Healing Breeze
    {"magic", 1},    // 9 Reduction
    {"blade", 2},    // 10 Bleeding Cut
    {"blade", 3},    // 11 Perforating Cutting
    {"blade", 0},    // 12 Vertical Cut
    {"bow", 1},      // 13 Accurate Arrow
    {"bow", 2},      // 14 Arrow Rain
    {"bow", 3},      // 15 Diana
    {"blade", 0},    // 16 Cut
    {"blade", 1},    // 17 Surface Cut
    {"buff", 2},     // 18 Notable improvement
    {"blade", 3},    // 19 Double Strike
    {"blunt", 0},    // 20 Plonk
    {"buff", 1},     // 21 Fury
    {"magic", 2},    // 22 Magic Strike
    {"heal", 3},     // 23 Cure
    {"heal", 0},     // 24 Multiple Healing
    {"guard", 1},    // 25 Meditation
    {"magic", 2},    // 26 Annulment
    {"holy", 3},     // 27 Judgment
    {"bow", 0},      // 28 Triple Shot
    {"bow", 1},      // 29 Point
    {"blade", 2},    // 30 Light Cut
    {"blade", 3},    // 31 Tangent Cutting
    {"blade", 0},    // 32 Deep Strike
    {"bow", 1},      // 33 Precise Shot
    {"drain", 2},    // 34 Absorption
    {"blade", 3},    // 35 Double Cut
    {"bow", 0},      // 36 Paralyzing Arrow
    {"blade", 1},    // 37 Bleeding Gash
    {"blunt", 2},    // 38 Stun Blow
    {"magic", 3},    // 39 Magical Increase
    {"blade", 0},    // 40 Sword Thrust
    {"blunt", 1},    // 41 Smash
    {"bow", 2},      // 42 Voracious Arrow
    {"bow", 3},      // 43 Skewer Arrow
    {"bow", 0},      // 44 Arrow Cloud
    {"blade", 1},    // 45 Precise Cut
    {"blade", 2},    // 46 Visceral Cut
    {"blunt", 3},    // 47 Kickback
    {"bow", 0},      // 48 Magic Arrow
    {"magic", 1},    // 49 Decrease
    {"fire", 2},     // 50 Flaming Sword
    {"fire", 3},     // 51 Fire Whirlwind
    {"fire", 0},     // 52 Internal flame
    {"blade", 1},    // 53 Headshot
    {"bow", 2},      // 54 Multi Shot
    {"bow", 3},      // 55 Elvish Sight
    {"blade", 0},    // 56 Execution
    {"blade", 1},    // 57 Deep thrust
    {"blade", 2},    // 58 Incapacitating Sheet
    {"magic", 3},    // 59 Offensive Rune
    {"heal", 0},     // 60 Potion
    {"drain", 1},    // 61 Drainage
    {"blade", 2},    // 62 Stab
    {"blade", 3},    // 63 Regicide
    {"blade", 0},    // 64 Cross Strike
    {"holy", 1},     // 65 Righteous Sword
    {"blunt", 2},    // 66 Masterstroke
    {"buff", 3},     // 67 War Cry
    {"magic", 0},    // 68 Magic Flurry
    {"heal", 1},     // 69 Sacred Healing
    {"holy", 2},     // 70 Flash
    {"shot", 3},     // 71 Gunshot
    {"bow", 0},      // 72 Thunderous Shot
    {"shot", 1},     // 73 Nuke
    {"blade", 2},    // 74 Greatsword Fatuous
    {"buff", 3},     // 75 Rage
    {"blunt", 0},    // 76 Indomitable Power
    {"blunt", 1},    // 77 Whack
    {"magic", 2},    // 78 Impulse
    {"bow", 3},      // 79 Exact Shot
    {"blade", 0},    // 80 Dancing Blade
    {"thunder", 1},  // 81 Crash
    {"buff", 2},     // 82 Demotivation
    {"buff", 3},     // 83 Ambush
    {"magic", 0},    // 84 Slowness
    {"blade", 1},    // 85 Chop
    {"blunt", 2},    // 86 Sharp Blow
    {"buff", 3},     // 87 Nordic Winds
    {"blade", 0},    // 88 Accurate Sheet
    {"blade", 1},    // 89 Double Sheet
    {"blade", 2},    // 90 Blade Dance
    {"fire", 3},     // 91 Combustion
    {"fire", 0},     // 92 Fire Wall
    {"fire", 1},     // 93 Burning Body
    {"bow", 2},      // 94 Accurate Throw
    {"blade", 3},    // 95 Bleeding Axe
    {"bow", 0},      // 96 Rebound
    {"guard", 1},    // 97 Shield Blow
    {"buff", 2},     // 98 Leadership
    {"fire", 3},     // 99 Fireball
    {"bow", 0},      // 100 Burst
    {"blade", 1},    // 101 Yokogiri
    {"blade", 2},    // 102 Zantetsuken
    {"holy", 3},     // 103 Warrior Spirit
    {"blade", 0},    // 104 Reaper
    {"drain", 1},    // 105 Leech Life
    {"drain", 2},    // 106 Fear
    {"holy", 3},     // 107 War Pray
    {"thunder", 0},  // 108 Electric Chain
    {"heal", 1},     // 109 Healing Pray
    {"bow", 2},      // 110 Great Shot
    {"bow", 3},      // 111 Hanare
    {"bow", 0},      // 112 Lethal Aim
    {"drain", 1},    // 113 Cursed Cut
    {"buff", 2},     // 114 Sentence
    {"fire", 3},     // 115 Purging Flame
    {"magic", 0},    // 116 Power Rune
    {"fire", 1},     // 117 Cursed Flame
    {"drain", 2},    // 118 Cursed Strike
    {"drain", 3},    // 119 Terror
    {"whip", 0},     // 120 Whiplash
    {"blunt", 1},    // 121 Hammer Strike
    {"blunt", 2},    // 122 Skull Crusher
    {"guard", 3},    // 123 Protection
    {"blunt", 0},    // 124 Spike
    {"blade", 1},    // 125 Piercing Lunge
    {"buff", 2},     // 126 Cheers
    {"bow", 3},      // 127 Heavy Arrow
    {"bow", 0},      // 128 Sharp Arrow
    {"bow", 1},      // 129 Aim
    {"fire", 2},     // 130 Pyroblast
    {"frost", 3},    // 131 Frozen Strike
    {"thunder", 0},  // 132 Thunder
    {"blade", 1},    // 133 Revenge
    {"fire", 2},     // 134 Flaming Cut
    {"buff", 3},     // 135 Last Chance
    {"heal", 0},     // 136 Healing Spirit
    {"blade", 1},    // 137 Persecution
    {"frost", 2},    // 138 Frozen Chain
    {"buff", 3},     // 139 Pressure
    {"frost", 0},    // 140 Sharp Rime
    {"frost", 1},    // 141 Cold Winter
    {"frost", 2},    // 142 Frozen Wind
    {"thunder", 3},  // 143 Electric Sword
    {"thunder", 0},  // 144 Electric Spear
    {"holy", 1},     // 145 Solar Pray
    {"blade", 2},    // 146 Cutting Whirlpool
    {"blade", 3},    // 147 Aggressive Cut
    {"blade", 0},    // 148 Dismemberment
    {"bow", 1},      // 149 Powerful Shot
    {"shot", 2},     // 150 Stunning Grenade
    {"bow", 3},      // 151 Weak Points
    {"fire", 0},     // 152 Meteorite
    {"fire", 1},     // 153 Fire Rain
    {"fire", 2},     // 154 Warm Up
    {"blunt", 3},    // 155 Stunning Sword
    {"blade", 0},    // 156 Sharp Cut
    {"bow", 1},      // 157 Whipping Shot
    {"holy", 2},     // 158 Sacred Strike
    {"fire", 3},     // 159 Fire Breath
    {"fire", 0},     // 160 Fire Shield
    {"blade", 1},    // 161 Heavy Breath
    {"blade", 2},    // 162 Throating Cut
    {"blade", 3},    // 163 Bleeding Lunge
    {"bow", 0},      // 164 Poisonous Arrow
    {"magic", 1},    // 165 Magic Shards
    {"poison", 2},   // 166 Poison Rune
    {"poison", 3},   // 167 Despair
    {"heal", 0},     // 168 Healing Rune
    {"magic", 1},    // 169 Ninpiden
    {"magic", 2},    // 170 Shoninki
    {"magic", 3},    // 171 Bansenshukai
}};

// Enemy spell sounds by their own numbers; numbers without a row sound like the hero spell of that number.
struct EnemySfx {
    int number;
    Sfx sfx;
};
constexpr std::array<EnemySfx, 29> kEnemySounds = {{
    {2, {"blunt", 0}},  {3, {"guard", 0}},  {5, {"poison", 2}}, {9, {"debuff", 1}},  {16, {"blade", 0}},
    {19, {"blade", 3}}, {21, {"roar", 2}},  {22, {"magic", 1}}, {23, {"heal", 1}},   {27, {"debuff", 2}},
    {30, {"blade", 1}}, {32, {"blunt", 1}}, {43, {"bow", 1}},   {52, {"guard", 1}},  {77, {"claw", 0}},
    {78, {"claw", 1}},  {79, {"blunt", 0}}, {80, {"claw", 3}},  {81, {"poison", 0}}, {82, {"caw", 1}},
    {83, {"blade", 2}}, {84, {"roar", 1}},  {85, {"roar", 3}},  {86, {"whip", 1}},   {87, {"roar", 0}},
    {88, {"howl", 1}},  {89, {"fire", 0}},  {90, {"roar", 0}},  {91, {"fire", 1}},
}};
constexpr int kEnemySoundCount = 92;

// The item sequences' sounds: a sip, a gulp and a whole potion.
constexpr std::array<Sfx, 3> kItemSounds = {{{"drink", 3}, {"drink", 2}, {"drink", 0}}};

// Box sounds of the map board by their number.
constexpr std::array<Sfx, 5> kBoxSounds = {{{"chest"}, {"trap"}, {"fight"}, {"boss"}, {"event"}}};

constexpr std::array<Sfx, 11> kCues = {{{"click"},
                                        {"open"},
                                        {"close"},
                                        {"coin"},
                                        {"summon"},
                                        {"levelup"},
                                        {"miss"},
                                        {"death"},
                                        {"victory"},
                                        {"defeat"},
                                        {"step"}}};

struct Tune {
    std::string_view where;
    std::string_view clip;
};
constexpr std::array<Tune, 9> kMusic = {{{"lobby", "music/lobby"},
                                         {"map", "music/map"},
                                         {"portal", "sfx/portal"},
                                         {"combat0", "music/combat0"},
                                         {"combat1", "music/combat1"},
                                         {"combat2", "music/combat2"},
                                         {"combat3", "music/combat3"},
                                         {"combat4", "music/combat4"},
                                         {"combat5", "music/combat5"}}};

}  // namespace

std::string Music(std::string_view where) {
    for (const Tune& t : kMusic)
        if (t.where == where) return std::string(t.clip);
    return "";
}

std::string SpellSound(int number) {
    if (number < 1 || number >= static_cast<int>(kSpellSounds.size())) return "";
    return Clip(kSpellSounds[static_cast<std::size_t>(number)]);
}

std::string SpellSoundSecond(int number) {
    // The second shot of a piercing volley and the cheer of a squire's notable improvement.
    static constexpr std::array<Sfx, 2> kSecond = {{{"bow", 3}, {"buff", 3}}};
    if (number < 0 || number >= static_cast<int>(kSecond.size())) return "";
    return Clip(kSecond[static_cast<std::size_t>(number)]);
}

std::string EnemySpellSound(int number) {
    if (number < 0 || number >= kEnemySoundCount) return "";
    for (const EnemySfx& e : kEnemySounds)
        if (e.number == number) return Clip(e.sfx);
    return number == 0 ? Clip({"blunt", 1}) : SpellSound(number);
}

std::string ItemSound(int entry) {
    if (entry < 0 || entry >= static_cast<int>(kItemSounds.size())) return "";
    return Clip(kItemSounds[static_cast<std::size_t>(entry)]);
}

std::string BoxSound(int kind) {
    if (kind < 0 || kind >= static_cast<int>(kBoxSounds.size())) return "";
    return Clip(kBoxSounds[static_cast<std::size_t>(kind)]);
}

std::string KeeperSound(int clip) {
    // A spell's new power, a climb of levels, and the light of an ascension.
    static constexpr std::array<Sfx, 4> kKeeper = {{{}, {"magic", 0}, {"levelup"}, {"holy", 1}}};
    if (clip < 0 || clip >= static_cast<int>(kKeeper.size())) return "";
    return Clip(kKeeper[static_cast<std::size_t>(clip)]);
}

std::string QuestBoardSound(int clip) {
    // A page turned, a vow taken, and coin in the hand.
    static constexpr std::array<Sfx, 3> kBoard = {{{"open"}, {"buff", 0}, {"coin"}}};
    if (clip < 0 || clip >= static_cast<int>(kBoard.size())) return "";
    return Clip(kBoard[static_cast<std::size_t>(clip)]);
}

std::string CueSound(Cue cue) { return Clip(kCues[static_cast<std::size_t>(cue)]); }

}  // namespace ui
