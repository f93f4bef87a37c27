/*
 * Builds and fills four overlays over the menu: the level rewards, the milestone pop-up, the spell
 * sheet and the help on the training sets. The Make functions lay out the widgets once, leave the
 * overlay hidden and return a view of them; the views' methods later write a hero's values into
 * those widgets and create none. The pop-up keeps its state in the visibility of its cells: Fill
 * writes the rewards, ShowCell adds a milestone and lays the shown ones out again, and Close
 * clears them for the next time. The help has fixed contents and needs no filling.
 */
#include "lobby/keeper/sheets.h"

#include "engine/layout.h"
#include "lobby/keeper/training.h"
#include "ui/icons.h"
#include "ui/theme.h"

namespace lobby {

using base::Text;
using engine::Object;

namespace {

// Also the number of stars built for the reward sheet, whose array has five places, so the two
// must grow together.
constexpr int kTopTier = 5;

// A sheet over the menu: the menu dimmed beneath, and nothing beneath it taking a tap.
Object& Sheet(Object& parent, std::string name, engine::Rect r, Object*& root) {
    // The caller gets two objects: root covers the whole canvas and is what gets shown and hidden,
    // the returned panel takes the contents. Hiding just the panel would leave the dimmer over the
    // menu.
    root = &parent.Add(std::move(name), {0, 0, engine::kCanvasWidth, engine::kCanvasHeight});
    ui::Dimmer(*root, "Dim");
    return ui::Panel(*root, "Panel", r);
}

// For a tier outside 1 to 5 the reward sheet and the pop-up leave the icons, amounts and names of
// their cells as they last were.
bool KnownTier(int tier) { return tier >= 1 && tier <= kTopTier; }

// The reward sheet's cells: five to a row.
constexpr engine::Vec2 kSheetCell{300, 300};
// With these gaps the ten cells fill the grid's area exactly: 5 * 300 + 4 * 35 = 1640 across and 2
// * 300 + 30 = 630 down.
constexpr engine::Vec2 kSheetGap{35, 30};
constexpr engine::Color kLockShade{13, 8, 18, 120};
// The pop-up's cells.
constexpr engine::Vec2 kPopupCell{250, 330};
constexpr float kPopupGap = 20;
constexpr float kPopupWidth = 1400;
constexpr float kPopupTop = 120;     // below the heading
constexpr float kPopupBottom = 130;  // the button's band

/// A milestone's cell, as the sheet and the pop-up lay it out: its level, reward and amount.
struct MilestoneLook {
    // Tops are measured from the cell's own top edge. For the level and the amount the size is
    // that of the letters, for the icon it is the side of its square.
    engine::Vec2 cell;
    float levelHeight, levelSize;
    float iconTop, iconSize;
    float amountTop, amountHeight, amountSize;
};
// The parts follow one another downwards: the icon runs from 56 to 186, the amount from there to
// 226, where MakeRewardSheet puts the name. In the pop-up the amount ends at 240, again where the
// name starts, so a change here has to move those names too.
constexpr MilestoneLook kSheetLook{kSheetCell, 50, 32, 56, 130, 186, 40, 32};
constexpr MilestoneLook kPopupLook{kPopupCell, 50, 32, 62, 130, 196, 44, 34};

// What the two builders still need of a finished cell: the cell to add their own parts to and to
// place, and the two widgets that change with the hero.
struct MilestoneParts {
    Object& cell;
    engine::Image& icon;
    engine::Label& amount;
};

// The level is written here once, since it is the same for every hero; the icon and the amount
// wait for Show or Fill. The cell starts at 0, 0 and gets its position later, from PlaceGrid in
// the sheet and from ShowCell in the pop-up.
MilestoneParts MilestoneCell(Object& root, const std::string& name, int milestone, const MilestoneLook& look) {
    const int level = core::kMilestoneRewards[static_cast<std::size_t>(milestone)].level;
    const float w = look.cell.x;
    Object& cell = root.Add(name + std::to_string(milestone), {0, 0, w, look.cell.y});
    cell.AddComponent<engine::Image>("ui/slot").slice = 22;
    ui::Caption(cell, "Level", {10, 8, w - 20, look.levelHeight}, ui::LevelCaption(level), look.levelSize, "semibold",
                ui::palette::kGold);
    // Centred in the cell: (300 - 130) / 2 = 85 from the left in the sheet, (250 - 130) / 2 = 60
    // in the pop-up.
    auto& icon = ui::IconTile(cell, "Icon", {(w - look.iconSize) / 2, look.iconTop, look.iconSize, look.iconSize}, "");
    auto& amount = ui::Caption(cell, "Amount", {10, look.amountTop, w - 20, look.amountHeight}, {}, look.amountSize,
                               "semibold", ui::palette::kCream);
    amount.wrap = false;
    return {cell, icon, amount};
}

// The sheet's rows, as their headings read.
const std::array<Text, kSheetRows> kRowHeadings = {{
    {"Accuracy", "Precisión"},
    {"Critical", "Crítico"},
    {"Damage", "Daño"},
    {"Healing", "Curación"},
    {"Boost", "Mejora"},
    {"Weakening", "Debilitación"},
    {"Effect chance", "Prob. de efecto"},
    {"Effect damage", "Daño de efecto"},
    {"Effect turns", "Turnos de efecto"},
}};

// Where the sheet shows another icon than the spell buttons do: hero, slot, icon number.
struct SheetIcon {
    int hero;
    int slot;
    int icon;
};
// Slots count from 0, so the first entry gives the third spell of hero 5 icon 69.
constexpr std::array<SheetIcon, 3> kSheetIcons = {{{5, 2, 69}, {27, 1, 17}, {28, 1, 67}}};

// The highest hero id for which the spell sheet changes its icon.
constexpr int kHeroes = 84;

// The training sets as the help names them, in the order of the sets' table.
const std::array<Text, kTrainingSets.size()> kSetNames = {{
    {"Power gear", "Equipo de Poder"},
    {"Ability gear", "Equipo de Habilidad"},
    {"Aim gear", "Equipo de Puntería"},
    {"Magic gear", "Equipo de Sabiduría"},
    {"Scrolls", "Pergaminos"},
    {"Books", "Libros"},
    {"Halloween books", "Libros de Halloween"},
    {"Christmas scrolls", "Pergaminos navideños"},
}};

}  // namespace

// The level-reward sheet.

void RewardSheetView::Show(const core::GameState& state, const core::Ally& h) const {
    const Text level = ui::LevelCaption(h.Level);
    hero.SetText(Text{h.Name.english + "  " + level.english, h.Name.spanish + "  " + level.spanish});
    // Tier 3 shows stars 0 to 2 and hides 3 and 4, so stars left from a hero of a higher tier go
    // out again.
    for (std::size_t s = 0; s < stars.size(); ++s) stars[s]->SetShown(static_cast<int>(s) < h.Tier);
    // Checked inside the loop and not before it, because the locks depend on the level alone and
    // are set whatever the tier is.
    const bool known = KnownTier(h.Tier);
    const auto milestones = MilestonesOf(h.Class, h.Tier);
    for (int k = 0; k < kMilestones; ++k) {
        const MilestoneCellView& cell = cells[static_cast<std::size_t>(k)];
        // Every lock follows this hero's level, so one left by a stronger hero never lingers.
        cell.lock.SetShown(MilestoneLocked(h.Level, k));
        if (!known) continue;
        const MilestoneShown& m = milestones[static_cast<std::size_t>(k)];
        cell.icon.sprite = ui::CurrencyIcon(m.currency);
        cell.amount.SetString(std::to_string(m.amount));
        // A currency the state doesn't hold gives an empty name, so the name of the previous
        // hero's reward doesn't stay under the new amount.
        const core::Currency* c = state.FindCurrency(m.currency);
        cell.name.SetText(c != nullptr ? c->Name : Text{});
    }
    // Shown last, once the cells already hold this hero's values.
    root.SetShown(true);
}

RewardSheetView MakeRewardSheet(Object& parent) {
    Object* sheet = nullptr;
    Object& root = Sheet(parent, "RewardSheet", {100, 200, 1720, 830}, sheet);
    ui::Caption(root, "Heading", {40, 24, 700, 80}, Text{"Level rewards", "Recompensas de nivel"}, 44, "title",
                ui::palette::kGold, engine::Align::Start);
    auto& hero =
        ui::Caption(root, "Hero", {760, 34, 520, 64}, {}, 34, "semibold", ui::palette::kCream, engine::Align::End);
    hero.minSize = 26;
    std::array<Object*, 5> stars{};
    Object& starRow = root.Add("Stars", {1300, 40, 270, 52});
    for (int s = 0; s < kTopTier; ++s) {
        // Five stars of 52, one every 54, end at 4 * 54 + 52 = 268, inside the row's 270.
        Object& star = starRow.Add("Star" + std::to_string(s), {54.f * static_cast<float>(s), 0, 52, 52});
        star.AddComponent<engine::Image>(ui::StarIcon()).keepAspect = true;
        stars[static_cast<std::size_t>(s)] = &star;
    }
    // Cells are created first and placed together after the loop, as PlaceGrid needs the whole
    // list.
    std::vector<Object*> placed;
    std::vector<MilestoneCellView> cells;
    for (int k = 0; k < kMilestones; ++k) {
        auto [cell, icon, amount] = MilestoneCell(root, "Milestone", k, kSheetLook);
        // The reward's name under its amount, so that the player reads what each level brings.
        auto& name = ui::Caption(cell, "Name", {12, 226, kSheetCell.x - 24, 68}, {}, 26, "text", ui::palette::kCream);
        name.minSize = 20;
        // The lock dims the cell but leaves the reward in sight, its padlock on the icon's corner.
        Object& lock = cell.Add("Lock", {0, 0, kSheetCell.x, kSheetCell.y});
        lock.AddComponent<engine::Image>("ui/well", kLockShade).slice = 24;
        // The reward's icon spans 85 to 215 across and 56 to 186 down. The padlock starts at 184
        // and 126, so it covers just the lower right corner.
        lock.Add("Icon", {kSheetCell.x / 2 + 34, 126, 70, 70}).AddComponent<engine::Image>("icon/ui/lock").keepAspect =
            true;
        cells.push_back({cell, icon, amount, name, lock});
        placed.push_back(&cell);
    }
    engine::PlaceGrid(placed, {40, 140, 1640, 630}, 5, kSheetCell, kSheetGap);
    auto& close = ui::IconButton(root, "Close", {1600, 20, 100, 100}, "icon/ui/close", {}, true);
    sheet->SetShown(false);
    // The view takes the outer object, not the panel, so that showing it brings the dimmer along.
    // The ten cells are listed by hand and must match kMilestones: with fewer, cells[9] would read
    // past the end.
    return {*sheet,
            hero,
            stars,
            {cells[0], cells[1], cells[2], cells[3], cells[4], cells[5], cells[6], cells[7], cells[8], cells[9]},
            close};
}

// The reward pop-up.

void RewardPopupView::Fill(const core::GameState& state, const core::Ally& hero) const {
    // Opens the pop-up before the tier is checked, so it appears for an unknown tier too. Fill
    // writes all ten cells but shows none; that is left to ShowCell.
    root.SetShown(true);
    if (!KnownTier(hero.Tier)) return;
    const auto milestones = MilestonesOf(hero.Class, hero.Tier);
    for (std::size_t k = 0; k < cells.size(); ++k) {
        const MilestoneShown& m = milestones[k];
        cells[k].icon.sprite = ui::CurrencyIcon(m.currency);
        cells[k].amount.SetString(std::to_string(m.amount));
        const core::Currency* c = state.FindCurrency(m.currency);
        cells[k].name.SetText(c != nullptr ? c->Name : Text{});
    }
}

void RewardPopupView::ShowCell(int k) const {
    // An index outside the table is ignored, and the layout stays as it is.
    if (k < 0 || k >= kMilestones) return;
    // The shown cells are collected anew in milestone order, so the result doesn't depend on the
    // order of the calls, and repeating an index changes nothing.
    cells[static_cast<std::size_t>(k)].root.SetShown(true);
    std::vector<Object*> shown;
    for (const RewardCellView& c : cells)
        if (c.root.Shown()) shown.push_back(&c.root);
    // Up to five in a row, each row centred, and the panel as tall as its rows.
    const std::size_t rows = (shown.size() + 4) / 5;
    // Seven shown cells make (7 + 4) / 5 = 2 rows and 2 * (330 + 20) = 700 of height. The last
    // row's gap is counted too and separates it from the button's band.
    const float rowsH = static_cast<float>(rows) * (kPopupCell.y + kPopupGap);
    for (std::size_t r = 0; r < rows; ++r) {
        const std::size_t from = r * 5;
        // The last row takes what is left: with seven cells the second row starts at cell 5 and
        // holds min(5, 7 - 5) = 2.
        const std::size_t count = std::min<std::size_t>(5, shown.size() - from);
        const float y = kPopupTop + static_cast<float>(r) * (kPopupCell.y + kPopupGap);
        engine::PlaceRow(std::span(shown).subspan(from, count), {40, y, kPopupWidth - 80, kPopupCell.y}, kPopupGap);
    }
    // The name must stay the one Sheet gives its panel, since the result is used without a null
    // check.
    Object& panel = *root.Find("Panel");
    // One row gives 120 + 350 + 130 = 600, two rows give 950. This replaces the height the panel
    // was built with, and the panel is centred again to match.
    const float h = kPopupTop + rowsH + kPopupBottom;
    panel.rect = {panel.rect.x, (engine::kCanvasHeight - h) / 2, kPopupWidth, h};
    // The button follows the panel's lower edge: at a height of 950 its top is at 830, and its own
    // 100 leave 20 free below.
    close.object().rect.y = h - kPopupBottom + 10;
}

void RewardPopupView::Close() const {
    root.SetShown(false);
    // The cells must be hidden along with the root. ShowCell lays out whatever is still shown, so
    // a milestone left on would come back beside the next ones.
    for (const RewardCellView& c : cells) c.root.SetShown(false);
}

RewardPopupView MakeRewardPopup(Object& parent) {
    Object* sheet = nullptr;
    Object& root = Sheet(parent, "Rewards", {260, 130, kPopupWidth, 920}, sheet);
    ui::Caption(root, "Heading", {40, 24, 1320, 90}, Text{"Milestone reached!", "¡Hito alcanzado!"}, 52, "title",
                ui::palette::kGold);
    // The cell views hold references and can't be made empty and filled later, so they are
    // gathered here and copied into the view's array at the end.
    std::vector<RewardCellView> cells;
    for (int k = 0; k < kMilestones; ++k) {
        auto [cell, icon, amount] = MilestoneCell(root, "Cell", k, kPopupLook);
        auto& name = ui::Caption(cell, "Name", {12, 240, kPopupCell.x - 24, 84}, {}, 28, "text", ui::palette::kCream);
        name.minSize = 22;
        // Cells start hidden because their visibility is what ShowCell reads as the set of reached
        // milestones.
        cell.SetShown(false);
        cells.push_back({cell, icon, amount, name});
    }
    auto& ok = ui::TextButton(root, "Ok", {500, 805, 400, 100}, Text{"Great", "Genial"}, ui::Tone::Green);
    sheet->SetShown(false);
    return {*sheet,
            {cells[0], cells[1], cells[2], cells[3], cells[4], cells[5], cells[6], cells[7], cells[8], cells[9]},
            ok};
}

// The spell sheet.

void SpellSheetView::Show(const core::Ally& hero, int slot, const core::Spell& spell) const {
    // The slot is used as an index without a check, so the caller must pass one the hero has.
    // Making the sheet visible is also left to the caller, unlike in the reward sheet's Show.
    const int level = hero.LevelSpell[static_cast<std::size_t>(slot)];
    // Level 2 shows marks[1] and hides the others. A level outside the columns leaves the marks as
    // they were.
    if (level >= 1 && level <= kSheetColumns)
        for (std::size_t c = 0; c < marks.size(); ++c) marks[c]->SetShown(static_cast<int>(c) == level - 1);
    name.SetText(spell.Name);
    description.SetText(spell.Description);
    // The texts come by row and column, and row r lands beside kRowHeadings[r], so SpellSheet and
    // that table must keep the same order. The whole grid is written, which leaves nothing of the
    // previous spell.
    const SheetTexts texts = SpellSheet(spell, level);
    for (std::size_t r = 0; r < kSheetRows; ++r)
        for (std::size_t c = 0; c < kSheetColumns; ++c) cells[r][c]->SetString(texts[r][c]);
    // Outside a combat there is no caster to mark for a spell on oneself: its sign stands alone.
    range.Set(spell);
    // Comes after the texts and the range, so for an id outside 1 to 84 those are still filled and
    // the icon alone is kept.
    if (hero.Id < 1 || hero.Id > kHeroes) return;
    // The usual icon is set first and the exceptions are written over it; in the other order Set
    // could undo them.
    icon.Set(hero, slot);
    for (const SheetIcon& s : kSheetIcons)
        if (s.hero == hero.Id && s.slot == slot) icon.icon.sprite = ui::SpellIcon(s.icon);
}

SpellSheetView MakeSpellSheet(Object& parent) {
    Object* sheet = nullptr;
    Object& root = Sheet(parent, "SpellSheet", {100, 200, 1720, 830}, sheet);
    ui::SpellIconView icon = ui::MakeSpellIcon(root, "Icon", {40, 40, 170, 170});
    // The name ends at 236 + 1340 = 1576, short of the close button at 1600.
    auto& name =
        ui::Caption(root, "Name", {236, 40, 1340, 80}, {}, 48, "title", ui::palette::kGold, engine::Align::Start);
    name.minSize = 32;
    name.wrap = false;
    // Fits between its neighbours: it ends at 556 across, before the table at 580, and at 454
    // down, above the reach heading at 462.
    auto& description = ui::Caption(root, "Description", {236, 124, 320, 330}, {}, 30, "text", ui::palette::kCream,
                                    engine::Align::Start);
    description.vertical = engine::Align::Start;
    description.minSize = 24;
    // Whom the spell reaches, under its own heading: the picture alone reads as decoration.
    ui::Caption(root, "ReachHeading", {40, 462, 300, 44}, Text{"Reach", "Alcance"}, 30, "semibold",
                ui::palette::kMuted);
    ui::RangeMarkers range = ui::MakeRangeMarkers(root, "Range", {40, 510, 300, 300});

    // The table: a heading column, then a column a level, the hero's own marked behind its texts.
    Object& table = ui::Well(root, "Table", {580, 130, 1100, 670});
    constexpr float kHeadW = 380;
    constexpr float kColW = 140;
    constexpr float kTop = 70;
    // Nine rows of 64 below the 70 of the level captions end at 646, within the column marks,
    // which reach 664, and the table's 670.
    constexpr float kRowH = 64;
    std::array<Object*, kSheetColumns> marks{};
    for (int c = 0; c < kSheetColumns; ++c) {
        // Column 2 starts at 380 + 2 * 140 = 660; its mark runs from 664 to 796, leaving 4 free on
        // both sides.
        const float x = kHeadW + kColW * static_cast<float>(c);
        Object& mark = table.Add("Mark" + std::to_string(c + 1), {x + 4, 6, kColW - 8, 658});
        mark.AddComponent<engine::Image>("ui/slot_selected").slice = 22;
        // Stays hidden until Show picks the column of the hero's level.
        mark.SetShown(false);
        marks[static_cast<std::size_t>(c)] = &mark;
        const std::string n = std::to_string(c + 1);
        ui::Caption(table, "Level" + n, {x, 10, kColW, 56}, ui::LevelCaption(c + 1), 32, "semibold", ui::palette::kGold)
            .wrap = false;
    }
    // Indexed by row, then column, the same way as the texts Show copies into it.
    std::array<std::array<engine::Label*, kSheetColumns>, kSheetRows> cells{};
    for (int r = 0; r < kSheetRows; ++r) {
        const float y = kTop + kRowH * static_cast<float>(r);
        // The row starts at the table's left edge, so a column has the same x inside a row as in
        // the table, and the cells line up with the captions and marks above.
        Object& row = table.Add("Row" + std::to_string(r), {0, y, 1100, kRowH});
        auto& heading =
            ui::Caption(row, "Heading", {24, 0, kHeadW - 32, kRowH}, kRowHeadings[static_cast<std::size_t>(r)], 30,
                        "semibold", ui::palette::kMuted, engine::Align::Start);
        heading.wrap = false;
        heading.minSize = 24;
        for (int c = 0; c < kSheetColumns; ++c) {
            auto& cell = ui::Caption(row, "Level" + std::to_string(c + 1),
                                     {kHeadW + kColW * static_cast<float>(c), 0, kColW, kRowH}, {}, 32, "semibold",
                                     ui::palette::kCream);
            cell.wrap = false;
            cells[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = &cell;
        }
    }
    auto& close = ui::IconButton(root, "Close", {1600, 20, 100, 100}, "icon/ui/close", {}, true);
    sheet->SetShown(false);
    return {*sheet, icon, name, description, marks, cells, range, close};
}

// The help on the training sets.

TrainingSetsView MakeTrainingSets(Object& parent) {
    Object* sheet = nullptr;
    Object& root = Sheet(parent, "TrainingSets", {100, 170, 1720, 860}, sheet);
    ui::Caption(root, "Heading", {40, 24, 1500, 80}, Text{"Training sets", "Conjuntos de entrenamiento"}, 44, "title",
                ui::palette::kGold, engine::Align::Start);
    // Both prices are taken from the training constants and follow them when they change. The
    // three items and the half more experience are written out in the sentences and have to be
    // edited there, in both languages.
    const std::string set = std::to_string(kGoldPerTrainingSet);
    const std::string three = std::to_string(3 * kGoldPerTrainingItem);
    auto& about = ui::Caption(
        root, "About", {40, 104, 1640, 100},
        Text{"Three items of one set, each in its own slot from left to right, give half their experience again, "
             "and cost " +
                 set + " gold together instead of " + three + ".",
             "Tres objetos de un conjunto, cada uno en su casilla de izquierda a derecha, dan la mitad más de "
             "experiencia, y juntos cuestan " +
                 set + " de oro en vez de " + three + "."},
        30, "text", ui::palette::kCream, engine::Align::Start);
    about.minSize = 26;
    std::vector<Object*> placed;
    // Eight sets, four to a row, fill the area exactly: 4 * 395 + 3 * 20 = 1640 across and 2 * 300
    // + 20 = 620 down. A ninth would start a third row with no room for it.
    constexpr engine::Vec2 kCell{395, 300};
    // Set and name are paired by index alone, so a set inserted into or moved within the table
    // needs the same change in kSetNames.
    for (std::size_t k = 0; k < kTrainingSets.size(); ++k) {
        const TrainingSet& ts = kTrainingSets[k];
        Object& cell = root.Add(ts.name, {0, 0, kCell.x, kCell.y});
        cell.AddComponent<engine::Image>("ui/slot").slice = 22;
        auto& name =
            ui::Caption(cell, "Name", {12, 8, kCell.x - 24, 56}, kSetNames[k], 32, "semibold", ui::palette::kGold);
        name.minSize = 26;
        std::vector<Object*> items;
        for (int id : ts.items)
            items.push_back(
                &ui::IconTile(cell, "Item" + std::to_string(id), {0, 0, 110, 110}, ui::CurrencyIcon(id)).object());
        // The pictures get their places here. Three of them take 3 * 110 + 2 * 14 = 358 of the
        // cell's 395.
        engine::PlaceRow(items, {0, 74, kCell.x, 110}, 14);
        // The class is optional and is read just when the set has one; a set without a class is
        // described as open to every hero.
        const std::string code = ts.cls ? std::string(core::ClassCode(*ts.cls)) : "";
        const Text who = ts.cls ? Text{"For " + code + " heroes only", "Solo para héroes " + code}
                                : Text{"For every hero", "Para todos los héroes"};
        auto& whom = ui::Caption(cell, "Who", {12, 200, kCell.x - 24, 84}, who, 28, "text", ui::palette::kMuted);
        whom.minSize = 24;
        placed.push_back(&cell);
    }
    engine::PlaceGrid(placed, {40, 220, 1640, 620}, 4, kCell, {20, 20});
    auto& close = ui::IconButton(root, "Close", {1600, 20, 100, 100}, "icon/ui/close", {}, true);
    sheet->SetShown(false);
    // Nothing on this page changes after it is built, so its view holds just the overlay and the
    // close button.
    return {*sheet, close};
}

}  // namespace lobby
