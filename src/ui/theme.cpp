/*
 * Builds the widgets that screens share, and maps tones and hero classes to their sprites and
 * colours. A builder adds an object to the parent, puts components and children on it, and returns
 * the part a caller goes on to use: the object, a label, an image, a button or a struct of
 * references. Inner boxes are measured from the widget's own corner and mostly scale with its
 * size. Bars, counters and star rows are built without a value, so they need Set or ShowStars
 * afterwards.
 */
#include "ui/theme.h"

#include <cstdlib>

#include "engine/layout.h"
#include "ui/icons.h"

namespace ui {

using engine::Align;
using engine::Image;
using engine::Label;
using engine::Object;

namespace {

const char* ToneSprite(Tone t) {
    switch (t) {
    case Tone::Green: return "ui/button_green";
    case Tone::Gold: return "ui/button_gold";
    case Tone::Red: return "ui/button_red";
    case Tone::Blue: return "ui/button_blue";
    case Tone::Plum: return "ui/button_plum";
    case Tone::Grey: return "ui/button_grey";
    }
    // Reached only by a value outside the named tones, since each of them returns above.
    return "ui/button_plum";
}

}  // namespace

Object& Panel(Object& parent, std::string name, Rect r) {
    Object& o = parent.Add(std::move(name), r);
    o.AddComponent<Image>("ui/panel").slice = 44;
    return o;
}

Object& Well(Object& parent, std::string name, Rect r) {
    Object& o = parent.Add(std::move(name), r);
    o.AddComponent<Image>("ui/well").slice = 24;
    return o;
}

Label& TitlePlate(Object& parent, std::string name, Rect r, base::Text title) {
    Object& o = parent.Add(std::move(name), r);
    o.AddComponent<Image>("ui/plate").slice = 30;
    Object& text = o.Add("Title", {28, 6, r.w - 56, r.h - 12});
    Label& l = text.AddComponent<Label>(std::move(title), r.h * 0.5f, "title");
    l.color = palette::kGold;
    l.wrap = false;
    return l;
}

Label& Caption(Object& parent, std::string name, Rect r, base::Text text, float size, std::string face, Color color,
               Align align) {
    Object& o = parent.Add(std::move(name), r);
    Label& l = o.AddComponent<Label>(std::move(text), size, std::move(face));
    l.color = color;
    l.horizontal = align;
    return l;
}

engine::Button& TextButton(Object& parent, std::string name, Rect r, base::Text caption, Tone tone,
                           std::function<void()> onClick) {
    Object& o = parent.Add(std::move(name), r);
    o.AddComponent<Image>(ToneSprite(tone)).slice = 34;
    // The box leaves 8 above and 16 below, which lifts the caption 4 above the button's middle.
    // Its size follows the height, 33.6 on a button 80 high, and stops at 44 from a height of
    // about 105.
    Object& text = o.Add("Caption", {24, 8, r.w - 48, r.h - 24});
    Label& l = text.AddComponent<Label>(std::move(caption), std::min(44.f, r.h * 0.42f), "bold");
    l.outline = 3;
    l.wrap = false;
    auto& b = o.AddComponent<engine::Button>();
    // The default argument is an empty function, and calling one would throw, so it is not bound.
    // The button is then returned without an action, and the caller can bind one later.
    if (onClick) b.Bind(std::move(onClick));
    return b;
}

engine::Button& IconButton(Object& parent, std::string name, Rect r, std::string sprite, std::function<void()> onClick,
                           bool red) {
    Object& o = parent.Add(std::move(name), r);
    o.AddComponent<Image>(red ? "ui/square_red" : "ui/square").slice = 30;
    Object& icon = o.Add("Icon", {r.w * 0.14f, r.h * 0.14f, r.w * 0.72f, r.h * 0.72f});
    icon.AddComponent<Image>(std::move(sprite)).keepAspect = true;
    auto& b = o.AddComponent<engine::Button>();
    if (onClick) b.Bind(std::move(onClick));
    return b;
}

base::Text LevelCaption(int level) {
    const std::string n = std::to_string(level);
    return {kLevelWord.english + " " + n, kLevelWord.spanish + " " + n};
}

Image& IconTile(Object& parent, std::string name, Rect r, std::string sprite) {
    Object& o = parent.Add(std::move(name), r);
    Image& image = o.AddComponent<Image>(std::move(sprite));
    image.keepAspect = true;
    return image;
}

void Bar::Set(float amount, const std::string& text) const {
    fill.SetFill(amount);
    label.SetString(text);
}

Bar MakeBar(Object& parent, std::string name, Rect r, std::string fillSprite) {
    Object& o = parent.Add(std::move(name), r);
    // Back and fill have the same box and the same slice of half the height, so their ends match
    // at whatever height the bar is given.
    o.AddComponent<Image>("ui/bar_back").slice = r.h / 2;
    Object& f = o.Add("Fill", {0, 0, r.w, r.h});
    Image& fill = f.AddComponent<Image>(std::move(fillSprite));
    fill.fill = Image::Fill::Horizontal;
    fill.slice = r.h / 2;
    Object& t = o.Add("Value", {12, 0, r.w - 24, r.h});
    Label& l = t.AddComponent<Label>(base::Text{}, std::min(34.f, r.h * 0.72f), "semibold");
    l.outline = 2.5f;
    l.wrap = false;
    l.minSize = 16;
    return {o, fill, l};
}

void Counter::Set(long long amount) const { value.SetString(std::to_string(amount)); }

Counter MakeCounter(Object& parent, std::string name, Rect r, std::string icon) {
    Object& o = parent.Add(std::move(name), r);
    o.AddComponent<Image>("ui/pill").slice = r.h / 2;
    Object& i = o.Add("Icon", {r.h * 0.18f, r.h * 0.12f, r.h * 0.76f, r.h * 0.76f});
    Image& image = i.AddComponent<Image>(std::move(icon));
    image.keepAspect = true;
    // The number starts one height in, past the icon, and stops 0.35 of a height before the right
    // edge: on a pill of 200 by 60 it runs from 60 to 179. Being aligned to the end, longer
    // amounts grow towards the icon.
    Object& v = o.Add("Value", {r.h, 0, r.w - r.h * 1.35f, r.h});
    Label& l = v.AddComponent<Label>(base::Text{}, r.h * 0.46f, "semibold");
    l.horizontal = Align::End;
    l.wrap = false;
    return {o, image, l};
}

engine::Cover& Dimmer(Object& parent, std::string name) {
    // The box starts at the parent's own corner, so it covers the whole canvas only under a parent
    // that sits at the canvas origin.
    Object& o = parent.Add(std::move(name), {0, 0, engine::kCanvasWidth, engine::kCanvasHeight});
    o.AddComponent<Image>("", palette::kDim);
    return o.AddComponent<engine::Cover>();
}

Object& StarRow(Object& parent, std::string name, Rect r, float size) {
    Object& stars = parent.Add(std::move(name), r);
    // The stars all lie in the same corner until ShowStars spreads them out.
    for (int i = 0; i < 5; ++i)
        stars.Add("Star" + std::to_string(i), {0, 0, size, size}).AddComponent<engine::Image>(StarIcon());
    return stars;
}

void ShowStars(Object& stars, int tier, float gap) {
    std::vector<Object*> lit;
    for (std::size_t i = 0; i < stars.children().size(); ++i) {
        Object& star = *stars.children()[i];
        // Every child counts as a star, so nothing else belongs in the row. Tier 3 shows children
        // 0 to 2; a tier of 0 or less hides them all, and one above 5 shows all five. The signed
        // cast keeps a negative tier from comparing as a huge number.
        star.SetShown(static_cast<int>(i) < tier);
        if (star.Shown()) lit.push_back(&star);
    }
    // Only the lit stars are placed, so hidden ones leave no holes, and a changed tier lays the
    // row out afresh.
    engine::PlaceRow(lit, {0, 0, stars.rect.w, stars.rect.h}, gap);
}

Color ClassColor(core::HeroClass c) {
    switch (c) {
    case core::HeroClass::STR: return palette::kStr;
    case core::HeroClass::DEX: return palette::kDex;
    case core::HeroClass::RNG: return palette::kRng;
    case core::HeroClass::WIS: return palette::kWis;
    }
    return palette::kPlum;
}

std::string ClassBar(core::HeroClass c) {
    switch (c) {
    case core::HeroClass::STR: return "ui/bar_red";
    case core::HeroClass::DEX: return "ui/bar_green";
    case core::HeroClass::RNG: return "ui/bar_gold";
    case core::HeroClass::WIS: return "ui/bar_blue";
    }
    // An unknown class gets the same bar as DEX, while ClassColor falls back to plum, which none
    // of the four classes uses.
    return "ui/bar_green";
}

}  // namespace ui
