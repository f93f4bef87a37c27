#pragma once

#include <array>
#include <functional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "base/text.h"
#include "engine/object.h"
#include "engine/widgets.h"
#include "lobby/context.h"

namespace lobby {

class MenuAlliesManager;
class MenuKepperManager;
class InvocationManager;
class QuestBehaviour;
class ExpeditionManager;

/// What a step does to the lobby, besides its text and its arrow.
enum class TutorialAct {
    None,
    ShowParty,
    OpenPartySheet,
    Equip,
    MakeLeader,
    Home,
    ShowKeeper,
    OpenKeeperHero,
    OpenLevelRewards,
    OpenAscension,
    OpenSpells,
    OpenSpellSheet,
    HomeToAltar,  // home, and the altar back on its first banner
    ShowAltar,
    FreeSummons,
    NextBanner,
    ShowWallet,
    ShowQuestBoard,
    OpenQuestList,
    OpenExpeditions,
    OpenExpeditionInfo,
    PickExpeditionHero,
    ShowLevels,
    ShowShop,
    ShowMap,  // home, then the picture of a map run
    ShowCombat,
    HidePictures,
    End,
};

/// Which text box a step writes to; the other is hidden, and so are both for None.
enum class TutorialBox { None, First, Second };

/// One step of the tutorial: its text, the box it shows, the control its arrow points at and
/// what it does. The arrow and the step's button lie on the control, found in the scene by its
/// path as the step runs; a step with no arrow, or whose control is not on screen, goes on at a
/// tap anywhere, and so does one that points into a picture, where nothing answers a press. The
/// box keeps clear of the control and of what the text speaks of.
struct TutorialStep {
    base::Text text;
    TutorialBox box = TutorialBox::None;
    const char* arrow = "";
    TutorialAct act = TutorialAct::None;
    std::array<const char*, 4> about{};
    /// What the text asks the player to tap besides the control: lit and framed with it, and
    /// going on as it does.
    std::array<const char*, 2> lit{};
};

/// The 39 steps, 0 to 38; the last one ends the tutorial.
std::span<const TutorialStep> TutorialSteps();
inline constexpr int kTutorialSteps = 39;
/// The starting gift, paid to a wallet that holds no gold and no summon stones.
inline constexpr int kGiftGold = 5000;
inline constexpr int kGiftStones = 50;

/// The screens that the tutorial walks through, and the shell's calls it makes.
struct TutorialScreens {
    MenuAlliesManager& party;
    MenuKepperManager& keeper;
    InvocationManager& altar;
    QuestBehaviour& questBoard;
    ExpeditionManager& expeditions;
    /// Closes every menu and uploads, as the home button does.
    std::function<void()> home;
    /// Shows a menu as it stands, beside one already open, whether online or not.
    std::function<void(int)> showMenu;
    std::function<void()> closeOptions;
    /// The lobby's click, as a step's button is pressed.
    std::function<void()> click;
    /// Draws a map run and a combat under the object given, as those scenes look.
    std::function<void(engine::Object&)> drawMap;
    std::function<void(engine::Object&)> drawCombat;
};

struct TutorialView {
    engine::Object& overlay;
    engine::Object& pictures;
    engine::Object& shade;  // darkens all but the control the arrow points at
    engine::Object& any;    // goes on at a tap anywhere under the step's own button
    engine::Object& box1;
    engine::Label& text1;
    engine::Object& box2;
    engine::Label& text2;
    engine::Object& hint;  // "tap anywhere" when no box says so
    engine::Object& arrow;
    engine::Object& step;  // the step's button
};

/// The first-run tutorial: an overlay over the lobby, under the summon scene and the error
/// panel, that takes every press and walks a new player through the lobby one step at a time.
/// Each step's button runs the next step, which does what the previous one pointed at.
class TutorialManager : public engine::Component {
public:
    TutorialManager(const Context& context, TutorialScreens screens, TutorialView view, bool startsByItself);

    /// A player whose second inventory cell does not hold hero 2 has not finished it yet.
    void Start() override;
    /// Runs step `counter`, then counts on.
    void EventoTutorial();
    /// The options menu's replay: closes that menu and starts again, with no gift.
    void ButtonActiveTutorial();

    [[nodiscard]] int Counter() const { return counter_; }
    [[nodiscard]] bool Running() const { return view_.overlay.Shown(); }
    /// The shown texts, in quotes, and the controls and icons, by name, that the arrow's picture
    /// lies over; none, when it is placed well.
    [[nodiscard]] std::vector<std::string> Covered() const;

private:
    void Do(TutorialAct act);
    void ShowBox(TutorialBox box, const base::Text& text);
    /// Puts the arrow on the control, and the step's button on it and on what the step lights
    /// with it; false when the control is not on screen.
    bool Point(const TutorialStep& step);
    /// Places the step's box clear of the control; `anywhere`, the box says that any tap goes on.
    void Arrange(const TutorialStep& step, bool pointed, bool anywhere);
    void DropPictures();

    Context context_;
    TutorialScreens screens_;
    TutorialView view_;
    bool startsByItself_;
    int counter_ = 0;
    /// The path of the control the arrow points at.
    std::string pointed_;
};

/// Builds the overlay under the context's root, hidden, with its component.
TutorialManager& BuildTutorial(const Context& context, TutorialScreens screens, bool startsByItself);

}  // namespace lobby
