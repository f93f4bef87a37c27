#pragma once

namespace combat {

/// What the combat asks of the heroes' side, which sits above it: the death of an enemy, the
/// hero panel's buttons, and disarming whatever the player had armed.
class HeroSide {
public:
    virtual ~HeroSide() = default;
    /// Removes the enemy of this side index if it has fallen; nothing otherwise.
    virtual void EnemyDead(int side) = 0;
    /// The acting hero page's spell buttons for the hero of this party slot.
    virtual void ActuImgSpells(int party) = 0;
    /// The three item buttons from the carried stacks.
    virtual void ActuImgItems() = 0;
    virtual void CancelSpell() = 0;
    virtual void CancelItem() = 0;
    /// The cover over the item buttons, shown while an enemy acts.
    virtual void ShowItemBlock(bool shown) = 0;
};

}  // namespace combat
