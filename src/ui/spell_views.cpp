/*
 * Builds the views of a hero's spells and fills them from the hero and spell records. Each Make
 * function adds its objects under a parent and returns a struct of references to them, so a view
 * must not be used after those objects are gone. Set is const because it changes the objects
 * referred to, not the struct, and can be repeated to show another spell. A spell line nests an
 * icon view and range markers and passes its data down to them.
 */
#include "ui/spell_views.h"

#include "core/spell_icons.h"
#include "engine/layout.h"
#include "ui/icons.h"
#include "ui/theme.h"

namespace ui {

using base::Text;
using engine::Object;
using engine::Rect;

namespace {

// The places each value 0 to 9 marks.
constexpr std::array<std::array<bool, 4>, 10> kMarks = {{
    {true, false, false, false},
    {false, true, false, false},
    {false, false, true, false},
    {false, false, false, true},
    {true, true, false, false},
    {false, true, true, false},
    {false, false, true, true},
    {true, true, true, false},
    {false, true, true, true},
    {true, true, true, true},
}};

// One past the last row of kMarks, so the table lookup in RangeMarks lets it through; an eleventh
// row there would swallow this case.
constexpr int kOnCaster = 10;

}  // namespace

std::optional<std::array<bool, 4>> RangeMarks(int indicators, std::optional<int> casterSide) {
    if (indicators >= 0 && indicators < static_cast<int>(kMarks.size()))
        return kMarks[static_cast<std::size_t>(indicators)];
    if (indicators != kOnCaster) return std::nullopt;
    std::array<bool, 4> marks{};
    // Sides count from the opposite end to the markers: side 0 lights marker 3, side 2 lights
    // marker 1. With no side all four stay false, which still clears a view's markers, while
    // nullopt leaves them alone.
    if (casterSide && *casterSide >= 0 && *casterSide <= 3) marks[static_cast<std::size_t>(3 - *casterSide)] = true;
    return marks;
}

bool ActsOnCaster(const core::Spell& spell) { return spell.RangeIndicators == kOnCaster; }

void RangeMarkers::Set(const core::Spell& spell, std::optional<int> casterSide) const {
    picture.sprite = RangeIcon(spell.RangeType);
    if (const auto marks = RangeMarks(spell.RangeIndicators, casterSide))
        for (std::size_t k = 0; k < 4; ++k) lit[k]->SetShown((*marks)[k]);
    const bool self = ActsOnCaster(spell);
    // The local self hides the member of that name, hence this->. Sign and row share one strip, so
    // exactly one of them is shown.
    this->self.SetShown(self);
    row.SetShown(!self);
}

RangeMarkers MakeRangeMarkers(Object& parent, std::string name, Rect r) {
    Object& root = parent.Add(std::move(name), r);
    const float side = std::min(r.w, r.h * 0.68f);
    Object& pic = root.Add("Picture", {(r.w - side) / 2, 0, side, side});
    engine::Image& picture = pic.AddComponent<engine::Image>();
    picture.keepAspect = true;
    // Four dots with three gaps of 0.15 take 4.45 dot widths, so dividing by 4.6 leaves a little
    // room. In a 100 by 100 box the picture is 68, the height left is 28, and the dot is 21.7.
    const float dot = std::min(r.h - side - 4, r.w / 4.6f);
    Object& row = root.Add("Markers", {0, side + 4, r.w, dot});
    std::array<Object*, 4> lit{};
    std::vector<Object*> sockets;
    for (int k = 0; k < 4; ++k) {
        Object& socket = row.Add("Marker" + std::to_string(k), {0, 0, dot, dot});
        socket.AddComponent<engine::Image>("ui/dot", palette::kInk);
        Object& on = socket.Add("Lit", {dot * 0.14f, dot * 0.14f, dot * 0.72f, dot * 0.72f});
        on.AddComponent<engine::Image>("ui/dot", palette::kStr);
        on.SetShown(false);
        lit[static_cast<std::size_t>(k)] = &on;
        sockets.push_back(&socket);
    }
    engine::PlaceRow(sockets, {0, 0, r.w, dot}, dot * 0.15f);
    Object& self = root.Add("Self", {0, side + 4, r.w, dot});
    Object& sign = self.Add("Sign", {0, 0, dot, dot});
    sign.AddComponent<engine::Image>("icon/ui/self").keepAspect = true;
    auto& caption = Caption(self, "Caption", {dot, 0, r.w - dot, dot}, Text{"Self", "Propio"}, 26, "semibold",
                            palette::kCream, engine::Align::Start);
    caption.minSize = 16;
    self.SetShown(false);
    return {root, picture, row, lit, self};
}

void SpellIconView::Set(const core::Character& hero, int slot) const {
    frame.sprite = SpellFrame(core::ClassCode(hero.Class));
    const auto numbers = core::SpellIcons(hero.Id);
    // A first number of 0 means there are no icons for this hero; the frame has already changed by
    // then. The slot is not checked, so callers keep it within 0 to 2.
    if (numbers[0] != 0) icon.sprite = SpellIcon(numbers[static_cast<std::size_t>(slot)]);
}

SpellIconView MakeSpellIcon(Object& parent, std::string name, Rect r) {
    Object& root = parent.Add(std::move(name), r);
    engine::Image& frame = root.AddComponent<engine::Image>();
    frame.keepAspect = true;
    Object& glyph = root.Add("Icon", {r.w * 0.1f, r.h * 0.1f, r.w * 0.8f, r.h * 0.8f});
    engine::Image& icon = glyph.AddComponent<engine::Image>();
    icon.keepAspect = true;
    return {root, frame, icon};
}

void SpellLine::Set(const core::Character& hero, int slot, const core::Spell& spell) const {
    icon.Set(hero, slot);
    level.sprite = SpellLevelIcon(hero.LevelSpell[static_cast<std::size_t>(slot)]);
    name.SetText(spell.Name);
    description.SetText(spell.Description);
    range.Set(spell);
}

SpellLine MakeSpellLine(Object& parent, std::string name, Rect r) {
    Object& root = parent.Add(std::move(name), r);
    const float side = r.h * 0.78f;
    SpellIconView icon = MakeSpellIcon(root, "Icon", {0, (r.h - side) / 2, side, side});
    const float badge = side * 0.42f;
    // The badge hangs over the icon's lower right corner by a fifth of its size: on a side of 100
    // it is 42 across and runs from 66.4 to 108.4.
    Object& lv = icon.root.Add("Level", {side - badge * 0.8f, side - badge * 0.8f, badge, badge});
    engine::Image& level = lv.AddComponent<engine::Image>();
    level.keepAspect = true;
    const float rangeW = r.h * 0.9f;
    const float textX = side + 24;
    // The text takes what icon and range leave: a line of 800 by 100 gives it 592, from 102 to
    // 694, with the range at 710. The line must be wider than 1.68 times its height plus 40, or
    // nothing is left.
    const float textW = r.w - textX - rangeW - 16;
    auto& title =
        Caption(root, "Name", {textX, 0, textW, r.h * 0.34f}, {}, 32, "bold", palette::kGold, engine::Align::Start);
    title.wrap = false;
    auto& text = Caption(root, "Description", {textX, r.h * 0.34f, textW, r.h * 0.66f}, {}, 28, "text", palette::kCream,
                         engine::Align::Start);
    text.vertical = engine::Align::Start;
    text.minSize = 20;
    RangeMarkers range = MakeRangeMarkers(root, "Range", {r.w - rangeW, (r.h - rangeW) / 2, rangeW, rangeW});
    return {root, icon, level, title, text, range};
}

}  // namespace ui
