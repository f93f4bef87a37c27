#include "combat/view.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "combat/look.h"
#include "combat/regions.h"
#include "ui/spell_views.h"
#include "ui/theme.h"

namespace combat {

using base::Text;
using engine::Align;
using engine::Image;
using engine::Label;
using engine::Object;
using engine::Rect;

namespace {

// A fighter's root is a column: floating texts over the head, the figure, its shadow and bar at
// the feet, the status icons under the bar.
constexpr float kRootW = 240;
constexpr float kRootH = 470;
constexpr float kFeetY = 690;    // canvas y of every fighter's feet
constexpr float kFigureH = 360;  // root-local y of the feet
constexpr std::array<float, 4> kHeroCentres = {810, 590, 370, 150};
constexpr std::array<float, 4> kEnemyCentres = {1110, 1330, 1550, 1770};

/// The widest a figure is drawn: its place, and a little of its neighbour's back.
constexpr float kPlaceW = 280;
/// Between the centres of two neighbours on one side.
constexpr float kGap = 220;
/// Kept between a figure and a face or screen edge that it must not cover.
constexpr float kClear = 6;
/// A figure is never drawn smaller than this, whatever it would cover.
constexpr float kSmallest = 0.4f;

constexpr float kIcon = 48;
constexpr float kIconGap = 3;

std::shared_ptr<const engine::AnimatorController> FloatAnimation() {
    using engine::Channel;
    engine::Clip clip;
    clip.loop = false;
    clip.length = 0.9f;
    clip.tracks = {
        {"", Channel::OffsetY, {{0, 24}, {0.16f, 0}, {0.9f, -36}}},
        {"", Channel::Scale, {{0, 1.45f}, {0.2f, 1}}},
        {"", Channel::Alpha, {{0, 0}, {0.1f, 1}}},
    };
    auto c = std::make_shared<engine::AnimatorController>();
    c->name = "float";
    c->states.push_back({"float", "", clip});
    return c;
}

TextRow MakeTextRow(Object& parent, std::string name, Rect r, float size) {
    Object& o = parent.Add(std::move(name), r);
    Label& l = o.AddComponent<Label>(Text{}, size, "black");
    l.outline = 5;
    l.minSize = 28;  // a long word shrinks, then takes two lines
    l.vertical = engine::Align::End;
    auto& a = o.AddComponent<engine::Animator>();
    o.SetShown(false);
    return {&o, &l, &a};
}

// The figure id of an enemy: its own, or its Halloween costume.
int EnemyFigure(int id, int map) {
    if (map >= 41 && map <= 43) {
        if (id == 10 || id == 11) return look::PumpkinFigure();
        if (id == 8 || id == 9) return look::WitchFigure();
    }
    return id;
}

// How large each fighter's figure is drawn, 1 for its full size. None is wider than its place.
// Where a figure's back (wings, a cape, a tail) would lie over the face of a fighter further out,
// any of whom may step up behind it when a neighbour falls, the larger of the two parts gives way:
// the back, or the face that reaches forward, as a beast's does. The figure at the last place
// also keeps on the screen. A smaller figure keeps its feet where they were. The stage draws the
// fighters nearest the middle last, so that only backs cover.
std::array<float, 8> FigureScales(const std::array<int, 8>& ids, int map) {
    std::array<float, 8> scales{};
    constexpr float kStep = 0.01f;
    for (const bool enemy : {false, true}) {
        const look::Side side = enemy ? look::Side::Enemy : look::Side::Hero;
        struct Placed {
            look::Room room;
            float* scale;
        };
        std::vector<Placed> further;
        for (int p = 3; p >= 0; --p) {
            const auto slot = static_cast<std::size_t>(enemy ? 4 + p : p);
            if (ids[slot] == 0) continue;
            const int figure = enemy ? EnemyFigure(ids[slot], map) : ids[slot];
            float& scale = scales[slot];
            scale = std::min(1.f, kPlaceW / (look::FigureWidth(side, figure) * kFigureH));
            const std::optional<look::Room> room = look::FigureRoom(side, figure);
            if (!room) continue;
            const float centre =
                enemy ? kEnemyCentres[static_cast<std::size_t>(p)] : kHeroCentres[static_cast<std::size_t>(p)];
            const float edge = enemy ? engine::kCanvasWidth - centre : centre;
            // Shrinks one of the figures in the way, or answers that nothing is in the way.
            auto giveWay = [&] {
                const float h = kFigureH * scale;
                for (std::size_t b = 0; b < room->back.size(); ++b) {
                    const float reach = room->back[b] * h;
                    if (reach <= 0) continue;
                    if (reach > edge - kClear) return &scale;
                    const float low = static_cast<float>(b) * room->band * h;
                    const float high = low + room->band * h;
                    for (const Placed& other : further) {
                        const float oh = kFigureH * *other.scale;
                        const Rect face = other.room.face;
                        if (high <= face.y * oh || low >= (face.y + face.h) * oh) continue;
                        const float forward = (face.x + face.w) * oh;
                        if (reach + forward > kGap - kClear) return reach >= forward ? &scale : other.scale;
                    }
                }
                return static_cast<float*>(nullptr);
            };
            for (float* smaller = giveWay(); smaller != nullptr && *smaller > kSmallest; smaller = giveWay())
                *smaller -= kStep;
            further.push_back({*room, &scale});
        }
    }
    return scales;
}

FighterView MakeFighter(Object& stage, int slot, int id, int map, float scale) {
    const bool enemy = slot >= 4;
    const float cx =
        enemy ? kEnemyCentres[static_cast<std::size_t>(slot - 4)] : kHeroCentres[static_cast<std::size_t>(slot)];
    FighterView f;
    Object& root = stage.Add("Fighter" + std::to_string(slot), {cx - kRootW / 2, kFeetY - kFigureH, kRootW, kRootH});
    f.root = &root;

    Object& shadow = root.Add("Shadow", {40, kFigureH - 22, 160, 40});
    shadow.AddComponent<Image>("ui/shadow");
    shadow.SetShown(false);
    f.shadow = &shadow;

    Object& turn = root.Add("TurnMarker", {0, 0, kRootW, kRootH});
    Object& ring = turn.Add("Ring", {10, kFigureH - 30, 220, 60});
    ring.AddComponent<Image>("ui/ring");
    Object& arrow = turn.Add("Arrow", {94, -56, 52, 44});
    arrow.AddComponent<Image>("ui/marker", ui::palette::kGold);
    turn.SetShown(false);
    f.turnMarker = &turn;

    if (id != 0) {
        const look::Side side = enemy ? look::Side::Enemy : look::Side::Hero;
        const int figureId = enemy ? EnemyFigure(id, map) : id;
        // A smaller figure keeps its feet where they were.
        const float h = kFigureH * scale;
        Object* figure = &look::Figure(root, "Figure", {0, kFigureH - h, kRootW, h}, side, figureId);
        f.figure = figure;
        f.animator = figure->Get<engine::Animator>();
    }

    auto bar = ui::MakeBar(root, "Bar", {45, kFigureH + 12, 150, 30}, enemy ? "ui/bar_red" : "ui/bar_green");
    bar.root.SetShown(false);
    f.bar = &bar.root;
    f.barFill = &bar.fill;

    Object& statuses = root.Add("Statuses", {0, kFigureH + 52, kRootW, kIcon + 8});
    const float row = StatusBoard::kPlaces * kIcon + (StatusBoard::kPlaces - 1) * kIconGap;
    for (int p = 0; p < StatusBoard::kPlaces; ++p) {
        const float x = (kRootW - row) / 2 + static_cast<float>(p) * (kIcon + kIconGap);
        Object& place = statuses.Add("Status" + std::to_string(p), {x, 0, kIcon, kIcon});
        Image& icon = place.Add("Icon", {0, 0, kIcon, kIcon}).AddComponent<Image>();
        icon.keepAspect = true;
        Object& count = place.Add("Turns", {kIcon * 0.45f, kIcon * 0.42f, kIcon * 0.7f, kIcon * 0.72f});
        Label& l = count.AddComponent<Label>(Text{}, 28, "black");
        l.outline = 4;
        l.wrap = false;
        l.minSize = 20;
        place.SetShown(false);
        f.places[static_cast<std::size_t>(p)] = {&place, &icon, &l};
    }

    Object& target = root.Add("TargetMarker", {88, -70, 64, 54});
    target.AddComponent<Image>("ui/marker", enemy ? ui::palette::kStr : ui::palette::kDex);
    target.SetShown(false);
    f.targetMarker = &target;

    // As wide as the gap between two fighters, so that the texts of neighbours never run together:
    // numbers stand large, long words shrink.
    f.text = MakeTextRow(root, "Text", {25, -170, kRootW - 50, 116}, 76);
    f.second = MakeTextRow(root, "Bleed", {45, -64, kRootW - 90, 76}, 60);

    // The press reaches up over the target marker: a player taps what is lit as readily as the body.
    const Rect& marker = target.rect;
    Object& press = root.Add("Button", {20, marker.y, kRootW - 40, kFigureH + 40 - marker.y});
    f.button = &press.AddComponent<engine::Button>();

    root.SetShown(id != 0);
    return f;
}

ActionButton MakeActionButton(Object& page, std::string name, Rect r, bool item) {
    ActionButton b;
    Object& o = page.Add(std::move(name), r);
    b.root = &o;
    Object& glow = o.Add("CancelMark", {-18, -18, r.w + 36, r.h + 36});
    glow.AddComponent<Image>("ui/glow", ui::palette::kGold);
    glow.SetShown(false);
    b.cancelMark = &glow;
    b.frame = &o.AddComponent<Image>("ui/square");
    b.frame->slice = 30;
    Object& icon = o.Add("Icon", {r.w * 0.1f, r.h * 0.1f, r.w * 0.8f, r.h * 0.8f});
    b.icon = &icon.AddComponent<Image>();
    b.icon->keepAspect = true;
    icon.SetShown(false);
    if (item) {
        Object& uses = o.Add("Uses", {r.w * 0.38f, r.h * 0.62f, r.w * 0.58f, r.h * 0.34f});
        b.uses = &uses.AddComponent<Label>(Text{}, 34, "black");
        b.uses->outline = 4;
        b.uses->wrap = false;
        b.uses->horizontal = Align::End;
    }
    // The mark is drawn behind the button; its corner sign sits on top: a cross where a second
    // press disarms the spell, a tick where it uses the item.
    Object& cross = glow.Add("Cross", {r.w - 6, -2, 56, 56});
    cross.AddComponent<Image>(item ? "icon/ui/use" : "icon/ui/close");
    b.button = &o.AddComponent<engine::Button>();
    return b;
}

Object& Block(Object& panel, std::string name, Rect r) {
    Object& o = panel.Add(std::move(name), r);
    o.AddComponent<Image>("", ui::palette::kDim);
    o.AddComponent<engine::Cover>();
    o.SetShown(false);
    return o;
}

Label& Line(Object& parent, std::string name, Rect r, float size = 30, ui::Color color = ui::palette::kCream) {
    Label& l = ui::Caption(parent, std::move(name), r, Text{}, size, "semibold", color, Align::Start);
    l.wrap = false;
    l.minSize = 24;
    return l;
}

void BuildHeroPanel(Object& root, HudView& h) {
    Object& panel = ui::Panel(root, "HeroPanel", {16, 800, 1164, 266});
    h.heroPanel = &panel;

    Object& tile = panel.Add("Portrait", {30, 26, 164, 164});
    h.portraitTile = &tile;
    h.portraitBack = &tile.AddComponent<Image>("ui/square");
    h.portraitBack->slice = 30;
    Object& face = tile.Add("Face", {12, 12, 140, 140});
    h.portrait = &face.AddComponent<Image>();
    h.portrait->keepAspect = true;
    face.SetShown(false);
    Object& cls = tile.Add("Class", {-14, 112, 64, 64});
    h.classIcon = &cls.AddComponent<Image>();
    h.classIcon->keepAspect = true;
    cls.SetShown(false);
    Object& stars = panel.Add("Stars", {30, 198, 164, 44});
    for (std::size_t i = 0; i < h.stars.size(); ++i) {
        Object& s = stars.Add("Star" + std::to_string(i), {static_cast<float>(i) * 32 + 2, 6, 32, 32});
        h.stars[i] = &s.AddComponent<Image>();
        h.stars[i]->keepAspect = true;
        s.SetShown(false);
    }

    auto hp = ui::MakeBar(panel, "HpBar", {214, 30, 372, 56});
    h.hpFill = &hp.fill;
    h.hpBarText = &hp.label;

    // The damage line is the longest ("DAÑO: 115 - 230"); the second column is short. A line too
    // long for its column shrinks, and the columns keep a gap between them.
    constexpr std::array<float, 3> kRows = {100, 148, 196};
    const Rect first{218, 0, 200, 44};
    const Rect second{440, 0, 150, 44};
    auto at = [&kRows](Rect r, int row) { return Rect{r.x, kRows[static_cast<std::size_t>(row)], r.w, r.h}; };
    h.dmg = &Line(panel, "Damage", at(first, 0));
    h.acc = &Line(panel, "Accuracy", at(first, 1));
    h.crit = &Line(panel, "Critical", at(first, 2));
    h.arm = &Line(panel, "Armor", at(second, 0));
    h.init = &Line(panel, "Initiative", at(second, 1));
    h.dodge = &Line(panel, "Dodge", at(second, 2));

    const Rect pageArea{606, 62, 440, 142};
    Object& spells = panel.Add("Spells", pageArea);
    Object& items = panel.Add("Items", pageArea);
    items.SetShown(false);
    h.spells = &spells;
    h.items = &items;
    for (int k = 0; k < 3; ++k) {
        const Rect r{static_cast<float>(k) * 150, 0, 140, 140};
        h.spellButtons[static_cast<std::size_t>(k)] =
            MakeActionButton(spells, "Spell" + std::to_string(k + 1), r, false);
        h.itemButtons[static_cast<std::size_t>(k)] = MakeActionButton(items, "Item" + std::to_string(k + 1), r, true);
    }
    // Each cover lies over its own page, and goes with it.
    h.spellBlock = &Block(spells, "SpellBlock", {0, 0, pageArea.w, pageArea.h});
    h.itemBlock = &Block(items, "ItemBlock", {0, 0, pageArea.w, pageArea.h});

    Object& toggle = panel.Add("Switch", {1060, 70, 92, 126});
    toggle.AddComponent<Image>("ui/square").slice = 30;
    Object& icon = toggle.Add("Icon", {8, 21, 76, 76});
    h.switchIcon = &icon.AddComponent<Image>("icon/ui/items");
    h.switchIcon->keepAspect = true;
    toggle.AddComponent<engine::Button>();
    h.switchSpellItem = &toggle;
}

void BuildInfoPanel(Object& root, HudView& h) {
    Object& panel = ui::Panel(root, "InfoPanel", {1194, 800, 710, 266});
    h.infoPanel = &panel;

    Object& spells = panel.Add("SpellInfo", {0, 0, 710, 266});
    h.objInfoSpells = &spells;
    h.spellName =
        &ui::Caption(spells, "Name", {34, 24, 406, 62}, Text{}, 44, "title", ui::palette::kGold, Align::Start);
    h.spellName->wrap = false;
    h.spellName->minSize = 28;
    // The reach: four places lit by the spell, beside the picture of its range, on the name's
    // line, so that the values below have the panel's width. The row ends inside the panel's rim.
    Object& range = spells.Add("Range", {452, 22, 222, 64});
    h.attackRange = &range;
    for (std::size_t i = 0; i < 4; ++i) {
        Object& back = range.Add("Place" + std::to_string(i), {static_cast<float>(i) * 38, 14, 34, 34});
        back.AddComponent<Image>("ui/dot", ui::palette::kPlumDeep);
        Object& lit = back.Add("Lit", {0, 0, 34, 34});
        lit.AddComponent<Image>("ui/dot", ui::palette::kStr);
        lit.SetShown(false);
        h.attackRangeIndicators[i] = &lit;
    }
    Object& picture = range.Add("Picture", {158, 0, 64, 64});
    h.attackRangeImage = &picture.AddComponent<Image>();
    h.attackRangeImage->keepAspect = true;
    picture.SetShown(false);
    // Three columns with a gap between them, each as wide as its widest value ("DAÑO: 230").
    h.spellDmg = &Line(spells, "Damage", {34, 96, 190, 46});
    h.spellAcc = &Line(spells, "Accuracy", {246, 96, 190, 46});
    h.spellCrit = &Line(spells, "Critical", {458, 96, 190, 46});
    h.spellState =
        &ui::Caption(spells, "Description", {34, 152, 644, 92}, Text{}, 30, "text", ui::palette::kMuted, Align::Start);
    h.spellState->minSize = 22;
    h.spellState->vertical = Align::Start;
    spells.SetShown(false);

    Object& items = panel.Add("ItemInfo", {0, 0, 710, 266});
    h.objInfoItems = &items;
    h.itemName = &ui::Caption(items, "Name", {34, 24, 640, 62}, Text{}, 44, "title", ui::palette::kGold, Align::Start);
    h.itemName->wrap = false;
    h.itemName->minSize = 28;
    h.itemHeal = &Line(items, "Heal", {34, 98, 200, 46}, 32);
    h.itemBoost = &Line(items, "Boost", {256, 98, 200, 46}, 32);
    h.itemDebuff = &Line(items, "Debuff", {478, 98, 198, 46}, 32);
    h.itemDescription =
        &ui::Caption(items, "Description", {34, 152, 644, 92}, Text{}, 30, "text", ui::palette::kMuted, Align::Start);
    h.itemDescription->minSize = 22;
    h.itemDescription->vertical = Align::Start;
    items.SetShown(false);

    Object& enemies = panel.Add("EnemyInfo", {0, 0, 710, 266});
    h.objInfoEnemies = &enemies;
    h.nameEnemy =
        &ui::Caption(enemies, "Name", {34, 24, 640, 62}, Text{}, 44, "title", ui::palette::kGold, Align::Start);
    h.nameEnemy->wrap = false;
    h.nameEnemy->minSize = 28;
    // The damage column is the widest ("DAÑO: 115 - 230"), the others hold "DODGE: 100".
    constexpr std::array<Rect, 3> kColumns = {{{34, 0, 250, 46}, {306, 0, 170, 46}, {498, 0, 178, 46}}};
    auto cell = [&kColumns](int column, float y) {
        const Rect& c = kColumns[static_cast<std::size_t>(column)];
        return Rect{c.x, y, c.w, c.h};
    };
    h.dmgEnemy = &Line(enemies, "Damage", cell(0, 108), 32);
    h.accEnemy = &Line(enemies, "Accuracy", cell(1, 108), 32);
    h.critEnemy = &Line(enemies, "Critical", cell(2, 108), 32);
    h.armEnemy = &Line(enemies, "Armor", cell(0, 170), 32);
    h.initEnemy = &Line(enemies, "Initiative", cell(1, 170), 32);
    h.dodgeEnemy = &Line(enemies, "Dodge", cell(2, 170), 32);
    enemies.SetShown(false);

    Object& hint = panel.Add("Hint", {34, 24, 642, 218});
    ui::Caption(hint, "Text", {0, 0, 642, 218},
                Text{"On a hero's turn, tap a spell, then a lit target.\nTap any fighter to see it here.",
                     "En el turno de un héroe, toca un hechizo y luego un objetivo iluminado.\n"
                     "Toca a un luchador para verlo aquí."},
                30, "text", ui::palette::kMuted);
    h.infoHint = &hint;
}

}  // namespace

void HudView::ShowReach(const core::Spell& spell, int caster) {
    attackRange->SetShown(true);
    const std::string picture = look::RangeIcon(spell.RangeType);
    attackRangeImage->sprite = picture;
    attackRangeImage->object().SetShown(!picture.empty());
    if (const auto marks = ui::RangeMarks(spell.RangeIndicators, caster))
        for (std::size_t i = 0; i < 4; ++i) attackRangeIndicators[i]->SetShown((*marks)[i]);
}

void CombatView::ShowText(int slot, const FloatText& text) {
    TextRow& row = text.second ? Fighter(slot).second : Fighter(slot).text;
    row.label->SetText(text.text);
    row.label->color = text.color;
    row.object->SetShown(true);
    row.animator->SetController(floatAnimation);
}

void CombatView::HideTexts(int slot) {
    for (TextRow* row : {&Fighter(slot).text, &Fighter(slot).second}) {
        row->object->SetShown(false);
        row->animator->SetController(nullptr);
    }
}

void CombatView::Pose(int slot, const char* name, bool on) {
    if (engine::Animator* a = Fighter(slot).animator) a->SetBool(name, on);
}

void CombatView::DrawStatuses(const StatusBoard& board) {
    // Drawn each frame, the board mostly holds what the icons show already.
    if (drawnStatuses_ == board.slots) return;
    drawnStatuses_ = board.slots;
    for (int slot = 0; slot < 8; ++slot) {
        const auto& places = board.Of(slot);
        // The icons fill from the first place; the row is centred under the fighter.
        const auto shown =
            static_cast<float>(std::ranges::count_if(places, [](const auto& p) { return p.icon.has_value(); }));
        const float left = (kRootW - (shown * kIcon + std::max(0.f, shown - 1) * kIconGap)) / 2;
        for (std::size_t p = 0; p < places.size(); ++p) {
            const StatusPlace& view = Fighter(slot).places[p];
            view.object->rect.x = left + static_cast<float>(p) * (kIcon + kIconGap);
            const std::string sprite = places[p].icon ? look::StatusIcon(StatusKey(*places[p].icon)) : "";
            view.object->SetShown(places[p].icon.has_value());
            view.icon->sprite = sprite;
            view.icon->object().SetShown(!sprite.empty());
            view.counter->SetString(places[p].counter);
        }
    }
}

void CombatView::Fall(int slot) {
    FighterView& f = Fighter(slot);
    f.fallen = true;
    for (Object* part : {f.shadow, f.bar, f.turnMarker, f.targetMarker, f.text.object, f.second.object})
        part->SetShown(false);
    f.root->Find("Statuses")->SetShown(false);
    f.button->object().SetShown(false);
    if (f.figure != nullptr) look::Death(*f.figure);
}

void CombatView::PlaceAt(int slot, int place) {
    const auto& places = slot >= 4 ? enemyPlaces : heroPlaces;
    const engine::Vec2 at = places[static_cast<std::size_t>(place)];
    Fighter(slot).root->rect.x = at.x;
    Fighter(slot).root->rect.y = at.y;
}

int CombatView::PlaceOf(int slot) const {
    const auto& places = slot >= 4 ? enemyPlaces : heroPlaces;
    const Object& root = *fighters[static_cast<std::size_t>(slot)].root;
    for (std::size_t p = 0; p < places.size(); ++p)
        if (root.rect.x == places[p].x && root.rect.y == places[p].y) return static_cast<int>(p);
    return -1;
}

CombatView BuildCombatView(Object& root, const core::GameState& state) {
    std::array<int, 8> figures{};
    for (int slot = 0; slot < 8; ++slot) {
        const core::Character* who =
            slot < 4 ? static_cast<const core::Character*>(state.allies[static_cast<std::size_t>(slot)])
                     : state.enemies[static_cast<std::size_t>(slot - 4)].get();
        figures[static_cast<std::size_t>(slot)] = who != nullptr ? who->Id : 0;
    }
    return BuildCombatView(root, figures, state.mapSelectedNum);
}

CombatView BuildCombatView(Object& root, const std::array<int, 8>& figures, int map) {
    CombatView v;
    v.floatAnimation = FloatAnimation();
    v.background = &look::Background(root, CombatRegion(map).value_or(0));
    Object& stage = root.Add("Stage", {0, 0, engine::kCanvasWidth, engine::kCanvasHeight});
    v.stage = &stage;
    // The fighters nearest the middle are drawn last: what a figure holds out in front then lies
    // behind the neighbour it points at, whose bar and icons stay clear.
    const std::array<float, 8> scales = FigureScales(figures, map);
    for (const int slot : {3, 2, 1, 0, 7, 6, 5, 4}) {
        const auto s = static_cast<std::size_t>(slot);
        v.fighters[s] = MakeFighter(stage, slot, figures[s], map, scales[s]);
        const Rect& r = v.fighters[s].root->rect;
        (slot < 4 ? v.heroPlaces : v.enemyPlaces)[s % 4] = {r.x, r.y};
    }
    v.hud.turnText = &ui::TitlePlate(root, "TurnPlate", {790, 16, 340, 92}, Text{});
    v.hud.turnText->object().parent()->SetShown(false);
    BuildHeroPanel(root, v.hud);
    BuildInfoPanel(root, v.hud);
    return v;
}

}  // namespace combat
