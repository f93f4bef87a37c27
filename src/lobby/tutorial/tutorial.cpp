#include "lobby/tutorial/tutorial.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

#include "core/expedition.h"
#include "core/wallet.h"
#include "engine/animator.h"
#include "engine/draw.h"
#include "engine/scene.h"
#include "lobby/altar/altar.h"
#include "lobby/expeditions/expeditions.h"
#include "lobby/keeper/keeper.h"
#include "lobby/party/party_menu.h"
#include "lobby/quests/quest_board.h"
#include "ui/theme.h"

namespace lobby {

using base::Text;
using engine::Object;
using engine::Rect;

namespace {

// The free summon puts hero 2 into the second inventory cell: the sign of a finished tutorial.
constexpr int kSummonedHero = 2;
constexpr std::size_t kSecondCell = 1;
constexpr int kNoLeader = -1;

constexpr Rect kScreen{0, 0, engine::kCanvasWidth, engine::kCanvasHeight};
constexpr float kArrowW = 84;
constexpr float kArrowH = 112;
/// The arrow's sizes, largest first: a smaller one stands where the full one has no room.
constexpr std::array<float, 3> kArrowScales = {1, 0.8f, 0.6f};
/// The step's button is never smaller than a thumb, even over a small marker.
constexpr float kLeast = 120;
constexpr float kRingMargin = 10;
constexpr engine::Color kShadeColour = engine::Color::Hex(0x0d0812, 110);
/// The outer radius of the focus ring's corners, which the shade fills round.
constexpr float kRingCorner = 26;

/// Where a text box may stand, in order of preference; it takes the first that covers least of
/// the control and of what its text speaks of.
constexpr std::array<Rect, 7> kBoxPlaces = {{
    {360, 850, 1200, 206},
    {360, 140, 1200, 190},
    {1090, 830, 800, 220},
    {30, 830, 800, 220},
    {1100, 410, 760, 260},
    {60, 410, 760, 260},
    // Over the header, between home and the counters, for a sheet that fills the menu.
    {190, 6, 1190, 190},
}};
constexpr float kPad = 36;
constexpr float kFooter = 56;

const Text kTapAnywhere{"Tap anywhere to continue", "Toca en cualquier lugar para seguir"};

template <class F, class... Args>
void Call(const F& f, Args&&... args) {
    if (f) f(std::forward<Args>(args)...);
}

float Overlap(const Rect& a, const Rect& b) {
    const Rect i = a.Intersect(b);
    return i.w * i.h;
}

Rect Union(const Rect& a, const Rect& b) {
    const float right = std::max(a.x + a.w, b.x + b.w);
    const float bottom = std::max(a.y + a.h, b.y + b.h);
    const float x = std::min(a.x, b.x);
    const float y = std::min(a.y, b.y);
    return {x, y, right - x, bottom - y};
}

/// A control with its parts, such as a place of the clearing with its caption under it.
Rect Extent(const Object& o) {
    Rect r = o.CanvasRect();
    for (const auto& part : o.children())
        if (part->Shown()) r = Union(r, part->CanvasRect());
    return r;
}

/// The ring round a control: a margin clear of it, and never smaller than a thumb.
Rect RingAround(const Rect& t) {
    const engine::Vec2 c = t.Center();
    const float w = std::max(t.w + 2 * kRingMargin, kLeast);
    const float h = std::max(t.h + 2 * kRingMargin, kLeast);
    return {c.x - w / 2, c.y - h / 2, w, h};
}

Rect Clearest(const std::vector<Rect>& keepClear) {
    const Rect* best = &kBoxPlaces[0];
    float least = -1;
    for (const Rect& place : kBoxPlaces) {
        float covered = 0;
        for (const Rect& r : keepClear) covered += Overlap(place, r);
        if (least < 0 || covered < least) {
            least = covered;
            best = &place;
        }
    }
    return *best;
}

/// The arrow bobs towards its control and back.
std::shared_ptr<const engine::AnimatorController> Bob(engine::Channel along, float towards) {
    auto c = std::make_shared<engine::AnimatorController>();
    c->states.push_back(
        {.name = "bob",
         .clip = {.length = 0.9f, .loop = true, .tracks = {{"", along, {{0, 0}, {0.45f, 16 * towards}, {0.9f, 0}}}}}});
    return c;
}

/// A side of the control the arrow may stand on, in order of preference: the arrow's picture
/// points down, and is turned to point at the control from the other sides.
struct PointerSide {
    float rotation;
    engine::Channel along;
    float towards;
};
constexpr std::array<PointerSide, 4> kPointerSides = {{
    {0, engine::Channel::OffsetY, 1},     // above
    {180, engine::Channel::OffsetY, -1},  // below
    {270, engine::Channel::OffsetX, 1},   // left, pointing right
    {90, engine::Channel::OffsetX, -1},   // right, pointing left
}};

/// Where the arrow's picture lies on the screen beside the control `c` on `side`: slid onto the
/// screen where the control lies near its edge, over the ring if need be.
Rect PointerBox(const Rect& c, std::size_t side, float scale) {
    const engine::Vec2 m = c.Center();
    const float w = kArrowW * scale;
    const float h = kArrowH * scale;
    Rect box;
    switch (side) {
    case 0: box = {m.x - w / 2, c.y - h, w, h}; break;
    case 1: box = {m.x - w / 2, c.y + c.h, w, h}; break;
    case 2: box = {c.x - h, m.y - w / 2, h, w}; break;
    default: box = {c.x + c.w, m.y - w / 2, h, w}; break;
    }
    box.x = std::clamp(box.x, kScreen.x, kScreen.x + kScreen.w - box.w);
    box.y = std::clamp(box.y, kScreen.y, kScreen.y + kScreen.h - box.h);
    return box;
}

/// Whether `o` is `other` or lies within it.
bool Within(const Object* o, const Object& other) {
    for (; o != nullptr; o = o->parent())
        if (o == &other) return true;
    return false;
}

/// Whether `o` is a control, or an icon such as a control's badge: what the arrow would seem to
/// point at, or hide.
bool IsMark(const Object& o) {
    if (o.Get<engine::Button>() != nullptr) return true;
    const auto* image = o.Get<engine::Image>();
    return image != nullptr && image->sprite.starts_with("icon/");
}

/// Whether a picture hides what lies under it: a panel, a plate, a button's face.
bool Opaque(const Object& o) {
    const auto* image = o.Get<engine::Image>();
    return image != nullptr && !image->sprite.empty() && image->slice > 0 && image->color.a == 255 && o.tint.a == 255;
}

bool Holds(const Rect& outer, const Rect& inner) {
    constexpr float kSlack = 1;
    return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
           inner.x + inner.w <= outer.x + outer.w + kSlack && inner.y + inner.h <= outer.y + outer.h + kSlack;
}

/// Walks what is drawn beside a control, in the order it is drawn, and keeps what is seen: the
/// texts, and the other controls and icons, but those that a panel drawn later hides, such as
/// the menu under a sheet opened from it. The tutorial's own parts count only by their texts.
class Beside {
public:
    Beside(const Object& target, std::array<const Object*, 4> own) : target_(target), own_(own) {}

