#include "app/combat_end.h"

#include "ui/theme.h"

namespace app {

engine::Sequence CombatEnd::Victory(engine::Object* stage) { return Show(stage, {"Victory!", "¡Victoria!"}); }

engine::Sequence CombatEnd::VictoryLS(engine::Object* stage) { return Show(stage, {"Victory!", "¡Victoria!"}); }

engine::Sequence CombatEnd::Defeat(engine::Object* stage) { return Show(stage, {"Defeat", "Derrota"}); }

engine::Sequence CombatEnd::Show(engine::Object* stage, engine::Text title) {
    ui::Dimmer(*stage, "End");
    ui::TitlePlate(*stage, "EndTitle", {660, 360, 600, 140}, std::move(title));
    const auto wait = engine::Wait(3);
    co_await wait;
    ui::TextButton(*stage, "Continue", {760, 560, 400, 120}, {"Continue", "Continuar"}, ui::Tone::Green,
                   [this] { engine_.LoadScene(next_); });
}

}  // namespace app
