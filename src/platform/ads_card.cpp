/*
 * Shows ads as a card over the current scene and raises their events. Load marks a kind as ready;
 * Show spends that mark, builds the card if the scene has none yet and opens it; the card's Update
 * and Close then raise what follows. The ads object and the card point at each other, and
 * whichever is destroyed first clears the other's pointer, since either may outlive the other.
 */
#include "platform/ads_card.h"

#include <cmath>

#include "engine/widgets.h"

namespace platform {

using base::Text;
using engine::Color;
using engine::Image;
using engine::Label;
using engine::Object;
using engine::Rect;
using Kind = engine::Ads::Kind;
using Event = engine::Ads::Event;

namespace {

constexpr Color kDim = Color::Hex(0x0d0812, 170);
constexpr Color kGold = Color::Hex(0xe9b949);
constexpr Color kCream = Color::Hex(0xf6ecd5);
constexpr Rect kPanel{460, 230, 1000, 620};

/// What the card says, by kind, while it counts and once it has counted down.
struct Wording {
    Text counting;
    Text done;
};
const Wording& WordingOf(Kind kind) {
    static const Wording rewarded{
        {"Wait for the countdown to earn your reward.", "Espera a que acabe la cuenta atrás para ganar tu recompensa."},
        {"Reward earned! Close the card to go on.", "¡Recompensa conseguida! Cierra la tarjeta para seguir."}};
    static const Wording interstitial{{"The game goes on in a moment.", "El juego sigue en un momento."},
                                      {"Close the card to go on.", "Cierra la tarjeta para seguir."}};
    return kind == Kind::Rewarded ? rewarded : interstitial;
}

Label& AddLabel(Object& parent, std::string name, Rect r, Text text, float size, std::string face, Color color) {
    Label& label = parent.Add(std::move(name), r).AddComponent<Label>(std::move(text), size, std::move(face));
    label.color = color;
    return label;
}

}  // namespace

/// The card itself: a component on its own full-screen object, which takes every press
/// meant for the scene below while it is shown.
class CardAds::Card : public engine::Component {
public:
    Card(CardAds& owner, Label& count, Label& message, Image& bar)
        : owner_(&owner), count_(count), message_(message), bar_(bar) {}
    ~Card() override {
        // The card goes when its object does; with the pointer cleared, the next Show builds a new
        // card in the scene of that moment.
        if (owner_ != nullptr) owner_->card_ = nullptr;
    }

    void Open(Kind kind) {
        kind_ = kind;
        left_ = kCountdown;
        showing_ = true;
        // The card is reused, so the texts and the bar are reset before it is shown, or the end of
        // the last countdown would still stand on it.
        Refresh();
        object().SetShown(true);
        object().BringToFront();
    }

    void Close() {
        if (!showing_) return;
        // The card counts as closed before the event goes out, so a handler that calls Show from
        // within Closed is not refused for a card still showing.
        showing_ = false;
        object().SetShown(false);
        if (owner_ != nullptr) owner_->Raise(kind_, Event::Closed);
    }

    void Update(double dt) override {
        // Once the time is spent this returns early, which keeps Rewarded to one event a showing.
        // A card closed early stops counting here as well, so its reward never comes.
        if (!showing_ || left_ <= 0) return;
        left_ = std::max(0.0, left_ - dt);
        Refresh();
        if (left_ <= 0 && kind_ == Kind::Rewarded && owner_ != nullptr) owner_->Raise(kind_, Event::Rewarded);
    }

    [[nodiscard]] bool Showing() const { return showing_; }
    CardAds* owner_;

private:
    void Refresh() {
        const Wording& words = WordingOf(kind_);
        if (left_ > 0) {
            // Rounding up keeps the number in step with the time left: it reads 5 from the start,
            // 1 at 0.3 seconds, and 0 is never shown.
            count_.SetString(std::to_string(static_cast<int>(std::ceil(left_))));
            message_.SetText(words.counting);
        } else {
            count_.SetText({"Thank you!", "¡Gracias!"});
            message_.SetText(words.done);
        }
        // The bar grows as the time shrinks: with 2 of 5 seconds left it is filled to 1 - 2 / 5 =
        // 0.6.
        bar_.SetFill(static_cast<float>(1 - left_ / kCountdown));
    }

