#pragma once

#include "core/game_state.h"
#include "engine/audio.h"
#include "map/map_behaviour.h"
#include "map/map_view.h"

namespace map {

/// The map scene's own controls around the board: its music, running away with the panel that
/// asks first, and the run inventory of the purse and everything found so far.
class MapSelector : public engine::Component {
public:
    MapSelector(core::GameState& state, MapBehaviour& board, engine::AudioSource& music);

    /// Starts the map's music, unless music is off.
    void Start() override;

    void RunAway();
    void CloseRunaway();
    /// Gives the run up: what the run gathered in its purse and its experience are lost, the
    /// party is whole again, and the lobby loads. It happens once, however often it is pressed.
    void RunAway2();
    void Inventory();
    void CloseInventory();

private:
    core::GameState& state_;
    MapBehaviour& board_;
    engine::AudioSource& music_;
    bool leaving_ = false;
};

}  // namespace map
