// Contact sheets of the fighters: every hero with its portrait, every enemy, and frames of each
// motion, with the names under them, so that a stranger can check each against what it should be.
#include <string>
#include <vector>

#include "engine/animator.h"
#include "engine/widgets.h"
#include "tour.h"
#include "ui/figure_looks.h"
#include "ui/figures.h"
#include "ui/theme.h"

namespace tour {

namespace {

using engine::Object;
using engine::Rect;
using ui::Side;

/// Holds a figure at one moment of a motion, whatever the frames do.
class Freeze : public engine::Component {
public:
    // The figure is held by reference and must outlive this component; Motion sees to that by
    // making it a child of the cell that carries the Freeze.
    Freeze(Object& figure, std::string motion, float time) : figure_(figure), motion_(std::move(motion)), time_(time) {}
    void Start() override {
        auto* a = figure_.Get<engine::Animator>();
        // Death is started by its own call, while the other motions are switched on by a bool of
        // the same name, so a motion's name must match the animator's. Idle switches nothing on.
        if (motion_ == "death") ui::PlayDeath(figure_);
        if (motion_ != "death" && motion_ != "idle") a->SetBool(motion_, true);
        // The zero step lets the animator take up the motion just asked for before any time
        // passes; the next call then carries it to time_.
        a->Update(0);
        a->Update(time_);
    }
    // Takes back the dt that the animator gains in the same frame, so the pose stays at time_
    // however long the frames last.
    void LateUpdate(double dt) override { figure_.Get<engine::Animator>()->Update(-dt); }

private:
    Object& figure_;
    std::string motion_;
    float time_;
};

void Backdrop(Object& root, const std::string& title) {
    root.AddComponent<engine::Image>("", ui::palette::kPlum);
    ui::Caption(root, "Title", {40, 8, 1840, 60}, base::Text::Same(title), 40, "title", ui::palette::kGold);
}

Object& Standing(Object& parent, const std::string& name, Rect r, Side side, int id) {
    // The shadow is 90% of the figure's width and centred on its bottom edge. For a hero's {46,
    // 24, 170, 270} that gives x 54.5, y 277.8, width 153 and height 32.4, with its middle at 294,
    // where the feet end.
    parent.Add(name + "Shadow", {r.x + r.w / 2 - r.w * 0.45f, r.y + r.h - r.h * 0.06f, r.w * 0.9f, r.h * 0.12f})
        .AddComponent<engine::Image>("figure/shadow");
    return ui::MakeFigure(parent, name, r, side, id);
}

void Name(Object& cell, Rect r, const std::string& text) {
    auto& l = ui::Caption(cell, "Name", r, base::Text::Same(text), 26);
    l.minSize = 16;
    l.wrap = false;
}

// Heroes from `first`, fourteen to a sheet: the figure, its portrait, its name.
void Heroes(Object& root, int first) {
    // Both ends are included, so a sheet from 71 runs to 84, the highest hero id drawn.
    const int last = std::min(first + 13, 84);
    Backdrop(root, "Heroes " + std::to_string(first) + " to " + std::to_string(last));
    for (int id = first; id <= last; ++id) {
        const int i = id - first;
        // Seven columns and two rows, counted from the sheet's first hero: id 24 on the sheet from
        // 15 has i = 9, so column 2, row 1, at x 564 and y 576.
        const float x = 40 + 262.f * static_cast<float>(i % 7);
        const float y = 76 + 500.f * static_cast<float>(i / 7);
        Object& cell = root.Add("Hero" + std::to_string(id), {x, y, 262, 500});
        Standing(cell, "Figure", {46, 24, 170, 270}, Side::Hero, id);
        cell.Add("Portrait", {71, 318, 120, 120}).AddComponent<engine::Image>(ui::Portrait(Side::Hero, id));
        // The look is used without a check, so each id drawn here must have an entry in the looks
        // table.
        Name(cell, {4, 444, 254, 40}, std::to_string(id) + " " + std::string(ui::looks::Find(Side::Hero, id)->name));
    }
}

// Enemies from `first` of a list, twelve to a sheet.
void Enemies(Object& root, const std::vector<int>& ids, std::size_t first) {
    Backdrop(root, "Enemies");
    // Here `first` is an index into ids and not an enemy id. The bound stops a short last sheet at
    // the end of the list.
    for (std::size_t i = first; i < std::min(first + 12, ids.size()); ++i) {
        const int id = ids[i];
        const std::size_t n = i - first;
        const float x = 40 + 306.f * static_cast<float>(n % 6);
        const float y = 76 + 500.f * static_cast<float>(n / 6);
        Object& cell = root.Add("Enemy" + std::to_string(id), {x, y, 306, 500});
        Standing(cell, "Figure", {83, 150, 140, 180}, Side::Enemy, id);
        cell.Add("Portrait", {103, 334, 100, 100}).AddComponent<engine::Image>(ui::Portrait(Side::Enemy, id));
        Name(cell, {4, 444, 298, 40}, std::to_string(id) + " " + std::string(ui::looks::Find(Side::Enemy, id)->name));
    }
}

// One motion in frames, for a figure of each way of moving.
void Motion(Object& root, const std::string& motion, const std::vector<float>& times) {
    struct Sample {
        Side side;
        int id;
    };
    static const std::vector<Sample> kFigures{
        {Side::Hero, 50}, {Side::Hero, 32}, {Side::Hero, 16}, {Side::Enemy, 14}, {Side::Enemy, 16}};
    Backdrop(root, "Motion: " + motion);
    // The times share the width of 1840 evenly, so seven of them get about 263 each. The list must
    // not be empty.
    const float cw = 1840.f / static_cast<float>(times.size());
    for (std::size_t f = 0; f < kFigures.size(); ++f) {
        for (std::size_t t = 0; t < times.size(); ++t) {
            const float x = 40 + cw * static_cast<float>(t);
            const float y = 70 + 200.f * static_cast<float>(f);
            Object& cell = root.Add("Cell" + std::to_string(f) + "_" + std::to_string(t), {x, y, cw, 200});
            Object& fig = Standing(cell, "Figure", {cw / 2 - 60, 20, 120, 150}, kFigures[f].side, kFigures[f].id);
            // Freeze sits on the cell and not on the figure, and gets one time per column, so a
            // row reads as one motion from left to right.
            cell.AddComponent<Freeze>(fig, motion, times[t]);
            char label[32];
            std::snprintf(label, sizeof label, "%.2f s", times[t]);
            auto& l = ui::Caption(cell, "Time", {0, 170, cw, 28}, base::Text::Same(label), 22);
            l.minSize = 14;
        }
    }
}

}  // namespace

std::vector<Sheet> FigureSheets() {
    std::vector<Sheet> sheets;
    for (int first = 1; first <= 84; first += 14)
        sheets.push_back({"heroes-" + std::to_string(first), [first](Object& root) { Heroes(root, first); }});
    std::vector<int> enemies;
    for (int id = 1; id <= 34; ++id) enemies.push_back(id);
    enemies.push_back(ui::kPumpkinFigure);
    enemies.push_back(ui::kWitchFigure);
    // With 34 numbered enemies and two seasonal ones the list holds 36, which makes three full
    // sheets, named enemies-1, enemies-13 and enemies-25.
    for (std::size_t first = 0; first < enemies.size(); first += 12)
        sheets.push_back({"enemies-" + std::to_string(first + 1),
                          [enemies, first](Object& root) { Enemies(root, enemies, first); }});
    const std::vector<std::pair<std::string, std::vector<float>>> motions{
        {"idle", {0, 0.4f, 0.8f, 1.1f, 1.5f, 1.9f, 2.3f}},    {"attack", {0, 0.15f, 0.25f, 0.33f, 0.42f, 0.6f, 0.8f}},
        {"spell", {0, 0.15f, 0.3f, 0.6f, 0.9f, 1.05f, 1.2f}}, {"hurt", {0, 0.04f, 0.08f, 0.15f, 0.25f, 0.35f, 0.5f}},
        {"death", {0, 0.15f, 0.3f, 0.5f, 0.7f, 0.9f, 1.1f}},
    };
    // The name and times are captured by value, because `motions` is gone by the time a sheet is
    // built.
    for (const auto& [motion, times] : motions)
        sheets.push_back({"motion-" + motion, [motion, times](Object& root) { Motion(root, motion, times); }});
    sheets.push_back({"auras", [](Object& root) {
                          Backdrop(root, "Auras: ascension, summon");
                          for (int i = 0; i < 2; ++i) {
                              // Hero 70 stands on the left at x 560 with the ascension aura, hero
                              // 31 on the right at x 1160 with the summon aura.
                              Object& fig = Standing(root, "Figure" + std::to_string(i),
                                                     {560.f + 600.f * static_cast<float>(i), 300, 240, 380}, Side::Hero,
                                                     i == 0 ? 70 : 31);
                              ui::MakeAura(fig, i == 0 ? ui::Aura::Ascension : ui::Aura::Summon);
                          }
                      }});
    return sheets;
}

}  // namespace tour
