/*
 * Brings a scripted player to a chosen scene and draws what its engine shows into memory, so
 * benchmarks can run without a window. Reach starts the player, fills its hero slots and hands
 * over to Reload, which can then be called again for later scene changes. Canvas keeps the last
 * list it drew, and both ways of drawing leave it up to date for the next comparison.
 */
#include "stage.h"

#include <fstream>
#include <set>
#include <string>

#include "platform/system.h"
#include "support/combat.h"
#include "support/map_run.h"

namespace bench {

using testing_support::ScriptedPlayer;

namespace {

void CollectEveryHero(core::GameState& state) {
    for (int i = 0; i < 84; ++i) state.dataBase.allySlotId[static_cast<std::size_t>(i)] = i + 1;
}

// Finds the line that starts with the field and a colon and reads the number after it, which the
// kernel gives in kB: "VmRSS:   20480 kB" gives 20480 / 1024 = 20. Gives 0 when the file or the
// field is not there.
double StatusMiB(const std::string& field) {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.starts_with(field + ":")) return std::stod(line.substr(field.size() + 1)) / 1024;
    return 0;
}

}  // namespace

std::unique_ptr<ScriptedPlayer> Reach(Place place) {
    platform::ReturnLargeBuffers();  // as the game does
    auto p = std::make_unique<ScriptedPlayer>();
    if (place == Place::Inicio) {
        // Offline the start-up screen stays, with its connection text.
        p->system().reachable = false;
        // Relaunched after the network is marked unreachable, so the start-up scene begins offline
        // and cannot go on to the lobby.
        p->Relaunch();
        p->Frames(60);
        return p;
    }
    p->WaitForScene("Lobby", 10);
    // The lobby waited for above was built before these slots were filled, so the Reload below is
    // needed even when the place asked for is the lobby.
    CollectEveryHero(p->game().state());
    Reload(*p, place);
    return p;
}

void Reload(ScriptedPlayer& p, Place place) {
    switch (place) {
    case Place::Inicio:
    case Place::Lobby:
        p.engine().LoadScene(kPlaceNames[static_cast<int>(place)]);
        p.Frames(1);
        break;
    case Place::Map: {
        // The run starts once, through the level selection; after that the board is loaded again
        // as a run does after each fight.
        static std::set<const ScriptedPlayer*> running;
        // The insertion succeeds only the first time this player's address is seen, which picks
        // the way in through level selection; later calls load the board directly.
        if (running.insert(&p).second) {
            // The map is entered from the lobby. This nests only one call deep, as the lobby case
            // does not call Reload.
            if (p.SceneName() != "Lobby") Reload(p, Place::Lobby);
            testing_support::EnterMap(p, 1, "Normal", {1, 2, 3, 4});
        } else {
            p.engine().LoadScene("Map");
            p.Frames(1);
        }
        break;
    }
    case Place::Game: testing_support::StartCombat(p, {.heroes = {1, 2, 3, 4}, .enemies = {1, 2, 3, 4}}); break;
    }
}

Canvas::Canvas() : assets_(testing_support::AssetRoot()), fonts_(assets_) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGB888);
    sdl_ = SDL_CreateSoftwareRenderer(surface_);
    renderer_ = std::make_unique<platform::SdlRenderer>(sdl_, assets_, fonts_, surface_);
    renderer_->SetOutputSize(kWidth, kHeight);
}

Canvas::~Canvas() {
    // Taken down in the reverse order of building: the picture renderer uses the SDL renderer,
    // which in turn draws into the surface.
    renderer_.reset();
    SDL_DestroyRenderer(sdl_);
    SDL_FreeSurface(surface_);
}

void Canvas::Draw(const engine::Engine& engine) {
    engine.Draw(shown_);
    // The list must be filled before this line, as it names the pictures to keep. The load count
    // changes with a scene load, so pictures are let go then and not on each frame.
    if (engine.SceneLoads() != scene_) renderer_->LetGoOfAllBut(shown_);
    scene_ = engine.SceneLoads();
    renderer_->Render(shown_);
    SDL_RenderPresent(sdl_);
}

// Compares against the list last drawn, so a Draw should come first to put a whole frame on the
// surface. The lists are swapped even if the renderer found nothing to draw, so the next call
// compares with the newest list.
bool Canvas::DrawChanges(const engine::Engine& engine) {
    engine.Draw(list_);
    if (list_ == shown_) return false;
    const bool drawn = renderer_->RenderChanges(shown_, list_);
    if (drawn) SDL_RenderPresent(sdl_);
    std::swap(list_, shown_);
    return drawn;
}

double ResidentMiB() { return StatusMiB("VmRSS"); }
double PeakResidentMiB() { return StatusMiB("VmHWM"); }

}  // namespace bench
