/*
 * Builds the moving backdrop of the map scene and keeps it in motion. BuildScenery adds the layers
 * under the root and hangs a component on the backdrop, the sky and the fog, each of which then
 * acts on its own. The selector settles the pictures once, at its start; the sky moves on fixed
 * steps and the fog on frame updates, both by the object's offset, and both stand still while the
 * engine rests.
 */
#include "map/scenery.h"

#include <algorithm>
#include <array>

#include "core/maps.h"
#include "engine/engine.h"
#include "ui/places.h"

namespace map {

namespace {

/// The two catacomb backdrops, the boards walked under a roof.
constexpr std::array kVaultBoards = {2, 3};

}  // namespace

void BGMapSelector::Start() {
    const core::MapInfo* m = core::FindMap(map_);
    // An unknown map leaves the backdrop without a sprite and both decorations hidden, as
    // BuildScenery made them.
    if (m == nullptr) return;
    if (auto* image = object().Get<engine::Image>()) image->sprite = ui::MapBackground(m->board);
    if (!versioned_) return;
    // The decoration is the board's own version: ruins exactly on the ruins maps.
    mountain_->SetShown(!m->ruins);
    ruins_->SetShown(m->ruins);
}

void FogMovement::Update(double dt) {
    if (object().scene().engine().Resting()) return;  // scenery rests while nobody sees it
    engine::Object& o = object();
    o.offset.x += static_cast<float>(dt) * speed * (activa ? 1.f : -1.f);
    const float middle = o.rect.x + o.offset.x + o.rect.w / 2;
    // The ends set the direction and do not flip it, so an overshoot cannot make the layer jitter
    // there. BuildScenery's fog has its middle at -360 + 1920 / 2 = 600.
    if (middle >= kRightmost) activa = false;
    if (middle <= kLeftmost) activa = true;
}

void SkyMovement::Start() { Move(1.0 / 60); }

void SkyMovement::FixedUpdate(double dt) {
    if (object().scene().engine().Resting()) return;
    Move(dt);
    engine::Object& o = object();
    if (o.rect.x + o.offset.x >= engine::kCanvasWidth) {
        // The place on screen is rect plus offset, so the distance travelled must be cleared too,
        // or the layer would not restart at the left.
        o.offset = {};
        o.rect.x = kRestartX;
        o.rect.y = kHeight;
    }
}

void SkyMovement::Move(double dt) { object().offset.x += static_cast<float>(dt) * speed; }

void BuildScenery(engine::Object& root, int map) {
    const engine::Rect screen{0, 0, engine::kCanvasWidth, engine::kCanvasHeight};
    engine::Object& backdrop = root.Add("Backdrop", screen);
    backdrop.AddComponent<engine::Image>();
    engine::Object& sky = root.Add("Sky", {300, SkyMovement::kHeight, 635, 200});
    sky.AddComponent<engine::Image>(ui::MapSky());
    sky.AddComponent<SkyMovement>(24.f);
    // Under the catacombs' vault no cloud drifts; the sky keeps its motion, unseen.
    if (const core::MapInfo* m = core::FindMap(map);
        m != nullptr && std::ranges::find(kVaultBoards, m->board) != kVaultBoards.end())
        sky.SetShown(false);
    engine::Object& mountain = root.Add("Mountain", screen);
    mountain.AddComponent<engine::Image>(ui::MapDecoration(0));
    mountain.SetShown(false);
    engine::Object& ruins = root.Add("Ruins", screen);
    ruins.AddComponent<engine::Image>(ui::MapDecoration(1));
    ruins.SetShown(false);
    backdrop.AddComponent<BGMapSelector>(map, true, &mountain, &ruins);
    engine::Object& fog = root.Add("Fog", {-360, 600, 1920, 420});
    fog.AddComponent<engine::Image>(ui::MapFog(), engine::kWhite.WithAlpha(0.55f));
    fog.AddComponent<FogMovement>(true, 30.f);
}

}  // namespace map
