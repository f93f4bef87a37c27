/*
 * Lays out a hero's card once and then fills it for whichever hero is shown. HeroCard::Make builds
 * the fixed parts with empty texts and keeps pointers to those that change; Show writes into them,
 * so it needs a card that came from Make. Only the figure and its aura are made anew on each Show.
 * The stats rely on one shared order, that of StatLines, for rows, captions and values.
 */
#include "ui/hero_card.h"

#include "core/growth.h"
#include "engine/layout.h"
#include "ui/figures.h"
#include "ui/icons.h"

namespace ui {

using base::Text;
using engine::Object;
using engine::Rect;

namespace {

// The key names the row's object, as in "StatHP", and picks its icon; the caption is what the
// player reads.
struct StatLine {
    const char* key;
    Text caption;
};
const std::array<StatLine, 5>& StatLines() {
    static const std::array<StatLine, 5> kLines = {{
        {"HP", {"HP", "PV"}},
        {"DMG", {"DMG", "DAÑO"}},
        {"INI", {"INI", "INI"}},
        {"CRIT", {"CRIT", "CRIT"}},
        {"DODGE", {"DODGE", "ESQ"}},
    }};
    return kLines;
}

}  // namespace

// Pairs values with StatLines by position, so a stat moved in one list must move in the other.
// Damage 3 to 7 gives "DMG\n3 - 7" in English and "DAÑO\n3 - 7" in Spanish.
std::array<Text, 5> StatTexts(const core::Character& c) {
    const std::array<std::string, 5> values = {
        std::to_string(c.Hp), std::to_string(c.MinDamage) + " - " + std::to_string(c.MaxDamage),
        std::to_string(c.Initiative), std::to_string(c.Critical), std::to_string(c.Dodge)};
    std::array<Text, 5> texts;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const Text& name = StatLines()[i].caption;
        texts[i] = Text{name.english + "\n" + values[i], name.spanish + "\n" + values[i]};
    }
    return texts;
}

ExperienceShown ExperienceOf(const core::Ally& hero) {
    // At the top level the experience is 0 and the bar stays empty.
    const auto need = core::ExperienceToNextLevel(hero.Tier, hero.Level);
    // With 150 of 600 needed the fill is 0.25. An empty need marks the top level and avoids the
    // division.
    const float fill = need ? static_cast<float>(hero.Experience) / static_cast<float>(*need) : 0.f;
    return {fill, Text::Same("Exp " + std::to_string(hero.Experience))};
}

HeroCard& HeroCard::Make(Object& parent, std::string name, Rect r) {
    Object& root = parent.Add(std::move(name), r);
    auto& card = root.AddComponent<HeroCard>();
    card.name = &Caption(root, "Name", {0, 0, r.w, 74}, {}, 54, "title", palette::kGold, engine::Align::Start);
    card.name->wrap = false;
    card.level = &Caption(root, "Level", {0, 78, 200, 52}, {}, 36, "semibold", palette::kCream, engine::Align::Start);
    card.level->wrap = false;
    card.stars = &root.Add("Stars", {170, 80, 250, 48});
    for (int i = 0; i < 5; ++i)
        card.stars->Add("Star" + std::to_string(i), {static_cast<float>(i) * 50, 0, 48, 48})
            .AddComponent<engine::Image>(StarIcon());

    // The figure stands on a soft light, the aura of an ascended hero behind it.
    const float stageW = r.w * 0.5f;
    // Glow goes into the stage here and the figure only in Show, so the figure is drawn over the
    // light, also after it has been replaced.
    card.stage = &root.Add("Stage", {0, 140, stageW, 420});
    Object& glow = card.stage->Add("Glow", {stageW * 0.08f, 30, stageW * 0.84f, stageW * 0.84f});
    glow.AddComponent<engine::Image>("ui/glow", Color::Hex(0xe9b949, 110));
    card.ascended = &root.Add("Ascended", {0, 516, stageW, 50});
    Object& badge = card.ascended->Add("Icon", {0, 0, 50, 50});
    badge.AddComponent<engine::Image>().keepAspect = true;
    auto& ascendedText = Caption(*card.ascended, "Caption", {58, 0, stageW - 58, 50}, Text{"Ascended", "Ascendido"}, 30,
                                 "semibold", palette::kGold, engine::Align::Start);
    ascendedText.wrap = false;

    // Five stats, a row each: the icon, then the stat's name over its value.
    const float statsX = stageW + 30;
    // On a card 800 wide the stage takes 400, the stats start at 430 and have 370 left. The fifth
    // row spans 482 to 562, just clear of the experience bar at 580.
    const float statsW = r.w - statsX;
    for (std::size_t i = 0; i < StatLines().size(); ++i) {
        const StatLine& line = StatLines()[i];
        Object& row =
            root.Add(std::string("Stat") + line.key, {statsX, 146 + 84.f * static_cast<float>(i), statsW, 80});
        row.Add("Icon", {0, 10, 60, 60}).AddComponent<engine::Image>(StatIcon(line.key)).keepAspect = true;
        auto& value =
            Caption(row, "Value", {76, 0, statsW - 76, 80}, {}, 31, "semibold", palette::kCream, engine::Align::Start);
        value.minSize = 24;
        card.stats[i] = &value;
    }
    card.bar.emplace(MakeBar(root, "Experience", {0, 580, r.w, 52}, "ui/bar_blue"));
    // The passive the hero gives the party as its leader, by the leader's crown.
    root.Add("Crown", {0, 650, 56, 56}).AddComponent<engine::Image>("icon/ui/leader").keepAspect = true;
    // Takes whatever height is left below 646, 74 on a card 720 tall, so the card has to be taller
    // than 646.
    card.passive = &Caption(root, "Passive", {68, 646, r.w - 68, r.h - 646}, {}, 32, "semibold", palette::kGold,
                            engine::Align::Start);
    card.passive->minSize = 22;
    return card;
}

void HeroCard::Show(const core::Ally& hero) {
    name->SetText(hero.Name);
    level->SetText(LevelCaption(hero.Level));
    // A Tier of 3 shows Star0 to Star2 and hides the other two.
    for (std::size_t i = 0; i < stars->children().size(); ++i)
        stars->children()[i]->SetShown(static_cast<int>(i) < hero.Tier);

    // An aura in the figure's slot goes away with the figure, so its pointer is cleared as well
    // and set again only for an ascended hero.
    if (figure != nullptr) stage->Remove(*figure);
    aura = nullptr;
    const float w = stage->rect.w;
    // Margins of 0.14 on both sides of 0.72 centre the box, and with it the feet, on the stage.
    figure = &MakeFigure(*stage, "Figure", {w * 0.14f, 20, w * 0.72f, 340}, Side::Hero, hero.Id);
    const bool ascendedHero = hero.AscensionLvl >= 1;
    if (ascendedHero) aura = &MakeAura(*figure, Aura::Ascension);
    ascended->SetShown(ascendedHero);
    ascended->Find("Icon")->Get<engine::Image>()->sprite = ClassIcon(core::ClassCode(hero.Class));

    const std::array<Text, 5> texts = StatTexts(hero);
    for (std::size_t i = 0; i < texts.size(); ++i) stats[i]->SetText(texts[i]);
    const ExperienceShown exp = ExperienceOf(hero);
    bar->fill.SetFill(exp.fill);
    bar->label.SetText(exp.text);
    passive->SetText(hero.PDescription);
}

}  // namespace ui
