#include "app/application.h"

#include "engine/audio.h"
#include "engine/layout.h"
#include "heroes/game_scene.h"
#include "ui/theme.h"

namespace app {

using engine::Text;

Application::Application(engine::Services services) : engine_(services), combatEnd_(engine_, "Inicio") {
    engine_.RegisterScene("Inicio", [this](engine::Scene& s) { BuildWelcome(s); });
    engine_.RegisterScene("Game", [this](engine::Scene& s) { heroes::BuildGameScene(s, state_, combatEnd_, quests_); });
    engine_.LoadScene("Inicio");
}

Application::~Application() = default;

void Application::RequestQuit() { quitReady_ = true; }

void Application::BuildWelcome(engine::Scene& scene) {
    engine::Object& root = scene.root();
    root.AddComponent<engine::Image>("", ui::palette::kPlumDeep);
    engine::Object& panel = ui::Panel(root, "Panel", {460, 160, 1000, 760});
    ui::TitlePlate(root, "Heading", {700, 110, 520, 110}, Text{"Grelvane", "Grelvane"});
    auto& taps = ui::Caption(panel, "Taps", {100, 160, 800, 80}, Text{"Tap the button", "Pulsa el botón"}, 44);
    auto bar = ui::MakeBar(panel, "Bar", {200, 300, 600, 52});
    bar.Set(0, "0 / 5");
    auto gold = ui::MakeCounter(root, "Gold", {1440, 24, 420, 92}, "icon/currency/gold");
    gold.Set(0);
    auto& click = root.AddComponent<engine::AudioSource>("sfx/click");
    auto count = std::make_shared<int>(0);
    ui::TextButton(panel, "Press", {320, 480, 360, 120}, Text{"Press", "Pulsar"}, ui::Tone::Green,
                   [&taps, bar, gold, &click, count] {
                       ++*count;
                       click.Play();
                       taps.SetString(std::to_string(*count));
                       bar.Set(static_cast<float>(*count % 6) / 5.f, std::to_string(*count % 6) + " / 5");
                       gold.Set(*count * 250LL);
                   });
}

}  // namespace app
