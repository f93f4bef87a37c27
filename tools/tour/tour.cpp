// Writes a picture of every screen of the game in English and Spanish, drawn by the real
// renderer without a display, and fails naming any text that does not fit its box, any two texts
// side by side with no room between them, any text, control or icon that the tutorial's arrow
// lies over, and any figure of a fight that runs off the screen or lies over another fighter's
// face, bar or icons.
//
//   tour FOLDER [NAME...]
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <iostream>
#include <string_view>

#include "engine/widgets.h"
#include "lobby/tutorial/tutorial.h"
#include "platform/renderer.h"
#include "support/scripted_rolls.h"
#include "tour.h"

namespace tour {
testing_support::ScriptedRandom* rolls = nullptr;
}  // namespace tour

namespace {

void Overflowing(const engine::Object& o, const std::string& path, std::vector<std::string>& out) {
    if (!o.Shown()) return;
    const std::string here = path + "/" + o.name();
    if (const auto* label = o.Get<engine::Label>(); label != nullptr && label->Overflows())
        out.push_back(here + " \"" + label->Shown() + "\"");
    for (const auto& child : o.children()) Overflowing(*child, here, out);
}

/// Texts side by side under one parent keep room between them, in parts of the smaller one's
/// line height: the words of one phrase may stand a space apart, but no closer; the values of a
/// fight's two panels stand in columns of their own, or two values read as one.
constexpr float kBetweenWords = 0.15f;
constexpr float kBetweenValues = 0.6f;
constexpr std::array<std::string_view, 2> kValuePanels = {"HeroPanel", "InfoPanel"};

void RunTogether(const engine::Object& o, const std::string& path, std::vector<std::string>& out,
                 float room = kBetweenWords) {
    if (!o.Shown() || o.tint.a == 0) return;
    const std::string here = path + "/" + o.name();
    if (std::ranges::find(kValuePanels, o.name()) != kValuePanels.end()) room = kBetweenValues;
    struct Run {
        engine::Rect at;
        std::string text;
        const engine::Object* owner;
    };
    std::vector<Run> runs;
    for (const auto& child : o.children()) {
        const auto* label = child->Get<engine::Label>();
        if (!child->Shown() || child->tint.a == 0 || label == nullptr) continue;
        engine::DrawList lines;
        label->Draw(lines, child->CanvasRect(), engine::kWhite);
        for (const auto& line : lines.commands()) runs.push_back({line.area, line.text, child.get()});
    }
    for (std::size_t i = 0; i < runs.size(); ++i)
        for (std::size_t j = i + 1; j < runs.size(); ++j) {
            const engine::Rect& a = runs[i].at;
            const engine::Rect& b = runs[j].at;
            if (runs[i].owner == runs[j].owner) continue;
            const float line = std::min(a.h, b.h);
            const float shared = std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y);
            if (shared < line / 2) continue;  // on lines of their own
            const float gap = std::max(b.x - (a.x + a.w), a.x - (b.x + b.w));
            if (gap < room * line)
                out.push_back(here + ": \"" + runs[i].text + "\" and \"" + runs[j].text + "\" " +
                              (gap < 0 ? "overlap" : "run together"));
        }
    for (const auto& child : o.children()) RunTogether(*child, here, out, room);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: tour FOLDER [NAME...]\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    const std::vector<std::string> only(argv + 2, argv + argc);
    IMG_Init(IMG_INIT_PNG);
    constexpr int kWidth = 1600;
    constexpr int kHeight = 900;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    platform::Assets assets(testing_support::AssetRoot());
    platform::Fonts fonts(assets);
    int failures = 0;
    int pictures = 0;
    for (const auto& [language, suffix] : {std::pair{base::Language::English, "en"}, {base::Language::Spanish, "es"}}) {
        for (const tour::Stop& stop : tour::Stops()) {
            if (!only.empty() && std::find(only.begin(), only.end(), stop.name) == only.end()) continue;
            const std::string shot = stop.name + "-" + suffix;
            try {
                testing_support::ScriptedRolls rolls(1);
                for (float r : stop.rolls) rolls.QueueReal({r});
                tour::rolls = &rolls;
                testing_support::ScriptedPlayer player(
                    {.seed = 1,
                     .language = language,
                     .random = &rolls,
                     .tutorial = stop.tutorial,
                     .storeUrl = stop.storePage ? "https://store.invalid/grelvane" : ""});
                stop.reach(player);
                player.Frames(30);
                platform::SdlRenderer renderer(sdl, assets, fonts, surface);
                engine::DrawList list;
                player.engine().Draw(list);
                renderer.Render(list);
                IMG_SavePNG(surface, (folder / (shot + ".png")).c_str());
                ++pictures;
                std::vector<std::string> bad;
                Overflowing(player.engine().scene()->root(), player.SceneName(), bad);
                for (const auto& b : bad) {
                    std::cerr << shot << ": text does not fit: " << b << "\n";
                    ++failures;
                }
                std::vector<std::string> crowded;
                RunTogether(player.engine().scene()->root(), player.SceneName(), crowded);
                for (const auto& c : crowded) {
                    std::cerr << shot << ": texts " << c << "\n";
                    ++failures;
                }
                const tour::Draw draw = [&](engine::Color backdrop) {
                    engine::DrawList scene;
                    player.engine().Draw(scene);
                    engine::DrawList again;
                    again.Add({.kind = engine::DrawCommand::Kind::Fill,
                               .area = {0, 0, engine::kCanvasWidth, engine::kCanvasHeight},
                               .color = backdrop});
                    for (const auto& c : scene.commands()) again.Add(c);
                    renderer.Render(again);
                };
                for (const auto& fault : tour::FigureFaults(player.engine(), draw, surface)) {
                    std::cerr << shot << ": " << fault << "\n";
                    ++failures;
                }
                // The tutorial's arrow stands beside its control, never over a text, another
                // control or an icon.
                if (engine::Object* overlay = player.engine().scene()->Find("Tutorial"))
                    if (const auto* tutorial = overlay->Get<lobby::TutorialManager>())
                        for (const auto& what : tutorial->Covered()) {
                            std::cerr << shot << ": the tutorial's arrow covers " << what << "\n";
                            ++failures;
                        }
            } catch (const std::exception& e) {
                std::cerr << shot << ": " << e.what() << "\n";
                ++failures;
            }
        }
    }
    // Contact sheets, drawn on a scene of their own.
    std::vector<tour::Sheet> sheets = tour::WorldSheets();
    for (auto& s : tour::FigureSheets()) sheets.push_back(std::move(s));
    for (const tour::Sheet& sheet : sheets) {
        if (!only.empty() && std::find(only.begin(), only.end(), sheet.name) == only.end() &&
            std::find(only.begin(), only.end(), "sheets") == only.end())
            continue;
        try {
            testing_support::ScriptedPlayer player;
            player.engine().RegisterScene("Sheet", [&](engine::Scene& scene) { sheet.build(scene.root()); });
            player.engine().LoadScene("Sheet");
            player.Frames(1);
            platform::SdlRenderer renderer(sdl, assets, fonts, surface);
            engine::DrawList list;
            player.engine().Draw(list);
            renderer.Render(list);
            IMG_SavePNG(surface, (folder / ("sheet-" + sheet.name + ".png")).c_str());
            ++pictures;
            std::vector<std::string> bad;
            Overflowing(player.engine().scene()->root(), sheet.name, bad);
            for (const auto& b : bad) std::cerr << "sheet-" << sheet.name << ": text does not fit: " << b << "\n";
            failures += static_cast<int>(bad.size());
        } catch (const std::exception& e) {
            std::cerr << "sheet-" << sheet.name << ": " << e.what() << "\n";
            ++failures;
        }
    }
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
    IMG_Quit();
    std::cout << "tour: " << pictures << " pictures in " << folder.string() << ", " << failures << " faults\n";
    return failures == 0 ? 0 : 1;
}
