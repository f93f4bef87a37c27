/*
 * Builds the level selection menu and runs it: four pages of map cards, the panel of the chosen
 * run and the notice for an empty party. BuildLevels creates the objects, gathers them in a
 * LevelsView, hands that to SelecMapManager and only then binds the buttons. From there a
 * difficulty button goes through ButtonMode, which records the choice, and the start button
 * through Ready, which passes it to changeScene. Stars, locks and star quests are read from the
 * levelCompleted codes in the shared game state.
 */
#include "lobby/levels/levels.h"

#include <vector>

#include "core/quests.h"
#include "core/wallet.h"
#include "engine/layout.h"
#include "ui/icons.h"
#include "ui/places.h"
#include "ui/theme.h"

namespace lobby {

using base::Text;
using core::Difficulty;
using engine::Object;
using engine::Rect;

namespace {

/// A page of the level selection: its realm's maps, and the seasonal set shown on it, if any.
struct Page {
    // Both ranges of map ids include their ends. BuildLevels makes a card for each id in them, and
    // ShowPage puts the title in the header.
    core::Words title;
    int first;
    int last;
    // 0 means the page has no seasonal set; BuildLevels tests this field alone before it reads the
    // other seasonal ones.
    int seasonFirst = 0;
    int seasonLast = -1;
    core::Words season{};
    const char* seasonIcon = "";
    const char* seasonBand = "";
};
// Built on the first call and shared afterwards. The position in the array is the page number used
// by ShowPage, and SelectLevel counts on there being four.
const std::array<Page, 4>& Pages() {
    static const std::array<Page, 4> kPages = {{
        {{"Realm 1: Forgotten Mountains", "Reino 1: Montañas Olvidadas"}, 1, 20},
        {{"Realm 2: Snowy Ruins", "Reino 2: Ruinas Nevadas"},
         21,
         40,
         41,
         43,
         {"Halloween event", "Evento de Halloween"},
         "icon/ui/halloween",
         "ui/button_gold"},
        {{"Realm 3: Dark Catacombs", "Reino 3: Catacumbas Oscuras"},
         44,
         63,
         64,
         66,
         {"Winter event", "Evento de invierno"},
         "icon/ui/winter",
         "ui/button_blue"},
        {{"Realm 4: Smouldering River", "Reino 4: Río Ardiente"}, 67, 86},
    }};
    return kPages;
}

/// The quests that ask for stars: a quest in progress meets its goal once the maps `first` to
/// `last` show this many stars. Map 10 cleared once is one star of map 10.
struct StarQuest {
    // The quest's index in questCompleted.
    int quest;
    int first;
    int last;
    int stars;
};
constexpr auto kStarQuests = std::to_array<StarQuest>({
    {6, 1, 86, 30},
    {17, 10, 10, 1},
    {18, 1, 20, 60},
    {41, 1, 86, 60},
    {43, 21, 40, 60},
    {67, 41, 43, 9},
    {80, 1, 86, 100},
    {98, 64, 66, 9},
    {82, 44, 63, 60},
    {119, 1, 86, 150},
    {121, 67, 86, 60},  // every star of the fourth realm, as the quest board promises
});

// The cards of the maps on a page.
constexpr float kCardW = 570;
constexpr float kCardH = 172;
constexpr engine::Vec2 kCardGap{24, 18};
// Three buttons with gaps of 6, starting at 12, end at 12 + 3 * 178 + 2 * 6 = 558, which leaves
// the same margin of 12 on the right of the card.
constexpr float kButtonW = 178;

/// A difficulty button of a map card, its caption allowed nearly the whole width.
engine::Button& ModeButton(Object& card, Difficulty d, Rect r) {
    // Read by the difficulty's numeric value, as are the looks below, so both lists must follow
    // the order of Difficulty.
    static constexpr std::array<const char*, 3> kNames = {"Normal", "Hard", "Nightmare"};
    static constexpr std::array<const char*, 3> kLooks = {"ui/button_green", "ui/button_gold", "ui/button_red"};
    const auto i = static_cast<std::size_t>(d);
    Object& o = card.Add(kNames[i], r);
    o.AddComponent<engine::Image>(kLooks[i]).slice = 34;
    Object& text = o.Add("Caption", {10, 8, r.w - 20, r.h - 24});
    auto& l = text.AddComponent<engine::Label>(core::DifficultyName(d), 32, "bold");
    l.minSize = 28;
    l.outline = 3;
    l.wrap = false;
    return o.AddComponent<engine::Button>();
}

// A button waiting for its handler. The cards are built before the manager exists, so BuildLevels
// collects these and binds them at the end.
struct Press {
    engine::Button* button;
    int map;
    Difficulty difficulty;
};

}  // namespace

SelecMapManager::SelecMapManager(const Context& context, LevelsView view) : context_(context), view_(view) {}

// Opens on the first realm, then brings the cards and the star quests in line with the save.
void SelecMapManager::Start() {
    ShowPage(0);
    LevelsCompleted();
    PromoteStarQuests();
}

// Hides every page before showing one, so that two are not left on top of each other. The page
// indexes the arrays unchecked and must be 0 to 3.
void SelecMapManager::ShowPage(int page) {
    mapactive_ = page;
    for (Object* p : view_.mapScrolls) p->SetShown(false);
    view_.mapScrolls[static_cast<std::size_t>(page)]->SetShown(true);
    view_.mapImg->sprite = ui::RealmPicture(page);
    view_.textMapTitle->SetText(Pages()[static_cast<std::size_t>(page)].title.ToText());
}

void SelecMapManager::LevelsCompleted() {
    const auto& done = context_.state.dataBase.levelCompleted;
    // Map ids count from 1 and serve directly as indices, so index 0 of these arrays belongs to no
    // map.
    for (int id = 1; id <= core::kMapCount; ++id) {
        const int code = done[static_cast<std::size_t>(id)];
        // A code the game never writes shows no star.
        view_.levelStars[static_cast<std::size_t>(id)]->sprite =
            ui::LevelStarsIcon(core::StarsOfCode(code) > 0 ? code : 0);
        // Locks are only taken away here; the ones in place were set when BuildLevels made the
        // cards.
        if (core::Unlocked(done, id)) view_.lvlLocked[static_cast<std::size_t>(id)]->SetShown(false);
    }
}

// Moves star quests from Active to GoalMet. Quests in any other state are passed over, so a second
// run over the same save changes nothing and raises no new alert.
void SelecMapManager::PromoteStarQuests() {
    auto& db = context_.state.dataBase;
    bool promoted = false;
    for (const StarQuest& q : kStarQuests) {
        int& state = db.questCompleted[static_cast<std::size_t>(q.quest)];
        if (state != static_cast<int>(core::QuestState::Active)) continue;
        // Quest 67 needs 9 stars over maps 41 to 43: with 8 it stays active, with 9 it is
        // promoted.
        if (core::StarsOfMaps(db.levelCompleted, q.first, q.last) < q.stars) continue;
        state = static_cast<int>(core::QuestState::GoalMet);
        promoted = true;
    }
    // Called once after the loop, however many quests were promoted, and only if the context
    // supplies a handler.
    if (promoted && context_.alertQuestBoard) context_.alertQuestBoard();
}

// Adding 3 is one step back modulo 4 and avoids a negative remainder: left from page 0 gives 3,
// right from page 3 gives 0.
void SelecMapManager::SelectLevel(bool right) { ShowPage((mapactive_ + (right ? 1 : 3)) % 4); }

// Takes a choice of map and difficulty. A locked map is ignored, and a party without heroes gets
// the notice instead; both return before anything is recorded, so an earlier choice stays as it
// was.
void SelecMapManager::ButtonMode(int levelNum, Difficulty d) {
    core::GameState& state = context_.state;
    levelUnlocked_ = core::Unlocked(state.dataBase.levelCompleted, levelNum);
    if (!levelUnlocked_) return;
    // An empty place in the party is a null pointer, so one non-null entry is enough.
    flag_ = std::ranges::any_of(state.allies, [](const core::Ally* a) { return a != nullptr; });
    if (!flag_) {
        view_.info->SetShown(true);
        view_.bgBlack->SetShown(true);
        return;
    }
    mapselected_ = levelNum;
    // The map number goes into the shared state too, while Ready hands on the manager's own copies
    // of map and difficulty.
    state.mapSelectedNum = levelNum;
    difficulty_ = std::string(core::DifficultyWord(d));

    const std::string n = std::to_string(levelNum);
    const Text name = core::DifficultyName(d);
    view_.chosenText->SetText({"Map " + n + "\n" + name.english, "Mapa " + n + "\n" + name.spanish});
    view_.ready->object().SetShown(true);

    if (context_.openShop) context_.openShop();
}

// Needs a chosen map, 0 standing for none, and both save flags. Whatever its name suggests,
// waitUntilAPICallIsMade has to be true for the run to start.
bool SelecMapManager::CanStart() const {
    const auto& db = context_.state.dataBase;
    return mapselected_ != 0 && db.lastAPICallIsOk && db.waitUntilAPICallIsMade;
}

// Only the look changes here: the button is drawn at half strength while CanStart is false, and it
// is Ready that turns the press down.
void SelecMapManager::Update(double) {
    if (auto* look = view_.ready->object().Get<engine::Image>())
        look->color = engine::kWhite.WithAlpha(CanStart() ? 1.f : 0.5f);
}

void SelecMapManager::Ready() {
    // A press before a map is chosen, or while the save is on its way, does nothing.
    if (!CanStart() || !context_.changeScene) return;
    context_.changeScene(mapselected_, difficulty_);
}

void SelecMapManager::CloseInfo() {
    view_.info->SetShown(false);
    view_.bgBlack->SetShown(false);
}

// Fills the view piece by piece, builds the cards page by page, then creates the manager and ties
// the buttons to it. The manager is owned by the menu as a component, and the returned reference
// lasts as long as that.
SelecMapManager& BuildLevels(const Context& context) {
    LevelsView v;
    Object& menu = MenuFrame(context, "Levels", kLevels, {"Adventure", "Aventura"});
    v.menu = &menu;
    // The page's realm, its title and the arrows that turn the pages.
    Object& header = menu.Add("Header", {110, 236, 1700, 110});
    v.textMapTitle = &ui::Caption(header, "Title", {140, 0, 1420, 110}, {}, 52, "title", ui::palette::kGold);
    engine::Button& prev = ui::IconButton(header, "Previous", {0, 0, 110, 110}, "icon/ui/next");
    // Both arrows use the same picture; the left one is mirrored.
    prev.object().Find("Icon")->Get<engine::Image>()->flipX = true;
    engine::Button& next = ui::IconButton(header, "Next", {1590, 0, 110, 110}, "icon/ui/next");
    Object& picture = menu.Add("Realm", {110, 370, 480, 270});
    v.mapImg = &picture.AddComponent<engine::Image>();

    // The run chosen last, with its start button.
    Object& chosen = ui::Well(menu, "Chosen", {110, 668, 480, 332});
    ui::Caption(chosen, "Heading", {20, 16, 440, 50}, {"Next run", "Próxima partida"}, 32, "semibold",
                ui::palette::kMuted);
    v.chosenText = &ui::Caption(chosen, "Map", {20, 70, 440, 110},
                                {"Choose a map and its difficulty", "Elige un mapa y su dificultad"}, 36, "title",
                                ui::palette::kCream);
    v.ready = &ui::TextButton(chosen, "Start", {60, 200, 360, 110}, {"Start", "Empezar"}, ui::Tone::Green);
    // Stays hidden until ButtonMode has recorded a first choice.
    v.ready->object().SetShown(false);
    v.chosen = &chosen;

    // One dragged page of map cards for each realm.
    std::vector<Press> presses;
    for (std::size_t p = 0; p < Pages().size(); ++p) {
        const Page& page = Pages()[p];
        Object& well = ui::Well(menu, "Page" + std::to_string(p + 1), {620, 370, 1190, 630});
        well.clipChildren = true;
        // The height is 0 for now, as it depends on how many cards the page gets; it is set once
        // they are laid out.
        Object& content = well.Add("Content", {0, 0, 1190, 0});
        auto& scroll = well.AddComponent<engine::ScrollView>(false, true);
        scroll.content = &content;
        float y = 20;
        // Lays out one block of cards and moves y below it. y is captured by reference, so a
        // second call on the same page continues under the first. An empty mark means ordinary
        // maps, without the season icon and with the name further left.
        auto cards = [&](int first, int last, const char* mark) {
            std::vector<Object*> placed;
            // Every id in a page's ranges must be a map FindMap knows, because its result is used
            // below without a check.
            for (int id = first; id <= last; ++id) {
                // Only the size matters here; PlaceGrid gives the card its position after the
                // loop.
                Object& card = content.Add("Map" + std::to_string(id), {0, 0, kCardW, kCardH});
                card.AddComponent<engine::Image>("ui/slot").slice = 18;
                const std::string n = std::to_string(id);
                float left = 24;
                if (*mark != 0) {
                    card.Add("Season", {18, 10, 60, 60}).AddComponent<engine::Image>(mark).keepAspect = true;
                    left = 90;
                }
                ui::Caption(card, "Name", {left, 10, 300, 60}, {"Map " + n, "Mapa " + n}, 36, "title",
                            ui::palette::kCream, engine::Align::Start);
                Object& stars = card.Add("Stars", {360, 8, 180, 64});
                auto& starsImage = stars.AddComponent<engine::Image>(ui::LevelStarsIcon(0));
                starsImage.keepAspect = true;
                v.levelStars[static_cast<std::size_t>(id)] = &starsImage;
                for (Difficulty d : core::kDifficulties) {
                    // Gives 12, 196 and 380 for the difficulties 0, 1 and 2.
                    const float x = 12 + static_cast<float>(static_cast<int>(d)) * (kButtonW + 6);
                    presses.push_back({&ModeButton(card, d, {x, 76, kButtonW, 88}), id, d});
                }
                // Spans the whole card, its three buttons included, until LevelsCompleted finds
                // the map unlocked.
                Object& lock = card.Add("Lock", {0, 0, kCardW, kCardH});
                lock.AddComponent<engine::Image>("", ui::palette::kDim);
                lock.AddComponent<engine::Cover>();
                // In the title row, between the name and the stars: it covers no caption.
                lock.Add("Icon", {282, 8, 68, 64}).AddComponent<engine::Image>("icon/ui/lock").keepAspect = true;
                v.lvlLocked[static_cast<std::size_t>(id)] = &lock;
                // The first map of each chain is open from the start.
                lock.SetShown(core::FindMap(id)->unlockedBy != 0);
                placed.push_back(&card);
            }
            engine::PlaceGrid(placed, {26, y, 1150, 0}, 2, {kCardW, kCardH}, kCardGap);
            y += engine::GridSize(static_cast<int>(placed.size()), 2, {kCardW, kCardH}, kCardGap).y + 24;
        };
        if (page.seasonFirst != 0) {
            // The seasonal maps have their own marked row, first on the page.
            Object& band = content.Add("Season", {26, y, 1140, 84});
            band.AddComponent<engine::Image>(page.seasonBand).slice = 34;
            band.Add("Icon", {24, 8, 64, 64}).AddComponent<engine::Image>(page.seasonIcon).keepAspect = true;
            auto& title = ui::Caption(band, "Title", {110, 4, 1000, 68}, page.season.ToText(), 40, "bold",
                                      ui::palette::kCream, engine::Align::Start);
            title.outline = 3;
            // The band's height of 84 and a gap of 20.
            y += 104;
            cards(page.seasonFirst, page.seasonLast, page.seasonIcon);
        }
        cards(page.first, page.last, "");
        // By now y has passed every block, so it is the full height the scroll view has to cover.
        content.rect.h = y;
        v.mapScrolls[p] = &well;
    }

    // The notice for a party without heroes, over everything.
    Object& black = context.root.Add("LevelsDim", {0, 0, engine::kCanvasWidth, engine::kCanvasHeight});
    black.AddComponent<engine::Image>("", ui::palette::kDim);
    black.AddComponent<engine::Cover>();
    black.SetShown(false);
    v.bgBlack = &black;
    // Like the dim behind it, this hangs from the root and not from the menu. The two belong
    // together: ButtonMode shows both and CloseInfo hides both.
    Object& info = context.root.Add("LevelsInfo", {0, 0, engine::kCanvasWidth, engine::kCanvasHeight});
    Object& box = ui::Panel(info, "Box", {560, 330, 800, 420});
    ui::Caption(box, "Text", {60, 60, 680, 190},
                {"Your party has no hero. Choose at least one in the party menu before you set out.",
                 "Tu grupo no tiene héroes. Elige al menos uno en el menú del grupo antes de partir."},
                36);
    engine::Button& ok = ui::TextButton(box, "Ok", {240, 280, 320, 110}, {"Understood", "Entendido"}, ui::Tone::Green);
    info.SetShown(false);
    v.info = &info;

    // The view is passed by value, so all its fields must be filled by now; one set later would
    // not reach the manager.
    auto& manager = menu.AddComponent<SelecMapManager>(context, v);
    // The handlers hold the manager by reference, so they may run only while the menu's component
    // lives.
    prev.Bind([&manager] { manager.SelectLevel(false); });
    next.Bind([&manager] { manager.SelectLevel(true); });
    v.ready->Bind([&manager] { manager.Ready(); });
    ok.Bind([&manager] { manager.CloseInfo(); });
    // The map and difficulty are copied into each handler, since presses ends with this function.
    for (const Press& p : presses)
        p.button->Bind([&manager, id = p.map, d = p.difficulty] { manager.ButtonMode(id, d); });
    return manager;
}

}  // namespace lobby
