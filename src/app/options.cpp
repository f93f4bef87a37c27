/*
 * Puts the saved music and sound switches into effect on the menu's icons and music sources, and
 * picks which patch notes to show. Start only applies a stored mute; the toggles then flip the
 * saved flag and redraw the icon from it, so the two change together.
 */
#include "app/options.h"

#include "engine/engine.h"

namespace app {

void MenuOpcionesManager::Start() {
    view_.username.SetString("#" + state_.localPlayerName);
    if (state_.dataBase.muteBGM) {
        view_.bgmImg.sprite = kOff;
        view_.bgm.SetMute(true);
        view_.bgmPortal.SetMute(true);
        view_.bgm.Stop();
        view_.bgmPortal.Stop();
    }
    if (state_.dataBase.muteSFX) view_.sfxImg.sprite = kOff;
}

void MenuOpcionesManager::MuteBgm() {
    bool& off = state_.dataBase.muteBGM;
    off = !off;
    view_.bgmImg.sprite = off ? kOff : kOn;
    // Both sources are stopped as well as muted, so switching back on has to call Play too.
    for (engine::AudioSource* source : {&view_.bgm, &view_.bgmPortal}) {
        source->SetMute(off);
        if (off)
            source->Stop();
        else
            source->Play();
    }
}

void MenuOpcionesManager::MuteSfx() {
    bool& off = state_.dataBase.muteSFX;
    off = !off;
    view_.sfxImg.sprite = off ? kOff : kOn;
}

void MenuOpcionesManager::URLRedirect(const std::string& url) { engine().services().system.OpenUrl(url); }

void MenuPatchNotes::Start() {
    if (engine().language() == base::Language::Spanish)
        notasESP_.SetShown(true);
    else
        notasENG_.SetShown(true);
}

}  // namespace app
