/*
 * Runs the map board: a press on an open box becomes a step, the box's content takes effect, and
 * any fight that follows is launched after a short delay. Start draws the run and steps onto the
 * party's current box; from then on ButtonMap feeds Step, which opens the next boxes and hands the
 * new one to ActiveEvent. Items and traps apply at once, events wait for an option, and fights
 * merely raise a flag that ControlCombats picks up from Update. Progress lives in state_.mapRun,
 * outside this object, so a later Start can pick the run up again.
 */
#include "map/map_behaviour.h"

#include <algorithm>
#include <cmath>

#include "core/run.h"
#include "engine/engine.h"
#include "map/boxes.h"
#include "map/encounters.h"
#include "map/events.h"
#include "ui/figures.h"
#include "ui/icons.h"
#include "ui/places.h"
#include "ui/sounds.h"
#include "ui/theme.h"

namespace map {

using core::BoxCode;

namespace {

// The map items that reveal boxes.
constexpr int kTreasureMap = 4;
constexpr int kCombatMap = 5;

// Box sounds.
constexpr int kItemSound = 0;
constexpr int kTrapSound = 1;
constexpr int kFightSound = 2;
constexpr int kBossSound = 3;
constexpr int kEventSound = 4;

/// A fight is launched once it has been due this long.
constexpr double kFightDelay = 1.0;
/// The outline of a button's caption, as the shared text buttons draw it.
constexpr float kOutcomeOutline = 3;

// Empty slots are skipped, and a stack with no uses left does not count as carried.
bool Carries(const core::GameState& state, int item) {
    return std::ranges::any_of(state.items,
                               [item](const core::Item* i) { return i != nullptr && i->Id == item && i->Uses >= 1; });
}

}  // namespace

MapBehaviour::MapBehaviour(core::GameState& state, const Graph& graph, MapView view)
    : state_(state), graph_(graph), view_(std::move(view)), quests_(state) {
    // Each handler keeps its own copy of b along with this, so the object must stay at one address
    // while the buttons can call it. The view must hold at least graph_.boxes boxes, since the
    // index is not checked.
    for (int b = 0; b < graph_.boxes; ++b)
        view_.board.boxes[static_cast<std::size_t>(b)].button->Bind([this, b] { ButtonMap(b); });
    view_.found.close->Bind([this] { CloseMenus(0); });
}

// The order matters: NewRun fills the codes and the cleared list that the drawing below reads. The
// closing Step opens the ways on again; a box whose event was already spent holds Empty by then,
// so that event does not run twice.
void MapBehaviour::Start() {
    state_.dataBase.lastSceneLoaded = "Map";
    // Every fight of the run finds enemies fresh from the catalogue, unscaled and unhurt.
    state_.RebuildEnemies();
    if (state_.sceneLobby) NewRun();
    for (int box : state_.mapRun.cleared) SetLook(box, ui::BoxMark::Cleared);
    SetLook(state_.mapRun.btnMap, ui::BoxMark::Player);
    ActuSprite();
    ActuAlliesPortrait();
    ActuHPAlliesMap();
    Step(state_.mapRun.btnMap);
}

void MapBehaviour::NewRun() {
    core::MapRun& run = state_.mapRun;
    if (!graph_.ruins) SpecialItems(state_);
    bossSlot_ = graph_.boss;
    const core::MapInfo* m = core::FindMap(state_.dataBase.mapID);
    const auto d = core::ParseDifficulty(state_.dataBase.difficulty);
    base::Random& random = engine().services().random;
    // With an unknown map or a difficulty that does not parse, the list still gets one entry per
    // box, each Empty, so code that indexes it by box keeps working.
    run.eventSlotsId = m != nullptr && d ? PlaceBoxes(graph_, m->Counts(*d), random)
                                         : std::vector<BoxCode>(static_cast<std::size_t>(graph_.boxes), BoxCode::Empty);
    run.btnMap = 0;
    // -1 stands for no box left behind yet; Step passes it to ClearedBy on the first step.
    run.btnMapAnterior = -1;
    DesactiveBoxes(run.btnMap + 1);
    // The loot counters, the run modifiers and the party's hit points as the run begins, then
    // the leader's passive over them.
    core::StartRun(state_);
    // Lowered so that the next Start resumes this run instead of laying out a new one.
    state_.sceneLobby = false;
    run.positionOfScroll = 0;
    run.cleared.clear();
}

// MarkOpen comes last, so the glows already reflect a fight or a panel that changed earlier in the
// same frame.
void MapBehaviour::Update(double dt) {
    Glide(dt);
    EventsBG();
    ControlCombats(dt);
    MarkOpen();
}

// Asks the panels themselves, because obtainedItemFlag_ and eventFlag_ cover just the fade-in and
// drop while the panel is still up.
bool MapBehaviour::PanelOpen() const { return view_.event.panel->Shown() || view_.found.panel->Shown(); }

void MapBehaviour::ButtonMap(int num) {
    // Nothing moves while a fight is due or a panel is open, and only an open box takes a step.
    if (!Idle() || std::ranges::find(open_, num) == open_.end()) return;
    Step(num);
}

// Moves the party to box num, which must be a valid index. It also serves Start, where num is the
// box the party already stands on.
void MapBehaviour::Step(int num) {
    core::MapRun& run = state_.mapRun;
    run.btnMap = num;
    // Drawn before the player's mark further down, which replaces it when the party stands on the
    // boss box.
    SetLook(graph_.boss, ui::BoxMark::Boss);
    bossSlot_ = graph_.boss;
    if (engine::ScrollView* scroll = view_.board.scroll) {
        // Back from a fight, the view is where the player last left it.
        if (flag_) {
            scroll->SetHorizontalPosition(run.positionOfScroll);
            flag_ = false;
        }
        // The view follows the party, so that the boxes it may step on next are in sight; back
        // from a fight it is already there.
        follow_ = FollowPosition(num);
        // Read back from the view instead of assumed, so that Glide compares against what the view
        // really holds and does not mistake its own move for the player's.
        glidedTo_ = scroll->HorizontalPosition();
        // Stores the target and not the present position, so a fight launched in mid-glide does
        // not leave a halfway position behind.
        run.positionOfScroll = *follow_;
    }
    DesactiveBoxes(num);
    // The party's own box stays in the list, so pressing it repeats the step; its event is spent
    // by then, and MarkOpen leaves it without a glow.
    open_ = {num};
    for (int next : graph_.Successors(num)) {
        view_.board.boxes[static_cast<std::size_t>(next)].button->SetInteractable(true);
        open_.push_back(next);
    }
    SetLook(num, ui::BoxMark::Player);
    // btnMapAnterior must still name the box being left here, which is why it is updated further
    // down. The search before push_back keeps a box from being listed twice, and Start redraws the
    // marks from this list.
    for (int left : ClearedBy(graph_, run.btnMapAnterior, num)) {
        SetLook(left, ui::BoxMark::Cleared);
        if (std::ranges::find(run.cleared, left) == run.cleared.end()) run.cleared.push_back(left);
    }
    // The event can make a fight due or open a panel, so the glows are refreshed after it and go
    // out at once.
    ActiveEvent(num);
    run.btnMapAnterior = num;
    MarkOpen();
}

// Gives a scroll position from 0 to 1 that puts the box's centre at 40% of the view's width. With
// a view 1000 wide, content 3000 wide and a box centred at 1400, it is (1400 - 400) / 2000 = 0.5.
// A box centred at 200 would give -0.1 and is clamped to 0. Content that fits the view leaves no
// range to divide by, hence the early 0.
float MapBehaviour::FollowPosition(int box) const {
    const engine::ScrollView* scroll = view_.board.scroll;
    if (scroll == nullptr || box < 0 || box >= graph_.boxes) return 0;
    const engine::Rect& b = view_.board.boxes[static_cast<std::size_t>(box)].object->rect;
    const float width = view_.board.root->rect.w;
    const float range = scroll->content->rect.w - width;
    if (range <= 0) return 0;
    // A little left of the middle: the way on lies to the right.
    constexpr float kAt = 0.4f;
    return std::clamp((b.x + b.w / 2 - kAt * width) / range, 0.f, 1.f);
}

// Covers part of the remaining gap per frame. The exponential makes the pace independent of the
// frame rate: about 95% of the gap is gone after half a second, whether in many small steps or a
// few large ones.
void MapBehaviour::Glide(double dt) {
    engine::ScrollView* scroll = view_.board.scroll;
    // The view holds still under a finger, so that a box pressed is still there as it is let go.
    if (!follow_ || scroll == nullptr || engine().PointerHeld()) return;
    const float at = scroll->HorizontalPosition();
    const float range = scroll->content->rect.w - view_.board.root->rect.w;
    // Positions are fractions, so they are multiplied by range to compare lengths; half a unit
    // absorbs rounding. A drag is noticed in the first frame after the finger lifts, and it
    // cancels the glide.
    if (std::abs(at - glidedTo_) * range > 0.5f) {
        follow_.reset();  // the player has moved the view
        return;
    }
    const float gap = *follow_ - at;
    // Within one unit the view snaps to the target, as the exponential alone would creep towards
    // it. When the content is no wider than the view, range is zero or less, the test holds at
    // once and the glide ends.
    const float next = std::abs(gap) * range < 1 ? *follow_ : at + gap * static_cast<float>(1 - std::exp(-6 * dt));
    scroll->SetHorizontalPosition(next);
    glidedTo_ = scroll->HorizontalPosition();
    // The exact comparison works because the snap above copies the target itself into next.
    if (next == *follow_) follow_.reset();
}

// Leaves one box pressable; an index outside the graph leaves none. Step adds the successors
// afterwards, so it has to call this first.
void MapBehaviour::DesactiveBoxes(int num) {
    for (BoxView& b : view_.board.boxes) b.button->SetInteractable(false);
    if (num >= 0 && num < graph_.boxes) view_.board.boxes[static_cast<std::size_t>(num)].button->SetInteractable(true);
}

void MapBehaviour::MarkOpen() {
    const bool idle = Idle();
    const int here = state_.mapRun.btnMap;
    for (std::size_t b = 0; b < view_.board.boxes.size(); ++b) {
        const int box = static_cast<int>(b);
        const bool open = idle && box != here && std::ranges::find(open_, box) != open_.end();
        if (view_.board.boxes[b].glow->Shown() != open) view_.board.boxes[b].glow->SetShown(open);
    }
}

// An index outside the graph is ignored, so callers need not check theirs.
void MapBehaviour::SetLook(int box, ui::BoxMark mark) {
    if (box < 0 || box >= graph_.boxes) return;
    view_.board.boxes[static_cast<std::size_t>(box)].image->sprite = ui::BoxIcon(mark);
}

// Goes by the codes still in place: a spent box is Empty, matches no reveal and keeps its Cleared
// mark. The two map items work independently, and carrying both reveals four kinds of box.
void MapBehaviour::ActuSprite() {
    const auto& codes = state_.mapRun.eventSlotsId;
    auto reveal = [&](BoxCode code, ui::BoxMark mark) {
        for (std::size_t b = 0; b < codes.size() && b < view_.board.boxes.size(); ++b)
            if (codes[b] == code) SetLook(static_cast<int>(b), mark);
    };
    if (Carries(state_, kTreasureMap)) {
        reveal(BoxCode::Item, ui::BoxMark::Item);
        reveal(BoxCode::Mystery, ui::BoxMark::Mystery);
    }
    if (Carries(state_, kCombatMap)) {
        reveal(BoxCode::Fight, ui::BoxMark::Fight);
        reveal(BoxCode::Trap, ui::BoxMark::Trap);
    }
}

void MapBehaviour::ActuAlliesPortrait() {
    for (std::size_t slot = 0; slot < 4; ++slot) {
        const PartySlotView& v = view_.party[slot];
        const core::Ally* hero = state_.allies[slot];
        // An empty slot shows its frame alone: a picture with no sprite would draw a plain block.
        v.portrait->object().SetShown(hero != nullptr);
        v.bar->object().parent()->SetShown(hero != nullptr);
        v.card->tint = hero != nullptr ? engine::kWhite : engine::kWhite.WithAlpha(0.45f);
        if (hero == nullptr) continue;
        v.portrait->sprite = ui::Portrait(ui::Side::Hero, hero->Id);
        v.bar->sprite = ui::ClassBar(hero->Class);
    }
}

void MapBehaviour::ActuHPAlliesMap() {
    for (std::size_t slot = 0; slot < 4; ++slot) {
        const core::Ally* hero = state_.allies[slot];
        if (hero == nullptr) continue;
        // The cap is kept per party slot, not in the hero. A cap of 0 would divide by zero, so the
        // bar is then drawn full; otherwise 30 of 120 fills a quarter.
        const int cap = state_.dataBase.maxHP[slot];
        view_.party[slot].hp->SetString(std::to_string(hero->Hp) + " / " + std::to_string(cap));
        view_.party[slot].bar->SetFill(cap > 0 ? static_cast<float>(hero->Hp) / static_cast<float>(cap) : 1.f);
    }
}

void MapBehaviour::ControlSfx(int box, int sound) {
    if (state_.dataBase.muteSFX || box < 0 || box >= graph_.boxes) return;
    view_.board.boxes[static_cast<std::size_t>(box)].sound->Play(ui::BoxSound(sound));
}

// Spends the box's code as it acts on it, so at most one of the four kinds takes effect per step.
// A difficulty that does not parse stops everything here, the boss included.
void MapBehaviour::ActiveEvent(int num) {
    const auto d = core::ParseDifficulty(state_.dataBase.difficulty);
    if (!d) return;
    const core::MapSet set = core::SetOf(state_.mapSelectedNum).value_or(core::MapSet::Realm1);
    auto& codes = state_.mapRun.eventSlotsId;
    if (num >= 0 && num < static_cast<int>(codes.size())) {
        BoxCode& code = codes[static_cast<std::size_t>(num)];
        if (code == BoxCode::Fight) {
            ControlSfx(num, kFightSound);
            // Emptied before the fight starts, because Start steps onto this same box again when
            // the map is next loaded and would otherwise find the fight still there.
            code = BoxCode::Empty;
            combate_ = true;
        }
        if (code == BoxCode::Item) {
            ItemBox(num, set, *d);
            code = BoxCode::Empty;
        }
        // Trap and Mystery set the code to Empty themselves.
        if (code == BoxCode::Trap) Trap(num, *d);
        if (code == BoxCode::Mystery) Mystery(num);
    }
    // The boss is recognised by its position and not by a code, so bossSlot_ must be set before
    // this, as Step does.
    if (state_.mapRun.btnMap == bossSlot_) {
        ControlSfx(num, kBossSound);
        bossFinal_ = true;
        state_.bossBattle = true;
    }
}

void MapBehaviour::ItemBox(int num, core::MapSet set, core::Difficulty d) {
    quests_.LootBoxOpened();
    BoxView& box = view_.board.boxes[static_cast<std::size_t>(num)];
    box.animator->SetController(nullptr);
    box.animator->SetController(Animations().opened);
    FoundView& f = view_.found;
    f.animator->SetController(nullptr);
    view_.shadeAnimator->SetController(nullptr);
    // Kept down while the panel is emptied and filled, then raised so that EventsBG shows the
    // contents once the fade-in is complete.
    obtainedItemFlag_ = false;
    f.picture->sprite.clear();
    f.name->SetText({});
    f.description->SetText({});

    const Find find = OpenItemBox(state_, engine().services().random, set, d);
    ControlSfx(num, kItemSound);
    f.picture->sprite = find.picture;
    f.name->SetText(find.name);
    f.description->SetText(find.description);
    f.animator->SetController(Animations().fadeIn);
    view_.shadeAnimator->SetController(Animations().fadeIn);
    obtainedItemFlag_ = true;
    f.panel->SetShown(true);
    view_.shade->SetShown(true);
}

void MapBehaviour::Trap(int num, core::Difficulty d) {
    ControlSfx(num, kTrapSound);
    // Has to be read before SpringTrap, which runs inside the Flash call below and changes the hit
    // points that ShowChanges compares.
    const auto before = PartyHp();
    Flash(SpringTrap(state_, engine().services().random, d), false);
    ActuHPAlliesMap();
    ShowChanges(before);
    BoxView& box = view_.board.boxes[static_cast<std::size_t>(num)];
    box.animator->SetController(nullptr);
    box.animator->SetController(Animations().sprung);
    state_.mapRun.eventSlotsId[static_cast<std::size_t>(num)] = BoxCode::Empty;
}

void MapBehaviour::Mystery(int num) {
    BoxView& box = view_.board.boxes[static_cast<std::size_t>(num)];
    box.animator->SetController(nullptr);
    box.animator->SetController(Animations().opened);
    view_.shadeAnimator->SetController(nullptr);
    eventFlag_ = false;
    BoxCode& code = state_.mapRun.eventSlotsId[static_cast<std::size_t>(num)];
    // An ambush takes the place of the event: no panel opens, and the fight is left to
    // ControlCombats.
    if (Ambushed(state_, engine().services().random)) {
        ControlSfx(num, kFightSound);
        code = BoxCode::Empty;
        combate_ = true;
    } else {
        ChooseEvents(num);
    }
    code = BoxCode::Empty;
}

void MapBehaviour::ChooseEvents(int num) {
    const int roll = engine().services().random.Range(0, 101);
    ControlSfx(num, kEventSound);
    EventView& e = view_.event;
    eventFlag_ = true;
    // Starts from transparent, since an alpha of 255 left from an earlier opening would make
    // EventsBG show the contents before the fade.
    e.panel->tint.a = 0;
    e.animator->SetController(Animations().fadeIn);
    view_.shadeAnimator->SetController(Animations().fadeIn);
    e.panel->SetShown(true);
    view_.shade->SetShown(true);
    for (int k = 0; k < 3; ++k) {
        e.greyed[static_cast<std::size_t>(k)]->SetShown(false);
        // Drops the listeners of the previous event, so that one press cannot apply an old code
        // along with the new one.
        e.buttons[static_cast<std::size_t>(k)]->RemoveAllListeners();
    }
    const std::optional<ShownEvent> shown = ShowEvent(state_, roll);
    if (!shown) return;
    e.picture->sprite = ui::EventPicture(shown->picture);
    for (std::size_t k = 0; k < 3; ++k) {
        // Copied out for the listener, because shown is a local that is gone by the time the
        // button is pressed.
        const int code = shown->options[k].code;
        e.buttons[k]->AddListener([this, code] { AfterEvent(code); });
    }
    e.title->SetText(shown->title);
    e.text->SetText(shown->text);
    for (std::size_t k = 0; k < 3; ++k) {
        e.labels[k]->SetText(shown->options[k].label);
        if (shown->options[k].greyed) Grey(static_cast<int>(k), true);
    }
}

// Sets the overlay and both opacities together, so a call with false fully undoes a call with
// true; CloseMenus relies on that for the next event.
void MapBehaviour::Grey(int option, bool greyed) {
    const auto k = static_cast<std::size_t>(option);
    EventView& e = view_.event;
    e.greyed[k]->SetShown(greyed);
    const float alpha = greyed ? 0.5f : 1.f;
    e.buttonImages[k]->color = engine::kWhite.WithAlpha(alpha);
    e.labels[k]->color = ui::palette::kCream.WithAlpha(alpha);
}

// Applies the chosen option, then turns the same panel into its result. The hit points are read
// first so that the change can be shown per hero.
void MapBehaviour::AfterEvent(int code) {
    const auto before = PartyHp();
    const Outcome o = ApplyOutcome(code, state_, engine().services().random, quests_);
    // A purse that cannot pay leaves the panel and its options as they were.
    if (o.refused) return;
    EventView& e = view_.event;
    // Done after the refusal check, so a player who could not pay may still choose, while an
    // accepted option cannot be applied a second time.
    for (engine::Button* b : e.buttons) b->RemoveAllListeners();
    if (!o.hurt.empty()) Flash(o.hurt, false);
    if (!o.healed.empty()) Flash(o.healed, true);
    if (!o.hurt.empty() || !o.healed.empty()) {
        ActuHPAlliesMap();
        ShowChanges(before);
    }
    // Either one turns the third button into the way out. With a fight and neither of them, the
    // panel stays as it is until the fight is launched.
    const bool closes = o.shut || o.result.has_value();
    if (closes) {
        e.options[0]->SetShown(false);
        e.options[1]->SetShown(false);
        e.buttons[2]->AddListener([this] { CloseMenus(1); });
    }
    if (o.fight) {
        combate_ = true;
        // 0 leads ControlCombats to the map's random table; 1 to 9 select a fixed line-up.
        eventCombat_ = *o.fight;
    }
    if (o.result) {
        e.text->SetText(*o.result);
        e.labels[2]->SetText(o.runAway ? core::Text{"Run away", "Huir"} : core::Text{"Continue", "Continuar"});
        e.buttonImages[2]->sprite = o.runAway ? "ui/button_red" : "ui/button_green";
        // Cream on a bright button reads only with the dark outline that every such button has.
        e.labels[2]->outline = kOutcomeOutline;
    }
}

// An empty slot reads as 0, which keeps the array aligned with the party slots.
std::array<int, 4> MapBehaviour::PartyHp() const {
    std::array<int, 4> hp{};
    for (std::size_t slot = 0; slot < hp.size(); ++slot)
        hp[slot] = state_.allies[slot] != nullptr ? state_.allies[slot]->Hp : 0;
    return hp;
}

// Works from the difference: 40 before and 33 after shows "-7", 33 and then 40 shows "+7". Heroes
// whose hit points did not change show nothing.
void MapBehaviour::ShowChanges(const std::array<int, 4>& before) {
    const auto after = PartyHp();
    for (std::size_t slot = 0; slot < after.size(); ++slot) {
        const int change = after[slot] - before[slot];
        if (change == 0 || state_.allies[slot] == nullptr) continue;
        const PartySlotView& v = view_.party[slot];
        v.change->SetString(change < 0 ? std::to_string(change) : "+" + std::to_string(change));
        v.change->color = change < 0 ? ui::palette::kStr : ui::palette::kDex;
        v.changeAnimator->SetController(nullptr);
        v.changeAnimator->SetController(Animations().change);
    }
}

// The slots index the party view unchecked, so they must lie between 0 and 3.
void MapBehaviour::Flash(const std::vector<int>& slots, bool healed) {
    for (int slot : slots) {
        engine::Animator* a = view_.party[static_cast<std::size_t>(slot)].animator;
        // Passing through null makes this a real change of controller even if the slot still holds
        // the same one, as after two traps in a row.
        a->SetController(nullptr);
        a->SetController(healed ? Animations().healed : Animations().hurt);
    }
}

// 1 closes the event panel and 0 the found-item panel; other values do nothing.
void MapBehaviour::CloseMenus(int num) {
    if (num == 1) {
        CloseEvents();
        for (int k = 0; k < 3; ++k) Grey(k, false);
        // Undoes the colour and outline that AfterEvent gave the third button for the result.
        view_.event.buttonImages[2]->sprite = "ui/button_plum";
        view_.event.labels[2]->outline = 0;
    } else if (num == 0) {
        FoundView& f = view_.found;
        obtainedItemFlag_ = false;
        for (engine::Object* c : f.contents) c->SetShown(false);
        f.animator->SetController(nullptr);
        view_.shadeAnimator->SetController(nullptr);
        f.picture->sprite.clear();
        f.name->SetText({});
        f.panel->SetShown(false);
        view_.shade->SetShown(false);
        // Back to transparent, so the next item box does not meet the full alpha that EventsBG
        // waits for before its own fade has run.
        f.panel->tint = engine::kWhite.WithAlpha(0);
    }
}

void MapBehaviour::CloseEvents() {
    EventView& e = view_.event;
    eventFlag_ = false;
    for (engine::Object* c : e.contents) c->SetShown(false);
    view_.shadeAnimator->SetController(nullptr);
    e.picture->sprite.clear();
    e.title->SetText({});
    e.text->SetText({});
    e.panel->SetShown(false);
    view_.shade->SetShown(false);
    view_.found.panel->tint = engine::kWhite.WithAlpha(0);
}

// Holds back a panel's contents until its background is fully opaque. The fade has to reach
// exactly 255, or they stay hidden. Dropping the flag makes this happen once per opening;
// otherwise contents hidden later would be shown again in the next frame.
void MapBehaviour::EventsBG() {
    if (obtainedItemFlag_ && view_.found.panel->tint.a == 255) {
        for (engine::Object* c : view_.found.contents) c->SetShown(true);
        obtainedItemFlag_ = false;
    }
    if (eventFlag_ && view_.event.panel->tint.a == 255) {
        for (engine::Object* c : view_.event.contents) c->SetShown(true);
        eventFlag_ = false;
    }
}

// Counts the time a fight has been due and launches it at one second: with frames of 0.25 s, on
// the fourth call. The banner shows from the first of them.
void MapBehaviour::ControlCombats(double dt) {
    if (launched_) return;
    base::Random& random = engine().services().random;
    auto due = [this] {
        view_.fight->SetShown(true);
        view_.fightBanner->SetShown(true);
    };
    auto launch = [this] {
        // Makes later calls return at the top, so the line-up is not drawn again and the scene is
        // not loaded twice if Update still runs.
        launched_ = true;
        engine().LoadScene("Game");
    };
    if (combate_) {
        combateTimer_ += dt;
        due();
        if (combateTimer_ >= kFightDelay) {
            // The line-up is written into the state before the scene load is requested.
            if (eventCombat_ < 1)
                InitRandomCombats(state_, random);
            else
                WriteLineup(state_, EventLineup(eventCombat_));
            launch();
            // Leaves before the boss branch, which could otherwise overwrite the line-up just
            // written if both fights were due.
            return;
        }
    }
    if (bossFinal_) {
        bossFinalTimer_ += dt;
        due();
        if (bossFinalTimer_ >= kFightDelay) {
            InitRandomBossCombats(state_, random);
            launch();
        }
    }
}

}  // namespace map
