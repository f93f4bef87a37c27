// Contact sheets of the icons, effects and places: every picture the tables can name, with the
// name under it, so that a stranger can check each one against what it should show.
#include <functional>
#include <string>
#include <vector>

#include "engine/animator.h"
#include "engine/widgets.h"
#include "tour.h"
#include "ui/effects.h"
#include "ui/icons.h"
#include "ui/places.h"
#include "ui/theme.h"

namespace tour {

namespace {

using engine::Object;
using engine::Rect;

// Filled by position in braces, so the order of the fields matters. Lists that give only two
// values leave `under` empty, and Grid then draws no picture beneath.
struct Cell {
    std::string sprite;
    std::string caption;
    std::string under;  // a picture drawn beneath, such as a spell's class frame
};

// The image goes on the root itself rather than on a child, so this is called once for a sheet,
// before its contents are added.
void Backdrop(Object& root, const std::string& title) {
    root.AddComponent<engine::Image>("", ui::palette::kPlumDeep);
    ui::Caption(root, "Title", {40, 10, 1840, 60}, base::Text::Same(title), 40, "title", ui::palette::kGold);
}

// A grid of pictures in cells, names beneath.
void Grid(Object& root, const std::string& title, const std::vector<Cell>& cells, int columns, float picture) {
    Backdrop(root, title);
    // The columns share a width of 1840 evenly, so `columns` must be above zero. Twelve columns
    // give cells about 153 wide.
    const float cw = 1840.f / static_cast<float>(columns);
    // The 44 below the picture holds the caption, which starts 2 under it and is 42 high, so it
    // ends exactly at the cell's lower edge. Change these numbers together.
    const float ch = picture + 44;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        // Cells fill row by row. With 12 columns and pictures of 110, cell 14 falls in column 2 of
        // row 1, at x about 347 and y 234. Rows are added for as long as there are cells, so a
        // longer list may need smaller pictures or more columns to stay on the sheet.
        const float x = 40 + cw * static_cast<float>(i % columns);
        const float y = 80 + ch * static_cast<float>(i / columns);
        Object& cell = root.Add("Cell" + std::to_string(i), {x, y, cw, ch});
        const Rect pic{(cw - picture) / 2, 0, picture, picture};
        // Added before the picture and in the same rectangle, so that it lies beneath. Only the
        // picture keeps its aspect; a frame is left to fill the square.
        if (!cells[i].under.empty()) cell.Add("Under", pic).AddComponent<engine::Image>(cells[i].under);
        cell.Add("Picture", pic).AddComponent<engine::Image>(cells[i].sprite).keepAspect = true;
        auto& l = ui::Caption(cell, "Name", {2, picture + 2, cw - 4, 42}, base::Text::Same(cells[i].caption), 22);
        l.minSize = 12;
        // Captions hang from the top of their box, so a short one stays close to its picture
        // instead of sinking to the middle of the 42.
        l.vertical = engine::Align::Start;
    }
}

// A spell that shows each icon, so that the sheet tells what the icon should say.
constexpr const char* kIconSpells[] = {"",
                                       "Precise Cut",
                                       "Voracious Arrow",
                                       "Sword Thrust",
                                       "Magic Arrow",
                                       "Reduction",
                                       "",
                                       "Leadership",
                                       "War Pray",
                                       "Bleeding Cut",
                                       "Guard",
                                       "Decrease",
                                       "",
                                       "Meditation",
                                       "",
                                       "Double Sheet",
                                       "Cure",
                                       "Perforating Shot",
                                       "Toxic Blow",
                                       "Blunt Blow",
                                       "Accurate Throw",
                                       "Arrow Rain",
                                       "Swipe",
                                       "Magic Strike",
                                       "Vertical Cut",
                                       "Accurate Sheet",
                                       "Perforating Cutting",
                                       "Rebound",
                                       "Magical Increase",
                                       "Fury",
                                       "Bleeding Axe",
                                       "Drainage",
                                       "Accurate Arrow",
                                       "Surface Cut",
                                       "Double Cut",
                                       "Deep thrust",
                                       "Plonk",
                                       "Healing Breeze",
                                       "Paralyzing Arrow",
                                       "Poisonous Shot",
                                       "Poisonous Sentence",
                                       "Stun Blow",
                                       "Multiple Healing",
                                       "Arrow Cloud",
                                       "Cross Strike",
                                       "Greatsword Fatuous",
                                       "Incapacitating Sheet",
                                       "Stab",
                                       "Elvish Sight",
                                       "Chop",
                                       "Nuke",
                                       "Flaming Sword",
                                       "Fire Whirlwind",
                                       "Burning Body",
                                       "Headshot",
                                       "Righteous Sword",
                                       "Rage",
                                       "Magic Flurry",
                                       "Masterstroke",
                                       "Multi Shot",
                                       "Offensive Rune",
                                       "Regicide",
                                       "Potion",
                                       "Skewer Arrow",
                                       "Indomitable Power",
                                       "Smash",
                                       "Cheers",
                                       "Triple Shot",
                                       "Diana",
                                       "Reaper",
                                       "Burst",
                                       "Combustion",
                                       "Electric Chain",
                                       "Fear",
                                       "Fire Wall",
                                       "Fireball",
                                       "Leech Life",
                                       "Lethal Aim",
                                       "Nordic Winds",
                                       "Shield Blow",
                                       "",
                                       "",
                                       "Blade Dance",
                                       "Warrior Spirit",
                                       "Yokogiri",
                                       "Zantetsuken",
                                       "Cursed Cut",
                                       "Cursed Flame",
                                       "Cursed Strike",
                                       "Power Rune",
                                       "Purging Flame",
                                       "Sentence",
                                       "Terror",
                                       "Whiplash",
                                       "Flaming Cut",
                                       "Heavy Arrow",
                                       "Frozen Strike",
                                       "Spike",
                                       "Piercing Lunge",
                                       "Thunder",
                                       "Revenge",
                                       "Frozen Wind",
                                       "Cold Winter",
                                       "Sharp Rime",
                                       "Aggressive Cut",
                                       "Dismemberment",
                                       "Fire Rain",
                                       "Warm Up",
                                       "Solar Pray",
                                       "Powerful Shot",
                                       "Meteorite",
                                       "Electric Spear",
                                       "Electric Sword",
                                       "Healing Rune",
                                       "Despair",
                                       "Poison Rune",
                                       "Ninpiden",
                                       "Shoninki",
                                       "Bansenshukai"};

// Makes the cells for the icon numbers from `from` to `to`, both included. Numbers index
// kIconSpells directly, whose entries run from 0 to 118, so `to` must not pass 118. An empty name
// in that table still gives a cell, with the number alone, as long as the icon exists.
std::vector<Cell> SpellCells(int from, int to) {
    // The frame follows the number and not the spell: 75 gives 75 % 4 = 3, so "75 Fireball" sits
    // in the WIS frame. It shows icons against all four frames and says nothing of a spell's real
    // class.
    static constexpr const char* kFrames[] = {"STR", "DEX", "RNG", "WIS"};
    std::vector<Cell> cells;
    // A number without an icon is skipped and the grid closes up behind it, so a cell's place does
    // not tell its number; the caption does.
    for (int n = from; n <= to; ++n)
        if (const std::string s = ui::SpellIcon(n); !s.empty())
            cells.push_back({s, std::to_string(n) + " " + kIconSpells[n], ui::SpellFrame(kFrames[n % 4])});
    return cells;
}

// The names stand in the order of the wallet ids, with no gaps, so a new currency must be put at
// its own id. The orbs show the pattern: five sizes to a kind, starting at 2, so id 14 is the
// third of the Aim orbs that start at 12, "Aim Medium Orb".
std::vector<Cell> Currencies() {
    static constexpr const char* kNames[] = {"Gold",
                                             "Summon Stone",
                                             "Power Dwarf Orb",
                                             "Power Little Orb",
                                             "Power Medium Orb",
                                             "Power Grand Orb",
                                             "Power Huge Orb",
                                             "Ability Dwarf Orb",
                                             "Ability Little Orb",
                                             "Ability Medium Orb",
                                             "Ability Grand Orb",
                                             "Ability Huge Orb",
                                             "Aim Dwarf Orb",
                                             "Aim Little Orb",
                                             "Aim Medium Orb",
                                             "Aim Grand Orb",
                                             "Aim Huge Orb",
                                             "Magic Dwarf Orb",
                                             "Magic Little Orb",
                                             "Magic Medium Orb",
                                             "Magic Grand Orb",
                                             "Magic Huge Orb",
                                             "Power Dwarf Medal",
                                             "Power Little Medal",
                                             "Power Medium Medal",
                                             "Power Grand Medal",
                                             "Power Huge Medal",
                                             "Ability Dwarf Medal",
                                             "Ability Little Medal",
                                             "Ability Medium Medal",
                                             "Ability Grand Medal",
                                             "Ability Huge Medal",
                                             "Aim Dwarf Medal",
                                             "Aim Little Medal",
                                             "Aim Medium Medal",
                                             "Aim Grand Medal",
                                             "Aim Huge Medal",
                                             "Magic Dwarf Medal",
                                             "Magic Little Medal",
                                             "Magic Medium Medal",
                                             "Magic Grand Medal",
                                             "Magic Huge Medal",
                                             "Goblin Medal",
                                             "Power Helmet",
                                             "Power Armor",
                                             "Power Weapon",
                                             "Ability Helmet",
                                             "Ability Armor",
                                             "Ability Weapon",
                                             "Aim Helmet",
                                             "Aim Armor",
                                             "Aim Weapon",
                                             "Magic Helmet",
                                             "Magic Armor",
                                             "Magic Weapon",
                                             "Small Scroll",
                                             "Medium Scroll",
                                             "Grand Scroll",
                                             "Apprentice's Book",
                                             "Mage's Book",
                                             "Supreme Sorcerer's Book",
                                             "Candy",
                                             "Strange Book",
                                             "Master's Book",
                                             "Dullahan's Book",
                                             "Frozen Gift",
                                             "Small Christmas Scroll",
                                             "Medium Christmas Scroll",
                                             "Grand Christmas Scroll"};
    std::vector<Cell> cells;
    // The bound is the last index of kNames, which has 69 entries; raise it only together with the
    // table. No icon is checked for being empty here, so each id gets a cell and its place in the
    // grid follows from the id.
    for (int i = 0; i <= 68; ++i) cells.push_back({ui::CurrencyIcon(i), std::to_string(i) + " " + kNames[i]});
    return cells;
}

std::vector<Cell> Items() {
    static constexpr const char* kNames[] = {"Bunch of Setus", "Mini Setus's potion", "Setus's potion", "Treasure Map",
                                             "Combat Map",     "Candy bag",           "Old recipe",     "Hollow dust",
                                             "Hollow Elixir",  "Enchanted book",      "Bunch of keys",  "Bandages",
                                             "Antidote",       "Anti-Burning"};
    std::vector<Cell> cells;
    // Item ids start at 1 while the names start at index 0, hence the i - 1: item 11 takes
    // kNames[10], "Bunch of keys".
    for (int i = 1; i <= 14; ++i) cells.push_back({ui::ItemIcon(i), std::to_string(i) + " " + kNames[i - 1]});
    // These are currency ids, not item ids. In the table of Currencies they are Gold, Summon
    // Stone, Candy and Frozen Gift, drawn here by their glyphs instead of their icons.
    for (int c : {0, 1, 61, 65}) cells.push_back({ui::CurrencyGlyph(c), "counter " + std::to_string(c)});
    return cells;
}

// Gathers the small icon families one after another into a single list of 80 cells, which Grid
// lays out without a break between families. Each caption therefore names its family as well as
// its number, except where the name is plain enough.
std::vector<Cell> Marks() {
    static constexpr const char* kTreasures[] = {"ring", "chalice", "pendant", "crown", "gems"};
    static constexpr const char* kMetals[] = {"silver", "gold", "diamond"};
    std::vector<Cell> cells;
    // Treasures run through all five shapes in one metal before the next metal begins. Number 7
    // has 7 / 5 = 1 and 7 % 5 = 2, so it is captioned "7 gold pendant".
    for (int k = 0; k < 15; ++k)
        cells.push_back({ui::TreasureIcon(k), std::to_string(k) + " " + kMetals[k / 5] + " " + kTreasures[k % 5]});
    // The same string picks the icon and serves as its caption, so a misspelt status would be
    // looked up under the misspelt name too.
    for (const char* s : {"AtkUp", "AtkDown", "DefUp", "DefDown", "CriticUp", "CriticDown", "DodgeUp", "DodgeDown",
                          "Poison", "Bleed", "Fire", "Stun", "Guard"})
        cells.push_back({ui::StatusIcon(s), s});
    // The prefix is made a std::string first, since two plain character pointers cannot be joined
    // with +. The prefixes also tell the class icons from the frames that follow, which use the
    // same four keys.
    for (const char* c : {"STR", "DEX", "RNG", "WIS"}) cells.push_back({ui::ClassIcon(c), std::string("class ") + c});
    for (const char* c : {"STR", "DEX", "RNG", "WIS"}) cells.push_back({ui::SpellFrame(c), std::string("frame ") + c});
    for (int r = 0; r <= 6; ++r) cells.push_back({ui::RangeIcon(r), "range " + std::to_string(r)});
    cells.push_back({ui::StarIcon(), "star"});
    // Spell levels count from 1, unlike the ranges above, which start at 0.
    for (int l = 1; l <= 5; ++l) cells.push_back({ui::SpellLevelIcon(l), "level " + std::to_string(l)});
    static constexpr const char* kBoxes[] = {"player", "boss", "cleared", "item", "mystery", "fight", "trap", "closed"};
    // The number is cast straight to BoxMark, so kBoxes must keep the order of that enum's values;
    // 2, for one, is captioned "cleared". A mark added in the middle of the enum would shift the
    // captions after it.
    for (int b = 0; b < 8; ++b)
        cells.push_back({ui::BoxIcon(static_cast<ui::BoxMark>(b)), std::string("box ") + kBoxes[b]});
    // These counts take in both ends, so zero stars and the full seven each get a picture of their
    // own.
    for (int c = 0; c <= 7; ++c) cells.push_back({ui::LevelStarsIcon(c), "map stars " + std::to_string(c)});
    for (int q = 0; q <= 3; ++q) cells.push_back({ui::QuestStateIcon(q), "quest state " + std::to_string(q)});
    for (int i = 0; i <= 1; ++i) cells.push_back({ui::ExpeditionRunningIcon(i), "running " + std::to_string(i)});
    for (int i = 0; i <= 2; ++i) cells.push_back({ui::ExpeditionResultIcon(i), "result " + std::to_string(i)});
    // Each chest is followed at once by its opened form, so that the two can be compared side by
    // side.
    for (int r = 0; r < 3; ++r) {
        cells.push_back({ui::ChestIcon(r), "chest " + std::to_string(r)});
        cells.push_back({ui::ChestIcon(r, true), "opened " + std::to_string(r)});
    }
    return cells;
}

// Quest rewards come first and expedition rewards after them in one list, told apart by the first
// word of the caption.
std::vector<Cell> Rewards() {
    std::vector<Cell> cells;
    // Quest reward numbers may have gaps: one whose icon comes back empty gets no cell. The
    // caption keeps the true number, so a gap can be seen by reading along the row.
    for (int i = 0; i <= 20; ++i)
        if (const std::string s = ui::QuestRewardIcon(i); !s.empty())
            cells.push_back({s, "quest " + std::to_string(i)});
    // Unlike the quest rewards, these are taken without a test, so 28 cells always follow,
    // numbered from 1.
    for (int i = 1; i <= 28; ++i) cells.push_back({ui::ExpeditionRewardIcon(i), "expedition " + std::to_string(i)});
    return cells;
}

// A grey stand-in for a figure, so that effects show over something.
Object& Dummy(Object& parent, const std::string& name, Rect r) {
    // The parent owns the new object, and the caller gets a reference to hang an effect on. The
    // name should differ for each dummy under one parent, which the callers manage by putting the
    // row, column or effect number in it.
    Object& o = parent.Add(name, r);
    o.AddComponent<engine::Image>("ui/slot", ui::Color::Hex(0x6b5d80));
    return o;
}

// Moves a newly spawned effect on by t seconds, so that t becomes its age. An effect without an
// animator is left as it was spawned.
void Advance(Object& fx, float t) {
    if (auto* a = fx.Get<engine::Animator>()) a->Update(t);
}

// Each look in rows of frames across its second.
void EffectFrames(Object& root, std::size_t first, std::size_t count) {
    Backdrop(root, "Effects: each look at eight moments");
    const auto kinds = ui::EffectKinds();
    constexpr int kFrames = 8;
    constexpr float kSize = 150;
    // The second test ends the sheet early when the kinds run out. A sheet whose `first` lies
    // beyond the list shows only its title.
    for (std::size_t r = 0; r < count && first + r < kinds.size(); ++r) {
        const std::string_view kind = kinds[first + r];
        // Rows are 160 apart, so six of them, as WorldSheets asks for, end at 1050.
        const float y = 90 + static_cast<float>(r) * (kSize + 10);
        ui::Caption(root, "Kind" + std::to_string(r), {20, y, 200, kSize}, base::Text::Same(std::string(kind)), 30,
                    "bold", ui::palette::kGold);
        for (int f = 0; f < kFrames; ++f) {
            // Each dummy is a square of 120, and the columns are 205 apart, which leaves 85
            // between them for effects that spread past their target. The first starts at 230,
            // clear of the caption that ends at 220; the last ends at 1785.
            const Rect cell{230 + static_cast<float>(f) * (kSize + 55), y + 20, kSize * 0.8f, kSize * 0.8f};
            Object& target = Dummy(root, "T" + std::to_string(r) + "_" + std::to_string(f), cell);
            // All looks get the same tint here, so that rows differ by their shape and movement
            // alone. EffectNumbers uses the tint that belongs to each number.
            Object& fx = ui::SpawnEffect(target, kind, ui::Color::Hex(0xffc14a));
            // Frame 0 is at 0.06 seconds and frame 7 at 0.06 + 0.84 = 0.90, so both the start and
            // the fading end are kept off the bare edges of the second.
            Advance(fx, 0.06f + 0.12f * static_cast<float>(f));
        }
    }
}

// Every effect number of both sides at the height of its animation.
void EffectNumbers(Object& root, ui::Side side, int from, int to, const std::string& title) {
    Backdrop(root, title);
    constexpr int kColumns = 12;
    constexpr float kCw = 153;
    constexpr float kCh = 168;
    // `to` may lie past the last effect of the side; the count then ends the loop, so no number is
    // asked for that the side does not have.
    for (int n = from; n <= to && n < ui::EffectCount(side); ++n) {
        // The place is counted from the start of the sheet. On the sheet from 60, number 85 has i
        // = 25, so column 1 of row 2, at x 193 and y 420.
        const int i = n - from;
        const float x = 40 + kCw * static_cast<float>(i % kColumns);
        const float y = 84 + kCh * static_cast<float>(i / kColumns);
        Object& target = Dummy(root, "T" + std::to_string(n), {x + 30, y + 10, 90, 110});
        // The dummy is already there when the look is asked for, so a number without a look leaves
        // a bare grey box with no name. It keeps its place in the grid, and the numbers after it
        // do not move up.
        if (const ui::EffectLook* look = ui::LookOf(side, n)) {
            Object& fx = ui::SpawnEffect(target, look->kind, look->tint);
            // One age serves for all, 0.32 seconds, so effects that peak sooner or later than that
            // are caught a little off their height.
            Advance(fx, 0.32f);
            auto& l = ui::Caption(root, "Name" + std::to_string(n), {x, y + 128, kCw - 4, 34},
                                  base::Text::Same(std::to_string(n) + " " + std::string(look->kind)), 22);
            l.minSize = 13;
            l.wrap = false;
        }
    }
}

// A whole scene of the game at full size, named in a corner.
void Scene(Object& root, const std::string& title, const std::function<void(Object&)>& build) {
    root.AddComponent<engine::Image>("", ui::palette::kPlumDeep);
    build(root);
    // The plate is added after the scene has been built, so that it lies over the scene and its
    // title can be read. Moving it before build(root) would let the scene cover it.
    Object& plate = root.Add("Plate", {30, 1000, 700, 64});
    plate.AddComponent<engine::Image>("ui/pill").slice = 32;
    // The label sits on the plate object next to its image, so it shares the plate's rectangle and
    // needs no place of its own.
    auto& l = plate.AddComponent<engine::Label>(base::Text::Same(title), 34, "bold");
    l.color = ui::palette::kGold;
    l.wrap = false;
}

// Starts with the two title pictures and goes on with realms, map boards, fog, sky and
// decorations, 18 cells in all, which make three rows of six in Grid.
std::vector<Cell> Pictures() {
    std::vector<Cell> cells{{ui::TitleArt(), "title"}, {ui::TitleLogo(), "title logo"}};
    static constexpr const char* kRealms[] = {"Forgotten Mountains", "Snowy Ruins", "Dark Catacombs",
                                              "Smouldering River"};
    // The realm number is also the index of its name, so the two orders must agree: 2 is captioned
    // "realm 2 Dark Catacombs".
    for (int r = 0; r < 4; ++r) cells.push_back({ui::RealmPicture(r), "realm " + std::to_string(r) + " " + kRealms[r]});
    static constexpr const char* kBoards[] = {"mountains",   "snowy ruins", "catacombs", "crypt",
                                              "smouldering", "lava fields", "Halloween", "Christmas"};
    // Maps have a numbering of their own, with eight boards against four realms, so a realm's
    // number does not pick its board: "smouldering" is realm 3 but map 4.
    for (int b = 0; b < 8; ++b) cells.push_back({ui::MapBackground(b), "map " + std::to_string(b) + " " + kBoards[b]});
    cells.push_back({ui::MapFog(), "map fog"});
    cells.push_back({ui::MapSky(), "map sky"});
    cells.push_back({ui::MapDecoration(0), "decoration mountain"});
    cells.push_back({ui::MapDecoration(1), "decoration ruins"});
    return cells;
}

// The names stand in the order of the event numbers from 0 to 28, and some come more than once: 0
// and 11 are both "Forgotten Knight". The number in the caption is what tells such pictures apart.
std::vector<Cell> Events() {
    static constexpr const char* kNames[] = {"Forgotten Knight",
                                             "Ambush",
                                             "Unknown Mage",
                                             "Thorny Chest",
                                             "Mysterious Cave",
                                             "Cursed Treasure",
                                             "Howls",
                                             "Sanctuary",
                                             "The door",
                                             "Overthrow",
                                             "Worms' nest",
                                             "Forgotten Knight",
                                             "The forgotten",
                                             "The door",
                                             "Mysterious Cave",
                                             "Sanctuary",
                                             "Thorny Chest",
                                             "Ambush",
                                             "Halloween Knight",
                                             "Halloween Ambush",
                                             "Halloween Mage",
                                             "Halloween Chest",
                                             "Alchemist",
                                             "Statue",
                                             "Summoning Ritual",
                                             "winter Cave",
                                             "Old Lady",
                                             "winter Knight",
                                             "winter Sanctuary"};
    std::vector<Cell> cells;
    // The bound is the last index of kNames and must move with it. Each event gets a cell, whether
    // or not its picture is found.
    for (int e = 0; e <= 28; ++e) cells.push_back({ui::EventPicture(e), std::to_string(e) + " " + kNames[e]});
    return cells;
}

// Pairs each lobby chest with its opened form, then adds the two states of the vendor. These come
// from the lobby's own functions, not from ChestIcon, whose pictures are in Marks. The eight cells
// fill one row of the grid.
std::vector<Cell> Chests() {
    std::vector<Cell> cells;
    for (int r = 0; r < 3; ++r) {
        cells.push_back({ui::LobbyChest(r, false), "lobby chest " + std::to_string(r)});
        cells.push_back({ui::LobbyChest(r, true), "opened " + std::to_string(r)});
    }
    cells.push_back({ui::LobbyVendor(true), "vendor, chest waiting"});
    cells.push_back({ui::LobbyVendor(false), "vendor at rest"});
    return cells;
}

}  // namespace

