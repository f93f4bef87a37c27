#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "engine/audio.h"
#include "engine/object.h"
#include "lobby/context.h"

namespace app {

class APIManager;

/// The lobby's menus, by number.
inline constexpr int kMenuCount = 12;

/// What navigation asks of the lobby's screens as their menus open and close. Each screen
/// fills in its own; an empty one is a screen with nothing to do there.
struct LobbyScreens {
    /// By menu, what it shows drawn again from the state as it opens: a page or a card left open
    /// when it last closed comes back as things are now, whatever another menu changed meanwhile.
    std::array<std::function<void()>, kMenuCount> refresh;
    std::function<void()> rollChest;        // the day's chest, as the vendor opens
    std::function<void()> refundShop;       // gold and candies back, run slots emptied
    std::function<void()> drawExpeditions;  // new offers when none are stored
    std::function<void()> closePartySort;   // as the party closes
    std::function<void()> closeKeeperSort;  // as the keeper closes
    std::function<void()> closePopups;      // the pop-ups a sweep closes
    std::function<void()> closeHomePopups;  // the further pop-ups that home closes
    std::function<void()> closeQuestViews;  // the quest board back on its main view
    std::function<void()> closeCredits;     // the options' credits panel
};

/// Opens and closes the lobby's menus by number, refusing to open one offline; home closes all
/// and saves. Also starts a map run. Menus are modal: a dimmer lies under the open one.
class ButtonsManager : public engine::Component {
public:
    static constexpr int kMenus = kMenuCount;
    // Menu numbers, as the screens know them.
    static constexpr int kParty = lobby::kParty, kKeeper = lobby::kKeeper, kAltar = lobby::kAltar,
                         kWallet = lobby::kWallet, kOptions = lobby::kOptions, kVendor = lobby::kVendor,
                         kShop = lobby::kShop, kLevels = lobby::kLevels, kQuestBoard = lobby::kQuestBoard,
                         kPatchNotes = lobby::kPatchNotes;

    ButtonsManager(core::GameState& state, APIManager* api) : state_(state), api_(api) {}

    void Start() override;
    void Update(double dt) override;

    void OpenMenu(int num);
    /// Shows a menu as it stands, beside any menu already open and whether online or not, with
    /// the refresh its opening does: how the tutorial shows the lobby.
    void ShowMenu(int num);
    void CloseMenu(int num);
    void CloseEveryMenu(int num);
    void ButtonHome();
    /// Starts a run of `map` at `difficulty` ("Fácil", "Normal", "Difícil").
    void ChangeScene(int map, std::string difficulty);
    void SfxClick();
    [[nodiscard]] bool AnyMenuShown() const;

    std::array<engine::Object*, kMenus> menus{};
    std::vector<engine::Object*> bgBacks;
    engine::Object* dimmer = nullptr;
    LobbyScreens screens;

private:
    void Close(int num, bool upload);
    void Sweep();
    void Play(int sound, bool closing = false);

    core::GameState& state_;
    APIManager* api_;
    engine::AudioSource* audio_ = nullptr;
    bool flag_ = false;
};

}  // namespace app
