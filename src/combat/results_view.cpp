/*
 * Builds the widgets of the result screens once, mostly hidden, and returns pointers to the parts
 * that change. CombatResults later shows them, sets their texts and pictures and binds their
 * buttons; nothing here decides when a screen appears. Four pieces go under the same parent in
 * drawing order: the loot panel, the end-of-run screen, the rewards sheet and the item card, each
 * above the one before. The loot places are the exception to building ahead: they are added one at
 * a time, once the run's finds are known.
 */
#include "combat/results_view.h"

#include <memory>

#include "core/growth.h"
#include "core/wallet.h"
#include "engine/layout.h"
#include "ui/icons.h"

namespace combat {

using base::Text;
using engine::Align;
using engine::Object;
using engine::Rect;
namespace palette = ui::palette;

namespace {

constexpr engine::Color kDefeatRed = engine::Color::Hex(0xe0604f);

/// Grows from `from` times its size and fades in, once.
std::shared_ptr<const engine::AnimatorController> PopIn(float from, float seconds) {
    using engine::Channel;
    // Opacity finishes before size: with 0.45 seconds the object is fully opaque at 0.27 while it
    // is still shrinking from 1.6 to its own size.
    engine::Clip clip{.length = seconds, .loop = false};
    clip.tracks.push_back({"", Channel::Scale, {{0, from}, {seconds, 1}}});
    clip.tracks.push_back({"", Channel::Alpha, {{0, 0}, {seconds * 0.6f, 1}}});
    auto c = std::make_shared<engine::AnimatorController>();
    c->name = "PopIn";
    c->states.push_back({"In", "", std::move(clip)});
    return c;
}

/// Opens from a line across the screen.
std::shared_ptr<const engine::AnimatorController> Unfold() {
    using engine::Channel;
    // The height starts at 0.05 of its full value, so a band 220 high opens from a strip 11 high,
    // and it is opaque at 0.2 of the 0.35 seconds.
    engine::Clip clip{.length = 0.35f, .loop = false};
    clip.tracks.push_back({"", Channel::ScaleY, {{0, 0.05f}, {0.35f, 1}}});
    clip.tracks.push_back({"", Channel::Alpha, {{0, 0}, {0.2f, 1}}});
    auto c = std::make_shared<engine::AnimatorController>();
    c->name = "Unfold";
    c->states.push_back({"In", "", std::move(clip)});
    return c;
}

// An image with no picture name draws a plain tile, which serves here as a gold rule.
Object& Line(Object& parent, std::string name, Rect r) {
    Object& o = parent.Add(std::move(name), r);
    o.AddComponent<engine::Image>("", palette::kGold.WithAlpha(0.7f));
    return o;
}

// Wrapping is off, so a long word must shrink to stay on its one line; 60 is the smallest size
// allowed.
engine::Label& Title(Object& parent, std::string name, Rect r, Text text, engine::Color color) {
    engine::Label& l = ui::Caption(parent, std::move(name), r, std::move(text), 150, "title", color);
    l.outline = 6;
    l.wrap = false;
    l.minSize = 60;
    return l;
}

// Each part is hidden as it is built and its pointer kept in the view. The order of the calls
// matters, since later children of the parent are drawn over earlier ones: cover, band, glow,
// titles, loot.
LootPanelView BuildPanel(Object& parent) {
    LootPanelView v;
    Object& cover = parent.Add("ObjetoTransparente", {0, 0, engine::kCanvasWidth, engine::kCanvasHeight});
    cover.AddComponent<engine::Image>("", palette::kDim);
    cover.AddComponent<engine::Cover>();
    cover.SetShown(false);
    v.objetoTransparente = &cover;

    Object& band = parent.Add("BGVictoryDefeat", {0, 150, engine::kCanvasWidth, 220});
    band.AddComponent<engine::Image>("", palette::kPlumDeep.WithAlpha(0.92f));
    Line(band, "Top", {0, 0, engine::kCanvasWidth, 5});
    // The rule is 5 high and starts at 215, so it ends flush with the band's height of 220.
    Line(band, "Bottom", {0, 215, engine::kCanvasWidth, 5});
    v.bgVictoryDefeatAnimator = &band.AddComponent<engine::Animator>();
    // The controllers are only stored here; BeginEnding puts them on the animators when the
    // objects are shown. The glow and the title share the second one, and so move together.
    v.bandIn = Unfold();
    v.titleIn = PopIn(1.6f, 0.45f);
    band.SetShown(false);
    v.bgVictoryDefeat = &band;

    // A glow behind the title.
    Object& glow = parent.Add("BGFinal", {460, 90, 1000, 340});
    glow.AddComponent<engine::Image>("ui/glow", palette::kGold.WithAlpha(0.45f));
    v.bgFinalAnimator = &glow.AddComponent<engine::Animator>();
    glow.SetShown(false);
    v.bgFinal = &glow;

    // The two titles fill the same rectangle, so only one of them may be shown at a time.
    Object& victory = parent.Add("TitleVictory", {360, 160, 1200, 200});
    Title(victory, "Text", {0, 0, 1200, 200}, {"Victory!", "¡Victoria!"}, palette::kGold);
    v.titleVictoryAnimator = &victory.AddComponent<engine::Animator>();
    victory.SetShown(false);
    v.titleVictory = &victory;
    Object& defeat = parent.Add("TitleDefeat", {360, 160, 1200, 200});
    Title(defeat, "Text", {0, 0, 1200, 200}, {"Defeat", "Derrota"}, kDefeatRed);
    v.titleDefeatAnimator = &defeat.AddComponent<engine::Animator>();
    defeat.SetShown(false);
    v.titleDefeat = &defeat;

    // The loot of the combat: experience, gold and the item, in three columns. With the button under
    // it, it fits between the title's band and the hero panel, and covers neither.
    Object& loot = ui::Panel(parent, "LootPanel", {360, 390, 1200, 290});
    loot.SetShown(false);
    v.lootPanel = &loot;
    Object& separators = loot.Add("Separators", {0, 0, 1200, 290});
    // The rules are 4 wide and centred on 400 and 800, which splits the 1200 of the panel into
    // three equal columns. The captions and the item slot are centred in them, at 200, 600 and
    // 1000.
    Line(separators, "Left", {398, 40, 4, 210});
    Line(separators, "Right", {798, 40, 4, 210});
    separators.SetShown(false);
    v.separators = &separators;
    v.titleObtainedExp = &ui::Caption(loot, "TitleObtainedExp", {40, 28, 320, 60}, {"Experience", "Experiencia"}, 40,
                                      "semibold", palette::kGold)
                              .object();
    v.obtainedExp = &ui::Caption(loot, "ObtainedExp", {40, 100, 320, 110}, {}, 60, "bold");
    v.obtainedExp->wrap = false;
    v.obtainedExp->outline = 3;
    Object& gold = loot.Add("GoldImage", {440, 28, 320, 250});
    v.goldTitle = &ui::Caption(gold, "Title", {0, 0, 320, 60}, {"Gold", "Oro"}, 40, "semibold", palette::kGold);
    // The caption and the glyph start as gold; ShowCombatLoot sets both again for each combat, as
    // the loot may be candies.
    v.currencyImage = &ui::IconTile(gold, "Icon", {20, 90, 110, 110}, ui::CurrencyGlyph(core::kGold));
    v.goldObtained = &ui::Caption(gold, "Amount", {140, 80, 170, 130}, {}, 64, "bold", palette::kCream, Align::Start);
    v.goldObtained->wrap = false;
    v.goldObtained->outline = 3;
    v.goldImage = &gold;
    v.titleObtainedItems =
        &ui::Caption(loot, "TitleObtainedItems", {840, 28, 320, 60}, {"Loot", "Botín"}, 40, "semibold", palette::kGold)
             .object();
    Object& slot = loot.Add("ObtainedItems", {925, 100, 150, 150});
    slot.AddComponent<engine::Image>("ui/slot").slice = 24;
    v.obtainedItems = &ui::IconTile(slot, "Picture", {15, 15, 120, 120}, "");
    // The button has no handler yet; ShowCombatLoot adds one when there is an item.
    v.itemPress = &slot.AddComponent<engine::Button>();
    v.itemSlot = &slot;
    // Hidden one by one besides the panel, so whoever opens the panel must show each of these too.
    for (Object* o : {v.titleObtainedExp, &v.obtainedExp->object(), v.goldImage, v.titleObtainedItems, v.itemSlot})
        o->SetShown(false);

    // Both continue buttons share one rectangle and differ in where they lead, so an ending shows
    // just one. They start at 694, 14 below the loot panel, which ends at 390 + 290 = 680.
    v.continueBtn =
        &ui::TextButton(parent, "ContinueBtn", {760, 694, 400, 96}, {"Continue", "Continuar"}, ui::Tone::Green);
    v.continueBtn->object().SetShown(false);
    v.continueBtnLS =
        &ui::TextButton(parent, "ContinueBtnLS", {760, 694, 400, 96}, {"Continue", "Continuar"}, ui::Tone::Gold);
    v.continueBtnLS->object().SetShown(false);
    return v;
}

// Lays out one hero's row from its rectangle: a square portrait as high as the row, the levels
// beside it, and the rewards button at the right end. For a row of 750 by 124, the levels start at
// 148 and are 492 wide, which leaves 110 for the button.
HeroLine BuildLine(Object& parent, int slot, Rect r) {
    HeroLine line;
    Object& root = parent.Add("Ally" + std::to_string(slot), r);
    line.root = &root;
    Object& frame = root.Add("AlliesFS", {0, 0, r.h, r.h});
    frame.AddComponent<engine::Image>("ui/slot").slice = 24;
    line.portrait = &ui::IconTile(frame, "Portrait", {8, 8, r.h - 16, r.h - 16}, "");
    Object& skull = frame.Add("Skull", {0, 0, r.h, r.h});
    // Added after the portrait, so the dark tint and the skull lie over the hero's picture.
    skull.AddComponent<engine::Image>("", palette::kInk.WithAlpha(0.55f));
    ui::IconTile(skull, "Icon", {r.h * 0.2f, r.h * 0.2f, r.h * 0.6f, r.h * 0.6f}, "icon/ui/skull");
    skull.SetShown(false);
    line.skull = &skull;
    const float x = r.h + 24;
    // The level texts and bar, filled only for a hero who stood to the end.
    Object& levels = root.Add("Levels", {x, 0, r.w - x - 110, r.h});
    // Each level is a bare number; the word before it is a caption of its own.
    const Text& lv = ui::kLevelWord;
    auto& caption =
        ui::Caption(levels, "LvlCaption", {0, 4, 60, 56}, lv, 36, "semibold", palette::kMuted, Align::Start);
    caption.wrap = false;
    // The positions in this row are only a start: ShowLevels flows the row again once the numbers
    // are known.
    line.level = &ui::Caption(levels, "AlliesLvl", {62, 4, 80, 56}, {}, 36, "semibold", palette::kMuted, Align::Start);
    auto& arrow =
        ui::Caption(levels, "Arrow", {142, 4, 50, 56}, Text::Same("→"), 36, "semibold", palette::kMuted, Align::Start);
    auto& upCaption =
        ui::Caption(levels, "LvlUpCaption", {196, 4, 60, 56}, lv, 36, "bold", palette::kCream, Align::Start);
    upCaption.wrap = false;
    line.levelUp = &ui::Caption(levels, "AlliesLvlUp", {258, 4, 72, 56}, {}, 36, "bold", palette::kCream, Align::Start);
    Object& mark = levels.Add("LvlUpAllies", {330, 0, 64, 64});
    mark.AddComponent<engine::Image>("icon/ui/level_up").keepAspect = true;
    mark.SetShown(false);
    line.levelUpMark = &mark;
    // The order of this list is the order from left to right in which the row is flowed, so a new
    // piece must be inserted at its place.
    line.levelRow = {&caption.object(),   &line.level->object(),   &arrow.object(),
                     &upCaption.object(), &line.levelUp->object(), &mark};
    const ui::Bar bar = ui::MakeBar(levels, "AlliesExpBar", {0, 72, 440, 44}, "ui/bar_blue");
    line.expBar = &bar.fill;
    line.expText = &bar.label;
    levels.SetShown(false);
    line.levels = &levels;
    // Takes the same place as the levels. ShowLevels shows the levels only with a level result and
    // this caption only without one, so the two do not overlap.
    line.fallen = &ui::Caption(root, "Fallen", {x, 0, 440, r.h}, {"Fell in battle", "Cayó en combate"}, 36, "semibold",
                               palette::kMuted, Align::Start)
                       .object();
    line.fallen->SetShown(false);
    line.rewardsBtn = &ui::IconButton(root, "RewardsBtn", {r.w - 104, 14, 104, 104}, "icon/ui/rewards");
    line.rewardsBtn->object().SetShown(false);
    root.SetShown(false);
    return line;
}

// Builds the end-of-run screen under one hidden full-screen object. Several parts inside are
// hidden on their own as well, and FillLastScreen shows them once the run has been counted.
LastScreenView BuildLastScreen(Object& parent) {
    LastScreenView v;
    Object& screen = parent.Add("BGLastScreen", {0, 0, engine::kCanvasWidth, engine::kCanvasHeight});
    screen.AddComponent<engine::Image>("", palette::kDim);
    screen.AddComponent<engine::Cover>();
    screen.SetShown(false);
    v.bgLastScreen = &screen;
    Object& panel = ui::Panel(screen, "Panel", {60, 130, 1800, 910});
    v.panel = &panel;
    // TitlePlate returns the label, so the plate is reached as its parent; hiding the label alone
    // would leave an empty plate on the screen.
    v.victoryFS =
        ui::TitlePlate(screen, "VictoryFS", {610, 60, 700, 140}, {"Victory!", "¡Victoria!"}).object().parent();
    engine::Label& defeat = ui::TitlePlate(screen, "DefeatFS", {610, 60, 700, 140}, {"Defeat", "Derrota"});
    defeat.color = kDefeatRed;
    v.defeatFS = defeat.object().parent();
    v.victoryFS->SetShown(false);
    v.defeatFS->SetShown(false);

    // The run's finds on the left, its experience on the right.
    Object& separators = panel.Add("SeparatorsFS", {0, 0, 1800, 910});
    Line(separators, "Middle", {958, 70, 4, 760});
    separators.SetShown(false);
    v.separatorsFS = &separators;
    v.titleObtainedItemsFS = &ui::Caption(panel, "TitleObtainedItemsFS", {60, 60, 860, 64},
                                          {"Loot found", "Botín encontrado"}, 44, "semibold", palette::kGold)
                                  .object();
    v.titleObtainedItemsFS->SetShown(false);
    // Three nested boxes: the well is the frame, the view inside it clips what sticks out, and the
    // content is what scrolls. The view is inset by 20 on each side, so 880 by 530 leaves 840 by
    // 490.
    Object& well = ui::Well(panel, "Items", {50, 140, 880, 530});
    Object& view = well.Add("View", {20, 20, 840, 490});
    view.clipChildren = true;
    auto& scroll = view.AddComponent<engine::ScrollView>(false, true);
    // Starts exactly as large as the view, so there is nothing to scroll until AddLootPlace makes
    // it taller.
    scroll.content = &view.Add("Content", {0, 0, 840, 490});
    v.lootList = &scroll;

    Object& gold = panel.Add("Gold", {50, 700, 880, 110});
    gold.AddComponent<engine::Image>("ui/pill").slice = 55;
    v.goldIcon = &ui::IconTile(gold, "Icon", {30, 10, 90, 90}, ui::CurrencyGlyph(core::kGold));
    v.goldCaption = &ui::Caption(gold, "Caption", {140, 0, 380, 110}, {"Gold earned", "Oro ganado"}, 38, "semibold",
                                 palette::kCream, Align::Start);
    v.obtainedGoldText =
        &ui::Caption(gold, "ObtainedGoldText", {520, 0, 320, 110}, {}, 52, "bold", palette::kGold, Align::End);
    v.obtainedGoldText->wrap = false;
    v.obtainedGoldText->object().SetShown(false);
    v.goldRow = &gold;

    v.titleObtainedExpFS = &ui::Caption(panel, "TitleObtainedExpFS", {1010, 60, 740, 64}, {"Experience", "Experiencia"},
                                        44, "semibold", palette::kGold)
                                .object();
    v.titleObtainedExpFS->SetShown(false);
    v.obtainedExpText = &ui::Caption(panel, "ObtainedExpText", {1010, 124, 740, 56}, {}, 38, "bold");
    v.obtainedExpText->object().SetShown(false);
    // The rows start at 196, 336, 476 and 616, each 124 high with a gap of 16. The last one ends
    // at 740, clear of the button at 770.
    for (int slot = 0; slot < 4; ++slot)
        v.lines[static_cast<std::size_t>(slot)] =
            BuildLine(panel, slot, {1010, 196 + 140.f * static_cast<float>(slot), 750, 124});

    v.backtolobbyBtn = &ui::TextButton(panel, "BacktolobbyBtn", {1180, 770, 560, 112},
                                       {"Back to the clearing", "Volver al claro"}, ui::Tone::Green);
    v.backtolobbyBtn->object().SetShown(false);
    return v;
}

// Builds the sheet without a hero: the figure, the stars to show and the reward icons depend on
// who is opened, and OpenInfoLevelRewards fills them in each time.
RewardsSheetView BuildSheet(Object& parent) {
    RewardsSheetView v;
    Object& block = parent.Add("BlockBG", {0, 0, engine::kCanvasWidth, engine::kCanvasHeight});
    block.AddComponent<engine::Image>("", palette::kDim);
    block.AddComponent<engine::Cover>();
    block.SetShown(false);
    v.blockBG = &block;

    // Added after the dimmer so that it is drawn over it. The two are siblings, so both must be
    // shown and hidden together.
    Object& sheet = parent.Add("RewardLevelUp", {0, 0, engine::kCanvasWidth, engine::kCanvasHeight});
    Object& panel = ui::Panel(sheet, "Panel", {260, 210, 1400, 700});
    ui::TitlePlate(sheet, "Heading", {610, 150, 700, 120}, {"Level rewards", "Recompensas de nivel"});
    v.close = &ui::IconButton(sheet, "Close", {1560, 170, 120, 120}, "icon/ui/close", {}, true);
    Object& stage = ui::Well(panel, "Hero", {60, 90, 380, 540});
    v.figurePlace = &stage.Add("Figure", {40, 20, 300, 400});
    // The stars begin side by side, 64 apart; opening the sheet places the visible ones again.
    for (std::size_t k = 0; k < v.stars.size(); ++k)
        v.stars[k] = &ui::IconTile(stage, "Star" + std::to_string(k), {30 + 64.f * static_cast<float>(k), 450, 64, 64},
                                   ui::StarIcon());

    // Ten milestones, two rows of five.
    std::vector<Object*> cells;
    // The level and amount of a milestone come from a fixed table and can be written now. The
    // currency depends on the hero's class and tier, so the icon stays blank until the sheet is
    // opened.
    for (std::size_t k = 0; k < v.imgRewards.size(); ++k) {
        const core::MilestoneReward& m = core::kMilestoneRewards[k];
        Object& cell = panel.Add("Reward" + std::to_string(k), {0, 0, 160, 250});
        Object& tile = cell.Add("Tile", {5, 0, 150, 150});
        tile.AddComponent<engine::Image>("ui/slot").slice = 24;
        v.imgRewards[k] = &ui::IconTile(tile, "Icon", {15, 15, 120, 120}, "");
        ui::Caption(tile, "Amount", {70, 100, 76, 46}, Text::Same(std::to_string(m.amount)), 32, "bold",
                    palette::kCream, Align::End)
            .outline = 3;
        ui::Caption(cell, "Level", {0, 160, 160, 56}, ui::LevelCaption(m.level), 34, "semibold", palette::kGold);
        // The button sits on the tile and not on the cell, so the level caption under it is not
        // part of the pressable area.
        v.rewardPresses[k] = &tile.AddComponent<engine::Button>();
        cells.push_back(&cell);
    }
    // The cells were all created at the origin and get their positions here. The grid fits its
    // area exactly: 5 × 160 + 4 × 15 = 860 across and 2 × 250 + 20 = 520 down.
    engine::PlaceGrid(cells, {490, 110, 860, 520}, 5, {160, 250}, {15, 20});
    sheet.SetShown(false);
    v.sheet = &sheet;
    return v;
}

}  // namespace

// The card is built last so that it opens above both the loot panel and the rewards sheet. It
// holds no value before this, and the press handlers use it without checking, so it must be filled
// before the view is handed on.
ResultsView BuildResultsView(Object& parent) {
    ResultsView v;
    v.panel = BuildPanel(parent);
    v.last = BuildLastScreen(parent);
    v.sheet = BuildSheet(parent);
    v.card.emplace(ui::MakeItemCard(parent, "ItemCard"));
    return v;
}

// Only the Currency kind is looked up among the currencies; any other kind, Coins included, takes
// its picture from the treasures by id.
std::string LootPicture(const core::Loot& loot) {
    return loot.kind == core::Loot::Kind::Currency ? ui::CurrencyIcon(loot.id) : ui::TreasureIcon(loot.id);
}

// Appends one find to the scrolling list and returns its button with no handler, leaving the
// caller to bind it. The position follows from the places already there, so the content may hold
// nothing but places.
engine::Button& AddLootPlace(const LastScreenView& view, const core::Loot& loot, bool candy) {
    constexpr int kColumns = 5;
    constexpr engine::Vec2 kCell{150, 150};
    constexpr engine::Vec2 kGap{22.5f, 22};
    Object& content = *view.lootList->content;
    const int n = static_cast<int>(content.children().size());
    // With 7 places present, the new one goes to column 2 of row 1, at x = 2 × 172.5 = 345 and y =
    // 172. Five columns with their gaps take 840, the full width of the view. The row relies on
    // integer division.
    const float x = static_cast<float>(n % kColumns) * (kCell.x + kGap.x);
    const float y = static_cast<float>(n / kColumns) * (kCell.y + kGap.y);
    Object& place = content.Add("Place" + std::to_string(n), {x, y, kCell.x, kCell.y});
    place.AddComponent<engine::Image>("ui/slot").slice = 24;
    // A find without a picture keeps its slot and its count.
    if (std::string picture = LootPicture(loot); !picture.empty())
        ui::IconTile(place, "Picture", {18, 14, 114, 114}, std::move(picture));
    // Every place shows its bare count, the extra reward of a first clear too.
    const std::string count = std::to_string(loot.count);
    engine::Label& label =
        ui::Caption(place, "Count", {10, 100, 132, 46}, Text::Same(count), 32, "bold", palette::kCream, Align::End);
    label.outline = 3;
    label.wrap = false;
    // Coins also carry a small glyph beside the count, which tells candies from gold.
    if (loot.kind == core::Loot::Kind::Coins)
        ui::IconTile(place, "Coin", {8, 104, 38, 38}, ui::CurrencyGlyph(candy ? core::kCandy : core::kGold));
    if (loot.extra) {
        Object& mark = place.Add("Extra", {8, 6, 100, 40});
        mark.AddComponent<engine::Image>("ui/button_gold").slice = 16;
        engine::Label& text = ui::Caption(mark, "Text", {4, 0, 92, 36}, Text::Same("extra"), 28, "bold");
        text.outline = 2.5f;
        text.wrap = false;
    }
    // The content reaches 24 below the newest row but is never shorter than the view: two rows
    // need 346 and stay at 490, while a third needs 344 + 150 + 24 = 518 and makes the list
    // scroll.
    content.rect.h = std::max(view.lootList->object().rect.h, y + kCell.y + 24);
    return place.AddComponent<engine::Button>();
}

}  // namespace combat