    void Walk(const Object& o, Rect clip, bool own = false, bool inTarget = false) {
        if (!o.Shown() || o.tint.a == 0) return;
        own = own || std::ranges::find(own_, &o) != own_.end();
        inTarget = inTarget || &o == &target_;
        const std::size_t order = order_++;
        const Rect at = o.CanvasRect();
        if (const auto* label = o.Get<engine::Label>(); label != nullptr && !label->Shown().empty()) {
            engine::DrawList lines;
            label->Draw(lines, at, engine::kWhite);
            for (const auto& line : lines.commands()) Keep(line.area.Intersect(clip), order, label, nullptr);
        }
        if (!own && !inTarget && IsMark(o) && !Within(&target_, o)) Keep(at.Intersect(clip), order, nullptr, &o);
        if (!own && Opaque(o)) covers_.push_back({at.Intersect(clip), order});
        if (o.clipChildren) clip = clip.Intersect(at);
        for (const auto& child : o.children()) Walk(*child, clip, own, inTarget);
    }

    [[nodiscard]] std::vector<std::pair<Rect, const engine::Label*>> Texts() const {
        std::vector<std::pair<Rect, const engine::Label*>> out;
        for (const Drawn& d : drawn_)
            if (d.label != nullptr && !Hidden(d)) out.emplace_back(d.at, d.label);
        return out;
    }
    [[nodiscard]] std::vector<std::pair<Rect, const Object*>> Marks() const {
        std::vector<std::pair<Rect, const Object*>> out;
        for (const Drawn& d : drawn_)
            if (d.mark != nullptr && !Hidden(d)) out.emplace_back(d.at, d.mark);
        return out;
    }

private:
    struct Drawn {
        Rect at;
        std::size_t order;
        const engine::Label* label;
        const Object* mark;
    };
    struct Cover {
        Rect at;
        std::size_t order;
    };
    void Keep(const Rect& seen, std::size_t order, const engine::Label* label, const Object* mark) {
        if (seen.w > 0 && seen.h > 0) drawn_.push_back({seen, order, label, mark});
    }
    [[nodiscard]] bool Hidden(const Drawn& d) const {
        return std::ranges::any_of(covers_, [&](const Cover& c) { return c.order > d.order && Holds(c.at, d.at); });
    }