// Only names and functions are listed here; the cells and scenes are made when a sheet's function
// is run on its root. The functions capture nothing, so a sheet can be built alone and in any
// order. A range split over sheets, such as spells 1 to 60 and 61 to 118, must be kept without
// gaps by hand, and the titles with it.
std::vector<Sheet> WorldSheets() {
    return {
        {"icons-spells-1", [](Object& r) { Grid(r, "Spell icons 1 to 60", SpellCells(1, 60), 12, 110); }},
        {"icons-spells-2", [](Object& r) { Grid(r, "Spell icons 61 to 118", SpellCells(61, 118), 12, 110); }},
        {"icons-currencies", [](Object& r) { Grid(r, "Currencies by wallet id", Currencies(), 12, 100); }},
        {"icons-items", [](Object& r) { Grid(r, "Items and counters", Items(), 9, 150); }},
        {"icons-marks",
         [](Object& r) { Grid(r, "Treasures, statuses, classes, ranges, boxes, chests", Marks(), 12, 100); }},
        {"icons-rewards", [](Object& r) { Grid(r, "Quest and expedition rewards", Rewards(), 12, 110); }},
        {"effects-1", [](Object& r) { EffectFrames(r, 0, 6); }},
        {"effects-2", [](Object& r) { EffectFrames(r, 6, 6); }},
        {"effects-3", [](Object& r) { EffectFrames(r, 12, 6); }},
        {"effects-4", [](Object& r) { EffectFrames(r, 18, 6); }},
        {"effects-5", [](Object& r) { EffectFrames(r, 24, 6); }},
        {"effects-heroes-1", [](Object& r) { EffectNumbers(r, ui::Side::Hero, 0, 59, "Hero effects 0 to 59"); }},
        {"effects-heroes-2", [](Object& r) { EffectNumbers(r, ui::Side::Hero, 60, 93, "Hero effects 60 to 93"); }},
        {"effects-enemies", [](Object& r) { EffectNumbers(r, ui::Side::Enemy, 0, 10, "Enemy effects 0 to 10"); }},
        {"places-combat-0",
         [](Object& r) { Scene(r, "combat 0: mountains", [](Object& o) { ui::MakeCombatBackground(o, 0); }); }},
        {"places-combat-1",
         [](Object& r) { Scene(r, "combat 1: snowy ruins", [](Object& o) { ui::MakeCombatBackground(o, 1); }); }},
        {"places-combat-2",
         [](Object& r) { Scene(r, "combat 2: Halloween", [](Object& o) { ui::MakeCombatBackground(o, 2); }); }},
        {"places-combat-3",
         [](Object& r) { Scene(r, "combat 3: catacombs", [](Object& o) { ui::MakeCombatBackground(o, 3); }); }},
        {"places-combat-4",
         [](Object& r) { Scene(r, "combat 4: Christmas", [](Object& o) { ui::MakeCombatBackground(o, 4); }); }},
        {"places-combat-5",
         [](Object& r) { Scene(r, "combat 5: burning river", [](Object& o) { ui::MakeCombatBackground(o, 5); }); }},
        {"places-lobby",
         [](Object& r) {
             // Scene passes its root on, so `o` is the same object as `r`.
             Scene(r, "the lobby's clearing", [](Object& o) {
                 Object& c = ui::MakeLobbyClearing(o);
                 // Writes each place's name into its own caption, found by a path such as
                 // "Party/Caption". The names must match the objects that MakeLobbyClearing
                 // creates, since neither the object nor its label is checked before use.
                 for (const char* t : {"Party", "Keeper", "Altar", "Chest", "QuestBoard", "Door", "Vendor"})
                     c.Find(std::string(t) + "/Caption")->Get<engine::Label>()->SetString(t);
             });
         }},
        {"places-pictures", [](Object& r) { Grid(r, "Title, realms, map boards, fog, sky", Pictures(), 6, 170); }},
        {"places-events",
         [](Object& r) { Grid(r, "Event pictures: realms 0 to 17, seasons 18 to 28", Events(), 8, 130); }},
        {"places-lobby-looks", [](Object& r) { Grid(r, "The lobby's chest and vendor", Chests(), 8, 180); }},
        {"places-banners",
         [](Object& r) {
             Backdrop(r, "Banners of the summoning altar");
             // Thirteen banners in rows of seven, so seven above and six below. Banner 9 has
             // column 2 and row 1, which puts it at x 570 and y 570.
             for (int b = 0; b < 13; ++b) {
                 const float x = 40 + static_cast<float>(b % 7) * 265;
                 const float y = 80 + static_cast<float>(b / 7) * 490;
                 // BringToFront sets each banner above what was added to the root before it.
                 ui::MakeBanner(r, b, {x, y, 250, 333}).BringToFront();
                 // The caption starts 3 below the banner, which is 333 high, and ends at y + 376,
                 // well inside the row step of 490.
                 ui::Caption(r, "Name" + std::to_string(b), {x, y + 336, 250, 40},
                             base::Text::Same("banner " + std::to_string(b)), 24);
             }
         }},
    };
}

}  // namespace tour
