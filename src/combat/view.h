#pragma once

#include <array>
#include <memory>
#include <optional>

#include "combat/floating_text.h"
#include "combat/status.h"
#include "core/game_state.h"
#include "engine/animator.h"
#include "engine/object.h"
#include "engine/widgets.h"

namespace combat {

/// A line of text on a fighter that floats up when shown, and stays until cleared.
struct TextRow {
    engine::Object* object = nullptr;
    engine::Label* label = nullptr;
    engine::Animator* animator = nullptr;
};

/// One icon place under a fighter, with the turns left written on it.
struct StatusPlace {
    engine::Object* object = nullptr;
    engine::Image* icon = nullptr;
    engine::Label* counter = nullptr;
};

/// A fighter on the screen. Its figure, shadow, bar, icons, markers, button and texts are all
/// under one root, so they slide and vanish with it. Empty slots have a hidden root, no figure.
struct FighterView {
    engine::Object* root = nullptr;
    engine::Object* figure = nullptr;
    engine::Animator* animator = nullptr;
    engine::Object* shadow = nullptr;
    engine::Object* bar = nullptr;
    engine::Image* barFill = nullptr;
    std::array<StatusPlace, StatusBoard::kPlaces> places{};
    /// The marker over the fighter whose turn it is.
    engine::Object* turnMarker = nullptr;
    /// The marker over a fighter the armed spell or item can reach.
    engine::Object* targetMarker = nullptr;
    engine::Button* button = nullptr;
    TextRow text;
    /// The bleeding tick's row, beside the main one.
    TextRow second;
    /// The figure has played its death; the root stays where it fell.
    bool fallen = false;
};

/// A spell or item button of the hero panel.
struct ActionButton {
    engine::Object* root = nullptr;
    engine::Image* frame = nullptr;
    engine::Image* icon = nullptr;
    engine::Label* uses = nullptr;
    /// Shown over the armed button: a second press disarms (spells) or uses (items).
    engine::Object* cancelMark = nullptr;
    engine::Button* button = nullptr;
};

/// The bottom of the screen: the hero panel on the left, the information panel on the right.
struct HudView {
    engine::Label* turnText = nullptr;

    engine::Object* heroPanel = nullptr;
    engine::Object* portraitTile = nullptr;
    engine::Image* portraitBack = nullptr;
    engine::Image* portrait = nullptr;
    engine::Image* classIcon = nullptr;
    std::array<engine::Image*, 5> stars{};
    engine::Image* hpFill = nullptr;
    engine::Label* hpBarText = nullptr;
    engine::Label *dmg = nullptr, *acc = nullptr, *crit = nullptr, *arm = nullptr, *init = nullptr, *dodge = nullptr;
    engine::Object* spells = nullptr;
    engine::Object* items = nullptr;
    std::array<ActionButton, 3> spellButtons{};
    std::array<ActionButton, 3> itemButtons{};
    /// Covers over the spell buttons while a spell acts, and over the items out of turn.
    engine::Object* spellBlock = nullptr;
    engine::Object* itemBlock = nullptr;
    engine::Object* switchSpellItem = nullptr;
    engine::Image* switchIcon = nullptr;

    engine::Object* infoPanel = nullptr;
    engine::Object* objInfoSpells = nullptr;
    engine::Label *spellName = nullptr, *spellDmg = nullptr, *spellAcc = nullptr, *spellCrit = nullptr,
                  *spellState = nullptr;
    engine::Object* attackRange = nullptr;
    engine::Image* attackRangeImage = nullptr;
    std::array<engine::Object*, 4> attackRangeIndicators{};
    engine::Object* objInfoItems = nullptr;
    engine::Label *itemName = nullptr, *itemDescription = nullptr, *itemHeal = nullptr, *itemBoost = nullptr,
                  *itemDebuff = nullptr;
    engine::Object* objInfoEnemies = nullptr;
    /// How to play, until the panel first shows a spell, an item or an enemy.
    engine::Object* infoHint = nullptr;
    engine::Label *nameEnemy = nullptr, *dmgEnemy = nullptr, *accEnemy = nullptr, *critEnemy = nullptr,
                  *armEnemy = nullptr, *initEnemy = nullptr, *dodgeEnemy = nullptr;

    /// The spell's reach in the information panel: its range picture and the places it lights,
    /// the caster's own for a spell on its caster.
    void ShowReach(const core::Spell& spell, int caster);
};

/// Everything a combat shows, by fighter slot (0 to 3 heroes, 4 to 7 enemies) and part.
struct CombatView {
    engine::Object* stage = nullptr;
    engine::Object* background = nullptr;
    std::array<FighterView, 8> fighters{};
    /// Where each side's four places stand, slot 0 of each side nearest the middle.
    std::array<engine::Vec2, 4> heroPlaces{};
    std::array<engine::Vec2, 4> enemyPlaces{};
    HudView hud;
    std::shared_ptr<const engine::AnimatorController> floatAnimation;

    [[nodiscard]] FighterView& Fighter(int slot) { return fighters[static_cast<std::size_t>(slot)]; }

    /// Shows a floating text over a fighter, its float restarted.
    void ShowText(int slot, const FloatText& text);
    /// Hides both floating texts of a fighter.
    void HideTexts(int slot);
    /// Sets a figure's pose boolean: "attack", "spell" or "hurt".
    void Pose(int slot, const char* name, bool on);
    /// Draws the status icons as the board holds them.
    void DrawStatuses(const StatusBoard& board);
    /// The fighter's figure plays its death; its bar, icons, markers, button and texts go at once.
    void Fall(int slot);
    /// Moves a fighter's root to one of its side's places.
    void PlaceAt(int slot, int place);
    /// The place the fighter stands at, or -1.
    [[nodiscard]] int PlaceOf(int slot) const;

private:
    std::optional<decltype(StatusBoard::slots)> drawnStatuses_;  // as the icons show it
};

/// Lays out the combat screen for the fighters in the slots: figures, bars, markers, the HUD.
/// The figures of enemies 8 to 11 are dressed up on the Halloween maps.
CombatView BuildCombatView(engine::Object& root, const core::GameState& state);
/// The same screen for figure ids by fighter slot, 0 for none, on map `map`: a combat as a
/// picture, with no fighters of the state's behind it.
CombatView BuildCombatView(engine::Object& root, const std::array<int, 8>& figures, int map);

}  // namespace combat
