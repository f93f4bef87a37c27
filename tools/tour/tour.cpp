// Writes a picture of every screen of the game in English and Spanish, drawn by the real
// renderer without a display, and fails naming any text that does not fit its box, any text
// that the tutorial's arrow lies over, and any figure of a fight that runs off the screen or lies
// over another fighter's face, bar or icons.
//
//   tour FOLDER [NAME...]
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <filesystem>
#include <iostream>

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
                // The tutorial's arrow stands beside its control's caption, never over a text.
                if (engine::Object* overlay = player.engine().scene()->Find("Tutorial"))
                    if (const auto* tutorial = overlay->Get<lobby::TutorialManager>())
                        for (const auto& text : tutorial->CoveredTexts()) {
                            std::cerr << shot << ": the tutorial's arrow covers \"" << text << "\"\n";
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
