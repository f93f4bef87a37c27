#pragma once

#include <array>

#include "engine/audio.h"
#include "engine/object.h"
#include "engine/sequence.h"
#include "engine/widgets.h"
#include "lobby/altar/banners.h"
#include "lobby/context.h"
#include "ui/item_card.h"

namespace lobby {

/// One of the five places where the summon scene reveals a hero.
struct RevealPlace {
    engine::Object& root;
    engine::Object& rays;   // behind the rarest heroes
    engine::Object& light;  // what the hero stands in
    engine::Object& stage;  // the hero's figure stands here, its aura behind it
    engine::Object& stars;
    engine::Label& name;
    engine::Label& isNew;
    engine::Image& orb;
    engine::Label& orbCount;
};

/// The summon scene: modal, over the whole lobby.
struct SummonSceneView {
    engine::Object& root;
    engine::Object& rune;     // the altar's sign, while it gathers its light
    engine::Object& heading;  // over the revealed heroes
    std::array<engine::Object*, 2> shines;
    engine::Object& reveal;  // starts the reveal
    engine::Object& close;
    std::array<RevealPlace, kSummonsAtOnce> places;
};

struct AltarView {
    engine::Object& menu;
    engine::Object& bannerHolder;
    engine::Label& title;
    engine::Object& odds;  // a row a band: its stars and its share of the rolls
    engine::Object& lock;
    engine::Object& info;
    engine::Object& infoRows;
    engine::Label& infoTitle;
    ui::ItemCard heroCard;  // a portrait of the information page, named at a tap
    SummonSceneView scene;
};

/// The summoning altar: summon stones turn into heroes at one of 13 banners, 11 of which the
/// player pages through. A hero the player lacks joins the inventory; any other is paid out in
/// orbs. Summons change the state at once, and the save is uploaded as the reveal starts.
class InvocationManager : public engine::Component {
public:
    InvocationManager(const Context& context, AltarView view);

    void Start() override;

    /// One summon into reveal place `place`; the summon button passes 0.
    void ButtonInvocation(int place);
    /// The card of a hero of the information page: its name, class and stars, and whether owned.
    void ShowHeroCard(int heroId);
    /// Five summons into places 0 to 4, which count for the summoning quests.
    void ButtonInvocationx5();
    /// Reveals the summoned heroes and uploads the save.
    void ButtonAnimInvocation();
    void ButtonCloseImgInvocation();
    void SelectBanner(bool right);
    /// The tutorial's free summon of hero `place` + 2 into `place`, 0 to 2.
    void ButtonInvocationTutorial(int place);
    void OpenInfoBanners();
    void CloseInfoBanners();
    /// Shows a banner, its title and, on banner 1, the lock; the tutorial sets banner 0 this way.
    void ShowBanner(int banner);
    /// As the menu opens: banner 1's lock as its quest stands now, which the board may have paid
    /// since the altar last showed it.
    void ShowLock();

    [[nodiscard]] int BannerActive() const { return bannerActive_; }

private:
    void Summon(int place);
    void ShowHero(int place, const core::Ally& hero);
    void CountFiveFold();
    engine::Sequence ActiveAllies();

    Context context_;
    AltarView view_;
    engine::AudioSource* sfxInvocation_ = nullptr;
    int bannerActive_ = kFirstBanner;
    int numTemp_ = 0;  // the last place filled; -1 after the tutorial's summons
    bool revealing_ = false;
};

/// Builds menu 2 and, over the whole lobby, its summon scene; both hidden.
InvocationManager& BuildAltar(const Context& context);

}  // namespace lobby
