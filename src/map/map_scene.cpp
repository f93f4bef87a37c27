/*
 * Puts the "Map" scene together from back to front: ground colour, scenery, then the view's
 * objects. The board controller gets the finished view, and the selector reaches its buttons
 * through that controller.
 */
#include "map/map_scene.h"

#include "engine/audio.h"
#include "engine/engine.h"
#include "map/map_behaviour.h"
#include "map/map_selector.h"
#include "map/scenery.h"
#include "ui/sounds.h"
#include "ui/theme.h"

namespace map {

void BuildMapScene(engine::Scene& scene, core::GameState& state) {
    engine::Object& root = scene.root();
    root.AddComponent<engine::Image>("", ui::palette::kPlumDeep);
    BuildScenery(root, state.dataBase.mapID);
    const Graph* graph = GraphOf(state.dataBase.mapID);
    if (graph == nullptr) {
        // A map the game does not have has no board: there is only the way back.
        engine::Engine& engine = scene.engine();
        // The capture binds to the engine itself, not to the local name, so the press still works
        // after this function has returned.
        ui::TextButton(root, "Back", {760, 480, 400, 120}, {"Back", "Volver"}, ui::Tone::Plum,
                       [&engine] { engine.LoadScene("Lobby"); });
        return;
    }
    auto& board = root.AddComponent<MapBehaviour>(state, *graph, BuildMapView(root, state, *graph));
    auto& music = root.AddComponent<engine::AudioSource>(ui::Music("map"), true, 0.7f);
    root.AddComponent<MapSelector>(state, board, music);
}

}  // namespace map
