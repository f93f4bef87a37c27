#pragma once

#include <string>
#include <vector>

#include "combat/combat_fixture.h"
#include "engine/audio.h"
#include "ui/effects.h"

namespace testing_support {

/// A combat of one hero against skeletons that pins the numbers its casts use: the caster acts
/// first and hits for exactly 20 with 10 critical and no accuracy of its own, the spell aims at 90
/// with its catalogue damage 100, and the skeletons have 60 hit points, no armour and no dodge.
/// The hit roll of 50 with a second roll of 1 and a third of 50 is a plain hit, with a third of 5
/// a critical one.
struct SpellFixture : CombatFixture {
    /// `companions` stand behind the caster in the party.
    SpellFixture(int heroId, int spellId, std::vector<int> enemies = {1, 1, 1}, std::vector<int> companions = {})
        : CombatFixture(Lineup{.heroes = Party(heroId, companions), .enemies = std::move(enemies)}), spellId(spellId) {
        core::Ally& me = hero(0);
        me.Initiative = 50;  // the caster acts first
        me.MinDamage = me.MaxDamage = 20;
        me.Critical = 10;
        me.Accuracy = 0;
        for (auto& slot : state().enemies) {
            if (!slot) continue;
            core::Enemy& e = *slot;
            e.Hp = 60;
            e.Armor = e.Dodge = 0;
        }
        spell().Accuracy = 90;
        spell().Damage = 100;
        testing_support::WaitForFirstRound(player);
    }
    [[nodiscard]] core::Spell& spell() { return *state().spellRoster.Find(spellId); }
    /// Presses the spell's button, taps the fighter, and draws exactly the queued rolls.
    void Cast(int slot, const std::vector<int>& rolls) {
        int k = 0;
        while (state().allies[0]->IdSpell[static_cast<std::size_t>(k)] != spellId) ++k;
        player.Tap(SpellButton(k));
        ASSERT_TRUE(Lit(slot));
        for (int r : rolls) random.Queue({r});
        player.Tap(FighterButton(slot));
        EXPECT_TRUE(random.Empty()) << random.Left() << " rolls left";
        EXPECT_TRUE(random.mismatches.empty()) << random.mismatches.front();
    }
    [[nodiscard]] bool Shows(int slot, combat::Status s) { return battle().action.board().Find(slot, s) >= 0; }
    [[nodiscard]] int Turns(combat::Status s, int slot) { return battle().action.Turns(s, slot); }
    /// The clip the caster's voice last played, empty for none.
    [[nodiscard]] std::string Voice() { return player.Find("HeroSide").Get<engine::AudioSource>()->clip; }
    /// How often a clip has been started, on any voice.
    [[nodiscard]] int Plays(const std::string& clip) { return player.audio().playsOf[clip]; }
    /// The effects played over a fighter so far, oldest first.
    [[nodiscard]] std::vector<int> Effects(int slot) {
        return ui::EffectsPlayed(player.Find("Fighter" + std::to_string(slot)));
    }
    /// A pose parameter of a fighter's figure.
    [[nodiscard]] bool Posed(int slot, const char* name) { return battle().view.Fighter(slot).animator->GetBool(name); }
    int spellId;

private:
    static std::vector<int> Party(int heroId, std::vector<int> companions) {
        companions.insert(companions.begin(), heroId);
        return companions;
    }
};

}  // namespace testing_support
