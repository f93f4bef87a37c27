#pragma once

#include "combat/battle.h"
#include "engine/audio.h"
#include "engine/object.h"

namespace combat {

/// The combat's head-up display: the region's music, the hit-point bars, the turn marker, the
/// hero panel with its spell and item pages, and the information panel that shows an enemy,
/// the spell being aimed or the item being used.
class GuiBehaviour : public engine::Component {
public:
    GuiBehaviour(Battle& battle, engine::AudioSource& music);

    /// The region's music.
    void Start() override;
    /// The bars are built once a combat, after the first frame.
    void LateUpdate(double dt) override;

    /// Shows the hero and information panels when the first round begins, the first hero on it.
    void GUIActive();
    /// The turn marker over the fighter of this slot, and no other.
    void TurnBarController(int num);
    /// The hero panel of this party slot; it is the player's turn when it is the acting hero's.
    void ButtonOpenInfoAllies(int numAlly);
    /// The catalogue values of the enemy of this side index.
    void ButtonOpenInfoEnemies(int numEnem);
    /// Switches the hero panel between its spells and its items.
    void ButtonChangeSpellsItems();
    /// The hero's bar, and its panel's text unless an enemy struck or another hero aims.
    void UpdateAllyHP(int ally, bool enemyTurn);
    void UpdateEnemyHP(int enemy);
    /// The spell being aimed: its name, numbers, description and reach.
    void UpdateSpellInfo(int spellSelectedID);
    void UpdateItemInfo(int itemSelectedID);

private:
    void InitHP();
    void UpdatePortraitImg(int target);
    void ShowInfo(engine::Object* panel);

    Battle& battle_;
    engine::AudioSource& music_;
};

}  // namespace combat
