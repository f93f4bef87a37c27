/*
 * Builds the quest board's expedition panel and drives it. Taps reach the manager, which changes
 * the stored state through core's functions and then rewrites cards, marks and buttons from that
 * state. Opening an offer sets the selected offer, and picking, sending, collecting and the reward
 * card all work on that one. The picked party lives in the manager until it is sent.
 * BuildExpeditions creates the objects first, hands them to the manager as one view, and binds the
 * handlers last, since they need the manager.
 */
#include "lobby/expeditions/expeditions.h"

#include <algorithm>
#include <string>

#include "engine/engine.h"
#include "engine/layout.h"
#include "lobby/quests/quest_board.h"
#include "ui/icons.h"
#include "ui/theme.h"

namespace lobby {

using base::Text;
using core::ExpeditionState;
using engine::Object;
using engine::Rect;

namespace {

// An offer card's two markers side by side, or the first alone in the middle.
constexpr float kMark = 96;
constexpr float kRunningX = 60;
constexpr float kResultX = 172;
// The mean of the two left edges, (60 + 172) / 2 = 116. A mark 96 wide then has its middle at 116
// + 48 = 164, half of the 328-wide card.
constexpr float kMarkCentredX = (kRunningX + kResultX) / 2;

/// What an offer's card says of its state, and its two markers.
struct StateLook {
    Text status;
    // Index for ui::ExpeditionRunningIcon: 1 while the expedition is away, otherwise 0.
    int running;
    // Index for ui::ExpeditionResultIcon. 0 means no result yet, and ShowOffers then hides the
    // mark.
    int result;
};

// The count goes into the text of an expedition under way and no other: a count of 3 reads "Under
// way, 3 left".
StateLook LookOf(const core::Expedition& e) {
    const std::string left = std::to_string(e.count);
    switch (e.state) {
    case ExpeditionState::Incomplete: return {Text{"Ready to send", "Lista para enviar"}, 0, 0};
    case ExpeditionState::InProgress: return {Text{"Under way, " + left + " left", "En curso, faltan " + left}, 1, 0};
    case ExpeditionState::Reward: return {Text{"Result waiting!", "¡Resultado listo!"}, 0, 1};
    case ExpeditionState::Done: return {Text{"Collected", "Recogida"}, 0, 2};
    case ExpeditionState::Failed: return {Text{"Failed", "Fracasada"}, 0, 2};
    }
    // Reached only by a state value outside the five cases; it gives empty text and both indexes
    // 0.
    return {};
}

/// The names of what a reward pays: one currency, or "A, B or C" for one drawn of three.
Text RewardName(const core::GameState& state, const core::ExpeditionReward& reward) {
    // The separator stands before a name and depends on its place. With three choices, k = 0, 1, 2
    // add nothing, ", " and " or ", which gives "A, B or C". A single choice is both first and
    // last, so k == 0 is tested first and it gets no " or ".
    Text name;
    for (int k = 0; k < reward.choices; ++k) {
        const core::Currency* c = state.FindCurrency(reward.currencies[static_cast<std::size_t>(k)]);
        if (c == nullptr) continue;
        const bool last = k == reward.choices - 1;
        const char* en = k == 0 ? "" : last ? " or " : ", ";
        const char* es = k == 0 ? "" : last ? " o " : ", ";
        name = Text{name.english + en + c->Name.english, name.spanish + es + c->Name.spanish};
    }
    return name;
}

Text SuccessText(int percent) {
    const std::string n = std::to_string(percent);
    return Text{"Success: " + n + "%", "Éxito: " + n + "%"};
}

}  // namespace

// The context is kept as a copy because its functions are called long after the build. The board
// is kept by reference and has to outlive the manager.
ExpeditionManager::ExpeditionManager(const Context& context, QuestBehaviour& board, ExpeditionView view)
    : context_(context), board_(board), view_(std::move(view)) {}

// Writes the stored offers into the cards but draws no new ones; that is left to
// ExpeditionGenerator.
void ExpeditionManager::Start() {
    view_.info.panel.SetShown(false);
    ShowOffers();
}

// The redraws at the end run whether or not new offers were drawn. Heroes are rested before
// ActuImgInvt, which fades tiles by their Exhausted flag; the other way round, the picker would
// still show them as away.
void ExpeditionManager::ExpeditionGenerator() {
    core::GameState& state = context_.state;
    if (core::DrawExpeditions(state.dataBase.explorationController, engine().services().random)) {
        // New offers rest the heroes that the picker lists, as it was last filled.
        for (int id : view_.info.picker.Shown())
            if (core::Ally* hero = state.Hero(id); hero != nullptr) hero->Exhausted = false;
        // Cleared before the upload, so that the new offers, the rested heroes and the reset wins
        // go out together.
        state.expeditionWins = {};
        context_.upload();
    }
    board_.RaiseAlerts();
    ShowOffers();
    ActuImgInvt();
    // Only the chosen slot goes back to the first. The picked ids stay until
    // OpenMenuInfoExpedition empties the party.
    party_.slot = 0;
    ShowSlots();
    view_.info.percent.SetString("0%");
}

void ExpeditionManager::Open() {
    context_.openMenu(kQuestBoard);
    board_.ButtonOpenAdventure();
}

// Rewrites all five cards from the state, so a caller that has changed one offer need not say
// which.
void ExpeditionManager::ShowOffers() {
    for (int i = 0; i < kOffers; ++i) {
        ExpeditionOfferView& v = view_.offers[static_cast<std::size_t>(i)];
        const auto e = core::OfferIn(context_.state, i);
        const auto offer = e ? core::OfferOf(e->id) : std::nullopt;
        // A record that cannot be read is an empty offer, which does not open.
        v.card.Get<engine::Button>()->SetInteractable(offer.has_value());
        // Set both ways, not just hidden: the same card objects serve again when an empty place
        // gets an offer.
        for (Object* o : {&v.title.object(), &v.stars, &v.reward.object(), &v.amount.object(), &v.running.object(),
                          &v.result.object()})
            o->SetShown(offer.has_value());
        if (!offer) {
            v.status.SetText(Text{"No offer", "Sin oferta"});
            continue;
        }
        v.title.SetText(offer->title);
        ui::ShowStars(v.stars, core::ExpeditionTier(e->id), 4);
        v.reward.sprite = ui::ExpeditionRewardIcon(offer->icon);
        v.amount.SetString(offer->amount);
        const StateLook look = LookOf(*e);
        v.status.SetText(look.status);
        v.running.sprite = ui::ExpeditionRunningIcon(look.running);
        // A lost result shows its own mark, not the finished one of a collected reward.
        v.result.sprite =
            e->state == ExpeditionState::Failed ? ui::ExpeditionFailedIcon() : ui::ExpeditionResultIcon(look.result);
        // Before there is a result its mark would be an empty tile: the hourglass stands alone.
        const bool result = look.result != 0 || e->state == ExpeditionState::Failed;
        v.result.object().SetShown(result);
        // Ready and under way have no result, so the hourglass stands at 116. Reward, collected
        // and failed show both markers, at 60 and 172.
        v.running.object().rect.x = result ? kRunningX : kMarkCentredX;
    }
}

// Refills the picker for the selected offer, so expeditionSelected_ has to be set before the call.
// A place without a record is passed on as id 0.
void ExpeditionManager::ActuImgInvt() {
    const auto e = core::OfferIn(context_.state, expeditionSelected_);
    ui::HeroGrid& picker = view_.info.picker;
    const core::Inventory cells = core::PickerCells(context_.state, e ? e->id : 0);
    picker.Show(context_.state, cells);
    // A training sends one class only; say so, and say when no hero can go at all.
    const auto trained = e ? core::TrainingClass(e->id) : std::nullopt;
    const std::string code = trained ? std::string(core::ClassCode(*trained)) : "";
    view_.info.pickerCaption.SetText(trained ? Text{"Your " + code + " heroes", "Tus héroes " + code}
                                             : Text{"Your heroes", "Tus héroes"});
    // An empty cell holds id 0, so there is no hero to pick exactly when every cell is 0.
    const bool none = std::all_of(cells.begin(), cells.end(), [](int id) { return id == 0; });
    // The label's parent is the plate behind it; hiding the label alone would leave an empty plate
    // over the grid.
    view_.info.noHero.object().parent()->SetShown(none);
    view_.info.noHero.SetText(trained ? Text{"You have no " + code + " hero yet. Summon one at the altar.",
                                             "Aún no tienes héroes " + code + ". Invoca uno en el altar."}
                                      : Text{"You have no hero yet. Summon one at the altar.",
                                             "Aún no tienes héroes. Invoca uno en el altar."});
    // Empty cells are written too. The tiles stay while their heroes change, so a cell that has
    // lost an exhausted hero must have its fade and hourglass taken off.
    for (int k = 0; k < core::kInventoryCells; ++k) {
        const core::Ally* hero = picker.At(k) != 0 ? context_.state.Hero(picker.At(k)) : nullptr;
        const bool away = hero != nullptr && hero->Exhausted;
        picker.Tile(k).Fade(away);
        // Found by name and used without a null check: BuildExpeditions has to give every picker
        // tile a child called "Away".
        picker.Tile(k).root.Find("Away")->SetShown(away);
    }
}

// Id 0 is an empty slot and reaches the tile as a null hero. The frame sprite is written for every
// slot, so the one chosen before loses its highlight.
void ExpeditionManager::ShowSlots() {
    for (std::size_t k = 0; k < view_.info.slots.size(); ++k) {
        const ui::HeroTile& tile = view_.info.slots[k];
        const int id = party_.ids[k];
        tile.Set(id != 0 ? context_.state.Hero(id) : nullptr);
        tile.root.Get<engine::Image>()->sprite = static_cast<int>(k) == party_.slot ? "ui/slot_selected" : "ui/slot";
    }
}

void ExpeditionManager::ShowPercent(int percent) { view_.info.percent.SetText(SuccessText(percent)); }

// The order matters. The offer is checked before anything changes, the selection is set before
// ActuImgInvt reads it, and the roll comes before the record is read for the texts and buttons.
bool ExpeditionManager::OpenMenuInfoExpedition(int num) {
    core::GameState& state = context_.state;
    const auto opened = core::OfferIn(state, num);
    if (!opened || !core::OfferOf(opened->id)) return false;
    ExpeditionInfoView& v = view_.info;
    expeditionSelected_ = num;
    v.panel.SetShown(true);
    ActuImgInvt();

    // The result is rolled once; a loss is saved at once so that a restart cannot undo it.
    const core::ExpeditionRoll roll = core::RollExpedition(state, num, engine().services().random);
    // The cards lie beneath this panel and are redrawn now, so that closing it shows the loss.
    if (roll == core::ExpeditionRoll::Lost) {
        context_.upload();
        board_.RaiseAlerts();
        ShowOffers();
    }

    // Picks do not carry over from another offer, nor from an earlier opening of the same one.
    party_ = {};
    ShowSlots();

    // Read afresh, since `opened` was fetched before the roll and may hold the earlier state.
    // Neither dereference is checked again: both rely on the test at the top and on the roll
    // leaving the record's id readable.
    const core::Expedition e = *core::OfferIn(state, num);
    const core::ExpeditionOffer offer = *core::OfferOf(e.id);
    v.title.SetText(offer.title);
    v.reward.sprite = ui::ExpeditionRewardIcon(offer.icon);
    v.amount.SetString(offer.amount);
    v.rewardName.SetText(RewardName(state, core::RewardOf(e.id)));
    v.description.SetText(core::ExpeditionDescription(e.id).ToText());
    // The card lies over the whole panel, so one left open from the previous offer would cover
    // this one.
    v.card.Hide();

    // Start, busy and collect share one place on the panel, and these conditions let at most one
    // of them show. For an unsent offer while another is away, start is hidden and busy shown, yet
    // the party stays open: heroes can still be picked to see their chance.
    const bool offered = e.state == ExpeditionState::Incomplete;
    v.start.SetShown(offered && !core::AnyUnderWay(state));
    v.busy.SetShown(offered && core::AnyUnderWay(state));
    v.collect.SetShown(e.state == ExpeditionState::Reward);
    v.party.SetShown(offered);
    // Under way, won, lost and the picker take the same right-hand area. Each of the five states
    // shows exactly one of them; a new state would need a place here.
    v.underWay.SetShown(e.state == ExpeditionState::InProgress);
    v.won.SetShown(e.state == ExpeditionState::Reward || e.state == ExpeditionState::Done);
    v.lost.SetShown(e.state == ExpeditionState::Failed);

    const std::string left = std::to_string(e.count);
    v.counter.SetText(Text{"Stage clear left: " + left, "Fases Completadas restantes: " + left});
    // An offer not yet sent starts from an empty party.
    ShowPercent(offered ? 0 : e.percent);
    return true;
}

// Only hides the panel. The selected offer and the picks stay as they are until the next opening
// replaces them.
void ExpeditionManager::CloseMenuInfoExpedition() { view_.info.panel.SetShown(false); }

// An index outside the party is ignored, which keeps party_.slot usable as an index into its ids.
// Choosing a slot leaves the hero in it alone.
void ExpeditionManager::ButtonSelectSlot(int slot) {
    if (slot < 0 || slot >= static_cast<int>(party_.ids.size())) return;
    party_.slot = slot;
    ShowSlots();
}

// A tap counts only while the info panel is open on an offer not yet sent; the picks of a sent
// party can no longer change.
void ExpeditionManager::SelectAlly(int num) {
    core::GameState& state = context_.state;
    const auto e = core::OfferIn(state, expeditionSelected_);
    if (!view_.info.panel.Shown() || !e || e->state != ExpeditionState::Incomplete) return;
    // The range test has to stand before At(num). Pick comes last because it is the step that
    // changes the party; when it refuses, nothing is redrawn or recorded.
    if (num < 0 || num >= core::kInventoryCells || !party_.Pick(state, view_.info.picker.At(num))) return;
    ShowSlots();
    const int percent = party_.Success(state, e->id);
    ShowPercent(percent);
    // Stored at each accepted pick, because ActiveExpedition hands on the ids but no percentage.
    core::RecordSuccess(state, expeditionSelected_, percent);
}

// A refused start returns before any redraw or upload, so the panel stays as it was. After a start
// the picker is refilled, so that heroes now marked Exhausted fade.
void ExpeditionManager::ActiveExpedition() {
    if (!core::StartExpedition(context_.state, expeditionSelected_, party_.ids)) return;
    ActuImgInvt();
    // Neither fits any longer: this offer is itself the one under way.
    view_.info.start.SetShown(false);
    view_.info.busy.SetShown(false);
    ShowOffers();
    board_.RaiseAlerts();
    context_.upload();
}

// Without a gain no card appears and the counters stay, but the button, the offers and the alerts
// are still brought up to date.
void ExpeditionManager::GiveRewards() {
    const auto gain = core::CollectExpedition(context_.state, expeditionSelected_, engine().services().random);
    if (gain) {
        context_.refreshCounters();
        // The lookup serves the card alone. The gain is already booked by then, so an unknown
        // currency costs only the message. A gain of 20 reads "+20, now in your chest."
        if (const core::Currency* c = context_.state.FindCurrency(gain->currency)) {
            const std::string n = std::to_string(gain->amount);
            view_.info.card.Show(ui::CurrencyIcon(gain->currency), c->Name,
                                 Text{"+" + n + ", now in your chest.\n" + c->Description.english,
                                      "+" + n + ", ya en tu baúl.\n" + c->Description.spanish});
        }
    }
    // Taken away whatever the outcome, as the panel stays open and would otherwise offer a second
    // collection.
    view_.info.collect.SetShown(false);
    ShowOffers();
    board_.RaiseAlerts();
    context_.upload();
}

void ExpeditionManager::ShowReward() {
    const auto e = core::OfferIn(context_.state, expeditionSelected_);
    const auto offer = e ? core::OfferOf(e->id) : std::nullopt;
    if (!offer) return;
    const core::ExpeditionReward reward = core::RewardOf(e->id);
    // A single choice is certain, so that currency's own card can be shown. Otherwise
    // CollectExpedition, which is given the random source, settles it later, and the card can only
    // name the candidates.
    if (reward.choices == 1) {
        view_.info.card.ShowCurrency(context_.state, reward.currencies[0]);
        return;
    }
    const Text names = RewardName(context_.state, reward);
    view_.info.card.Show(ui::ExpeditionRewardIcon(offer->icon), Text{"One of three", "Uno de tres"},
                         Text{names.english + ": one of them comes when you collect.",
                              names.spanish + ": al recoger llega uno de ellos."});
}

// The view holds references to the objects made here, so they have to live as long as the manager,
// which sits on the same panel.
ExpeditionManager& BuildExpeditions(const Context& context, QuestBehaviour& board) {
    Object& panel = board.adventure();

    // The five offers, side by side.
    Object& offers = panel.Add("Offers", {100, 240, 1720, 640});
    std::vector<Object*> cards;
    std::vector<ExpeditionOfferView> offerViews;
    for (int i = 0; i < ExpeditionManager::kOffers; ++i) {
        Object& card = offers.Add("Offer" + std::to_string(i), {0, 0, 328, 640});
        card.AddComponent<engine::Image>("ui/slot").slice = 18;
        // Added without a handler, as the manager does not exist yet; it is bound at the end.
        // ShowOffers relies on every card having this component.
        card.AddComponent<engine::Button>();
        Object& stars = ui::StarRow(card, "Stars", {64, 24, 200, 40}, 40);
        auto& title = ui::Caption(card, "Title", {16, 74, 296, 110}, {}, 34, "semibold", ui::palette::kGold);
        engine::Image& reward = ui::IconTile(card, "Reward", {99, 196, 130, 130}, "");
        auto& amount = ui::Caption(card, "Amount", {16, 334, 296, 64}, {}, 46, "bold");
        engine::Image& running = ui::IconTile(card, "Running", {kRunningX, 420, kMark, kMark}, "");
        engine::Image& result = ui::IconTile(card, "Result", {kResultX, 420, kMark, kMark}, "");
        auto& status = ui::Caption(card, "Status", {16, 540, 296, 80}, {}, 30, "semibold", ui::palette::kMuted);
        cards.push_back(&card);
        // Filled by position, so the order must follow ExpeditionOfferView. The three images share
        // a type, and swapping two of them would still compile.
        offerViews.push_back({card, title, stars, reward, amount, running, result, status});
    }
    // Five cards of 328 and four gaps of 20 make 1640 + 80 = 1720, the full width of the row.
    // Changing the card width or kOffers upsets this sum.
    engine::PlaceRow(cards, {0, 0, 1720, 640}, 20);
    auto& back = ui::TextButton(panel, "Back", {100, 900, 300, 100}, Text{"Back", "Volver"}, ui::Tone::Plum);
    ui::Caption(panel, "Hint", {440, 900, 1380, 100},
                Text{"One expedition at a time. Each boss you beat brings it a stage closer.",
                     "Una expedición cada vez. Cada jefe que vences la acerca una fase."},
                30, "text", ui::palette::kMuted, engine::Align::Start);

    // The info panel, over the offers.
    Object& info = panel.Add("Info", {0, 0, engine::kCanvasWidth, engine::kCanvasHeight});
    ui::Dimmer(info, "Dim");
    // Over the menu's own panel, title plate and close button.
    Object& box = ui::Panel(info, "Box", {60, 150, 1800, 880});
    engine::Label& title = ui::TitlePlate(info, "Title", {560, 100, 800, 110}, {});
    auto& description =
        ui::Caption(box, "Description", {60, 90, 800, 100}, {}, 34, "text", ui::palette::kCream, engine::Align::Start);
    engine::Image& reward = ui::IconTile(box, "Reward", {60, 210, 130, 130}, "");
    // A tap on the reward names it, as the items of the chest name themselves.
    Object& rewardPress = reward.object();
    ui::Caption(box, "RewardCaption", {210, 206, 650, 42}, Text{"Reward", "Recompensa"}, 28, "semibold",
                ui::palette::kMuted, engine::Align::Start);
    auto& amount =
        ui::Caption(box, "Amount", {210, 246, 650, 60}, {}, 50, "bold", ui::palette::kCream, engine::Align::Start);
    auto& rewardName =
        ui::Caption(box, "RewardName", {210, 302, 650, 82}, {}, 28, "text", ui::palette::kCream, engine::Align::Start);
    // A choice of three names all three: on two lines, at the size of every other text.
    rewardName.vertical = engine::Align::Start;
    auto& counter =
        ui::Caption(box, "Counter", {60, 390, 800, 56}, {}, 34, "semibold", ui::palette::kCream, engine::Align::Start);
    auto& percent =
        ui::Caption(box, "Percent", {60, 444, 800, 60}, {}, 40, "semibold", ui::palette::kGold, engine::Align::Start);

    // As large as the box and at its origin, so its children use the box's coordinates while one
    // SetShown hides slots, captions and picker together.
    Object& party = box.Add("Party", {0, 0, box.rect.w, box.rect.h});
    ui::Caption(party, "Caption", {60, 506, 800, 40},
                Text{"Tap a slot, then a hero to send", "Toca un hueco y luego el héroe que enviarás"}, 28, "text",
                ui::palette::kMuted, engine::Align::Start);
    // Each slot starts 210 after the last: 170 of tile and 40 of gap. The row ends at 690 + 170 =
    // 860, in line with the description above.
    std::array<ui::HeroTile, 4> slots = {
        ui::MakeHeroTile(party, "Slot0", {60, 552, 170, 170}), ui::MakeHeroTile(party, "Slot1", {270, 552, 170, 170}),
        ui::MakeHeroTile(party, "Slot2", {480, 552, 170, 170}), ui::MakeHeroTile(party, "Slot3", {690, 552, 170, 170})};
    auto& pickerCaption = ui::Caption(party, "PickerCaption", {920, 80, 820, 50}, Text{"Your heroes", "Tus héroes"}, 34,
                                      "semibold", ui::palette::kGold);
    Object& well = ui::Well(party, "Well", {920, 140, 820, 700});
    ui::HeroGrid& picker = ui::HeroGrid::Make(well, "Picker", {0, 0, 820, 700}, 5);
    // On a plate of its own, so that it reads clearly over the empty cells.
    Object& noHeroPlate = well.Add("NoHero", {60, 240, 700, 220});
    noHeroPlate.AddComponent<engine::Image>("ui/plate").slice = 30;
    auto& noHero = ui::Caption(noHeroPlate, "Text", {40, 20, 620, 180}, {}, 36, "semibold", ui::palette::kCream);
    noHeroPlate.SetShown(false);
    // A hero away on an expedition carries its hourglass.
    for (int k = 0; k < core::kInventoryCells; ++k) {
        Object& tile = picker.Tile(k).root;
        // Two fifths of the tile, set 4 in from its top right corner: on a tile 160 wide the mark
        // is 64 and starts at 160 - 64 - 4 = 92.
        const float mark = tile.rect.w * 0.4f;
        ui::IconTile(tile, "Away", {tile.rect.w - mark - 4, 4, mark, mark}, ui::ExpeditionRunningIcon(1))
            .object()
            .SetShown(false);
    }

    auto& start = ui::TextButton(box, "Start", {60, 746, 360, 100}, Text{"Send", "Enviar"}, ui::Tone::Green);
    // Where the start button would be while another expedition is away: why it is missing.
    auto& busy = ui::Caption(
        box, "Busy", {60, 746, 800, 100},
        Text{"Another expedition is under way. One at a time.", "Ya hay otra expedición en curso. Solo una a la vez."},
        30, "semibold", ui::palette::kMuted, engine::Align::Start);
    busy.object().SetShown(false);
    auto& collect = ui::TextButton(box, "Collect", {60, 746, 360, 100}, Text{"Collect", "Recoger"}, ui::Tone::Gold);
    // How it went, where the picker stands while the party is chosen.
    auto heading = [&box](const char* name, std::string icon, Text caption, Text line) -> Object& {
        // Hidden at first; OpenMenuInfoExpedition shows the one that fits the offer's state.
        Object& o = box.Add(name, {920, 120, 820, 620});
        ui::IconTile(o, "Icon", {310, 40, 200, 200}, std::move(icon));
        ui::Caption(o, "Heading", {0, 270, 820, 90}, std::move(caption), 56, "title", ui::palette::kGold);
        ui::Caption(o, "Text", {40, 370, 740, 160}, std::move(line), 34);
        o.SetShown(false);
        return o;
    };
    Object& underWay = heading("UnderWay", ui::ExpeditionRunningIcon(1), Text{"Under way", "En curso"},
                               Text{"Your heroes are away. Win boss levels to bring them back.",
                                    "Tus héroes están fuera. Gana niveles de jefe para traerlos de vuelta."});
    Object& won = heading("Won", ui::ExpeditionResultIcon(1), Text{"Success!", "¡Éxito!"},
                          Text{"Your heroes are back with the reward.", "Tus héroes han vuelto con la recompensa."});
    Object& lost = heading("Lost", ui::ExpeditionFailedIcon(), Text{"Failed", "Fracaso"},
                           Text{"Your heroes came back empty-handed.", "Tus héroes han vuelto con las manos vacías."});
    // A child of the info panel, not of the box, so that it can be raised above the close button
    // and still vanishes with the panel.
    const ui::ItemCard card = ui::MakeItemCard(info, "Card");
    info.SetShown(false);

    // Filled by position as well: several labels and objects in a row share a type, so a new field
    // must go in at the same place here and in ExpeditionInfoView.
    auto& manager = panel.AddComponent<ExpeditionManager>(
        context, board,
        ExpeditionView{
            offerViews,
            ExpeditionInfoView{
                info,     title, description, reward,        amount, rewardName,     counter,       percent,
                party,    slots, picker,      pickerCaption, noHero, start.object(), busy.object(), collect.object(),
                underWay, won,   lost,        card}});
    // Uses the same rectangle as the close button of MenuFrame and covers it, so that a tap there
    // closes the info panel and not the whole menu.
    ui::IconButton(
        info, "Close", {1760, 110, 120, 120}, "icon/ui/close", [&manager] { manager.CloseMenuInfoExpedition(); }, true);
    // Over the panel's close button as well.
    card.root.BringToFront();
    rewardPress.AddComponent<engine::Button>([&manager] { manager.ShowReward(); });
    // The index is captured by value, since the loop variable is gone when a tap comes; the
    // manager by reference, since it stays.
    for (int i = 0; i < ExpeditionManager::kOffers; ++i)
        cards[static_cast<std::size_t>(i)]->Get<engine::Button>()->Bind(
            [&manager, i] { manager.OpenMenuInfoExpedition(i); });
    for (int k = 0; k < 4; ++k)
        slots[static_cast<std::size_t>(k)].root.AddComponent<engine::Button>(
            [&manager, k] { manager.ButtonSelectSlot(k); });
    // Passes on the cell, not the hero. SelectAlly looks up the id at the time of the tap, so
    // refilling the picker needs no new binding.
    picker.onTap = [&manager](int cell) { manager.SelectAlly(cell); };
    start.Bind([&manager] { manager.ActiveExpedition(); });
    collect.Bind([&manager] { manager.GiveRewards(); });
    // Goes to the board directly, since the board, not the manager, opens and closes this panel.
    back.Bind([&board] { board.ButtonCloseAdventure(); });
    return manager;
}

}  // namespace lobby
