/*
 * Runs the summoning menu: it pages through banners, spends summon stones on random heroes and
 * plays their reveal. BuildAltar creates the widgets, hands them to an InvocationManager and binds
 * the buttons to it. A summon changes the state at once and fills the hidden reveal places; the
 * reveal button then starts a timed sequence that shows them, and the close button puts the scene
 * back for the next summon. numTemp_ tells the sequence how many places to show, and revealing_
 * blocks a second reveal until the scene is closed.
 */
#include "lobby/altar/altar.h"

#include <memory>

#include "core/heroes.h"
#include "core/lobby_quests.h"
#include "core/quests.h"
#include "core/wallet.h"
#include "engine/animator.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/layout.h"
#include "ui/figures.h"
#include "ui/icons.h"
#include "ui/places.h"
#include "ui/sounds.h"
#include "ui/theme.h"

namespace lobby {

using base::Text;
using engine::Object;
using engine::Rect;

namespace {

/// The quests five-fold summons count for, and the banner each needs (-1 for any).
struct SummonQuest {
    core::PassiveQuest row;
    int banner;
};
// A row with a banner counts only the five-fold summons made while that banner is shown. Five
// summons at banner 3 can therefore advance both quest 12 and quest 57.
constexpr std::array<SummonQuest, 3> kSummonQuests = {{
    {{12, core::Measure::Counter, 0, 10}, -1},
    {{57, core::Measure::Counter, 0, 5}, 3},
    {{89, core::Measure::Counter, 0, 5}, 5},
}};

constexpr int kTutorialPlaces = 3;
constexpr double kRevealWait = 1.1;
constexpr float kPopStep = 0.28f;  // between one place popping in and the next

const Text kNew{"New!", "Nuevo!"};

// The aura of a summoned hero of tier 3, 4 and 5.
constexpr std::array<engine::Color, 3> kAuraTints = {engine::Color::Hex(0x8fc3ff), engine::Color::Hex(0xc28cff),
                                                     engine::Color::Hex(0xffd75e)};

// A place appears after `delay`: it swells past its size and settles.
std::shared_ptr<engine::AnimatorController> PopIn(float delay) {
    auto c = std::make_shared<engine::AnimatorController>();
    c->name = "pop";
    engine::Clip clip{.length = delay + 0.4f, .loop = false};
    // The zero key repeated at `delay` keeps the place at no size until its turn. With a delay of
    // 0.56 it starts to swell at 0.56 s, peaks at 1.18 times its size at 0.78 s and rests at full
    // size at 0.96 s, where the clip ends.
    clip.tracks.push_back(
        {.channel = engine::Channel::Scale, .keys = {{0, 0}, {delay, 0}, {delay + 0.22f, 1.18f}, {delay + 0.4f, 1}}});
    clip.tracks.push_back({.channel = engine::Channel::Alpha, .keys = {{0, 0}, {delay, 0}, {delay + 0.12f, 1}}});
    c->states.push_back({.name = "pop", .clip = std::move(clip)});
    return c;
}

// The shines turn while the altar gathers its light.
std::shared_ptr<engine::AnimatorController> Turning(float degrees) {
    auto c = std::make_shared<engine::AnimatorController>();
    c->name = "shine";
    engine::Clip clip{.length = 6, .loop = true};
    // One pass takes six seconds, so 60 degrees means 10 a second, and a negative value turns the
    // other way.
    clip.tracks.push_back({.channel = engine::Channel::Rotation, .keys = {{0, 0}, {6, degrees}}});
    // The scale ends on the 0.9 it starts from, so the pulse does not jump when the clip loops.
    clip.tracks.push_back(
        {.channel = engine::Channel::Scale, .keys = {{0, 0.9f}, {1.5f, 1.1f}, {3, 0.9f}, {4.5f, 1.1f}, {6, 0.9f}}});
    c->states.push_back({.name = "turn", .clip = std::move(clip)});
    return c;
}

}  // namespace

// The context is copied, while the view is a set of references and pointers to scene objects,
// which have to outlive this component.
InvocationManager::InvocationManager(const Context& context, AltarView view) : context_(context), view_(view) {}

// Makes the sound source that ButtonAnimInvocation plays, so Start has to run before the first
// reveal. It also fills the menu with the first banner.
void InvocationManager::Start() {
    sfxInvocation_ = &object().AddComponent<engine::AudioSource>(ui::CueSound(ui::Cue::Summon));
    view_.scene.shines[0]->AddComponent<engine::Animator>(Turning(60));
    view_.scene.shines[1]->AddComponent<engine::Animator>(Turning(-45));
    ShowBanner(kFirstBanner);
}

// Numbers out of range are clamped, so -1 gives banner 0. The picture is rebuilt on each call, and
// the old one is removed first because it is looked up by its name.
void InvocationManager::ShowBanner(int banner) {
    bannerActive_ = std::clamp(banner, 0, kBannerCount - 1);
    if (Object* old = view_.bannerHolder.Find("Banner")) view_.bannerHolder.Remove(*old);
    ui::MakeBanner(view_.bannerHolder, bannerActive_, {0, 0, view_.bannerHolder.rect.w, view_.bannerHolder.rect.h});
    const Banner& shown = BannerAt(bannerActive_);
    view_.title.SetText(shown.name.ToText());
    for (std::size_t k = 0; k < shown.bands.size(); ++k) {
        const Band& band = shown.bands[k];
        // Row k of the odds belongs to band k, so there must be at least as many rows as a banner
        // has band slots.
        Object& row = *view_.odds.children()[k];
        // A tier of 0 marks an unused band, whose row is hidden and left unfilled.
        row.SetShown(band.tier > 0);
        if (band.tier == 0) continue;
        ui::ShowStars(*row.Find("Stars"), band.tier, 2);
        row.Find("Share")->Get<engine::Label>()->SetString(std::to_string(BandShare(shown, k)) + " %");
    }
    ShowLock();
}

void InvocationManager::ShowLock() {
    // The lock goes only once the quest is in its Rewarded state; any other state keeps it up. On
    // the other banners it is hidden whatever the quest says.
    const int quest = context_.state.dataBase.questCompleted[kUnlockQuest];
    view_.lock.SetShown(bannerActive_ == kLockedBanner && quest != static_cast<int>(core::QuestState::Rewarded));
}

void InvocationManager::SelectBanner(bool right) { ShowBanner(NextBanner(bannerActive_, right)); }

// Too few stones, or a place outside 0 to 4, leaves everything as it was. The grids and counters
// refresh after the summon, so that they show the new hero and the stones left; a callback that is
// not set is skipped.
void InvocationManager::ButtonInvocation(int place) {
    if (place < 0 || place >= kSummonsAtOnce) return;
    if (context_.state.dataBase.currency[core::kSummonStones] < kSummonCost) return;
    Summon(place);
    if (context_.refreshHeroGrids) context_.refreshHeroGrids();
    if (context_.refreshCounters) context_.refreshCounters();
}

// Does one paid summon without looking at the price, which both callers check beforehand. It draws
// a hero from the shown banner, fills the place through ShowHero and then either adds the hero or
// pays orbs. The place itself stays hidden until ActiveAllies shows it.
void InvocationManager::Summon(int place) {
    core::DataBase& db = context_.state.dataBase;
    // ActiveAllies reads this later: a single summon leaves 0 and shows one place, while five
    // summons end on 4 and show all five.
    numTemp_ = place;
    db.currency[core::kSummonStones] -= kSummonCost;
    const lobby::Summon drawn = DrawSummon(BannerAt(bannerActive_), engine().services().random);
    const core::Ally* hero = context_.state.Hero(drawn.hero);
    if (hero == nullptr) return;
    view_.scene.root.SetShown(true);
    // ShowHero blanks the new mark and the orbs, so it has to come before the lines below that set
    // them.
    ShowHero(place, *hero);
    const RevealPlace& p = view_.scene.places[static_cast<std::size_t>(place)];
    // A hero the player has, or cannot take in, turns into orbs.
    if (core::AddHero(db, hero->Id) == core::HeroGain::Added) {
        p.isNew.SetText(kNew);
    } else {
        // PayDuplicate both pays the orbs and tells which currency they are, so its one result
        // picks the icon; a second call would pay again.
        p.orb.sprite = ui::CurrencyIcon(core::PayDuplicate(db, *hero));
        p.orb.object().SetShown(true);
        p.orbCount.SetString(std::to_string(core::kDuplicateOrbs));
    }
}

void InvocationManager::ShowHero(int place, const core::Ally& hero) {
    const RevealPlace& p = view_.scene.places[static_cast<std::size_t>(place)];
    // The places are reused from one summon to the next, so the last hero's figure has to go
    // before the new one is made.
    if (Object* old = p.stage.Find("Figure")) p.stage.Remove(*old);
    Object& figure = ui::MakeFigure(p.stage, "Figure", {0, 0, p.stage.rect.w, p.stage.rect.h}, ui::Side::Hero, hero.Id);
    // The rarer the hero, the more light it comes in: an aura from three stars, rays behind the
    // rarest, and the light it stands in takes the colour of its tier.
    const bool rare = hero.Tier >= 3;
    // Tiers 3, 4 and 5 take tints 0, 1 and 2. Lower tiers have no entry in the table, so they get
    // a pale colour of their own and the index is not computed for them.
    const engine::Color tint =
        rare ? kAuraTints[static_cast<std::size_t>(hero.Tier - 3)] : engine::Color::Hex(0xf6ecd5);
    if (rare) ui::MakeAura(figure, ui::Aura::Summon).tint = tint;
    p.rays.SetShown(hero.Tier >= 4);
    p.rays.tint = tint;
    p.rays.scale = hero.Tier == 5 ? engine::Vec2{1.3f, 1.3f} : engine::Vec2{1, 1};
    p.light.tint = tint.WithAlpha(rare ? 0.85f : 0.45f);
    ui::ShowStars(p.stars, hero.Tier, 2);
    p.name.SetText(hero.Name);
    // An earlier summon may have left its marks in this place, so all three start blank and the
    // caller sets the one that applies.
    p.orb.object().SetShown(false);
    p.orbCount.SetString("");
    p.isNew.SetString("");
}

// The price of all five is checked once, before the first stone is spent, so a player who can pay
// for only four gets none. The grids and counters refresh once, after the last summon.
void InvocationManager::ButtonInvocationx5() {
    if (context_.state.dataBase.currency[core::kSummonStones] < kSummonCost * kSummonsAtOnce) return;
    for (int place = 0; place < kSummonsAtOnce; ++place) Summon(place);
    if (context_.refreshHeroGrids) context_.refreshHeroGrids();
    if (context_.refreshCounters) context_.refreshCounters();
    CountFiveFold();
}

// Adds one, not five, to the counter of each active quest in the table that accepts the shown
// banner. The board is alerted once, however many goals were met.
void InvocationManager::CountFiveFold() {
    core::DataBase& db = context_.state.dataBase;
    bool met = false;
    for (const SummonQuest& q : kSummonQuests) {
        const auto n = static_cast<std::size_t>(q.row.quest);
        if (db.questCompleted[n] != static_cast<int>(core::QuestState::Active)) continue;
        if (q.banner >= 0 && q.banner != bannerActive_) continue;
        ++db.questInt[n];
        // The goal is checked after the increment, so the summon that reaches it counts at once.
        // With |= the call is made for later rows too, even when one is already met.
        met |= core::MeetGoals(context_.state, std::span(&q.row, 1));
    }
    if (met && context_.alertQuestBoard) context_.alertQuestBoard();
}

// Takes no stones and ignores the banner: place 0 gives hero 2, place 1 hero 3 and place 2 hero 4.
// A place outside that range does nothing.
void InvocationManager::ButtonInvocationTutorial(int place) {
    if (place < 0 || place >= kTutorialPlaces) return;
    // Marks a tutorial summon, for which ActiveAllies shows three places whichever of them was
    // filled last.
    numTemp_ = -1;
    const core::Ally* hero = context_.state.Hero(place + 2);
    if (hero == nullptr) return;
    view_.scene.root.SetShown(true);
    ShowHero(place, *hero);
    view_.scene.places[static_cast<std::size_t>(place)].isNew.SetText(kNew);
    core::AddHero(context_.state.dataBase, hero->Id);
    if (context_.refreshHeroGrids) context_.refreshHeroGrids();
    if (context_.refreshCounters) context_.refreshCounters();
}

// Starts the reveal of heroes that are already drawn and stored, so nothing here touches the
// inventory. revealing_ stays set until ButtonCloseImgInvocation, so a second press neither
// uploads again nor starts a second sequence.
void InvocationManager::ButtonAnimInvocation() {
    if (revealing_) return;
    if (context_.upload) context_.upload();
    if (!context_.state.dataBase.muteSFX) sfxInvocation_->Play();
    revealing_ = true;
    const SummonSceneView& s = view_.scene;
    s.reveal.SetShown(false);
    for (Object* shine : s.shines) shine->SetShown(true);
    for (const RevealPlace& p : s.places) p.root.SetShown(false);
    StartSequence(ActiveAllies());
}

// The wait hands control back for 1.1 seconds, while the shines turn, and the rest then runs in
// one go. The places appear one after another through the delays in their clips, not through
// further waits.
engine::Sequence InvocationManager::ActiveAllies() {
    co_await engine::Wait(kRevealWait);
    const SummonSceneView& s = view_.scene;
    for (Object* shine : s.shines) shine->SetShown(false);
    s.rune.SetShown(false);
    s.heading.SetShown(true);
    const int count = numTemp_ == -1 ? kTutorialPlaces : numTemp_ == 0 ? 1 : kSummonsAtOnce;
    // The places stand centred in a row, whichever of them this summon filled, and pop in in turn.
    const float spacing = 340;
    for (int k = 0; k < kSummonsAtOnce; ++k) {
        Object& place = s.places[static_cast<std::size_t>(k)].root;
        const bool shown = k < count;
        place.SetShown(shown);
        if (!shown) continue;
        // Offsets are counted from the middle of the canvas. Three places stand at -340, 0 and
        // 340, five run from -680 to 680, and a single one stands at 0. The rect starts at its
        // left edge, so half its width is taken off below.
        const float centre =
            engine::kCanvasWidth / 2 + (static_cast<float>(k) - static_cast<float>(count - 1) / 2) * spacing;
        place.rect.x = centre - place.rect.w / 2;
        // A new controller is made for each reveal. Place k waits 0.28 * k seconds, so the fifth
        // place starts at 1.12 s.
        place.Get<engine::Animator>()->SetController(PopIn(kPopStep * static_cast<float>(k)));
    }
    s.close.SetShown(true);
}

// Undoes what the summon and the sequence showed, so that the next summon finds the rune and the
// reveal button in place and no hero visible. Clearing revealing_ lets the next reveal start.
void InvocationManager::ButtonCloseImgInvocation() {
    const SummonSceneView& s = view_.scene;
    s.root.SetShown(false);
    s.reveal.SetShown(true);
    s.close.SetShown(false);
    s.rune.SetShown(true);
    s.heading.SetShown(false);
    for (Object* shine : s.shines) shine->SetShown(false);
    for (const RevealPlace& p : s.places) p.root.SetShown(false);
    revealing_ = false;
}

// Rebuilds the rows at each opening, so the banner and the owned heroes are those of the moment.
// The groups of a band are flattened into one list here, because the page shows which heroes can
// come, not how the draw picks among them.
void InvocationManager::OpenInfoBanners() {
    const Banner& banner = BannerAt(bannerActive_);
    view_.infoTitle.SetText(banner.name.ToText());
    Object& rows = view_.infoRows;
    while (!rows.children().empty()) rows.Remove(*rows.children().back());
    // A row a band: its stars and share of the rolls, then its heroes, the owned ones in colour.
    const core::DataBase& db = context_.state.dataBase;
    constexpr float kFace = 104;
    constexpr float kGap = 10;
    constexpr float kLeft = 230;
    constexpr int kPerLine = 10;
    float y = 0;
    for (std::size_t b = 0; b < banner.bands.size(); ++b) {
        const Band& band = banner.bands[b];
        // The used bands come first, so the first tier of 0 ends the list.
        if (band.tier == 0) break;
        std::vector<int> ids;
        for (const HeroGroup& g : band.groups)
            for (int k = 0; k < g.Count(); ++k) ids.push_back(g.At(k));
        // Rounds up to whole lines of ten: 24 heroes need (24 + 9) / 10 = 3 lines, which makes the
        // row 3 * 114 + 20 = 362 high.
        const int lines = (static_cast<int>(ids.size()) + kPerLine - 1) / kPerLine;
        const float h = static_cast<float>(lines) * (kFace + kGap) + 20;
        Object& row = rows.Add("Tier" + std::to_string(band.tier), {0, y, rows.rect.w, h});
        Object& stars = ui::StarRow(row, "Stars", {0, 8, 200, 40}, 38);
        ui::ShowStars(stars, band.tier, 2);
        ui::Caption(row, "Share", {0, 52, 200, 50}, Text::Same(std::to_string(BandShare(banner, b)) + " %"), 36,
                    "semibold", ui::palette::kCream);
        for (std::size_t k = 0; k < ids.size(); ++k) {
            const float x = kLeft + static_cast<float>(k % kPerLine) * (kFace + kGap);
            const float fy = static_cast<float>(k / kPerLine) * (kFace + kGap);
            const int id = ids[k];
            // A face names itself at a tap; a drag still scrolls the page. The button shades the
            // whole face as it is pressed, the portrait keeps its own shade of an owned hero.
            Object& face = row.Add("Hero" + std::to_string(id), {x, fy, kFace, kFace});
            face.AddComponent<engine::Button>([this, id] { ShowHeroCard(id); });
            Object& portrait = face.Add("Portrait", {0, 0, kFace, kFace});
            portrait.AddComponent<engine::Image>(ui::Portrait(ui::Side::Hero, id));
            portrait.tint = core::Owns(db, id) ? engine::kWhite : engine::Color{70, 62, 86, 255};
        }
        y += h + 16;
    }
    // The height of the content is known only now, and it is set before the scroll view is sent
    // back to the top.
    rows.rect.h = y;
    if (auto* scroll = rows.parent()->Get<engine::ScrollView>()) scroll->SetVerticalPosition(0);
    view_.info.SetShown(true);
}

// The card belongs to the page, so it is hidden as well; otherwise it would still be open when the
// page is shown again.
void InvocationManager::CloseInfoBanners() {
    view_.heroCard.Hide();
    view_.info.SetShown(false);
}

// An id without a hero leaves the card as it was. The class code is the same in both languages,
// and only tier 1 takes the singular of the word for star.
void InvocationManager::ShowHeroCard(int heroId) {
    const core::Ally* hero = context_.state.Hero(heroId);
    if (hero == nullptr) return;
    const std::string cls(core::ClassCode(hero->Class));
    const std::string stars = std::to_string(hero->Tier);
    const bool one = hero->Tier == 1;
    const Text kind{"A " + cls + " hero of " + stars + (one ? " star." : " stars."),
                    "Héroe " + cls + " de " + stars + (one ? " estrella." : " estrellas.")};
    const Text owned = core::Owns(context_.state.dataBase, heroId)
                           ? Text{"You have this hero.", "Ya tienes este héroe."}
                           : Text{"Not yours yet.", "Aún no es tuyo."};
    view_.heroCard.Show(ui::Portrait(ui::Side::Hero, heroId), hero->Name,
                        Text{kind.english + "\n" + owned.english, kind.spanish + "\n" + owned.spanish});
}

// The view.

namespace {

// Builds one hidden place with empty texts, for ShowHero and Summon to fill. Its x stays 0 until
// ActiveAllies centres the row, and the animator on the root gets its clip there too.
RevealPlace MakePlace(Object& scene, int k) {
    Object& root = scene.Add("Place" + std::to_string(k), {0, 240, 320, 620});
    root.AddComponent<engine::Animator>();
    Object& rays = root.Add("Rays", {-40, -10, 400, 400});
    rays.AddComponent<engine::Image>("fx/burst");
    rays.AddComponent<engine::Animator>(Turning(40));
    Object& light = root.Add("Light", {30, 330, 260, 110});
    light.AddComponent<engine::Image>("ui/glow");
    Object& stage = root.Add("Stage", {50, 60, 220, 340});
    Object& stars = ui::StarRow(root, "Stars", {60, 420, 200, 44}, 44);
    auto& name = ui::Caption(root, "Name", {0, 470, 320, 80}, {}, 32, "semibold", ui::palette::kCream);
    name.minSize = 22;
    // The new mark and the orbs take the same strip below the name, which works because a summon
    // shows one or the other.
    auto& isNew = ui::Caption(root, "New", {0, 552, 320, 60}, {}, 38, "bold", ui::palette::kGold);
    isNew.outline = 3;
    Object& orb = root.Add("Orb", {90, 550, 70, 70});
    engine::Image& picture = orb.AddComponent<engine::Image>();
    picture.keepAspect = true;
    orb.SetShown(false);
    auto& count =
        ui::Caption(root, "OrbCount", {166, 550, 90, 70}, {}, 38, "bold", ui::palette::kCream, engine::Align::Start);
    count.outline = 3;
    root.SetShown(false);
    // The order has to match the fields of RevealPlace. Several neighbours share a type, so the
    // compiler would not notice two of them swapped.
    return {root, rays, light, stage, stars, name, isNew, picture, count};
}

// A button with a caption above a line that says what it costs.
engine::Button& SummonButton(Object& parent, const char* name, Rect r, Text caption, int cost) {
    auto& button = ui::TextButton(parent, name, r, std::move(caption), ui::Tone::Blue);
    Object& price = parent.Add(std::string(name) + "Cost", {r.x, r.y + r.h + 6, r.w, 56});
    // The number and the icon meet around the middle of the button: the number ends 4 units before
    // it and the icon starts 4 units after.
    auto& amount = ui::Caption(price, "Amount", {0, 0, r.w / 2 - 4, 56}, Text::Same(std::to_string(cost)), 36,
                               "semibold", ui::palette::kCream, engine::Align::End);
    amount.wrap = false;
    price.Add("Icon", {r.w / 2 + 4, 4, 48, 48})
        .AddComponent<engine::Image>(ui::CurrencyGlyph(core::kSummonStones))
        .keepAspect = true;
    return button;
}

}  // namespace

// Creates the menu, the information page and the summon scene, then attaches the manager to the
// menu and binds the buttons to it. The scene hangs from the context's root and not from the menu,
// so that it can cover the whole lobby.
InvocationManager& BuildAltar(const Context& context) {
    Object& menu = MenuFrame(context, "Altar", kAltar, Text{"Summoning Altar", "Altar de Invocación"});

    // The banner between its arrows, its name beside it, the summons on the other side.
    auto& title = ui::Caption(menu, "BannerName", {110, 250, 440, 170}, {}, 52, "title", ui::palette::kGold);
    title.minSize = 34;
    Object& odds = menu.Add("Odds", {130, 440, 400, 360});
    // Five rows 72 apart fill the height of 360. ShowBanner finds the rows by their position and
    // the parts by the names Stars and Share, so order and names have to stay in step with it.
    for (int k = 0; k < 5; ++k) {
        Object& row = odds.Add("Band" + std::to_string(k), {0, 72.f * static_cast<float>(k), 400, 64});
        ui::StarRow(row, "Stars", {0, 10, 230, 44}, 44);
        auto& share =
            ui::Caption(row, "Share", {240, 0, 160, 64}, {}, 38, "semibold", ui::palette::kCream, engine::Align::End);
        share.wrap = false;
    }
    auto& openInfo =
        ui::TextButton(menu, "OpenInfo", {130, 830, 400, 110}, Text{"Heroes & odds", "Héroes y azar"}, ui::Tone::Plum);
    auto& left = ui::IconButton(menu, "Left", {570, 540, 110, 110}, "icon/ui/arrow");
    left.object().Find("Icon")->rotation = 90;
    auto& right = ui::IconButton(menu, "Right", {1240, 540, 110, 110}, "icon/ui/arrow");
    right.object().Find("Icon")->rotation = -90;
    Object& holder = menu.Add("Stand", {705, 245, 510, 680});
    auto& one = SummonButton(menu, "Summon", {1400, 360, 400, 130}, Text{"Summon", "Invocar"}, kSummonCost);
    auto& five = SummonButton(menu, "Summon5", {1400, 620, 400, 130}, Text{"Summon x5", "Invocar x5"},
                              kSummonCost * kSummonsAtOnce);
    auto& note = ui::Caption(menu, "Duplicates", {1390, 840, 420, 150},
                             Text{"A hero you already have comes as 5 orbs of its class.",
                                  "Un héroe que ya tienes llega como 5 orbes de su clase."},
                             28, "text", ui::palette::kMuted);
    note.minSize = 24;

    // The lock over banner 1 covers the banner and both summon buttons.
    Object& lock = menu.Add("Lock", {0, 0, engine::kCanvasWidth, engine::kCanvasHeight});
    // The first cover has the same rect as the banner stand. The second runs from y 350 to 820,
    // over both buttons and their cost lines, the lower of which ends at 620 + 130 + 6 + 56 = 812.
    for (const auto& [name, r] :
         {std::pair{"OverBanner", Rect{705, 245, 510, 680}}, {"OverSummons", Rect{1390, 350, 420, 470}}}) {
        Object& cover = lock.Add(name, r);
        cover.AddComponent<engine::Image>("ui/well").slice = 24;
        cover.AddComponent<engine::Cover>();
    }
    Object& padlock = lock.Add("Padlock", {880, 420, 160, 160});
    padlock.AddComponent<engine::Image>("icon/ui/lock").keepAspect = true;
    ui::Caption(lock, "Caption", {720, 600, 480, 200},
                Text{"Complete the quest “Second part” to open this banner.",
                     "Completa la misión «Segunda parte» para abrir este estandarte."},
                32, "semibold", ui::palette::kCream);
    lock.SetShown(false);

    // The information page, over the menu.
    Object& info = menu.Add("Info", {0, 0, engine::kCanvasWidth, engine::kCanvasHeight});
    ui::Dimmer(info, "Dim");
    Object& box = ui::Panel(info, "Box", {200, 230, 1520, 790});
    auto& infoTitle =
        ui::Caption(box, "Title", {60, 30, 1240, 90}, {}, 50, "title", ui::palette::kGold, engine::Align::Start);
    infoTitle.wrap = false;
    auto& closeInfo = ui::IconButton(box, "Close", {1390, 20, 110, 110}, "icon/ui/close", {}, true);
    ui::Caption(box, "Owned", {60, 120, 1300, 50},
                Text{"Heroes you own are shown in colour.", "Los héroes que ya tienes se ven en color."}, 30, "text",
                ui::palette::kMuted, engine::Align::Start);
    Object& view = box.Add("View", {60, 180, 1420, 580});
    view.clipChildren = true;
    auto& scroll = view.AddComponent<engine::ScrollView>(false, true);
    // The height stays 0 until OpenInfoBanners has added the rows and knows their total.
    Object& rows = view.Add("Rows", {0, 0, 1420, 0});
    scroll.content = &rows;
    const ui::ItemCard heroCard = ui::MakeItemCard(info, "Card");
    info.SetShown(false);

    // The summon scene lies over everything but the error panel.
    Object& scene = context.root.Add("SummonScene", {0, 0, engine::kCanvasWidth, engine::kCanvasHeight});
    scene.AddComponent<engine::Image>("", engine::Color::Hex(0x0d0914));
    scene.AddComponent<engine::Cover>();
    scene.Add("Sky", {-200, -300, 2320, 1500})
        .AddComponent<engine::Image>("ui/glow", engine::Color::Hex(0x5b3596, 150));
    Object& rune = scene.Add("Rune", {0, 0, engine::kCanvasWidth, engine::kCanvasHeight});
    Object& sigil = rune.Add("Sigil", {660, 170, 600, 600});
    sigil.AddComponent<engine::Image>("figure/aura/summon", engine::Color::Hex(0xc28cff, 200));
    sigil.AddComponent<engine::Animator>(Turning(-30));
    ui::Caption(rune, "Caption", {460, 780, 1000, 80}, Text{"The altar gathers its light…", "El altar reúne su luz…"},
                40, "title", ui::palette::kMuted);
    std::array<Object*, 2> shines{};
    // The wide gold shine comes first and the smaller violet one second. Start turns the two in
    // opposite directions, and they stay hidden until a reveal begins.
    for (int k = 0; k < 2; ++k) {
        const float side = k == 0 ? 1100.f : 800.f;
        Object& shine = scene.Add("Shine" + std::to_string(k), engine::CenteredIn({0, 0, 1920, 1080}, side, side));
        shine.AddComponent<engine::Image>(
            "fx/burst", k == 0 ? engine::Color::Hex(0xffd75e, 200) : engine::Color::Hex(0xc28cff, 220));
        shine.SetShown(false);
        shines[static_cast<std::size_t>(k)] = &shine;
    }
    // A RevealPlace is made of references and cannot be created empty, so the places are listed
    // here instead of being filled in by a loop.
    std::array<RevealPlace, kSummonsAtOnce> places = {MakePlace(scene, 0), MakePlace(scene, 1), MakePlace(scene, 2),
                                                      MakePlace(scene, 3), MakePlace(scene, 4)};
    auto& heading = ui::Caption(scene, "Heading", {360, 80, 1200, 110},
                                Text{"The altar answers!", "¡El altar responde!"}, 64, "title", ui::palette::kGold);
    heading.wrap = false;
    heading.object().SetShown(false);
    auto& reveal = ui::TextButton(scene, "Reveal", {710, 890, 500, 130}, Text{"Reveal", "Revelar"}, ui::Tone::Gold);
    // Lies on the same spot as the reveal button, so at most one of the two may be shown at a
    // time.
    auto& close = ui::TextButton(scene, "Close", {710, 890, 500, 130}, Text{"Continue", "Continuar"}, ui::Tone::Green);
    close.object().SetShown(false);
    scene.SetShown(false);

    auto& altar = menu.AddComponent<InvocationManager>(
        context, AltarView{.menu = menu,
                           .bannerHolder = holder,
                           .title = title,
                           .odds = odds,
                           .lock = lock,
                           .info = info,
                           .infoRows = rows,
                           .infoTitle = infoTitle,
                           .heroCard = heroCard,
                           .scene = {scene, rune, heading.object(), shines, reveal.object(), close.object(), places}});
    // The handlers keep a reference to the manager, so it has to live as long as the buttons do.
    left.Bind([&altar] { altar.SelectBanner(false); });
    right.Bind([&altar] { altar.SelectBanner(true); });
    one.Bind([&altar] { altar.ButtonInvocation(0); });
    five.Bind([&altar] { altar.ButtonInvocationx5(); });
    openInfo.Bind([&altar] { altar.OpenInfoBanners(); });
    closeInfo.Bind([&altar] { altar.CloseInfoBanners(); });
    reveal.Bind([&altar] { altar.ButtonAnimInvocation(); });
    close.Bind([&altar] { altar.ButtonCloseImgInvocation(); });
    return altar;
}

}  // namespace lobby
