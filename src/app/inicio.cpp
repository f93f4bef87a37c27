/*
 * Builds and drives the start-up scene, from the title picture to the lobby. BuildInicio lays out
 * the scene and adds the components that sign the player in, fetch the tokens and download the
 * record. InicioManager has no direct link to those: it follows flags in the shared GameState,
 * moves the loading bar forward, and loads the lobby when the bar is full and the last call
 * succeeded. With a non-empty fault no sign-in is added, and the error panel shows the fault
 * instead.
 */
#include "app/inicio.h"

#include <array>

#include "app/save_client.h"
#include "app/sign_in.h"
#include "engine/engine.h"
#include "ui/places.h"

namespace app {

using base::Text;

void InicioManager::Start() {
    state_.dataBase.rateScene = "Inicio";
    state_.dataBase.lastSceneInicio = true;
    state_.dataBase.pbl = -1;
    version_.SetString(engine().services().system.Version());
    bar_.root.SetShown(false);
    bar_.Set(0, "");
    StartSequence(StartBar());
}

engine::Sequence InicioManager::StartBar() {
    // Suspends this sequence and not the frame loop. Until it resumes barRunning_ is false, so
    // Update leaves the bar alone even if the flags are already set.
    co_await engine::Wait(kBarDelay);
    bar_.root.SetShown(true);
    barRunning_ = true;
    BarController();
}

void InicioManager::Update(double) {
    if (barRunning_) BarController();
    // The fill becomes 1 through the last step of BarController, so an exact comparison is enough.
    // The bar does not move back when a flag is cleared, hence the second test of lastAPICallIsOk.
    if (bar_.fill.FillAmount() == 1.f && state_.dataBase.lastAPICallIsOk) engine().LoadScene("Lobby");
}

void InicioManager::BarController() {
    const core::DataBase& db = state_.dataBase;
    struct Step {
        bool reached;
        float fill;
        const char* text;
    };
    const std::array<Step, 4> steps = {{{db.googleLoginIsMade, 0.25f, "25%"},
                                        {db.lastIdentityCallIsMade, 0.5f, "50%"},
                                        {db.waitUntilAPICallIsMade, 0.75f, "75%"},
                                        {db.lastAPICallIsOk, 1.f, "100%"}}};
    // The steps rise in fill, and the strict comparison lets the bar move forward and not back.
    // The flags are independent: with the bar at 0.25 and the second and third flags set, one pass
    // ends at 0.75 and "75%".
    for (const Step& s : steps)
        if (s.reached && s.fill > bar_.fill.FillAmount()) bar_.Set(s.fill, s.text);
}

void PubliController::Start() {
    // With no other game's page to open, there is nothing to promote.
    if (engine().services().random.Range(0, 6) == 0 && !url_.empty()) {
        publi_.SetShown(true);
        publi_.BringToFront();
    }
}

void PubliController::Open() {
    publi_.SetShown(false);
    engine().services().system.OpenUrl(url_);
}

namespace {

/// Shows, as the scene starts, why the game cannot go on.
class FaultNotice : public engine::Component {
public:
    FaultNotice(ErrorPanel& errors, base::Text fault) : errors_(errors), fault_(std::move(fault)) {}
    void Start() override { errors_.Show(fault_); }

private:
    ErrorPanel& errors_;
    base::Text fault_;
};

}  // namespace

void BuildInicio(engine::Scene& scene, core::GameState& state, const Settings& settings, const base::Text& fault) {
    engine::Object& root = scene.root();
    root.AddComponent<engine::Image>(ui::TitleArt());
    engine::Object& logo = root.Add("Logo", {510, 90, 900, 360});
    logo.AddComponent<engine::Image>(ui::TitleLogo()).keepAspect = true;
    auto& tagline = ui::Caption(root, "Tagline", {460, 440, 1000, 70},
                                Text{"Heroes of the sacred tree", "Héroes del árbol sagrado"}, 44, "bold");
    tagline.outline = 4;

    ui::Bar bar = ui::MakeBar(root, "Bar", {560, 860, 800, 56}, "ui/bar_gold");
    engine::Label& version =
        ui::Caption(root, "Version", {1640, 1010, 260, 50}, {}, 28, "text", ui::palette::kMuted, engine::Align::End);

    // The cross-promotion panel, one start in six.
    engine::Object& publi = root.Add("Publi", {0, 0, engine::kCanvasWidth, engine::kCanvasHeight});
    ui::Dimmer(publi, "Dim");
    engine::Object& card = ui::Panel(publi, "Card", {560, 240, 800, 560});
    ui::TitlePlate(publi, "Heading", {660, 190, 600, 110}, Text{"Our other game", "Nuestro otro juego"});
    ui::Caption(card, "Text", {60, 90, 680, 240},
                Text{"Enjoying Grelvane? Try our other game, free on the store.",
                     "¿Te gusta Grelvane? Prueba nuestro otro juego, gratis en la tienda."},
                40);
    publi.SetShown(false);
    auto& promo = root.AddComponent<PubliController>(publi, settings.promoUrl);
    ui::TextButton(card, "Open", {50, 390, 340, 110}, Text{"Take a look", "Echar un vistazo"}, ui::Tone::Green,
                   [&promo] { promo.Open(); });
    ui::TextButton(card, "Close", {410, 390, 340, 110}, Text{"Not now", "Ahora no"}, ui::Tone::Plum,
                   [&promo] { promo.Close(); });

    // The error panel offers to try again: the sign-in, or the download, whichever failed.
    struct Links {
        Login* login = nullptr;
        APIManager* api = nullptr;
        ErrorPanel* errors = nullptr;
    };
    // The retry callback below is made before the sign-in, download and panel it uses exist. It
    // holds this struct by shared pointer, so the addresses filled in afterwards reach it and the
    // struct lives as long as the callback.
    auto links = std::make_shared<Links>();
    ErrorPanel& errors = ErrorPanel::Make(root, [&state, links, fault] {
        // The fault is tested first because login stays null in that case.
        if (!fault.english.empty())
            links->errors->Show(fault);
        else if (!state.dataBase.googleLoginIsMade)
            links->login->LogIn();
        else
            links->api->GetPlayerToken();
    });
    links->errors = &errors;
    auto& tokens = root.AddComponent<TokenManager>(state, settings);
    auto& api = root.AddComponent<APIManager>(state, settings, tokens, errors, nullptr);
    links->api = &api;
    // Only the English text is tested, so a fault needs one to count.
    if (fault.english.empty()) {
        links->login = &root.AddComponent<Login>(state, errors, SignInForm::Google);
    } else {
        // The built-in save service could not start: say why, and sign nobody in.
        root.AddComponent<FaultNotice>(errors, fault);
    }
    root.AddComponent<InicioManager>(state, bar, version);
}

}  // namespace app
