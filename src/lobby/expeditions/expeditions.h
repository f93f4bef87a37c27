#pragma once

#include <array>
#include <vector>

#include "core/expedition.h"
#include "engine/object.h"
#include "engine/widgets.h"
#include "lobby/context.h"
#include "ui/hero_grid.h"
#include "ui/item_card.h"

namespace lobby {

class QuestBehaviour;

/// One of the five offers on the expedition panel; a tap opens its info panel.
struct ExpeditionOfferView {
    engine::Object& card;
    engine::Label& title;
    engine::Object& stars;  // the tier, one star each
    engine::Image& reward;
    engine::Label& amount;
    engine::Image& running;  // under way or not
    engine::Image& result;   // nothing yet, ready to collect, finished
    engine::Label& status;
};

/// The info panel of an offer: what it is and pays, the party to send and its picker, and the
/// heading that tells how it went.
struct ExpeditionInfoView {
    engine::Object& panel;
    engine::Label& title;
    engine::Label& description;
    engine::Image& reward;
    engine::Label& amount;
    engine::Label& rewardName;
    engine::Label& counter;
    engine::Label& percent;
    engine::Object& party;  // the four slots and the picker
    std::array<ui::HeroTile, 4> slots;
    ui::HeroGrid& picker;
    engine::Label& pickerCaption;  // names the class that a training sends
    engine::Label& noHero;         // over an empty picker
    engine::Object& start;
    engine::Object& busy;  // says why there is no start while another expedition is away
    engine::Object& collect;
    engine::Object& underWay;
    engine::Object& won;
    engine::Object& lost;
    ui::ItemCard card;  // what the reward is, at a tap on it, and what came at Collect
};

struct ExpeditionView {
    std::vector<ExpeditionOfferView> offers;
    ExpeditionInfoView info;
};

/// The expeditions of the quest board: five offers a day, each sent out with up to four heroes
/// for a number of won boss levels, then rolled against the party's success and collected. The
/// rules are core's; this writes them to the scene, uploads what must not be lost, and has the
/// board refresh its marks whenever an expedition changes state.
class ExpeditionManager : public engine::Component {
public:
    static constexpr int kOffers = 5;

    ExpeditionManager(const Context& context, QuestBehaviour& board, ExpeditionView view);

    void Start() override;

    /// As the quest board opens: new offers when none are stored, then the five shown.
    void ExpeditionGenerator();
    /// Opens the quest board on its expedition panel, as the lobby's own buttons would.
    void Open();
    /// The info panel of offer `num`; an offer whose record cannot be read does not open.
    /// Answers whether it opened.
    bool OpenMenuInfoExpedition(int num);
    void CloseMenuInfoExpedition();
    /// The party slot that the next pick fills.
    void ButtonSelectSlot(int slot);
    /// Puts the hero of picker cell `num` into the chosen slot of an offer not yet started.
    void SelectAlly(int num);
    void ActiveExpedition();
    /// Pays the result and shows what came.
    void GiveRewards();
    /// The card of the open offer's reward: its currency, or the three it is drawn from.
    void ShowReward();

private:
    void ShowOffers();
    void ActuImgInvt();
    void ShowSlots();
    void ShowPercent(int percent);

    Context context_;
    QuestBehaviour& board_;
    ExpeditionView view_;
    int expeditionSelected_ = 0;
    core::ExpeditionParty party_;
};

/// Fills the quest board's expedition panel. Paths a script can use: the offers are
/// "Menus/QuestBoard/Expeditions/Offers/Offer0" to "Offer4", the info panel is
/// "Menus/QuestBoard/Expeditions/Info", its start button "Menus/QuestBoard/Expeditions/Info/Box/Start".
ExpeditionManager& BuildExpeditions(const Context& context, QuestBehaviour& board);

}  // namespace lobby
