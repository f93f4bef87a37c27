#pragma once

#include <array>
#include <string>

#include "engine/object.h"

/// The scenery of the game: layered backgrounds that pale with distance, with moving parts,
/// and the pictures of realms, maps, events and banners.
namespace ui {

/// The combat background of a region, 0 to 5: mountains, snowy ruins, Halloween, catacombs,
/// Christmas, burning river. Fills the canvas under `parent`; its clouds, snow, bats, torches,
/// lights and embers move.
engine::Object& MakeCombatBackground(engine::Object& parent, int background);

/// The lobby's clearing at the sacred tree. Its tappable children are named "Party", "Keeper",
/// "Altar", "Chest", "QuestBoard", "Door" and "Vendor"; each has a Button, an Image the lobby may
/// swap (see LobbyChest and LobbyVendor) and a child "Caption" whose Label the lobby fills.
engine::Object& MakeLobbyClearing(engine::Object& parent);
/// The lobby's chest by rarity, 0 common, 1 epic, 2 legendary, shut or opened.
std::string LobbyChest(int rarity, bool opened);
/// The vendor with a chest waiting for the player, or resting once it is opened.
std::string LobbyVendor(bool chestWaiting);

/// The title picture of the start-up screen and the name of the game over it.
std::string TitleArt();
std::string TitleLogo();
/// The picture of a realm in the level selection, 0 to 3.
std::string RealmPicture(int realm);
/// The backdrop of a map board: 0 to 5 the realms' boards, 6 Halloween, 7 Christmas.
std::string MapBackground(int board);
/// The fog that sways over a map board and the cloud band that crosses its sky.
std::string MapFog();
std::string MapSky();
/// The decoration laid over a board: 0 its mountain version, 1 its ruins version.
std::string MapDecoration(int version);
/// The picture of a map event: realm events 0 to 17, seasonal events 18 to 28.
std::string EventPicture(int event);
inline constexpr int kSeasonalEventPictures = 18;

/// A banner of the summoning altar, 0 to 12, without its heroes.
std::string BannerArt(int banner);
/// The three heroes a banner shows, its rarest first.
std::array<int, 3> BannerHeroes(int banner);
/// The banner with its own heroes standing on it, filling `r` under `parent`.
engine::Object& MakeBanner(engine::Object& parent, int banner, engine::Rect r);

}  // namespace ui
