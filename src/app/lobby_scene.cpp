/*
 * Builds the lobby and connects its screens. The screens reach the rest through a lobby::Context
 * of callbacks, which look up their targets in a Links component when called, so a screen built
 * early can use one built late. BuildLobby then registers the menu panels by index with
 * ButtonsManager and fills its hooks; from there a click travels through OpenMenu, CloseMenu or
 * ButtonHome to the screen concerned. Several callbacks use their target without a null test, so
 * they must not run until Links is filled in. The order of building also decides what covers what
 * and which component starts first.
 */
#include "app/lobby_scene.h"

#include <array>
#include <optional>

#include "app/ads.h"
#include "app/error_panel.h"
#include "app/navigation.h"
#include "app/options.h"
#include "app/rating.h"
#include "app/save_client.h"
#include "app/tutorial_pictures.h"
#include "core/wallet.h"
#include "engine/audio.h"
#include "engine/layout.h"
#include "lobby/altar/altar.h"
#include "lobby/context.h"
#include "lobby/expeditions/expeditions.h"
#include "lobby/keeper/keeper.h"
#include "lobby/levels/levels.h"
#include "lobby/party/party_menu.h"
#include "lobby/quests/quest_board.h"
#include "lobby/shop/shop.h"
#include "lobby/tutorial/tutorial.h"
#include "lobby/vendor/daily_chest.h"
#include "lobby/wallet/wallet.h"
#include "ui/icons.h"
#include "ui/places.h"
#include "ui/sounds.h"
#include "ui/theme.h"

