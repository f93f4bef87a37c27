/*
 * Runs the quest board: a front menu of pages, a scrolling list of quests for each page, and one
 * info panel shared by them and the daily quest. Quests are passed around by number; 0 is the
 * daily quest, whose state lives apart from the others', and questSelected_ keeps the number last
 * opened for ActiveQuest and GiveRewards to act on. Those two change the state through the core
 * functions, bring the widgets into line and upload last. Start must have run before a sound can
 * play, as it makes the source. BuildQuestBoard makes the widgets, then the component over them,
 * then the bindings.
 */
#include "lobby/quests/quest_board.h"

#include <string>

#include "engine/engine.h"
#include "engine/layout.h"
#include "ui/icons.h"
#include "ui/sounds.h"
#include "ui/theme.h"

namespace lobby {

using base::Text;
using engine::Object;
using engine::Rect;

namespace {

constexpr int kRewarded = static_cast<int>(core::QuestState::Rewarded);
constexpr int kPageSound = 0;
constexpr int kAcceptSound = 1;
constexpr int kRewardSound = 2;

// The info panel sits beside the list, and alone in the middle for the daily quest.
constexpr float kInfoBesideList = 960;
constexpr float kInfoWidth = 860;
constexpr float kInfoCentred = (engine::kCanvasWidth - kInfoWidth) / 2;

// Room for a reward's count before its name: a few digits of the title face.
constexpr float kCountWidth = 120;
// The reward's words move right by this much for each character of the count; four characters take
// 100 and stay within kCountWidth.
constexpr float kDigitWidth = 25;
constexpr float kRewardLineX = 176;

// The page buttons and their captions, beside the lock when the page is closed.
constexpr engine::Vec2 kPageButton = {540, 132};
// The open caption spans 24 to 516 and the locked one 104 to 516, so it shrinks from the left only
// and clears the lock tile, which ends at 94.
constexpr Rect kCaptionOpen = {24, 8, kPageButton.x - 48, kPageButton.y - 24};
constexpr Rect kCaptionLocked = {104, 8, kPageButton.x - 128, kPageButton.y - 24};

// Quest 0 is the daily one and keeps its state in dqc. For the others num indexes the array
// unchecked, so it must be a real quest number.
int StateOf(const core::GameState& state, int num) {
    return num == 0 ? state.dataBase.dqc : state.dataBase.questCompleted[static_cast<std::size_t>(num)];
}

/// The chain quests behind a lock: each Halloween step opens the next, a map event the potions.
bool Locked(const core::GameState& state, int num) {
    const auto& db = state.dataBase;
    // Quest 63 asks for 62, and so on up to 66 for 65. The reward must have been collected; a goal
    // that is merely met keeps the next one shut.
    if (num >= 63 && num <= 66) return db.questCompleted[static_cast<std::size_t>(num - 1)] != kRewarded;
    if (num >= 83 && num <= 85) return db.questInt[static_cast<std::size_t>(num)] < 1;
    return false;
}

}  // namespace

QuestBehaviour::QuestBehaviour(const Context& context, QuestBoardView view)
    : context_(context), view_(std::move(view)) {}

void QuestBehaviour::Play(int clip) {
    // Silent before Start has made the source, and while effects are muted; the setting is read at
    // each call, so a change takes effect at once.
    if (!context_.state.dataBase.muteSFX && sfxButtons_ != nullptr) sfxButtons_->Play(ui::QuestBoardSound(clip));
}

void QuestBehaviour::Start() {
    sfxButtons_ = &object().AddComponent<engine::AudioSource>();
    core::SetUpBoard(context_.state, engine().services().random);
    view_.alert.SetShown(false);
    RaiseAlerts();
    ShowPages();
}

// The sign lights for the board or the expeditions, so its mark goes out only when neither has an
// alert.
void QuestBehaviour::RaiseAlerts() {
    const core::BoardAlerts alerts = core::ScanAlerts(context_.state);
    view_.alert.SetShown(alerts.board || alerts.expeditions);
    for (std::size_t i = 0; i < view_.alerts.size(); ++i)
        if (view_.alerts[i] != nullptr) view_.alerts[i]->SetShown(alerts.sections[i]);
    view_.adventureButton.Find("Alert")->SetShown(alerts.expeditions);
}

void QuestBehaviour::Refresh() {
    RaiseAlerts();
    ShowPages();
    ShowStates();
    // Refills an open panel by opening its quest again. A negative number means that no quest has
    // been chosen.
    if (view_.info.panel.Shown() && questSelected_ >= 0) OpenInfoQuest(questSelected_);
}

void QuestBehaviour::ButtonOpenAdventure() {
    view_.front.SetShown(false);
    view_.adventure.SetShown(true);
}

void QuestBehaviour::ButtonCloseAdventure() {
    view_.adventure.SetShown(false);
    view_.front.SetShown(true);
}

void QuestBehaviour::ShowPages() {
    // The loop stops short of the last button, the daily quest, so that one is not closed here.
    for (std::size_t page = 0; page < core::QuestPages().size(); ++page) {
        const bool open = core::PageOpen(context_.state, static_cast<int>(page));
        view_.pageButtons[page]->Get<engine::Button>()->SetInteractable(open);
        view_.pageButtons[page]->Find("Lock")->SetShown(!open);
        // A closed page's caption moves aside for its lock.
        view_.pageButtons[page]->Find("Caption")->rect = open ? kCaptionOpen : kCaptionLocked;
    }
}

// Covers the entries of all pages, hidden ones too, so one pass serves whichever page is shown. A
// locked row cannot be pressed, which is what keeps its quest from being opened.
void QuestBehaviour::ShowStates() {
    for (QuestEntryView& entry : view_.entries) {
        entry.indicator.sprite = ui::QuestStateIcon(StateOf(context_.state, entry.num));
        const bool locked = Locked(context_.state, entry.num);
        entry.lock.SetShown(locked);
        entry.object.Get<engine::Button>()->SetInteractable(!locked);
    }
}

void QuestBehaviour::OpenQuestSelector(int page) {
    if (!core::PageOpen(context_.state, page)) return;
    Play(kPageSound);
    view_.front.SetShown(false);
    view_.list.SetShown(true);
    // OpenDailyQuest uses this same list object and hides these two, so they are turned on again
    // here; the panel's x is put back below for the same reason.
    view_.list.Find("Well")->SetShown(true);
    view_.list.Find("Hint")->SetShown(true);
    for (std::size_t i = 0; i < view_.pages.size(); ++i) view_.pages[i]->SetShown(static_cast<int>(i) == page);
    view_.info.panel.SetShown(false);
    view_.info.panel.rect.x = kInfoBesideList;
    ShowStates();
}

void QuestBehaviour::OpenDailyQuest() {
    Play(kPageSound);
    view_.front.SetShown(false);
    // The list is shown for its Back button alone; with the well and the hint hidden, the info
    // panel can stand in the middle.
    view_.list.SetShown(true);
    view_.list.Find("Well")->SetShown(false);
    view_.list.Find("Hint")->SetShown(false);
    view_.info.panel.rect.x = kInfoCentred;
    OpenInfoQuest(0);
}

void QuestBehaviour::CloseQuestSelector() {
    view_.front.SetShown(true);
    view_.list.SetShown(false);
    view_.adventure.SetShown(false);
    view_.info.panel.SetShown(false);
    // The state may have changed while the list was open, so which pages are open is asked again.
    ShowPages();
}

void QuestBehaviour::OpenInfoQuest(int num) {
    QuestInfoView& v = view_.info;
    const core::GameState& state = context_.state;
    questSelected_ = num;
    if (num == 0) {
        const core::DailyKind* kind = core::FindDailyKind(state.dataBase.dqid);
        if (kind == nullptr) return;
        v.title.SetText(kind->title.ToText());
        v.description.SetText(kind->description.ToText());
        v.rewardLine.SetText(core::RewardLines()[9].words.ToText());
        v.rewardCount.SetString(std::to_string(kind->stones));
        v.reward.sprite = ui::QuestRewardIcon(1);
        v.rewardLine2.SetText(Text{std::to_string(kind->gold) + " Gold", std::to_string(kind->gold) + " Oro"});
        v.reward2.sprite = ui::QuestRewardIcon(0);
        v.reward2.object().SetShown(true);
    } else {
        const core::StoryQuest* quest = core::FindBoardQuest(num);
        if (quest == nullptr) return;
        const core::RewardLine& line = core::RewardLines()[static_cast<std::size_t>(quest->line)];
        v.title.SetText(quest->title.ToText());
        v.description.SetText(quest->description.ToText());
        v.rewardLine.SetText(line.words.ToText());
        // A count of zero is left blank, and a blank count also keeps the reward's words from
        // moving aside.
        v.rewardCount.SetString(quest->count > 0 ? std::to_string(quest->count) : "");
        v.reward.sprite = ui::QuestRewardIcon(line.picture);
        v.rewardLine2.SetText(core::SecondLine(*quest).ToText());
        v.reward2.sprite = ui::QuestRewardIcon(core::SecondPicture(*quest));
        v.reward2.object().SetShown(quest->lock >= 0);
    }
    const auto digits = static_cast<float>(v.rewardCount.Shown().size());
    // The words begin after the count: at 176 with none, at 176 + 25 + 14 = 215 for one digit and
    // at 240 for two. This is set on each opening, since the panel is reused.
    v.rewardLine.object().rect.x = kRewardLineX + (digits > 0 ? kDigitWidth * digits + 14 : 0);
    const std::string objective = core::ObjectiveLine(state, num);
    v.objective.SetString(objective);
    // A quest without a count has no pill to show it on.
    v.panel.Find("ObjectivePill")->SetShown(!objective.empty());
    // One state feeds four tests against different values, so at most one of the stamp, the two
    // buttons and the under-way text shows. The last three share a place and would overlap.
    const int s = StateOf(state, num);
    v.stamp.SetShown(s == kRewarded);
    v.accept.SetShown(s == static_cast<int>(core::QuestState::NotTaken));
    v.collect.SetShown(s == static_cast<int>(core::QuestState::GoalMet));
    v.panel.Find("UnderWay")->SetShown(s == static_cast<int>(core::QuestState::Active));
    v.panel.SetShown(true);
}

// Changes the state first, then swaps the button for the under-way text by hand, without refilling
// the panel. The upload comes last so that it finds the quest accepted.
void QuestBehaviour::ActiveQuest() {
    if (questSelected_ < 0) return;
    Play(kAcceptSound);
    core::AcceptQuest(context_.state, questSelected_);
    view_.info.accept.SetShown(false);
    view_.info.panel.Find("UnderWay")->SetShown(true);
    ShowStates();
    context_.upload();
}

void QuestBehaviour::GiveRewards() {
    // PayReward's answer decides: if it is false, no sound plays, nothing is redrawn and nothing
    // uploaded. The test for a negative number stands first, so PayReward never gets one.
    if (questSelected_ < 0 || !core::PayReward(context_.state, questSelected_)) return;
    Play(kRewardSound);
    // The daily quest has no story record, hence null for 0. Only a story quest that names a hero
    // needs the grids redrawn, and that callback may be unset; refreshCounters and upload are
    // called untested and must be set.
    const core::StoryQuest* quest = questSelected_ == 0 ? nullptr : core::FindBoardQuest(questSelected_);
    if (quest != nullptr && quest->hero != 0 && context_.refreshHeroGrids) context_.refreshHeroGrids();
    context_.refreshCounters();
    RaiseAlerts();
    ShowStates();
    view_.info.stamp.SetShown(true);
    view_.info.collect.SetShown(false);
    context_.upload();
}

QuestBehaviour& BuildQuestBoard(const Context& context, Object& sign) {
    Object& menu = MenuFrame(context, "QuestBoard", kQuestBoard, Text{"Quest Board", "Tablón de Misiones"});

    // The quest menu: the pages as buttons, the daily quest last.
    Object& front = menu.Add("Front", {100, 240, 1720, 760});
    std::vector<Object*> pageButtons;
    // Indexed by alert section and not by page; RaiseAlerts skips the ones left null.
    std::vector<Object*> alerts(9, nullptr);
    const auto pages = core::QuestPages();
    // One turn more than there are pages: the last makes the daily button, so pages[page] may be
    // read only when daily is false.
    for (std::size_t page = 0; page <= pages.size(); ++page) {
        const bool daily = page == pages.size();
        const Text caption = daily ? Text{"Daily quest", "Misión diaria"} : pages[page].name.ToText();
        auto& button =
            ui::TextButton(front, daily ? "Daily" : "Page" + std::to_string(page), {0, 0, kPageButton.x, kPageButton.y},
                           caption, daily ? ui::Tone::Gold : ui::Tone::Plum);
        Object& b = button.object();
        const int mark = daily ? core::kDailyAlert : pages[page].alert;
        Object& alert = ui::IconTile(b, "Alert", {480, -14, 70, 70}, ui::QuestStateIcon(2)).object();
        alert.SetShown(false);
        // A negative mark means that the page belongs to no section; its alert then stays hidden.
        if (mark >= 0) alerts[static_cast<std::size_t>(mark)] = &alert;
        Object& lock = ui::IconTile(b, "Lock", {14, 22, 80, 80}, "icon/ui/lock").object();
        lock.SetShown(false);
        pageButtons.push_back(&b);
    }
    // Beside the daily quest, the expeditions.
    Object& adventureButton = ui::TextButton(front, "Expeditions", {0, 0, kPageButton.x, kPageButton.y},
                                             Text{"Expeditions", "Expediciones"}, ui::Tone::Blue)
                                  .object();
    ui::IconTile(adventureButton, "Alert", {480, -14, 70, 70}, ui::ExpeditionResultIcon(1)).object().SetShown(false);
    // A copy, because pageButtons must still end with the daily button, which is bound through
    // back() below.
    std::vector<Object*> frontButtons = pageButtons;
    frontButtons.push_back(&adventureButton);
    engine::PlaceGrid(frontButtons, {20, 30, 1680, 700}, 3, kPageButton, {30, 40});

    // The quest list: one page shown at a time, beside the info panel.
    Object& list = menu.Add("List", {100, 240, 820, 760});
    Object& well = ui::Well(list, "Well", {0, 0, 820, 640});
    ui::TextButton(list, "Back", {0, 660, 300, 100}, Text{"Back", "Volver"}, ui::Tone::Plum);
    // Where the info panel will stand, until a quest is chosen.
    ui::Caption(list, "Hint", {kInfoBesideList - 100, 0, kInfoWidth, 640},
                Text{"Tap a quest to read it.", "Toca una misión para leerla."}, 34, "text", ui::palette::kMuted);
    std::vector<Object*> pageObjects;
    std::vector<QuestEntryView> entries;
    for (std::size_t page = 0; page < pages.size(); ++page) {
        Object& view = well.Add("Page" + std::to_string(page), {10, 10, 800, 620});
        view.clipChildren = true;
        auto& scroll = view.AddComponent<engine::ScrollView>(false, true);
        const core::IdRange range = pages[page].quests;
        std::vector<Object*> rows;
        Object& content = view.Add("Quests", {0, 0, 800, 10});
        scroll.content = &content;
        // The range includes both ends. Numbers without a quest are passed over and leave no gap,
        // as the rows are placed afterwards.
        for (int num = range.lo; num <= range.hi; ++num) {
            const core::StoryQuest* quest = core::FindBoardQuest(num);
            if (quest == nullptr) continue;
            Object& row = content.Add("Quest" + std::to_string(num), {0, 0, 780, 100});
            row.AddComponent<engine::Image>("ui/slot").slice = 18;
            row.AddComponent<engine::Button>();
            engine::Image& indicator = ui::IconTile(row, "State", {10, 10, 80, 80}, ui::QuestStateIcon(0));
            auto& title = ui::Caption(row, "Title", {110, 0, 650, 100}, quest->title.ToText(), 32, "semibold",
                                      ui::palette::kCream, engine::Align::Start);
            title.wrap = false;
            Object& lock = row.Add("Lock", {0, 0, 780, 100});
            lock.AddComponent<engine::Image>("", ui::palette::kDim);
            ui::IconTile(lock, "Icon", {690, 10, 80, 80}, "icon/ui/lock");
            lock.SetShown(false);
            // One flat list for all the pages, which lets ShowStates and the bindings run over it
            // without knowing the pages.
            entries.push_back({num, row, indicator, lock});
            rows.push_back(&row);
        }
        engine::PlaceColumn(rows, {0, 0, 780, 110.0f * static_cast<float>(rows.size())}, 10);
        // Each row counts 100 and a gap of 10: 12 rows make 1320, more than the view's 620, so
        // they need scrolling, while 5 make 550 and fit.
        content.rect.h = 110.0f * static_cast<float>(rows.size());
        view.SetShown(false);
        pageObjects.push_back(&view);
    }
    list.SetShown(false);

    // The info panel, on the right of the list: the quest's words above, what it pays in a well
    // below, and its button or stamp at the foot.
    Object& panel = ui::Panel(menu, "Info", {kInfoBesideList, 240, kInfoWidth, 760});
    auto& title = ui::Caption(panel, "Title", {40, 26, 780, 84}, {}, 44, "title", ui::palette::kGold);
    panel.Add("Rule", {130, 114, 600, 4}).AddComponent<engine::Image>("", ui::palette::kGold.WithAlpha(0.45f));
    auto& description = ui::Caption(panel, "Description", {50, 130, 760, 140}, {}, 32);
    panel.Add("ObjectivePill", {250, 282, 360, 72}).AddComponent<engine::Image>("ui/pill").slice = 30;
    auto& objective = ui::Caption(panel, "Objective", {250, 282, 360, 72}, {}, 40, "semibold", ui::palette::kGold);
    Object& rewards = ui::Well(panel, "Rewards", {40, 374, 780, 240});
    ui::Caption(rewards, "Heading", {24, 6, 400, 44}, Text{"Reward", "Recompensa"}, 28, "semibold", ui::palette::kMuted,
                engine::Align::Start);
    engine::Image& reward = ui::IconTile(panel, "RewardPicture", {64, 424, 90, 90}, "");
    auto& rewardLine = ui::Caption(panel, "RewardLine", {kRewardLineX, 424, 500, 90}, {}, 34, "semibold",
                                   ui::palette::kCream, engine::Align::Start);
    // A count reads before its reward's name, "4 Summon Stone"; the line moves aside for it.
    auto& rewardCount = ui::Caption(panel, "RewardCount", {kRewardLineX, 424, kCountWidth, 90}, {}, 40, "bold",
                                    ui::palette::kGold, engine::Align::Start);
    engine::Image& reward2 = ui::IconTile(panel, "RewardPicture2", {64, 518, 90, 90}, "");
    auto& rewardLine2 = ui::Caption(panel, "RewardLine2", {176, 518, 620, 90}, {}, 32, "text", ui::palette::kCream,
                                    engine::Align::Start);
    // A rewarded quest carries a stamp where its button was.
    Object& stamp = panel.Add("Stamp", {500, 632, 300, 110});
    stamp.AddComponent<engine::Image>("ui/stamp").slice = 24;
    ui::IconTile(stamp, "Seal", {22, 17, 76, 76}, ui::QuestStateIcon(3));
    ui::Caption(stamp, "Text", {104, 8, 180, 94}, Text{"Done!", "¡Hecho!"}, 48, "title", ui::palette::kCream);
    stamp.rotation = -0.12f;
    // An active quest has no button; where one would be, it says that it is under way.
    auto& underWay = ui::Caption(panel, "UnderWay", {56, 636, 420, 104}, Text{"Under way", "En curso"}, 36, "semibold",
                                 ui::palette::kMuted, engine::Align::Start);
    underWay.object().SetShown(false);
    auto& accept = ui::TextButton(panel, "Accept", {40, 636, 360, 104}, Text{"Accept", "Aceptar"}, ui::Tone::Green);
    auto& collect = ui::TextButton(panel, "Reward", {40, 636, 360, 104}, Text{"Collect", "Recoger"}, ui::Tone::Gold);
    panel.SetShown(false);

    // The expedition panel takes the quest menu's place; the expeditions screen fills it.
    Object& adventure = menu.Add("Expeditions", {0, 0, engine::kCanvasWidth, engine::kCanvasHeight});
    adventure.SetShown(false);

    // Hangs on the sign and not on the menu, so it does not depend on the menu being open. Its
    // place comes from the sign's width, which must be set by now.
    Object& alert = ui::IconTile(sign, "Alert", {sign.rect.w - 90, -10, 90, 90}, ui::QuestStateIcon(2)).object();
    auto& board = menu.AddComponent<QuestBehaviour>(
        context, QuestBoardView{menu, front, pageButtons, alerts, list, pageObjects, entries,
                                QuestInfoView{panel, title, description, objective, reward, rewardLine, rewardCount,
                                              reward2, rewardLine2, stamp, accept.object(), collect.object()},
                                alert, adventure, adventureButton});
    adventureButton.Get<engine::Button>()->Bind([&board] { board.ButtonOpenAdventure(); });
    for (std::size_t page = 0; page < pages.size(); ++page)
        pageButtons[page]->Get<engine::Button>()->Bind(
            [&board, page] { board.OpenQuestSelector(static_cast<int>(page)); });
    pageButtons.back()->Get<engine::Button>()->Bind([&board] { board.OpenDailyQuest(); });
    list.Find("Back")->Get<engine::Button>()->Bind([&board] { board.CloseQuestSelector(); });
    // The number is copied into each binding, as entry refers to a local vector that is gone by
    // the time a row is tapped.
    for (const QuestEntryView& entry : entries)
        entry.object.Get<engine::Button>()->Bind([&board, num = entry.num] { board.OpenInfoQuest(num); });
    accept.Bind([&board] { board.ActiveQuest(); });
    collect.Bind([&board] { board.GiveRewards(); });
    return board;
}

}  // namespace lobby
