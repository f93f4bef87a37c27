#pragma once

#include <string>
#include <string_view>

/// Clip names of the game's music and effects ("music/lobby", "sfx/blade_2"). Effects are a few
/// recipes shared by kind and varied in pitch; each function is one table onto them.
namespace ui {

/// Looping music by place: "lobby", "map", "portal", and the combat regions "combat0" to "combat5".
std::string Music(std::string_view where);
/// The sound of a hero spell by its sound number, 1 to 171 (a spell's own id unless it says otherwise).
std::string SpellSound(int number);
/// The second sounds of spells whose sound depends on the caster, 0 and 1.
std::string SpellSoundSecond(int number);
/// The sound of an enemy spell by its sound number, 0 to 91.
std::string EnemySpellSound(int number);
/// The sounds of using an item, by the item sequences' entry 0 to 2.
std::string ItemSound(int entry);
/// Box sounds of the map board: 0 item box, 1 trap, 2 fight or ambush, 3 boss box, 4 event panel.
std::string BoxSound(int kind);

/// The hero keeper's accepts: 1 spell upgrades kept, 2 a training, 3 an ascension. Any other
/// number has none.
std::string KeeperSound(int clip);

/// The quest board's sounds: 0 a page opened, 1 a quest accepted, 2 a reward taken. Any other
/// number has none.
std::string QuestBoardSound(int clip);

/// Sounds of the interface and of combat that every screen shares.
enum class Cue { Click, Open, Close, Coin, Summon, LevelUp, Miss, Death, Victory, Defeat, Step };
std::string CueSound(Cue cue);

}  // namespace ui
