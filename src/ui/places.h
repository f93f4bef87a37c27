#pragma once

#include <string>

#include "engine/object.h"

/// The scenery of the game: layered backgrounds that pale with distance, with moving parts,
/// and the pictures of realms, maps, events and banners.
namespace ui {

/// The combat background of a region, 0 to 5: mountains, snowy ruins, Halloween, catacombs,
/// Christmas, burning river. Fills the canvas under `parent`; its clouds, snow, bats and embers move.
engine::Object& MakeCombatBackground(engine::Object& parent, int background);

/// The lobby's clearing at the sacred tree. Its tappable children are named "Party", "Keeper",
/// "Altar", "Chest", "QuestBoard", "Door" and "Vendor"; each has a Button and a child "Caption"
/// whose Label the lobby fills.
engine::Object& MakeLobbyClearing(engine::Object& parent);

/// The title picture of the start-up screen.
std::string TitleArt();
/// The picture of a realm in the level selection, 0 to 3.
std::string RealmPicture(int realm);
/// The backdrop of a map board: 0 to 5 the realms' mountain and ruins boards, 6 and 7 the seasonal ones.
std::string MapBackground(int board);
/// The fog and the sky drawn over and under a map board.
std::string MapFog();
std::string MapSky();
/// The picture of a map event: realm events 0 to 17, seasonal events 18 to 28.
std::string EventPicture(int event);
/// A banner of the summoning altar, 0 to 12, with its own heroes on it.
std::string BannerArt(int banner);

}  // namespace ui
