#pragma once

#include "app/error_panel.h"
#include "app/settings.h"
#include "core/game_state.h"
#include "engine/object.h"
#include "engine/scene.h"
#include "engine/widgets.h"
#include "ui/theme.h"

namespace app {

/// The start-up scene's own work: prepares this launch's flags, shows the version, and after
/// 4.7 s a loading bar that follows the sign-in, token and download flags; opens the lobby
/// once the download has succeeded or found no record.
class InicioManager : public engine::Component {
public:
    static constexpr double kBarDelay = 4.7;
    InicioManager(core::GameState& state, ui::Bar bar, engine::Label& version)
        : state_(state), bar_(bar), version_(version) {}

    void Start() override;
    void Update(double dt) override;
    /// One pass of the bar over the four steps.
    void BarController();

private:
    engine::Sequence StartBar();
    core::GameState& state_;
    ui::Bar bar_;
    engine::Label& version_;
    bool barRunning_ = false;
};

/// The panel that shows another of our games, one start in six.
class PubliController : public engine::Component {
public:
    PubliController(engine::Object& publi, std::string url) : publi_(publi), url_(std::move(url)) {}
    void Start() override;
    void Open();
    void Close() { publi_.SetShown(false); }

private:
    engine::Object& publi_;
    std::string url_;
};

/// Builds "Inicio".
void BuildInicio(engine::Scene& scene, core::GameState& state, const Settings& settings, const base::Text& fault);

}  // namespace app
