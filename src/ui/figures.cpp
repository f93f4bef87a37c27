/*
 * Builds a fighter as a tree of picture layers under one pose, together with the clips that move
 * it. MakeFigure finds the figure's look, records scale and facing in a FigureRig, places the
 * layers by their pivots and passes the rig to Controller, whose clips are written through Motion.
 * The rig stays on the figure for PlayDeath, FaceOnCanvas and MakeAura to read later; an object
 * without one has no look, and each of the three has its own answer to that. KeepAuraWithin
 * adjusts an aura that has already been placed.
 */
#include "ui/figures.h"

#include <algorithm>
#include <array>
#include <memory>
#include <utility>

#include "engine/animator.h"
#include "engine/engine.h"
#include "engine/scene.h"
#include "engine/widgets.h"
#include "ui/figure_looks.h"

namespace ui {

using engine::Animator;
using engine::AnimatorController;
using engine::Channel;
using engine::Clip;
using engine::Key;
using engine::Object;
using engine::Track;
using looks::Look;
using looks::Rig;
using looks::Strike;

namespace {

// The order counts twice: MakeFigure adds the layers in this order, so Back lies behind and Front
// on top, and it uses the same index for looks::kLayerNames and the joints' pivots. The names are
// also the targets given to Motion::Add, so a renamed layer would lose its tracks.
constexpr std::array<const char*, 6> kLayerObjects{"Back", "Legs", "Weapon", "Body", "Head", "Front"};

// Goes into the sprite names made by MakeFigure and Portrait, so these words must match the names
// of the baked pictures.
std::string SideName(Side side) { return side == Side::Hero ? "hero" : "enemy"; }

/// What the motions need to know of a figure once it is made.
class FigureRig : public engine::Component {
public:
    FigureRig(const Look& look, Side side, int id, float unit, float facing)
        : look(look), side(side), id(id), unit(unit), facing(facing) {}
    // A reference, not a copy: the Look has to outlive the figure, since PlayDeath and MakeAura
    // read it long after MakeFigure has returned.
    const Look& look;
    Side side;
    int id;
    float unit;    // canvas units per design unit
    float facing;  // 1 facing right, -1 facing left
};

// Motions are written once, for a figure of size 1 facing right, in design units; Motion turns
// them into tracks for one figure, mirrored and scaled.
class Motion {
public:
    Motion(const FigureRig& rig, float length, bool loop) : rig_(rig) {
        clip_.length = length;
        clip_.loop = loop;
    }
    /// Adds a track; every clip of a figure carries the same set, so that no motion leaves a
    /// layer where another put it.
    Motion& Add(const char* target, Channel channel, const std::vector<std::pair<float, float>>& keys) {
        Track t{.target = Path(target), .channel = channel};
        const bool turns = channel == Channel::Rotation;
        const bool moves = channel == Channel::OffsetX || channel == Channel::OffsetY;
        for (auto [time, value] : keys) {
            float v = value;
            // Only offsets are lengths in design units; angles, scales and colours keep their
            // values. With unit 2 and size 1.5, an OffsetX of 20 becomes 60, or -60 once mirrored
            // for a figure facing left.
            if (moves) v *= rig_.unit * rig_.look.size;
            if ((turns || channel == Channel::OffsetX) && rig_.facing < 0) v = -v;
            t.keys.push_back(Key{.time = time, .value = v});
        }
        // Appended without a search for an earlier track on the same target and channel: a second
        // Add leaves both in the clip, in call order.
        clip_.tracks.push_back(std::move(t));
        return *this;
    }
    // Moves the clip out, so it must be the last call on a Motion and be made once.
    Clip Done() {
        // Tracks a motion leaves out rest where they belong.
        for (const auto& [target, channel, rest] : kChannels) {
            bool present = false;
            for (const Track& t : clip_.tracks) present |= t.target == Path(target) && t.channel == channel;
            // Rest values skip the scaling and mirroring done in Add. The table allows it because
            // its offsets and angles rest at 0 and its scales and colours at 1; a nonzero offset
            // would stay in bare design units.
            if (!present)
                clip_.tracks.push_back(
                    {.target = Path(target), .channel = channel, .keys = {{.time = 0, .value = rest}}});
        }
        return std::move(clip_);
    }

private:
    // Layers are named under the pose, so that nothing else under the figure is mistaken for one.
    static std::string Path(std::string_view target) {
        // "Head" becomes "Pose/Head", the path from the figure's root, where the Animator sits, to
        // the layer.
        return target == "Pose" ? "Pose" : "Pose/" + std::string(target);
    }
    struct Rest {
        const char* target;
        Channel channel;
        float value;
    };
    // A motion that starts using a new target or channel needs a row here too. Otherwise the other
    // clips would have no track to bring that channel back to rest.
    static constexpr std::array<Rest, 18> kChannels{{
        {"Pose", Channel::Red, 1},
        {"Pose", Channel::OffsetX, 0},
        {"Pose", Channel::OffsetY, 0},
        {"Pose", Channel::Alpha, 1},
        {"Pose", Channel::Green, 1},
        {"Pose", Channel::Blue, 1},
        {"Back", Channel::Rotation, 0},
        {"Body", Channel::ScaleY, 1},
        {"Body", Channel::OffsetY, 0},
        {"Head", Channel::OffsetX, 0},
        {"Head", Channel::OffsetY, 0},
        {"Head", Channel::Rotation, 0},
        {"Weapon", Channel::OffsetX, 0},
        {"Weapon", Channel::OffsetY, 0},
        {"Weapon", Channel::Rotation, 0},
        {"Front", Channel::OffsetY, 0},
        {"Front", Channel::Rotation, 0},
        {"Legs", Channel::ScaleY, 1},
    }};
    const FigureRig& rig_;
    Clip clip_;
};

// One breath: the tracks leave rest at 0, peak at half the period and are back at its end, so the
// loop closes without a jump. Negative OffsetY is upward, as canvas y grows downward.
Clip Idle(const FigureRig& r, float period) {
    const float h = period / 2;
    Motion m(r, period, true);
    m.Add("Body", Channel::ScaleY, {{0, 1}, {h, 1.025f}, {period, 1}})
        .Add("Head", Channel::OffsetY, {{0, 0}, {h, -1.8f}, {period, 0}})
        .Add("Weapon", Channel::OffsetY, {{0, 0}, {h, -1.4f}, {period, 0}})
        .Add("Weapon", Channel::Rotation, {{0, 0}, {h, -2}, {period, 0}})
        .Add("Front", Channel::OffsetY, {{0, 0}, {h, -1.4f}, {period, 0}})
        .Add("Front", Channel::Rotation, {{0, 0}, {h, 2}, {period, 0}})
        .Add("Back", Channel::Rotation, {{0, 0}, {h, -1.5f}, {period, 0}});
    // These follow the common tracks. Ghost lifts the whole Pose, which the common part leaves
    // alone, while Bird and Crab add a second rotation track to layers that already have one,
    // later in the list.
    switch (r.look.rig) {
    case Rig::Ghost: m.Add("Pose", Channel::OffsetY, {{0, 0}, {h, -8}, {period, 0}}); break;
    case Rig::Bird:
        m.Add("Front", Channel::Rotation, {{0, 0}, {h, -4}, {period, 0}})
            .Add("Head", Channel::Rotation, {{0, 0}, {h, 4}, {period, 0}});
        break;
    case Rig::Worm: m.Add("Head", Channel::Rotation, {{0, 0}, {h, 5}, {period, 0}}); break;
    case Rig::Beast: m.Add("Head", Channel::Rotation, {{0, 0}, {h, 2}, {period, 0}}); break;
    case Rig::Crab:
        m.Add("Weapon", Channel::Rotation, {{0, 0}, {h, -5}, {period, 0}})
            .Add("Front", Channel::Rotation, {{0, 0}, {h, 5}, {period, 0}});
        break;
    case Rig::Biped: break;
    }
    return m.Done();
}

// The wind-up keys sit at 0.25 and the blow at 0.4 or 0.42, and the tracks are back at rest by
// 0.8. There is no default case: a Strike value not listed would give a clip of rest tracks only,
// a figure standing still.
Clip Attack(const FigureRig& r) {
    Motion m(r, 0.8f, false);
    switch (looks::StrikeOf(r.look)) {
    case Strike::Swing:
        m.Add("Weapon", Channel::Rotation, {{0, 0}, {0.25f, -60}, {0.4f, 50}, {0.6f, 40}, {0.8f, 0}})
            .Add("Pose", Channel::OffsetX, {{0, 0}, {0.25f, -6}, {0.4f, 20}, {0.6f, 18}, {0.8f, 0}})
            .Add("Head", Channel::Rotation, {{0, 0}, {0.25f, -5}, {0.4f, 6}, {0.8f, 0}})
            .Add("Front", Channel::Rotation, {{0, 0}, {0.25f, 12}, {0.4f, -12}, {0.8f, 0}});
        break;
    case Strike::Thrust:
        m.Add("Weapon", Channel::Rotation, {{0, 0}, {0.25f, 20}, {0.4f, -10}, {0.6f, -10}, {0.8f, 0}})
            .Add("Weapon", Channel::OffsetX, {{0, 0}, {0.25f, -8}, {0.4f, 18}, {0.6f, 16}, {0.8f, 0}})
            .Add("Pose", Channel::OffsetX, {{0, 0}, {0.25f, -6}, {0.4f, 24}, {0.6f, 22}, {0.8f, 0}})
            .Add("Head", Channel::Rotation, {{0, 0}, {0.4f, 5}, {0.8f, 0}});
        break;
    // Pose and weapon go backward here, like a recoil; in the other strikes the Pose ends its
    // wind-up with a move forward.
    case Strike::Shoot:
        m.Add("Weapon", Channel::Rotation, {{0, 0}, {0.25f, -8}, {0.4f, -14}, {0.8f, 0}})
            .Add("Weapon", Channel::OffsetX, {{0, 0}, {0.25f, -3}, {0.4f, -10}, {0.8f, 0}})
            .Add("Pose", Channel::OffsetX, {{0, 0}, {0.25f, -3}, {0.42f, -10}, {0.8f, 0}})
            .Add("Head", Channel::Rotation, {{0, 0}, {0.4f, -4}, {0.8f, 0}});
        break;
    case Strike::Cast:
        m.Add("Weapon", Channel::Rotation, {{0, 0}, {0.25f, -30}, {0.42f, 24}, {0.6f, 20}, {0.8f, 0}})
            .Add("Pose", Channel::OffsetX, {{0, 0}, {0.25f, -4}, {0.42f, 12}, {0.8f, 0}})
            .Add("Front", Channel::Rotation, {{0, 0}, {0.42f, -20}, {0.8f, 0}});
        break;
    case Strike::Bite:
        m.Add("Pose", Channel::OffsetX, {{0, 0}, {0.25f, -10}, {0.42f, 34}, {0.6f, 30}, {0.8f, 0}})
            .Add("Body", Channel::ScaleY, {{0, 1}, {0.25f, 0.94f}, {0.42f, 1.04f}, {0.8f, 1}})
            .Add("Head", Channel::Rotation, {{0, 0}, {0.25f, -10}, {0.42f, 12}, {0.8f, 0}})
            .Add("Weapon", Channel::Rotation, {{0, 0}, {0.25f, -30}, {0.42f, 25}, {0.8f, 0}})
            .Add("Front", Channel::Rotation, {{0, 0}, {0.25f, -30}, {0.42f, 20}, {0.8f, 0}});
        // Layers move with the Pose, so at 0.42 the head's 20 adds to the lunge of 34 and reaches
        // 54 design units forward.
        if (r.look.rig == Rig::Worm) m.Add("Head", Channel::OffsetX, {{0, 0}, {0.25f, -8}, {0.42f, 20}, {0.8f, 0}});
        break;
    }
    return m.Done();
}

// Rises by about 0.3, holds until 0.9 and returns to rest. For a Biped the Pose lifts 6 and the
// weapon another 16, so the weapon is 22 design units up, while the other rigs rise as a whole by
// 12.
Clip Spell(const FigureRig& r) {
    Motion m(r, 1.2f, false);
    if (r.look.rig == Rig::Biped) {
        // The weapon is lifted high, not swung, and the free hand rises with it.
        m.Add("Weapon", Channel::OffsetY, {{0, 0}, {0.3f, -16}, {0.9f, -16}, {1.2f, 0}})
            .Add("Weapon", Channel::Rotation, {{0, 0}, {0.3f, -8}, {0.6f, -3}, {0.9f, -8}, {1.2f, 0}})
            .Add("Front", Channel::Rotation, {{0, 0}, {0.3f, -25}, {0.9f, -25}, {1.2f, 0}})
            .Add("Pose", Channel::OffsetY, {{0, 0}, {0.35f, -6}, {0.9f, -6}, {1.2f, 0}})
            .Add("Head", Channel::Rotation, {{0, 0}, {0.3f, -6}, {0.9f, -6}, {1.2f, 0}});
    } else {
        m.Add("Pose", Channel::OffsetY, {{0, 0}, {0.35f, -12}, {0.9f, -12}, {1.2f, 0}})
            .Add("Head", Channel::Rotation, {{0, 0}, {0.3f, -12}, {0.9f, -10}, {1.2f, 0}})
            .Add("Body", Channel::ScaleY, {{0, 1}, {0.35f, 1.06f}, {0.9f, 1.06f}, {1.2f, 1}})
            .Add("Front", Channel::Rotation, {{0, 0}, {0.3f, -30}, {0.6f, -10}, {0.9f, -30}, {1.2f, 0}})
            .Add("Back", Channel::Rotation, {{0, 0}, {0.3f, -20}, {0.6f, -6}, {0.9f, -20}, {1.2f, 0}});
    }
    return m.Done();
}

// Red is left at its rest value of 1 while green and blue drop to 0.45, which flashes the figure
// red. The tint is gone at 0.3, before the knock-back has run out at 0.5.
Clip Hurt(const FigureRig& r) {
    Motion m(r, 0.5f, false);
    m.Add("Pose", Channel::OffsetX, {{0, 0}, {0.08f, -16}, {0.2f, -12}, {0.5f, 0}})
        .Add("Head", Channel::Rotation, {{0, 0}, {0.08f, -12}, {0.4f, 0}})
        .Add("Weapon", Channel::Rotation, {{0, 0}, {0.08f, 14}, {0.4f, 0}})
        .Add("Body", Channel::ScaleY, {{0, 1}, {0.08f, 0.96f}, {0.3f, 1}})
        .Add("Pose", Channel::Green, {{0, 1}, {0.05f, 0.45f}, {0.3f, 1}})
        .Add("Pose", Channel::Blue, {{0, 1}, {0.05f, 0.45f}, {0.3f, 1}});
    return m.Done();
}

// The one motion that does not come back to rest: its last keys leave Alpha at 0 and the Pose 30
// design units lower. Alpha stays at 1 until 0.3, so the start of the fall is seen before the
// fade.
Clip Death(const FigureRig& r) {
    Motion m(r, 1.1f, false);
    m.Add("Pose", Channel::OffsetY, {{0, 0}, {0.15f, -4}, {1.1f, 30}})
        .Add("Pose", Channel::Alpha, {{0, 1}, {0.3f, 1}, {1.1f, 0}})
        .Add("Pose", Channel::Red, {{0, 1}, {0.3f, 0.7f}, {1.1f, 0.6f}})
        .Add("Pose", Channel::Green, {{0, 1}, {0.1f, 0.5f}, {1.1f, 0.55f}})
        .Add("Pose", Channel::Blue, {{0, 1}, {0.1f, 0.5f}, {1.1f, 0.65f}})
        .Add("Head", Channel::Rotation, {{0, 0}, {0.3f, -16}, {1.1f, -24}})
        .Add("Head", Channel::OffsetY, {{0, 0}, {1.1f, 14}})
        .Add("Weapon", Channel::Rotation, {{0, 0}, {0.3f, 30}, {1.1f, 70}})
        .Add("Weapon", Channel::OffsetY, {{0, 0}, {1.1f, 20}})
        .Add("Front", Channel::Rotation, {{0, 0}, {1.1f, 24}})
        .Add("Body", Channel::ScaleY, {{0, 1}, {1.1f, 0.9f}});
    return m.Done();
}

// Built for each figure rather than shared, because Motion has already worked this figure's scale
// and facing into the key values. Only idle has no parameter.
std::shared_ptr<const AnimatorController> Controller(const FigureRig& r, int id) {
    auto c = std::make_shared<AnimatorController>();
    c->name = r.look.name;
    // Periods differ a little from figure to figure, so that a party does not breathe as one.
    const float period = 2.0f + 0.13f * static_cast<float>(id % 6);
    // The period takes six values from 2.0 to 2.65: id 8 gives 8 % 6 = 2, hence 2.26.
    c->states.push_back({.name = "idle", .clip = Idle(r, period)});
    c->states.push_back({.name = "hurt", .parameter = "hurt", .clip = Hurt(r)});
    c->states.push_back({.name = "attack", .parameter = "attack", .clip = Attack(r)});
    c->states.push_back({.name = "spell", .parameter = "spell", .clip = Spell(r)});
    return c;
}

}  // namespace

Object& MakeFigure(Object& parent, std::string name, engine::Rect r, Side side, int id) {
    Object& root = parent.Add(std::move(name), r);
    // Kept first, so that an aura given later is drawn behind the figure.
    root.Add("AuraSlot", {0, 0, r.w, r.h});
    const Look* look = looks::Find(side, id);
    // Callers still find an Animator on the empty object, though one without a controller. The
    // absent FigureRig is what marks it as empty for the functions below.
    if (look == nullptr) {
        root.AddComponent<Animator>();
        return root;
    }
    const float unit = r.h / looks::kHumanHeight;
    const float facing = side == Side::Hero ? 1.f : -1.f;
    const FigureRig& rig = root.AddComponent<FigureRig>(*look, side, id, unit, facing);
    Object& pose = root.Add("Pose", {0, 0, r.w, r.h});
    engine::PictureSizes& sizes = parent.scene().engine().services().pictures;
    const looks::Joints joints = looks::JointsOf(look->rig);
    const std::string prefix = "figure/" + SideName(side) + "/" + std::to_string(id) + "/";
    for (std::size_t l = 0; l < kLayerObjects.size(); ++l) {
        const std::string sprite = prefix + std::string(looks::kLayerNames[l]);
        // Each picture is centred on its pivot: place that point, scaled about the feet.
        const auto pivot = joints.pivots[l];
        // Facing mirrors only the sideways distance. With unit 2, size 1.2 and a box 200 by 400, a
        // pivot 10 right of the feet and 100 above them gives cx = 100 + 24 = 124 and cy = 400 -
        // 240 = 160; an enemy gets cx = 76.
        const float dx = (pivot.x - looks::kFeet.x) * look->size * facing;
        const float dy = (pivot.y - looks::kFeet.y) * look->size;
        // Pixels to design units, then to canvas units. look->size enters the pivot's distance
        // from the feet, not this extent.
        const engine::Vec2 size = sizes.Size(sprite) * (unit / looks::kPixelsPerUnit);
        const float cx = r.w / 2 + dx * unit;
        const float cy = r.h + dy * unit;
        Object& layer = pose.Add(kLayerObjects[l], {cx - size.x / 2, cy - size.y / 2, size.x, size.y});
        layer.AddComponent<engine::Image>(sprite);
    }
    root.AddComponent<Animator>(Controller(rig, id));
    return root;
}

float FigureWidth(Side side, int id) {
    const Look* look = looks::Find(side, id);
    if (look == nullptr) return 0;
    // Measured on the drawn figures, weapons and wings included; a broom is held low and long.
    float across = 0.67f;
    // Later tests overrule earlier ones: the hat beats the weapon and the weapon beats the rig. A
    // Crab with a Broom counts 0.8, not 0.71, and at size 1.5 comes to 1.2.
    if (look->rig == looks::Rig::Beast) across = 0.84f;
    if (look->rig == looks::Rig::Crab) across = 0.71f;
    if (look->weapon == looks::Weapon::Broom) across = 0.8f;
    if (look->hat == looks::Hat::Jingasa) across = 0.82f;  // the straw hat's brim is wider than any arm's reach
    return across * look->size;
}

std::optional<engine::Rect> FaceOnCanvas(const Object& figure) {
    const auto* rig = figure.Get<FigureRig>();
    if (rig == nullptr) return std::nullopt;
    const std::optional<FigureRoom> room = RoomOf(rig->side, rig->id);
    if (!room) return std::nullopt;
    const engine::Rect r = figure.CanvasRect();
    const engine::Rect& f = room->face;
    // Face x counts toward the front, so facing left mirrors the span: 0.05 to 0.25 becomes -0.25
    // to -0.05, and the old right edge, negated, is the new left one.
    const float x = rig->facing > 0 ? f.x : -(f.x + f.w);
    // Both axes scale by the box's height, the unit of FigureRoom. Face y counts up from the feet,
    // so in a box 400 tall with its top at 0, a face from 0.7 to 0.9 starts at 400 - 360 = 40 and
    // is 80 tall.
    return engine::Rect{r.x + r.w / 2 + x * r.h, r.y + r.h - (f.y + f.h) * r.h, f.w * r.h, f.h * r.h};
}

void PlayDeath(Object& figure) {
    auto* animator = figure.Get<Animator>();
    const auto* rig = figure.Get<FigureRig>();
    if (animator == nullptr) return;
    // Without a rig there is no scale or facing to build the clip from, so the object just
    // disappears at once.
    if (rig == nullptr) {
        figure.SetShown(false);
        return;
    }
    auto c = std::make_shared<AnimatorController>();
    c->name = "death";
    c->states.push_back({.name = "death", .clip = Death(*rig)});
    // Replaces the whole controller: the idle, hurt, attack and spell states are gone from this
    // figure afterwards.
    animator->SetController(std::move(c));
}

// An object without a rig gets its aura as a sibling, even an empty figure that does have a slot,
// so such an object must have a parent.
Object& MakeAura(Object& around, Aura aura) {
    const bool ascension = aura == Aura::Ascension;
    Object* slot = around.Find("AuraSlot");
    Object* host = slot;
    engine::Rect r;
    if (const auto* rig = around.Get<FigureRig>(); rig != nullptr && slot != nullptr) {
        // Around the body: centred a little above the middle of a standing figure.
        const float side = 250 * rig->unit * rig->look.size;
        // The slot covers the figure's box exactly, so box coordinates hold inside it. With unit
        // 2, size 1 and a box 400 tall, the aura is 500 wide and centred at 400 - 224 = 176.
        const float cy = around.rect.h - 112 * rig->unit * rig->look.size;
        r = {around.rect.w / 2 - side / 2, cy - side / 2, side, side};
    } else {
        // Any other object: a sibling just behind it, half as big again.
        host = around.parent();
        const float side = std::max(around.rect.w, around.rect.h) * 1.5f;
        const engine::Vec2 c = around.rect.Center();
        r = {c.x - side / 2, c.y - side / 2, side, side};
    }
    Object& o = host->Add(ascension ? "AscensionAura" : "SummonAura", r);
    o.AddComponent<engine::Image>(ascension ? "figure/aura/ascension" : "figure/aura/summon");
    if (host != slot) {
        // Bring `around` and every sibling that was drawn above it back over the aura.
        bool after = false;
        // Collected first and moved afterwards, since BringToFront reorders the children being
        // walked. From A, around, B, aura, moving around and then B gives A, aura, around, B.
        std::vector<Object*> above;
        for (const auto& child : host->children()) {
            if (child.get() == &around) after = true;
            if (after && child.get() != &o) above.push_back(child.get());
        }
        for (Object* a : above) a->BringToFront();
    }
    auto c = std::make_shared<AnimatorController>();
    c->name = o.name();
    const float turn = ascension ? 360.f : -360.f;
    // Each track ends where it began, a full turn looking like none, so the loop shows no seam.
    Clip clip{.length = 8, .loop = true};
    clip.tracks.push_back(
        {.channel = Channel::Rotation, .keys = {{.time = 0, .value = 0}, {.time = 8, .value = turn}}});
    // The peak of 1.05 is also part of kReach in KeepAuraWithin; the two must change together.
    clip.tracks.push_back({.channel = Channel::Scale,
                           .keys = {{.time = 0, .value = 0.95f},
                                    {.time = 2, .value = 1.05f},
                                    {.time = 4, .value = 0.95f},
                                    {.time = 6, .value = 1.05f},
                                    {.time = 8, .value = 0.95f}}});
    clip.tracks.push_back({.channel = Channel::Alpha,
                           .keys = {{.time = 0, .value = 0.7f},
                                    {.time = 2, .value = 1},
                                    {.time = 4, .value = 0.7f},
                                    {.time = 6, .value = 1},
                                    {.time = 8, .value = 0.7f}}});
    c->states.push_back({.name = "loop", .clip = std::move(clip)});
    o.AddComponent<Animator>(std::move(c));
    return o;
}

void KeepAuraWithin(Object& aura, engine::Rect bounds) {
    // Measured on the baked glows: their rays reach 0.96 of the way to the picture's side, and
    // they breathe up to 1.05 times their size.
    constexpr float kReach = 0.96f * 1.05f;
    const engine::Vec2 c = aura.rect.Center();
    // A turning aura reaches equally far in every direction, so the nearest edge decides for all
    // four.
    const float room = std::min({c.x - bounds.x, bounds.x + bounds.w - c.x, c.y - bounds.y, bounds.y + bounds.h - c.y});
    // The upper limit keeps the aura from growing, and a centre outside the bounds gives 0, an
    // aura of no size. With an aura 500 wide and the nearest edge 126 away, 126 / 1.008 = 125, so
    // it becomes 250 wide.
    const float half = std::clamp(room / kReach, 0.f, aura.rect.w / 2);
    aura.rect = {c.x - half, c.y - half, 2 * half, 2 * half};
}

std::string Portrait(Side side, int id) {
    // The same lookup as in MakeFigure, so an id has a portrait name exactly when it has a look.
    if (looks::Find(side, id) == nullptr) return "";
    return "portrait/" + SideName(side) + "/" + std::to_string(id);
}

}  // namespace ui