    Label& count_;
    Label& message_;
    Image& bar_;
    Kind kind_ = Kind::Rewarded;
    double left_ = 0;
    bool showing_ = false;
};

CardAds::~CardAds() {
    // A card left in its scene can still count down and close after this; it just raises nothing.
    if (card_ != nullptr) card_->owner_ = nullptr;
}

void CardAds::Load(Kind kind, const std::string&) {
    // The mark is set before the event, so a handler of Loaded may call Show at once. The event is
    // raised before Load returns.
    loaded_[static_cast<std::size_t>(kind)] = true;
    Raise(kind, Event::Loaded);
}

bool CardAds::Ready(Kind kind) const { return loaded_[static_cast<std::size_t>(kind)]; }

bool CardAds::Showing() const { return card_ != nullptr && card_->Showing(); }

void CardAds::Show(Kind kind) {
    engine::Scene* scene = engine_ != nullptr ? engine_->scene() : nullptr;
    // A refused showing leaves the loaded marks alone, so a kind that was ready can be shown later
    // without another Load.
    if (!Ready(kind) || scene == nullptr || Showing()) return Raise(kind, Event::FailedToShow);
    // One load pays for one showing; the next needs a new Load.
    loaded_[static_cast<std::size_t>(kind)] = false;
    if (card_ == nullptr) {
        // Built once a scene and kept hidden between showings: a button's handler may not
        // remove the object it sits on.
        Object& root = scene->root().Add("AdCard", {0, 0, engine::kCanvasWidth, engine::kCanvasHeight});
        root.AddComponent<Image>("", kDim);
        root.AddComponent<engine::Cover>();
        Object& panel = root.Add("Panel", kPanel);
        panel.AddComponent<Image>("ui/panel").slice = 44;
        Object& plate = panel.Add("Plate", {250, -55, 500, 110});
        plate.AddComponent<Image>("ui/plate").slice = 30;
        Label& title =
            AddLabel(plate, "Title", {28, 6, 444, 98}, {"A short break", "Una breve pausa"}, 55, "title", kGold);
        title.wrap = false;
        Label& count = AddLabel(panel, "Count", {60, 100, 880, 220}, {}, 150, "title", kGold);
        count.wrap = false;
        count.minSize = 60;
        Label& message = AddLabel(panel, "Message", {80, 330, 840, 130}, {}, 38, "text", kCream);
        message.minSize = 28;
        Object& bar = panel.Add("Bar", {120, 500, 760, 44});
        bar.AddComponent<Image>("ui/bar_back").slice = 22;
        Image& fill = bar.Add("Fill", {0, 0, 760, 44}).AddComponent<Image>("ui/bar_gold");
        fill.fill = Image::Fill::Horizontal;
        fill.slice = 22;
        // Added only after the labels and the bar exist, because the card keeps references to
        // them.
        card_ = &root.AddComponent<Card>(*this, count, message, fill);
        Object& close = panel.Add("Close", {kPanel.w - 90, -40, 120, 120});
        close.AddComponent<Image>("ui/square_red").slice = 30;
        close.Add("Icon", {17, 17, 86, 86}).AddComponent<Image>("icon/ui/close").keepAspect = true;
        // The button's handler holds the card and not the ads object, so it still works once the
        // ads object is gone.
        Card* card = card_;
        close.AddComponent<engine::Button>([card] { card->Close(); });
    }
    // Opened is raised after the card is up, so a handler already finds Showing() true.
    card_->Open(kind);
    Raise(kind, Event::Opened);
}

void CardAds::Raise(Kind kind, Event event) {
    if (!onEvent) return;
    const auto handler = onEvent;  // a handler may replace itself
    handler(kind, event);
}

}  // namespace platform