    const Object& target_;
    std::array<const Object*, 4> own_;
    std::size_t order_ = 0;
    std::vector<Drawn> drawn_;
    std::vector<Cover> covers_;
};

/// What is drawn with the control and over it: its own layer of the scene and every layer after
/// it. The layers before lie under it, most often under a menu.
Beside SeenBeside(const Object& root, const Object& target, const TutorialView& view) {
    const Object* layer = &target;
    while (layer->parent() != nullptr && layer->parent()->parent() != nullptr) layer = layer->parent();
    const std::array<const Object*, 4> own = {&view.shade, &view.any, &view.arrow, &view.step};
    Beside seen(target, own);
    bool reached = false;
    for (const auto& child : root.children()) {
        reached = reached || child.get() == layer;
        if (reached) seen.Walk(*child, kScreen);
    }
    return seen;
}

/// The ring round the control breathes, so the eye finds it.
std::shared_ptr<const engine::AnimatorController> Breathe() {
    auto c = std::make_shared<engine::AnimatorController>();
    c->states.push_back({.name = "breathe",
                         .clip = {.length = 1.2f,
                                  .loop = true,
                                  .tracks = {{"", engine::Channel::Scale, {{0, 1}, {0.6f, 1.05f}, {1.2f, 1}}},
                                             {"", engine::Channel::Alpha, {{0, 0.75f}, {0.6f, 1}, {1.2f, 0.75f}}}}}});
    return c;
}

}  // namespace

TutorialManager::TutorialManager(const Context& context, TutorialScreens screens, TutorialView view,
                                 bool startsByItself)
    : context_(context), screens_(std::move(screens)), view_(view), startsByItself_(startsByItself) {}

void TutorialManager::Start() {
    core::DataBase& db = context_.state.dataBase;
    if (!startsByItself_ || db.allySlotId[kSecondCell] == kSummonedHero) return;
    // A player who left before the free summon was saved starts again; the gift comes only to
    // a wallet that is still empty, so leaving early never pays twice.
    auto& wallet = db.currency;
    if (wallet[core::kGold] == 0 && wallet[core::kSummonStones] == 0) {
        wallet[core::kGold] += kGiftGold;
        wallet[core::kSummonStones] += kGiftStones;
        Call(context_.refreshCounters);
    }
    view_.overlay.SetShown(true);
    EventoTutorial();
}

void TutorialManager::ButtonActiveTutorial() {
    Call(screens_.closeOptions);
    screens_.party.ButtonUnequip();
    DropPictures();
    view_.overlay.SetShown(true);
    counter_ = 0;
    EventoTutorial();
}

void TutorialManager::EventoTutorial() {
    view_.step.SetShown(false);
    view_.arrow.SetShown(false);
    view_.shade.SetShown(false);
    view_.any.SetShown(false);
    if (counter_ >= kTutorialSteps) {
        ++counter_;
        return;
    }
    const TutorialStep& step = TutorialSteps()[static_cast<std::size_t>(counter_)];
    ++counter_;
    Do(step.act);
    if (step.act == TutorialAct::End) return;
    // The arrow first, with the last step's box out of the way; the box then finds room beside it.
    view_.box1.SetShown(false);
    view_.box2.SetShown(false);
    const bool pointed = Point(step);
    ShowBox(step.box, step.text);
    // A step whose text names what to tap says nothing more, though any tap goes on there too.
    const bool named = step.lit[0] != nullptr;
    Arrange(step, pointed, !pointed || (view_.any.Shown() && !named));
    view_.step.SetShown(true);
}

void TutorialManager::Do(TutorialAct act) {
    using A = TutorialAct;
    core::DataBase& db = context_.state.dataBase;
    // Offline no offer may have been drawn: the expedition steps then only speak.
    auto offer = [&db] { return core::ReadOffer(db.explorationController[0]).has_value(); };
    switch (act) {
    case A::None: break;
    case A::ShowParty:
        // Unsorted, so that the first cell holds the first hero, whom the text names.
        screens_.party.ActuImgInvt();
        Call(screens_.showMenu, kParty);
        break;
    case A::OpenPartySheet: screens_.party.ButtonOpenInfo(0); break;
    case A::Equip:
        db.allyLeader = kNoLeader;
        screens_.party.ButtonEquip();
        break;
    case A::MakeLeader: screens_.party.ButtonMakeLeader(); break;
    case A::Home: Call(screens_.home); break;
    case A::ShowKeeper:
        screens_.keeper.ActuImgInvtKepper();
        Call(screens_.showMenu, kKeeper);
        break;
    case A::OpenKeeperHero: screens_.keeper.ButtonOpenInfo(0); break;
    case A::OpenLevelRewards: screens_.keeper.OpenInfoLevelRewards(); break;
    case A::OpenAscension:
        screens_.keeper.CloseInfoLevelRewards();
        screens_.keeper.ButtonOpenInfoInfoAscend();
        break;
    case A::OpenSpells: screens_.keeper.ButtonOpenInfoSpell(); break;
    case A::OpenSpellSheet: screens_.keeper.OpenInfoSpell(0); break;
    case A::HomeToAltar:
        Call(screens_.home);
        screens_.altar.ShowBanner(0);
        break;
    case A::ShowAltar: Call(screens_.showMenu, kAltar); break;
    case A::FreeSummons:
        // The summon scene lies above the overlay: the player reveals the heroes and closes it.
        for (int place = 0; place < 3; ++place) screens_.altar.ButtonInvocationTutorial(place);
        break;
    case A::NextBanner: screens_.altar.SelectBanner(true); break;
    case A::ShowWallet: Call(screens_.showMenu, kWallet); break;
    case A::ShowQuestBoard: Call(screens_.showMenu, kQuestBoard); break;
    case A::OpenQuestList: screens_.questBoard.OpenQuestSelector(0); break;
    case A::OpenExpeditions:
        screens_.questBoard.CloseQuestSelector();
        Call(context_.openMenu, kQuestBoard);
        screens_.questBoard.ButtonOpenAdventure();
        break;
    case A::OpenExpeditionInfo:
        if (offer()) screens_.expeditions.OpenMenuInfoExpedition(0);
        break;
    case A::PickExpeditionHero:
        if (offer()) screens_.expeditions.SelectAlly(0);
        break;
    case A::ShowLevels: Call(screens_.showMenu, kLevels); break;
    case A::ShowShop: Call(context_.openShop); break;
    case A::ShowMap: {
        Call(screens_.home);
        DropPictures();
        Object& picture = view_.pictures.Add("Map", kScreen);
        Call(screens_.drawMap, picture);
        // Nothing of the picture answers a press: it is a picture.
        picture.Add("Block", kScreen).AddComponent<engine::Cover>();
        break;
    }
    case A::ShowCombat: {
        DropPictures();
        Object& picture = view_.pictures.Add("Combat", kScreen);
        Call(screens_.drawCombat, picture);
        picture.Add("Block", kScreen).AddComponent<engine::Cover>();
        break;
    }
    case A::HidePictures: DropPictures(); break;
    case A::End:
        DropPictures();
        view_.overlay.SetShown(false);
        break;
    }
}

void TutorialManager::DropPictures() {
    Object& pictures = view_.pictures;
    while (!pictures.children().empty()) pictures.Remove(*pictures.children().back());
}

void TutorialManager::ShowBox(TutorialBox box, const Text& text) {
    view_.box1.SetShown(box == TutorialBox::First);
    view_.box2.SetShown(box == TutorialBox::Second);
    if (box == TutorialBox::First) view_.text1.SetText(text);
    if (box == TutorialBox::Second) view_.text2.SetText(text);
}

bool TutorialManager::Point(const TutorialStep& step) {
    const char* path = step.arrow;
    Object* target = *path != 0 ? scene().Find(path) : nullptr;
    if (target == nullptr || !target->ShownInScene()) return false;
    const Rect t = Extent(*target);
    if (!kScreen.Contains(t.Center()) || t.w <= 0 || t.h <= 0) return false;
    pointed_ = path;

    // The button lies on the control and on what the text asks to tap with it, so the tap that
    // goes on is the tap the text asks for.
    const Rect own = RingAround(t);
    Rect lit = own;
    for (const char* also : step.lit)
        if (const Object* o = also != nullptr ? scene().Find(also) : nullptr; o != nullptr && o->ShownInScene())
            lit = Union(lit, RingAround(Extent(*o)));
    view_.step.rect = lit;
    Object& ring = *view_.step.Find("Ring");
    ring.rect = {0, 0, lit.w, lit.h};
    ring.SetShown(true);
    // Nothing in a picture answers a press: any tap goes on, also one on the text.
    view_.any.SetShown(Within(target, view_.pictures));

    // Beside the control, on the first side where the arrow covers no text, no other control and
    // no icon, such as a badge; then, where it can, clear of the ring. Where the control stands
    // close to others on every side, a smaller arrow fits between them; with no room even for
    // that, the full arrow stands where it covers least.
    const Beside seen = SeenBeside(scene().root(), *target, view_);
    const auto texts = seen.Texts();
    const auto marks = seen.Marks();
    std::size_t best = 0;
    float scale = kArrowScales.front();
    for (std::size_t n = 0; n < kArrowScales.size(); ++n) {
        std::size_t side = 0;
        std::pair<float, float> least{-1, -1};
        for (std::size_t k = 0; k < kPointerSides.size(); ++k) {
            const Rect box = PointerBox(own, k, kArrowScales[n]);
            std::pair<float, float> covered{0, Overlap(box, lit)};
            for (const auto& [text, label] : texts) covered.first += Overlap(box, text);
            for (const auto& [mark, o] : marks) covered.first += Overlap(box, mark);
            if (least.first < 0 || covered < least) {
                least = covered;
                side = k;
            }
            if (covered == std::pair<float, float>{0, 0}) break;
        }
        if (n == 0) best = side;
        if (least.first == 0) {
            best = side;
            scale = kArrowScales[n];
            break;
        }
    }
    // The picture is turned about its centre: the object keeps its upright shape there.
    const engine::Vec2 at = PointerBox(own, best, scale).Center();
    const float w = kArrowW * scale;
    const float h = kArrowH * scale;
    view_.arrow.rect = {at.x - w / 2, at.y - h / 2, w, h};
    view_.arrow.Find("Picture")->rect = {0, 0, w, h};
    view_.arrow.Find("Picture")->rotation = kPointerSides[best].rotation;
    static const std::array<std::shared_ptr<const engine::AnimatorController>, 4> kBobs = {
        Bob(kPointerSides[0].along, kPointerSides[0].towards), Bob(kPointerSides[1].along, kPointerSides[1].towards),
        Bob(kPointerSides[2].along, kPointerSides[2].towards), Bob(kPointerSides[3].along, kPointerSides[3].towards)};
    view_.arrow.Get<engine::Animator>()->SetController(kBobs[best]);
    view_.arrow.SetShown(true);

    // The rest of the screen darkens a little, so the eye goes to the control; the shade follows
    // the ring's rounded corners.
    const Rect& b = view_.step.rect;
    const float r = kRingCorner;
    const std::array<Rect, 8> around = {{{0, 0, kScreen.w, b.y},
                                         {0, b.y + b.h, kScreen.w, kScreen.h - b.y - b.h},
                                         {0, b.y, b.x, b.h},
                                         {b.x + b.w, b.y, kScreen.w - b.x - b.w, b.h},
                                         {b.x, b.y, r, r},
                                         {b.x + b.w - r, b.y, r, r},
                                         {b.x, b.y + b.h - r, r, r},
                                         {b.x + b.w - r, b.y + b.h - r, r, r}}};
    for (std::size_t k = 0; k < around.size(); ++k) view_.shade.children()[k]->rect = around[k];
    view_.shade.SetShown(true);
    return true;
}

std::vector<std::string> TutorialManager::Covered() const {
    std::vector<std::string> covered;
    const Object* target = pointed_.empty() ? nullptr : scene().Find(pointed_);
    if (!view_.arrow.ShownInScene() || target == nullptr) return covered;
    // The picture as drawn, turned about its centre.
    Rect box = view_.arrow.CanvasRect();
    if (std::fmod(view_.arrow.Find("Picture")->rotation, 180.f) != 0)
        box = {box.x + (box.w - box.h) / 2, box.y + (box.h - box.w) / 2, box.h, box.w};
    const Beside seen = SeenBeside(scene().root(), *target, view_);
    for (const auto& [text, label] : seen.Texts())
        if (Overlap(box, text) > 0) covered.push_back("\"" + label->Shown() + "\"");
    for (const auto& [mark, o] : seen.Marks())
        if (Overlap(box, mark) > 0) covered.push_back(o->parent()->name() + "/" + o->name());
    return covered;
}

void TutorialManager::Arrange(const TutorialStep& step, bool pointed, bool anywhere) {
    std::vector<Rect> keepClear;
    if (pointed) {
        keepClear.push_back(view_.step.rect);
        keepClear.push_back(view_.arrow.rect);
    } else {
        view_.step.rect = kScreen;
        view_.step.Find("Ring")->SetShown(false);
    }
    for (const char* path : step.about) {
        if (path == nullptr) continue;
        if (const Object* o = scene().Find(path); o != nullptr && o->ShownInScene())
            keepClear.push_back(o->CanvasRect());
    }
    Object* box = step.box == TutorialBox::First    ? &view_.box1
                  : step.box == TutorialBox::Second ? &view_.box2
                                                    : nullptr;
    view_.hint.SetShown(!pointed && box == nullptr);
    if (box == nullptr) return;
    box->rect = Clearest(keepClear);
    const Rect& r = box->rect;
    // A step that goes on at any tap says so under its text.
    Object& footer = *box->Find("Continue");
    footer.SetShown(anywhere);
    footer.rect = {kPad, r.h - kFooter - 18, r.w - 2 * kPad, kFooter};
    box->Find("Text")->rect = {kPad, 22, r.w - 2 * kPad, r.h - 44 - (anywhere ? kFooter : 0)};
}

// The view.

namespace {

std::pair<Object*, engine::Label*> MakeBox(Object& overlay, const char* name) {
    Object& box = ui::Panel(overlay, name, kBoxPlaces[0]);
    auto& text = ui::Caption(box, "Text", {}, {}, 38, "semibold", ui::palette::kCream);
    text.minSize = 28;
    auto& footer = ui::Caption(box, "Continue", {}, kTapAnywhere, 30, "text", ui::palette::kGold, engine::Align::End);
    footer.wrap = false;
    box.SetShown(false);
    return {&box, &text};
}

}  // namespace

TutorialManager& BuildTutorial(const Context& context, TutorialScreens screens, bool startsByItself) {
    Object& overlay = context.root.Add("Tutorial", kScreen);
    // Every press lands here but the step's own.
    overlay.AddComponent<engine::Cover>();
    Object& pictures = overlay.Add("Pictures", kScreen);
    Object& shade = overlay.Add("Shade", kScreen);
    for (const char* side : {"Top", "Bottom", "Left", "Right"})
        shade.Add(side).AddComponent<engine::Image>("", kShadeColour);
    // Within the ring's box, round its corners: upper left, upper right, lower left, lower right.
    for (const auto& [name, flipX, flipY] : {std::tuple{"CornerUL", false, false}, std::tuple{"CornerUR", true, false},
                                             std::tuple{"CornerLL", false, true}, std::tuple{"CornerLR", true, true}}) {
        auto& corner = shade.Add(name).AddComponent<engine::Image>("ui/focus_corner", kShadeColour);
        corner.flipX = flipX;
        corner.flipY = flipY;
    }
    shade.SetShown(false);
    // Under the boxes, so that a tap on a text lands here too.
    Object& any = overlay.Add("Any", kScreen);
    any.SetShown(false);
    // Box 1 is the one that shows first.
    auto [box1, text1] = MakeBox(overlay, "Box1");
    box1->SetShown(true);
    auto [box2, text2] = MakeBox(overlay, "Box2");

    Object& hint = overlay.Add("Hint", {560, 986, 800, 84});
    hint.AddComponent<engine::Image>("ui/pill").slice = 42;
    ui::Caption(hint, "Text", {40, 6, 720, 72}, kTapAnywhere, 34, "semibold", ui::palette::kGold).wrap = false;
    hint.SetShown(false);

    Object& arrow = overlay.Add("Arrow", {0, 0, kArrowW, kArrowH});
    arrow.Add("Picture", {0, 0, kArrowW, kArrowH}).AddComponent<engine::Image>("ui/pointer").keepAspect = true;
    arrow.AddComponent<engine::Animator>();
    arrow.SetShown(false);

    Object& step = overlay.Add("Step", kScreen);
    Object& ring = step.Add("Ring", kScreen);
    ring.AddComponent<engine::Image>("ui/focus").slice = 28;
    ring.AddComponent<engine::Animator>(Breathe());
    auto& press = step.AddComponent<engine::Button>();
    step.SetShown(false);

    auto click = screens.click;
    auto& tutorial = overlay.AddComponent<TutorialManager>(
        context, std::move(screens),
        TutorialView{overlay, pictures, shade, any, *box1, *text1, *box2, *text2, hint, arrow, step}, startsByItself);
    auto goOn = [&tutorial, click = std::move(click)] {
        if (click) click();
        tutorial.EventoTutorial();
    };
    press.Bind(goOn);
    any.AddComponent<engine::Button>(goOn);
    overlay.SetShown(false);
    return tutorial;
}

}  // namespace lobby
