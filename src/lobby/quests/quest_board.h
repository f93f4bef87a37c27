#pragma once

#include <array>
#include <vector>

#include "core/quest_board.h"
#include "engine/audio.h"
#include "engine/object.h"
#include "engine/widgets.h"
#include "lobby/context.h"

namespace lobby {

/// One entry of a page of the quest list.
struct QuestEntryView {
    int num;
    engine::Object& object;
    engine::Image& indicator;
    engine::Object& lock;  // covers an entry whose quest is still locked
};

/// The quest info panel, shared by the story quests and the daily quest.
struct QuestInfoView {
    engine::Object& panel;
    engine::Label& title;
    engine::Label& description;
    engine::Label& objective;
    engine::Image& reward;
    engine::Label& rewardLine;
    engine::Label& rewardCount;
    engine::Image& reward2;
    engine::Label& rewardLine2;
    engine::Object& stamp;
    engine::Object& accept;
    engine::Object& collect;
};

struct QuestBoardView {
    engine::Object& menu;
    engine::Object& front;                     // the quest menu: the daily quest and the pages
    std::vector<engine::Object*> pageButtons;  // by page, the daily quest after them
    std::vector<engine::Object*> alerts;       // section marks, by mark number
    engine::Object& list;                      // the quest list
    std::vector<engine::Object*> pages;        // by page
    std::vector<QuestEntryView> entries;
    QuestInfoView info;
    engine::Object& alert;            // the board's mark in the clearing
    engine::Object& adventure;        // the expedition panel, filled by the expeditions screen
    engine::Object& adventureButton;  // on the quest menu, with its own mark
};

/// The quest board: pages of story quests and the day's daily quest, each opened into one info
/// panel where it is accepted or its reward collected. The rules are core's; this writes them
/// to the scene and uploads what the player did.
class QuestBehaviour : public engine::Component {
public:
    QuestBehaviour(const Context& context, QuestBoardView view);

    /// The board's set-up as the lobby loads.
    void Start() override;

    /// Page n of the list; the daily quest is the last button of the menu.
    void OpenQuestSelector(int page);
    void OpenDailyQuest();
    void CloseQuestSelector();
    void OpenInfoQuest(int num);
    void ActiveQuest();
    void GiveRewards();
    /// The expedition panel in place of the quest menu, and back.
    void ButtonOpenAdventure();
    void ButtonCloseAdventure();
    /// As the menu opens: the pages, the list and a quest's panel left open, as things are now;
    /// a goal met at another menu shows its Collect.
    void Refresh();
    /// Sets every mark from the states: the board's in the clearing, and the quest menu's.
    /// Screens call it after they change a quest's or an expedition's state.
    void RaiseAlerts();
    [[nodiscard]] engine::Object& adventure() const { return view_.adventure; }

private:
    void ShowStates();
    void ShowPages();
    void Play(int clip);

    Context context_;
    QuestBoardView view_;
    int questSelected_ = -1;
    engine::AudioSource* sfxButtons_ = nullptr;
};

/// Builds menu 8; `sign` is the board in the clearing, which carries the alert mark.
QuestBehaviour& BuildQuestBoard(const Context& context, engine::Object& sign);

}  // namespace lobby
