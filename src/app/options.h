#pragma once

#include <string>

#include "core/game_state.h"
#include "engine/audio.h"
#include "engine/object.h"
#include "engine/widgets.h"

namespace app {

/// The options menu: the player's name, music and sound switches, credits and web pages.
/// A changed setting is saved with the next upload.
class MenuOpcionesManager : public engine::Component {
public:
    struct View {
        engine::Object& credits;
        engine::Image& bgmImg;
        engine::Image& sfxImg;
        engine::Label& username;
        engine::AudioSource& bgm;
        engine::AudioSource& bgmPortal;
    };
    static constexpr const char* kOff = "icon/ui/sound_off";
    static constexpr const char* kOn = "icon/ui/sound_on";

    MenuOpcionesManager(core::GameState& state, View view) : state_(state), view_(view) {}
    void Start() override;
    void MuteBgm();
    void MuteSfx();
    void OpenCredits() { view_.credits.SetShown(true); }
    void CloseCredits() { view_.credits.SetShown(false); }
    void URLRedirect(const std::string& url);

private:
    core::GameState& state_;
    View view_;
};

/// Shows the patch notes in the player's language.
class MenuPatchNotes : public engine::Component {
public:
    MenuPatchNotes(engine::Object& notasENG, engine::Object& notasESP) : notasENG_(notasENG), notasESP_(notasESP) {}
    void Start() override;

private:
    engine::Object& notasENG_;
    engine::Object& notasESP_;
};

}  // namespace app