namespace app {

using base::Text;
using engine::Object;
using engine::Rect;

namespace {

/// The things of the clearing, what they are called, and the menu each opens.
struct Spot {
    // Must equal the name of a child that ui::MakeLobbyClearing makes, because BuildLobby finds
    // the thing by it and uses the result straight away.
    const char* name;
    Text caption;
    // Index into ButtonsManager::menus. The spots use the lobby:: constants and the panels are
    // registered under the ButtonsManager:: ones, so the two sets must agree.
    int menu;
};

const std::array<Spot, 7>& Spots() {
    // Mind the names: the spot called Chest opens the wallet, while the daily chest belongs to
    // Vendor.
    static const std::array<Spot, 7> kSpots = {{
        {"Party", {"Party", "Grupo"}, lobby::kParty},
        {"Keeper", {"Tree Guardian", "Guardiana del Árbol"}, lobby::kKeeper},
        {"Altar", {"Summoning Altar", "Altar de Invocación"}, lobby::kAltar},
        {"Chest", {"Chest", "Baúl"}, lobby::kWallet},
        {"QuestBoard", {"Quest Board", "Tablón de Misiones"}, lobby::kQuestBoard},
        {"Door", {"Adventure", "Aventura"}, lobby::kLevels},
        {"Vendor", {"Vendor", "Mercader"}, lobby::kVendor},
    }};
    return kSpots;
}

/// The parts of the lobby that its components reach once all of them exist.
struct Links : engine::Component {
    // These point to components that live in the scene. They are null until BuildLobby reaches the
    // part in question, buttons being the last to be filled in.
    APIManager* api = nullptr;
    ButtonsManager* buttons = nullptr;
    lobby::MenuInventario* wallet = nullptr;
    lobby::MenuBuyItemsManager* shop = nullptr;
    /// Set by the screens that provide them.
    std::function<void()> startRun;
    std::function<void()> alertQuestBoard;
    // One redraw for each screen with a grid of heroes, run in the order added: the keeper's, then
    // the party's.
    std::vector<std::function<void()>> heroGrids;
    // Does nothing before the wallet is built, so a screen may ask for a refresh while the lobby
    // is still being put together.
    void RefreshCounters() const {
        if (wallet != nullptr) wallet->ActuTextCurrencyLobby();
    }
};

/// Adds a side effect to a navigation hook that other screens may fill too.
void Chain(std::function<void()>& hook, std::function<void()> more) {
    // The old hook is moved into the new closure before the assignment replaces it, so repeated
    // calls build a chain that runs oldest first. For closePopups, levels.CloseInfo runs first and
    // the closers of the party, the keeper and the wallet follow.
    hook = [first = std::move(hook), more = std::move(more)] {
        if (first) first();
        more();
    };
}

}  // namespace

Lobby BuildLobby(engine::Scene& scene, core::GameState& state, const Settings& settings) {
    Object& root = scene.root();
    root.AddComponent<engine::Image>("", ui::palette::kPlumDeep);
    // A component and not a local, because the closures below keep a reference to it after this
    // function has returned.
    auto& links = root.AddComponent<Links>();

    // The clearing and the things in it.
    Object& clearing = ui::MakeLobbyClearing(root);
    for (const Spot& spot : Spots()) {
        Object& o = *clearing.Find(spot.name);
        o.Find("Caption")->Get<engine::Label>()->SetText(spot.caption);
        // The menu number is copied, while links.buttons is read at the click, as ButtonsManager
        // is made near the end of this function.
        o.Get<engine::Button>()->Bind([&links, menu = spot.menu] { links.buttons->OpenMenu(menu); });
    }

    // The header. Home stays above every menu; the rest lies under the dimmer.
    Object& header = root.Add("Header", {0, 0, engine::kCanvasWidth, 150});
    ui::IconButton(header, "Video", {1040, 24, 104, 104}, "icon/ui/video");
    ui::IconButton(header, "PatchNotes", {1160, 24, 104, 104}, "icon/ui/notes",
                   [&links] { links.buttons->OpenMenu(ButtonsManager::kPatchNotes); });
    ui::IconButton(header, "Options", {1280, 24, 104, 104}, "icon/ui/options",
                   [&links] { links.buttons->OpenMenu(ButtonsManager::kOptions); });

    // ButtonsManager::Update shows this while a registered menu is shown. It is added before Menus
    // so that the menus lie over it and the header under it.
    Object& dimmer = root.Add("MenuDim", {0, 0, engine::kCanvasWidth, engine::kCanvasHeight});
    dimmer.AddComponent<engine::Image>("", ui::palette::kDim);
    dimmer.AddComponent<engine::Cover>();
    dimmer.SetShown(false);
    Object& menus = root.Add("Menus", {0, 0, engine::kCanvasWidth, engine::kCanvasHeight});
    const lobby::Context context{
        .root = root,
        .menus = menus,
        .state = state,
        .upload = [&links] { links.api->ForcePostOnLobby(); },
        .openMenu = [&links](int n) { links.buttons->OpenMenu(n); },
        .closeMenu = [&links](int n) { links.buttons->CloseMenu(n); },
        .refreshCounters = [&links] { links.RefreshCounters(); },
        .openShop = [&links] { links.shop->Show(); },
        .startRun =
            [&links] {
                if (links.startRun) links.startRun();
            },
        .alertQuestBoard =
            [&links] {
                if (links.alertQuestBoard) links.alertQuestBoard();
            },
        .refreshHeroGrids =
            [&links] {
                for (const auto& redraw : links.heroGrids) redraw();
            },
        .changeScene = [&links](int map,
                                std::string difficulty) { links.buttons->ChangeScene(map, std::move(difficulty)); },
    };

    // Options.
    auto& bgm = root.AddComponent<engine::AudioSource>(ui::Music("lobby"), true, 0.7f);
    bgm.playOnStart = true;
    auto& bgmPortal = root.AddComponent<engine::AudioSource>(ui::Music("portal"), true, 0.4f);
    bgmPortal.playOnStart = true;
    Object& options = lobby::MenuFrame(context, "Options", lobby::kOptions, Text{"Options", "Opciones"});
    Object& optionsBody = options.Add("Body", {560, 260, 800, 700});
    engine::Label& username =
        ui::Caption(optionsBody, "Username", {0, 0, 800, 70}, {}, 44, "semibold", ui::palette::kGold);
    // Returns the icon inside the switch because MenuOpcionesManager takes the images. The clicks
    // are bound later, once that component exists.
    auto toggle = [&](const char* name, Text caption, float y) -> engine::Image& {
        Object& row = optionsBody.Add(name, {100, y, 600, 130});
        ui::Caption(row, "Caption", {0, 0, 420, 130}, std::move(caption), 42, "semibold", ui::palette::kCream,
                    engine::Align::Start);
        ui::IconButton(row, "Switch", {470, 5, 120, 120}, MenuOpcionesManager::kOn);
        return *row.Find("Switch/Icon")->Get<engine::Image>();
    };
    engine::Image& bgmImg = toggle("Music", Text{"Music", "Música"}, 110);
    engine::Image& sfxImg = toggle("Sound", Text{"Sound effects", "Efectos de sonido"}, 260);
    // Made ahead of its contents, since the options component needs a reference to it. It hangs on
    // the root and not on the options frame, so hiding that frame does not hide it.
    Object& credits = root.Add("Credits", {0, 0, engine::kCanvasWidth, engine::kCanvasHeight});
    auto& opciones = root.AddComponent<MenuOpcionesManager>(
        state, MenuOpcionesManager::View{credits, bgmImg, sfxImg, username, bgm, bgmPortal});
    optionsBody.Find("Music/Switch")->Get<engine::Button>()->Bind([&opciones] { opciones.MuteBgm(); });
    optionsBody.Find("Sound/Switch")->Get<engine::Button>()->Bind([&opciones] { opciones.MuteSfx(); });
    // A build with no store page offers no button that would go nowhere.
    const std::string store = settings.storeUrl;
    // The body is 800 wide. Alone, the button spans 240 to 560 and is centred; with the store
    // button it spans 60 to 380 and the other 420 to 740, which leaves 60 on both sides and 40
    // between.
    ui::TextButton(optionsBody, "OpenCredits", {store.empty() ? 240.f : 60.f, 450, 320, 110},
                   Text{"Credits", "Créditos"}, ui::Tone::Blue, [&opciones] { opciones.OpenCredits(); });
    if (!store.empty())
        ui::TextButton(optionsBody, "Store", {420, 450, 320, 110}, Text{"Rate us", "Valóranos"}, ui::Tone::Gold,
                       [&opciones, store] { opciones.URLRedirect(store); });
    auto& replayTutorial =
        ui::TextButton(optionsBody, "Tutorial", {240, 590, 320, 110}, Text{"Tutorial", "Tutorial"}, ui::Tone::Green);
    ui::Dimmer(credits, "Dim");
    // Low enough that its plate stands clear of the options' own title plate behind it.
    Object& creditsPanel = ui::Panel(credits, "Box", {360, 260, 1200, 700});
    ui::TitlePlate(credits, "Heading", {710, 205, 500, 110}, Text{"Credits", "Créditos"});
    ui::Caption(creditsPanel, "Text", {80, 90, 1040, 440},
                Text{"Grelvane\nDesign, code, pictures and music: the Grelvane team\n\n"
                     "Icon glyphs: the Game Icons set by its authors, CC BY 3.0\n"
                     "Type: Vollkorn and Lato, SIL Open Font License\nInstruments: FluidR3 sound font, MIT licence",
                     "Grelvane\nDiseño, código, dibujos y música: el equipo de Grelvane\n\n"
                     "Iconos: el conjunto Game Icons de sus autores, CC BY 3.0\n"
                     "Tipografía: Vollkorn y Lato, SIL Open Font License\nInstrumentos: FluidR3, licencia MIT"},
                36);
    ui::TextButton(creditsPanel, "Close", {440, 550, 320, 110}, Text{"Close", "Cerrar"}, ui::Tone::Plum,
                   [&opciones] { opciones.CloseCredits(); });
    credits.SetShown(false);

    // Patch notes.
    Object& notes =
        lobby::MenuFrame(context, "PatchNotes", lobby::kPatchNotes, Text{"Patch notes", "Notas del parche"});
    // Makes one hidden panel per language. The text of a panel is in one language, hence
    // Text::Same, and MenuPatchNotes is given the pair.
    auto notesPanel = [&](const char* name, Text body) -> Object& {
        Object& o = notes.Add(name, {200, 280, 1520, 700});
        auto& l = ui::Caption(o, "Text", {0, 0, 1520, 700}, std::move(body), 38, "text", ui::palette::kCream,
                              engine::Align::Start);
        l.vertical = engine::Align::Start;
        o.SetShown(false);
        return o;
    };
    Object& notasENG = notesPanel(
        "English", Text::Same("Version 0.1.0\n\n"
                              "- 84 heroes to summon at the altar, each with three spells and a leader passive.\n"
                              "- 80 maps in four realms and the maps of two seasonal events, each at Normal, "
                              "Hard and Nightmare.\n"
                              "- Story and daily quests, expeditions and the vendor's daily chest.\n"
                              "- The Tree Guardian trains and ascends your heroes and upgrades their spells.\n"
                              "- Your progress is kept safe after every change.\n"
                              "- Music and sound effects can be switched off in Options."));
    Object& notasESP = notesPanel(
        "Spanish", Text::Same("Versión 0.1.0\n\n"
                              "- 84 héroes que invocar en el altar, cada uno con tres hechizos y una pasiva de líder.\n"
                              "- 80 mapas en cuatro reinos y los mapas de dos eventos de temporada, cada uno en "
                              "Normal, Difícil y Pesadilla.\n"
                              "- Misiones de historia y diarias, expediciones y el cofre diario del mercader.\n"
                              "- La Guardiana del Árbol entrena y asciende a tus héroes y mejora sus hechizos.\n"
                              "- Tu progreso se guarda tras cada cambio.\n"
                              "- La música y los efectos se pueden apagar en Opciones."));
    root.AddComponent<MenuPatchNotes>(notasENG, notasESP);

    // The rating prompt.
    Object& rate = root.Add("Rate", {0, 0, engine::kCanvasWidth, engine::kCanvasHeight});
    ui::Dimmer(rate, "Dim");
    Object& ratePanel = ui::Panel(rate, "Box", {460, 250, 1000, 600});
    ui::TitlePlate(rate, "Heading", {710, 200, 500, 110}, Text{"Enjoying it?", "¿Te gusta?"});
    ui::Caption(
        ratePanel, "Text", {80, 90, 840, 200},
        Text{"Rate Grelvane and get 25 summon stones!", "¡Valora Grelvane y consigue 25 piedras de invocación!"}, 40);

    // The names serve again as keys: they pick the green button and find the buttons when their
    // actions are bound, so a change here must be made there too.
    const std::array<std::pair<const char*, Text>, 3> answers = {{
        {"RateNow", {"Rate now", "Valorar"}},
        {"Later", {"Later", "Más tarde"}},
        {"NoThanks", {"No, thanks", "No, gracias"}},
    }};
    rate.SetShown(false);

    // Saving indicator and error panel, above the menus.
    Object& saving = root.Add("Saving", {1560, 990, 340, 70});
    ui::Caption(saving, "Text", {0, 0, 340, 70}, Text{"Saving...", "Guardando..."}, 34, "semibold", ui::palette::kGold,
                engine::Align::End);
    saving.SetShown(false);

    // Home and the counters stay above every menu.
    ui::IconButton(root, "Home", {40, 20, 120, 120}, "icon/ui/home", [&links] { links.buttons->ButtonHome(); });
    Object& counters = root.Add("Counters", {1400, 24, 500, 104});
    ui::MakeCounter(counters, "Gold", {0, 0, 240, 96}, ui::CurrencyGlyph(core::kGold));
    ui::MakeCounter(counters, "Stones", {260, 0, 240, 96}, ui::CurrencyGlyph(core::kSummonStones));
    // No retry action is passed here, unlike in BuildInicio.
    ErrorPanel& errors = ErrorPanel::Make(root, {});

    // Components start in the order they are made: the screens, the rating, the save client.
    lobby::QuestBehaviour& questBoard = lobby::BuildQuestBoard(context, *clearing.Find("QuestBoard"));
    links.alertQuestBoard = [&questBoard] { questBoard.RaiseAlerts(); };
    lobby::MenuKepperManager& keeper = lobby::BuildKeeper(context);
    links.heroGrids.push_back([&keeper] { keeper.ActuImgInvtKepper(); });
    lobby::MenuAlliesManager& party = lobby::BuildPartyMenu(context);
    links.heroGrids.push_back([&party] { party.ActuImgInvt(); });
    lobby::SelecMapManager& levels = lobby::BuildLevels(context);
    links.startRun = [&levels] { levels.Ready(); };
    lobby::InvocationManager& altar = lobby::BuildAltar(context);
    lobby::MenuBuyItemsManager& shop = lobby::BuildShop(context);
    links.shop = &shop;
    lobby::ExpeditionManager& expeditions = lobby::BuildExpeditions(context, questBoard);
    lobby::DailyChestManager& chest = lobby::BuildVendor(context, *clearing.Find("Vendor"));
    // Comes after the five screens it refers to. Its showMenu goes through ShowMenu and not
    // OpenMenu, so the tutorial opens a menu without the connection test or the sound, and leaves
    // other menus as they are.
    lobby::TutorialManager& tutorial =
        lobby::BuildTutorial(context,
                             lobby::TutorialScreens{
                                 .party = party,
                                 .keeper = keeper,
                                 .altar = altar,
                                 .questBoard = questBoard,
                                 .expeditions = expeditions,
                                 .home = [&links] { links.buttons->ButtonHome(); },
                                 .showMenu = [&links](int n) { links.buttons->ShowMenu(n); },
                                 .closeOptions = [&links] { links.buttons->CloseMenu(ButtonsManager::kOptions); },
                                 .click = [&links] { links.buttons->SfxClick(); },
                                 .drawMap = [&state](Object& picture) { DrawMapPicture(picture, state); },
                                 .drawCombat = [&state](Object& picture) { DrawCombatPicture(picture, state); },
                             },
                             settings.firstRunTutorial);
    replayTutorial.Bind([&tutorial] { tutorial.ButtonActiveTutorial(); });
    lobby::MenuInventario& wallet = lobby::BuildWallet(context, counters);
    links.wallet = &wallet;
    // Over everything: the tutorial, above it the summon scene, and above that the error panel.
    tutorial.object().BringToFront();
    root.Find("SummonScene")->BringToFront();
    errors.object().BringToFront();

    auto refresh = [&links] { links.RefreshCounters(); };
    auto& rating = root.AddComponent<MenuRateManager>(
        state, rate, !settings.storeUrl.empty(), [&links] { links.api->ForcePostOnLobby(); }, refresh);
    std::vector<Object*> rateButtons;
    for (const auto& [name, caption] : answers) {
        // The x of 0 is provisional; PlaceRow sets the final places. Three buttons of 280 and two
        // gaps of 30 take 900 of the row's 920. The name goes through string_view so that its
        // characters are compared and not its address.
        auto& b = ui::TextButton(ratePanel, name, {0, 380, 280, 110}, caption,
                                 std::string_view(name) == "RateNow" ? ui::Tone::Green : ui::Tone::Plum);
        rateButtons.push_back(&b.object());
    }
    engine::PlaceRow(rateButtons, {40, 380, 920, 110}, 30);
    ratePanel.Find("RateNow")->Get<engine::Button>()->Bind([&rating] { rating.ButtonRate(); });
    ratePanel.Find("Later")->Get<engine::Button>()->Bind([&rating] { rating.ButtonRemindMeLater(); });
    ratePanel.Find("NoThanks")->Get<engine::Button>()->Bind([&rating] { rating.ButtonNoThx(); });

    auto& tokens = root.AddComponent<TokenManager>(state, settings);
    // The last argument is the saving indicator, for which BuildInicio passes null.
    links.api = &root.AddComponent<APIManager>(state, settings, tokens, errors, &saving);
    // Purchases still in the cart count as refunded in the record. The cart is read when the
    // adjuster runs and not here, so its contents at that moment are what counts.
    links.api->recordAdjusters.push_back(
        [&shop](core::PlayerData& record) { lobby::CountAsRefunded(shop.cart(), record); });
    // Likewise for what the keeper has pending at that moment: the record takes it as declined.
    links.api->recordAdjusters.push_back(
        [&keeper](core::PlayerData& record) { lobby::CountAsDeclined(keeper.Pending(), record); });
    auto& ads = root.AddComponent<RewardedAds>(state, settings.adAppId, settings.adRewardedId, refresh);
    header.Find("Video")->Get<engine::Button>()->Bind([&ads] { ads.UserOptToWatchAd(); });

    // Needs the save client first. Once links.buttons is set below, the clicks bound earlier have
    // their target.
    auto& buttons = root.AddComponent<ButtonsManager>(state, links.api);
    links.buttons = &buttons;
    buttons.dimmer = &dimmer;
    // ButtonsManager tests a slot for null before using it, so an index without a panel is passed
    // over.
    buttons.menus[ButtonsManager::kOptions] = &options;
    buttons.menus[ButtonsManager::kPatchNotes] = &notes;
    buttons.menus[ButtonsManager::kParty] = &party.object();
    buttons.menus[ButtonsManager::kKeeper] = &keeper.object();
    buttons.menus[ButtonsManager::kAltar] = &altar.object();
    buttons.menus[ButtonsManager::kShop] = &shop.object();
    buttons.menus[ButtonsManager::kWallet] = &wallet.object();
    buttons.menus[ButtonsManager::kLevels] = &levels.object();
    Chain(buttons.screens.closePopups, [&levels] { levels.CloseInfo(); });
    buttons.menus[ButtonsManager::kQuestBoard] = &questBoard.object();
    buttons.menus[ButtonsManager::kVendor] = &chest.object();
    // Panels that are not menus, and so must be hidden separately by Sweep and ButtonHome.
    buttons.bgBacks = {&credits};
    LobbyScreens& hooks = buttons.screens;
    hooks.closeCredits = [&opciones] { opciones.CloseCredits(); };
    hooks.closeQuestViews = [&questBoard, &expeditions] {
        expeditions.CloseMenuInfoExpedition();
        questBoard.CloseQuestSelector();
    };
    hooks.drawExpeditions = [&expeditions] { expeditions.ExpeditionGenerator(); };
    hooks.rollChest = [&chest] { chest.GeneradorCofre(); };
    // The refresh hooks run before a panel is shown, in OpenMenu and in ShowMenu alike. Menus
    // without one, such as the shop, are shown as they stand.
    hooks.refresh[ButtonsManager::kParty] = [&party] { party.Refresh(); };
    hooks.refresh[ButtonsManager::kKeeper] = [&keeper] { keeper.Refresh(); };
    hooks.refresh[ButtonsManager::kAltar] = [&altar] { altar.ShowLock(); };
    hooks.refresh[ButtonsManager::kWallet] = [&wallet] { wallet.ActuTextCurrency(); };
    hooks.refresh[ButtonsManager::kQuestBoard] = [&questBoard] { questBoard.Refresh(); };
    hooks.closePartySort = [&party] { party.ButtonCloseSort(); };
    // Close calls this for the keeper, so the method behind it must not close the keeper through
    // the context again, or the two would call each other without end.
    hooks.closeKeeperSort = [&keeper] { keeper.CloseMenu(); };
    // ButtonHome closes the shop twice, and Sweep closes it whether or not it was shown, so both
    // resets must cope with an empty cart.
    hooks.refundShop = [&shop] {
        shop.ResetItems();
        shop.ResetItemsHalloween();
    };
    Chain(hooks.closePopups, [&party, &keeper, &wallet] {
        party.ButtonCloseInfo();
        keeper.ButtonCloseSort();
        keeper.ButtonCloseInfo();
        keeper.CloseInfoSpell();
        wallet.CloseInfoCurrency();
    });
    // ButtonHome runs this hook and Sweep does not, so opening the levels or the vendor does not
    // call these two.
    Chain(hooks.closeHomePopups, [&altar, &keeper] {
        altar.CloseInfoBanners();
        keeper.CloseInfoLevelRewards();
    });
    // The parts belong to the scene, so the caller may use these pointers no longer than the lobby
    // lasts.
    return {links.api, &buttons};
}

}  // namespace app
