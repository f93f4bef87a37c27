#pragma once

#include <vector>

namespace core {

/// What a box of the board holds until the party steps on it.
enum class BoxCode { Empty, Fight, Item, Trap, Mystery };

/// The board of a map run as it survives the trips to a combat and back: a new run makes it
/// afresh, a return from a won fight finds it as the fight left it.
struct MapRun {
    int btnMap = 0;           // the box the party stands on
    int btnMapAnterior = -1;  // the box stood on before the last step; -1 before the first
    /// By box: what it holds; Empty once resolved.
    std::vector<BoxCode> eventSlotsId;
    /// A long board's horizontal view, 0 at its start and 1 at its end.
    float positionOfScroll = 0;
    /// The boxes walked past, so that the board looks walked again when a fight hands it back.
    std::vector<int> cleared;
};

}  // namespace core
