#include "support/map_run.h"

#include "app/navigation.h"

namespace testing_support {

void EnterMap(ScriptedPlayer& p, int map, const std::string& difficulty, const std::vector<int>& heroes) {
    p.WaitForScene("Lobby", 10);
    core::GameState& s = p.game().state();
    s.allies = {};
    for (std::size_t i = 0; i < heroes.size() && i < s.allies.size(); ++i) s.allies[i] = s.Hero(heroes[i]);
    s.mapSelectedNum = map;
    p.engine().scene()->root().Get<app::ButtonsManager>()->ChangeScene(map, difficulty);
    p.WaitForScene("Map", 5);
}

map::MapBehaviour& Board(ScriptedPlayer& p) {
    auto* board = p.engine().scene()->root().Get<map::MapBehaviour>();
    if (board == nullptr) throw ScriptError("no board in scene " + p.SceneName());
    return *board;
}

void ShowBox(ScriptedPlayer& p, int n) {
    const map::BoardView& b = Board(p).view().board;
    if (b.scroll == nullptr) return;
    engine::Object& content = *b.scroll->content;
    const engine::Object& box = *b.boxes[static_cast<std::size_t>(n)].object;
    const float range = content.rect.w - b.root->rect.w;
    if (range <= 0) return;
    const float want = box.rect.x + box.rect.w / 2 - b.root->rect.w / 2;
    b.scroll->SetHorizontalPosition(want / range);
}

void StepOn(ScriptedPlayer& p, int n) {
    ShowBox(p, n);
    p.Tap("Box" + std::to_string(n));
}

}  // namespace testing_support
