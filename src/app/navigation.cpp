/*
 * Opens and closes the lobby menus by index and starts the change to the map scene. OpenMenu
 * replaces the shown menu, ShowMenu adds one to what is shown, and both CloseMenu and
 * CloseEveryMenu go through Close, differing in whether the record is uploaded. Work that belongs
 * to a screen is reached through optional hooks, which these methods call before changing the
 * panel's visibility. Sweep and ButtonHome close many things at once and hold flag_ meanwhile to
 * mute the closing sounds.
 */
#include "app/navigation.h"

#include "app/save_client.h"
#include "engine/engine.h"
#include "ui/sounds.h"

namespace app {

namespace {

// The click sounds by index: open and close of the wallet, of the party, a plain click,
// and the opening of the altar, the options and the patch notes.
constexpr std::array<ui::Cue, 8> kClicks = {ui::Cue::Open,  ui::Cue::Close,  ui::Cue::Open,  ui::Cue::Close,
                                            ui::Cue::Click, ui::Cue::Summon, ui::Cue::Click, ui::Cue::Open};

void Call(const std::function<void()>& f) {
    if (f) f();
}

}  // namespace

void ButtonsManager::Start() { audio_ = &object().AddComponent<engine::AudioSource>(); }

void ButtonsManager::Update(double) {
    if (dimmer != nullptr) dimmer->SetShown(AnyMenuShown());
}

bool ButtonsManager::AnyMenuShown() const {
    for (const engine::Object* m : menus)
        if (m != nullptr && m->Shown()) return true;
    return false;
}

// sound indexes kClicks and must lie between 0 and 7. closing marks the sounds that flag_
// silences, and the test of audio_ covers calls made before Start.
void ButtonsManager::Play(int sound, bool closing) {
    if (state_.dataBase.muteSFX || (closing && flag_) || audio_ == nullptr) return;
    audio_->Play(ui::CueSound(kClicks[static_cast<std::size_t>(sound)]));
}

void ButtonsManager::SfxClick() { Play(4); }

void ButtonsManager::Sweep() {
    flag_ = true;
    // The shop gives its money back before the party and the keeper upload, so no record
    // is written with purchases that are about to be undone.
    for (int m : {kShop, kParty, kKeeper, kAltar, kWallet, kOptions}) CloseMenu(m);
    Call(screens.closePopups);
    for (engine::Object* b : bgBacks) b->SetShown(false);
    flag_ = false;
}

void ButtonsManager::OpenMenu(int num) {
    if (num < 0 || num >= kMenus) return;
    // Without a connection nothing opens, and neither sound nor hook runs.
    if (api_ != nullptr && !api_->IsThereInternetConnection()) return;
    switch (num) {
    case kParty: Play(2); break;
    case kAltar: Play(5); break;
    case kWallet: Play(0); break;
    case kOptions: Play(6); break;
    case kPatchNotes: Play(7); break;
    case kQuestBoard: Call(screens.drawExpeditions); break;
    case kVendor:
        Sweep();
        Call(screens.rollChest);
        break;
    case kLevels: Sweep(); break;
    default: break;
    }
    Call(screens.refresh[static_cast<std::size_t>(num)]);
    for (engine::Object* m : menus)
        if (m != nullptr) m->SetShown(false);
    if (menus[static_cast<std::size_t>(num)] != nullptr) menus[static_cast<std::size_t>(num)]->SetShown(true);
}

void ButtonsManager::ShowMenu(int num) {
    if (num < 0 || num >= kMenus) return;
    Call(screens.refresh[static_cast<std::size_t>(num)]);
    if (menus[static_cast<std::size_t>(num)] != nullptr) menus[static_cast<std::size_t>(num)]->SetShown(true);
}

// The hooks run even when the menu is not shown, since Sweep and ButtonHome close menus without
// testing them, so they must bear repeated calls.
void ButtonsManager::Close(int num, bool upload) {
    if (num < 0 || num >= kMenus) return;
    switch (num) {
    case kParty:
        Call(screens.closePartySort);
        Play(3, true);
        if (upload && api_ != nullptr) api_->ForcePostOnLobby();
        break;
    case kKeeper:
        Call(screens.closeKeeperSort);
        if (upload && api_ != nullptr) api_->ForcePostOnLobby();
        break;
    case kWallet: Play(1, true); break;
    case kShop: Call(screens.refundShop); break;
    default: break;
    }
    if (menus[static_cast<std::size_t>(num)] != nullptr) menus[static_cast<std::size_t>(num)]->SetShown(false);
}

void ButtonsManager::CloseMenu(int num) { Close(num, true); }
void ButtonsManager::CloseEveryMenu(int num) { Close(num, false); }

void ButtonsManager::ButtonHome() {
    flag_ = true;
    Call(screens.closeQuestViews);
    // Closed ahead of the loop so that the shop's refund precedes the rest; the loop reaches kShop
    // again and runs refundShop a second time.
    CloseEveryMenu(kShop);
    for (int m = 0; m < kMenus; ++m) CloseEveryMenu(m);
    Call(screens.closePopups);
    Call(screens.closeHomePopups);
    for (engine::Object* b : bgBacks) b->SetShown(false);
    Call(screens.closeCredits);
    // One upload for the whole sweep, after the refund and the closing hooks have had their effect
    // on the state.
    if (api_ != nullptr) api_->ForcePostOnLobby();
    flag_ = false;
}

void ButtonsManager::ChangeScene(int map, std::string difficulty) {
    // From another scene the arguments are dropped and the map loads with the choice already in
    // state_.
    if (scene().name() == "Lobby") {
        state_.dataBase.difficulty = std::move(difficulty);
        state_.dataBase.mapID = map;
        state_.sceneLobby = true;
    }
    engine().LoadScene("Map");
}

}  // namespace app
