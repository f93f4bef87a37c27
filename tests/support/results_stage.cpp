/*
 * Puts up the end of a combat without playing one. OpenResults registers a scene whose builder
 * reads the game's current state, so the map and the party must be set before the call. Build lays
 * down the scenery, the figures and the quest progress, then hands that progress to the result
 * screens.
 */
#include "support/results_stage.h"

#include "core/maps.h"
#include "ui/figures.h"
#include "ui/places.h"

namespace testing_support {

namespace {

/// The quest progress of one combat scene, checked as the scene starts.
class Quests : public engine::Component {
public:
    // As a component of the root, the progress lives as long as the scene's root does.
    explicit Quests(core::GameState& state) : progress(state) {}
    void Start() override { progress.StartCombat(); }
    core::QuestProgress progress;
};

void Build(engine::Scene& scene, core::GameState& state) {
    engine::Object& root = scene.root();
    state.dataBase.lastSceneLoaded = "Game";
    // A map that belongs to no set gets the scenery of Realm1.
    const auto set = core::SetOf(state.mapSelectedNum).value_or(core::MapSet::Realm1);
    ui::MakeCombatBackground(root, static_cast<int>(set));
    engine::Object& stage = root.Add("Stage", {0, 0, engine::kCanvasWidth, engine::kCanvasHeight});
    for (std::size_t slot = 0; slot < state.allies.size(); ++slot) {
        if (state.allies[slot] == nullptr) continue;
        // Slot 0 is centred at 760 and each further slot stands 190 to the left, so slot 3 is
        // centred at 190. An empty slot keeps its gap.
        const float x = 760 - 190 * static_cast<float>(slot);
        ui::MakeFigure(stage, "Ally" + std::to_string(slot), {x - 110, 430, 220, 330}, ui::Side::Hero,
                       state.allies[slot]->Id);
    }
    auto& quests = root.AddComponent<Quests>(state);
    engine::Object& results = root.Add("Results", {0, 0, engine::kCanvasWidth, engine::kCanvasHeight});
    combat::MakeResults(results, state, quests.progress, {});
}

}  // namespace

combat::CombatResults& OpenResults(ScriptedPlayer& player) {
    core::GameState& state = player.game().state();
    player.engine().RegisterScene("Results", [&state](engine::Scene& s) { Build(s, state); });
    player.engine().LoadScene("Results");
    // The lookup follows a frame because Find throws unless the new scene already stands.
    player.Frames(1);
    return *player.Find("Results").Get<combat::CombatResults>();
}

}  // namespace testing_support
