#include "platform/renderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <tuple>

#include "core/maps.h"
#include "core/wallet.h"
#include "engine/widgets.h"
#include "map/board.h"
#include "support/combat.h"
#include "support/map_run.h"
#include "support/monkey.h"
#include "support/saves.h"
#include "support/scripted_player.h"

namespace {

using testing_support::ScriptedPlayer;

/// SDL's software renderer on a picture in memory, as a window without a graphics card has: in
/// ARGB, or without alpha, as a window's picture on an X display comes.
struct Output {
    static constexpr int kWidth = 1280;
    static constexpr int kHeight = 720;
    Output(platform::Assets& assets, platform::Fonts& fonts, std::uint32_t format = SDL_PIXELFORMAT_ARGB8888,
           int width = kWidth, int height = kHeight)
        : surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, format)),
          sdl(SDL_CreateSoftwareRenderer(surface)),
          renderer(std::make_unique<platform::SdlRenderer>(sdl, assets, fonts, surface)) {}
    ~Output() {
        renderer.reset();
        SDL_DestroyRenderer(sdl);
        SDL_FreeSurface(surface);
    }
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;
    [[nodiscard]] std::uint32_t Pixel(int x, int y) const {
        const std::uint32_t p = static_cast<const std::uint32_t*>(surface->pixels)[y * surface->pitch / 4 + x];
        return surface->format->Amask != 0 ? p : p | 0xff000000u;
    }
    SDL_Surface* surface;
    SDL_Renderer* sdl;
    std::unique_ptr<platform::SdlRenderer> renderer;
};

/// Pixels whose colour differs by more than rounding.
int Differing(const Output& a, const Output& b) {
    int n = 0;
    for (int y = 0; y < Output::kHeight; ++y) {
        for (int x = 0; x < Output::kWidth; ++x) {
            const std::uint32_t p = a.Pixel(x, y);
            const std::uint32_t q = b.Pixel(x, y);
            for (int shift = 0; shift < 32; shift += 8) {
                if (std::abs(static_cast<int>((p >> shift) & 0xff) - static_cast<int>((q >> shift) & 0xff)) > 24) {
                    ++n;
                    break;
                }
            }
        }
    }
    return n;
}

/// Where two pictures of the same size differ: how many pixels, how many of them by more than
/// rounding, by how many levels at most, and the box that holds them. A window's picture without
/// alpha leaves its fourth byte unset.
struct Apart {
    long pixels = 0;
    long far = 0;
    int most = 0;
    SDL_Rect box{};
};

Apart Compare(const SDL_Surface* a, const SDL_Surface* b) {
    const std::uint32_t mask = a->format->Amask != 0 ? 0xffffffffu : 0x00ffffffu;
    Apart apart;
    int right = -1;
    int bottom = -1;
    for (int y = 0; y < a->h; ++y) {
        const auto* p = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(a->pixels) +
                                                               static_cast<std::ptrdiff_t>(y) * a->pitch);
        const auto* q = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(b->pixels) +
                                                               static_cast<std::ptrdiff_t>(y) * b->pitch);
        for (int x = 0; x < a->w; ++x) {
            if (((p[x] ^ q[x]) & mask) == 0) continue;
            if (apart.pixels++ == 0) apart.box = {x, y, 0, 0};
            int most = 0;
            for (int shift = 0; shift < 32; shift += 8)
                if ((mask >> shift & 0xff) != 0)
                    most = std::max(most, std::abs(static_cast<int>(p[x] >> shift & 0xff) -
                                                   static_cast<int>(q[x] >> shift & 0xff)));
            apart.far += most > 24 ? 1 : 0;
            apart.most = std::max(apart.most, most);
            apart.box.x = std::min(apart.box.x, x);
            right = std::max(right, x);
            bottom = std::max(bottom, y);
        }
    }
    if (apart.pixels > 0) apart.box = {apart.box.x, apart.box.y, right - apart.box.x + 1, bottom - apart.box.y + 1};
    return apart;
}

/// Copies the pixels of `boxes` from one picture to another of the same size and format, as a
/// window sends the boxes drawn to the screen.
void CopyBoxes(const SDL_Surface* from, SDL_Surface* to, const std::vector<SDL_Rect>& boxes) {
    for (const SDL_Rect& box : boxes)
        for (int y = box.y; y < box.y + box.h; ++y)
            std::memcpy(static_cast<std::uint8_t*>(to->pixels) + static_cast<std::ptrdiff_t>(y) * to->pitch +
                            static_cast<std::ptrdiff_t>(box.x) * 4,
                        static_cast<const std::uint8_t*>(from->pixels) + static_cast<std::ptrdiff_t>(y) * from->pitch +
                            static_cast<std::ptrdiff_t>(box.x) * 4,
                        static_cast<std::size_t>(box.w) * 4);
}

/// The frames that came out apart in one way, all of them counted; the first few described.
struct Faults {
    const char* what;
    int frames = 0;
    long pixels = 0;
    long far = 0;
    int most = 0;
    std::vector<std::string> first;
    void Add(int frame, const std::string& scene, const Apart& apart) {
        ++frames;
        pixels += apart.pixels;
        far += apart.far;
        most = std::max(most, apart.most);
        constexpr std::size_t kDescribed = 6;
        if (first.size() < kDescribed)
            first.push_back("frame " + std::to_string(frame) + " in " + scene + ": " + std::to_string(apart.pixels) +
                            " pixels (" + std::to_string(apart.far) + " by more than 24 levels), up to " +
                            std::to_string(apart.most) + " levels, within " + std::to_string(apart.box.x) + "," +
                            std::to_string(apart.box.y) + " " + std::to_string(apart.box.w) + "x" +
                            std::to_string(apart.box.h));
    }
    [[nodiscard]] std::string Report() const {
        std::string out = std::string(what) + ": " + std::to_string(frames) + " frames, " + std::to_string(pixels) +
                          " pixels (" + std::to_string(far) + " by more than 24 levels), up to " +
                          std::to_string(most) + " levels";
        for (const std::string& f : first) out += "\n    " + f;
        return out;
    }
};

/// The frames asked for are drawn: the play stops wherever it stands.
struct Enough {};

/// Draws each frame of the game as a window does, only what changed, and sends the boxes drawn
/// to a screen of its own; beside it draws the frame whole, by a renderer given the same lists,
/// which so holds the same copies. Counts every frame where the two drawings differ, where the
/// screen differs from the whole drawing, and where the drawing in part changed a pixel outside
/// the boxes it names; throws once `enough` frames are drawn.
class TwoDrawings {
public:
    TwoDrawings(platform::Assets& assets, platform::Fonts& fonts, std::uint32_t format, int width, int height,
                int enough = std::numeric_limits<int>::max())
        : part_(assets, fonts, format, width, height),
          whole_(assets, fonts, format, width, height),
          screen_(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, format)),
          before_(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, format)),
          enough_(enough) {}
    ~TwoDrawings() {
        SDL_FreeSurface(screen_);
        SDL_FreeSurface(before_);
    }
    TwoDrawings(const TwoDrawings&) = delete;
    TwoDrawings& operator=(const TwoDrawings&) = delete;

    void Draw(ScriptedPlayer& player) {
        const engine::Engine& engine = player.engine();
        engine.Draw(next_);
        const bool newScene = engine.SceneLoads() != scene_;
        if (!newScene && next_ == shown_) return;
        ++frames_;
        SDL_Surface* part = part_.surface;
        std::memcpy(before_->pixels, part->pixels, static_cast<std::size_t>(part->pitch) * part->h);
        bool sent = true;
        if (newScene) {
            // As the window does: the pictures of the scene left go, and the first frame is whole.
            scene_ = engine.SceneLoads();
            part_.renderer->LetGoOfAllBut(next_);
            whole_.renderer->LetGoOfAllBut(next_);
            part_.renderer->Render(next_);
        } else {
            sent = part_.renderer->RenderChanges(shown_, next_);
            const auto& drawn = part_.renderer->Drawn();
            if (drawn.size() != 1 || drawn[0].w != part->w || drawn[0].h != part->h) ++partial_;
        }
        whole_.renderer->Render(next_);
        std::swap(shown_, next_);
        const std::string scene = player.SceneName();
        if (const Apart apart = Compare(part, whole_.surface); apart.pixels > 0) drawnApart_.Add(frames_, scene, apart);
        // What the drawing changed outside its boxes, which the window never sends.
        CopyBoxes(part, before_, part_.renderer->Drawn());
        if (const Apart apart = Compare(before_, part); apart.pixels > 0) outside_.Add(frames_, scene, apart);
        // What the player sees: the boxes sent, over what the screen held.
        if (sent) CopyBoxes(part, screen_, part_.renderer->Drawn());
        if (const Apart apart = Compare(screen_, whole_.surface); apart.pixels > 0)
            shownApart_.Add(frames_, scene, apart);
        if (frames_ >= enough_) throw Enough{};
    }
    /// The frames that drew anything, and of them those drawn in part.
    [[nodiscard]] int frames() const { return frames_; }
    [[nodiscard]] int partial() const { return partial_; }
    [[nodiscard]] std::vector<const Faults*> faults() const { return {&drawnApart_, &shownApart_, &outside_}; }

private:
    Output part_;
    Output whole_;
    SDL_Surface* screen_;
    SDL_Surface* before_;
    engine::DrawList shown_;
    engine::DrawList next_;
    int enough_;
    std::uint64_t scene_ = 0;
    int frames_ = 0;
    int partial_ = 0;
    Faults drawnApart_{"drawn in part apart from the whole drawing"};
    Faults shownApart_{"sent to the window apart from the whole drawing"};
    Faults outside_{"changed outside the boxes drawn"};
};

/// Fails once for each way the frames came out apart, with all of them counted.
void ExpectNoneApart(const TwoDrawings& drawings, const std::string& what) {
    for (const Faults* f : drawings.faults())
        if (f->frames > 0) ADD_FAILURE() << what << ": " << f->Report();
}

TEST(Renderer, DrawingOnlyWhatChangedGivesThePictureOfDrawingAllPixelForPixel) {
    // Every scene whose scenery moves, from its load on, untouched: things appear, move, turn,
    // fade and vanish, and copies of pictures are made as they are asked for.
    struct Case {
        const char* name;
        std::function<void(ScriptedPlayer&)> reach;
    };
    const std::vector<Case> cases = {
        {"lobby", [](ScriptedPlayer& p) { p.engine().LoadScene("Lobby"); }},
        {"map",
         [](ScriptedPlayer& p) {
             testing_support::EnterMap(p, 1, "Normal", {1, 2, 3, 4});
         }},
        {"combat",
         [](ScriptedPlayer& p) {
             testing_support::StartCombat(p, {.heroes = {1, 2, 3, 4}, .enemies = {1, 2, 3, 4}});
         }},
    };
    platform::Assets assets(testing_support::AssetRoot());
    platform::Fonts fonts(assets);
    constexpr int kFrames = 180;
    for (const std::uint32_t format : {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888})
        for (const Case& c : cases) {
            SCOPED_TRACE(SDL_GetPixelFormatName(format));
            ScriptedPlayer p;
            p.WaitForScene("Lobby", 10);
            c.reach(p);
            TwoDrawings drawings(assets, fonts, format, Output::kWidth, Output::kHeight);
            p.afterFrame = [&] { drawings.Draw(p); };
            p.Frames(kFrames);
            p.afterFrame = nullptr;
            ExpectNoneApart(drawings, c.name);
            EXPECT_GT(drawings.partial() * 2, drawings.frames()) << c.name << ": most frames draw only what changed";
        }
}

/// How many frames each pass draws: fewer under the sanitizers, which slow drawing many times
/// over; more by hand.
int FramesOfEachPass() {
    if (const char* n = std::getenv("GRELVANE_DRAWN_FRAMES"); n != nullptr) return std::atoi(n);
#if defined(__SANITIZE_ADDRESS__)
    return 150;
#else
    return 750;
#endif
}

/// The seeds of a pass's random play: fixed, or moved by hand to try other journeys.
std::uint64_t Seed(std::uint64_t seed) {
    if (const char* n = std::getenv("GRELVANE_DRAWN_SEED"); n != nullptr) return seed + std::strtoull(n, nullptr, 10);
    return seed;
}

/// Random taps, from wherever the player stands.
void TapAtRandom(ScriptedPlayer& p, std::uint64_t seed) {
    testing_support::Monkey monkey(p, {.seed = Seed(seed)});
    for (;;) monkey.Run(1);
}

/// The tutorial, step by step with pauses of a player's length between, then random taps.
void NewPlayer(ScriptedPlayer& p) {
    engine::SeededRandom pauses(Seed(5));
    for (int step = 0; p.Shown("Tutorial") && step < 200; ++step) {
        if (p.Shown("ErrorPanel")) p.Tap("ErrorPanel/Box/Close");
        if (p.Shown("SummonScene")) {
            p.Tap("SummonScene/Reveal");
            p.WaitFor([&] { return p.Shown("SummonScene/Close"); }, 10, "the reveal");
            p.Tap("SummonScene/Close");
        }
        if (p.Shown("Tutorial/Step")) p.Tap("Tutorial/Step");
        p.Frames(pauses.Range(0, 40));
    }
    TapAtRandom(p, 11);
}

/// Map runs along the main path, each fight played by its first spell, one map after another.
void MapRuns(ScriptedPlayer& p) {
    core::GameState& s = p.game().state();
    for (int map = 1;; map = map % core::kMapCount + 1) {
        testing_support::EnterMap(p, map, "Normal", {1, 5, 9, 13});
        const map::Graph& g = *map::GraphOf(map);
        for (int steps = 0; steps < 80; ++steps) {
            const int next = testing_support::NextOnMain(g, s.mapRun.btnMap);
            if (next < 0) break;
            testing_support::StepOn(p, next);
            testing_support::Settle(p);
            p.Frames(20);
            if (!testing_support::Board(p).FightDue()) continue;
            testing_support::PlayFight(p);
            if (p.Shown("Results/ContinueBtnLS")) break;
            p.Tap("Results/ContinueBtn");
            p.WaitForScene("Map", 5);
        }
        // Back to the lobby, from a boss's results or a board.
        if (p.Shown("Results/ContinueBtnLS")) {
            p.Tap("Results/ContinueBtnLS");
            p.WaitFor([&] { return p.Shown("Results/BGLastScreen/Panel/BacktolobbyBtn"); }, 20, "the end of the run");
            p.Tap("Results/BGLastScreen/Panel/BacktolobbyBtn");
        } else {
            p.engine().LoadScene("Lobby");
        }
        p.WaitForScene("Lobby", 5);
    }
}

/// Fights of several lineups, each played to its results.
void Fights(ScriptedPlayer& p) {
    const std::vector<testing_support::Lineup> lineups = {
        {.heroes = {1, 5, 9, 13}, .enemies = {1, 2, 3, 4}},
        {.heroes = {20, 33, 47, 61}, .enemies = {5, 6, 7, 8}, .map = 12},
        {.heroes = {70, 75, 80, 84}, .enemies = {30, 0, 31, 32}, .map = 40, .boss = true},
    };
    for (std::size_t k = Seed(0);; ++k) {
        testing_support::StartCombat(p, lineups[k % lineups.size()]);
        testing_support::PlayFight(p);
        p.Frames(30);
    }
}

void Visit(engine::Object& o, const std::function<void(engine::Object&)>& each) {
    if (!o.Shown()) return;
    each(o);
    for (const auto& child : o.children()) Visit(*child, each);
}

/// The scroll views a finger can reach, each with the part of the canvas it shows.
std::vector<std::pair<engine::Object*, engine::Rect>> ReachableLists(ScriptedPlayer& p) {
    std::vector<std::pair<engine::Object*, engine::Rect>> lists;
    const engine::Rect canvas{0, 0, engine::kCanvasWidth, engine::kCanvasHeight};
    Visit(p.engine().scene()->root(), [&](engine::Object& o) {
        if (o.Get<engine::ScrollView>() == nullptr) return;
        const engine::Rect shown = o.CanvasRect().Intersect(canvas);
        if (shown.w < 40 || shown.h < 40) return;
        const engine::Object* hit = p.engine().HitTest(shown.Center());
        while (hit != nullptr && hit != &o) hit = hit->parent();
        if (hit == &o) lists.emplace_back(&o, shown);
    });
    return lists;
}

/// Frames at the pace of a screen of 240, 144, 120 or 60 a second, or uneven as a busy machine
/// gives them: on a quick screen a press or a glide moves by less than a pixel a frame, and the
/// box around it stays the same for frames on end.
void Paced(ScriptedPlayer& p, base::Random& r, int n) {
    constexpr std::array kPaces = {1.f / 240, 1.f / 144, 1.f / 120, 1.f / 60, 0.f};
    const float pace = kPaces[static_cast<std::size_t>(r.Range(0, static_cast<int>(kPaces.size())))];
    for (int k = 0; k < n; ++k) p.Frame(pace > 0 ? pace : r.Range(1.f / 240, 1.f / 30));
}

/// Frames of a quick screen, where a pressed cell shrinks by less than a pixel a frame.
void Quick(ScriptedPlayer& p, base::Random& r, int n) {
    constexpr std::array kPaces = {1.f / 240, 1.f / 165, 1.f / 144, 1.f / 120};
    const float pace = kPaces[static_cast<std::size_t>(r.Range(0, static_cast<int>(kPaces.size())))];
    for (int k = 0; k < n; ++k) p.Frame(pace);
}

/// Lists dragged slowly and flung, and their cells pressed where the list's edge cuts them: held
/// a while, then let go where they were pressed or dragged away. From the lobby, a menu with a
/// list is opened; random taps now and then move on, to other menus and screens.
void AtTheEdges(ScriptedPlayer& p, std::uint64_t seed) {
    engine::SeededRandom r(Seed(seed));
    testing_support::Monkey monkey(p, {.seed = Seed(seed), .flakyNetwork = false});
    constexpr std::array kMenus = {"Clearing/Party", "Clearing/Keeper",     "Clearing/Altar", "Clearing/Chest",
                                   "Clearing/Door",  "Clearing/QuestBoard", "Clearing/Vendor"};
    engine::Engine& engine = p.engine();
    for (;;) {
        if (p.SceneName() != "Lobby" && r.Range(0, 100) < 30) {
            engine.LoadScene("Lobby");
            p.WaitForScene("Lobby", 5);
        }
        const auto lists = ReachableLists(p);
        const int pick = r.Range(0, 100);
        if (lists.empty() || pick < 6) {
            const char* menu = kMenus[static_cast<std::size_t>(r.Range(0, static_cast<int>(kMenus.size())))];
            if (p.SceneName() == "Lobby" && p.Exists(menu) &&
                engine.HitTest(p.Find(menu).CanvasRect().Center()) == &p.Find(menu))
                p.Tap(menu);
            else
                monkey.Run(1);
            continue;
        }
        const auto& [list, shown] = lists[static_cast<std::size_t>(r.Range(0, static_cast<int>(lists.size())))];
        const engine::Vec2 middle = shown.Center();
        if (pick < 20) {
            // Dragged at a finger's pace, or flung and left to glide to rest.
            const bool fling = r.Range(0, 2) == 0;
            const float reach = fling ? 900.f : 500.f;
            const engine::Vec2 by{r.Range(-reach, reach), r.Range(-reach, reach)};
            const int steps = fling ? 3 : r.Range(4, 30);
            engine.PointerDown(middle);
            Paced(p, r, 1);
            for (int i = 1; i <= steps; ++i) {
                engine.PointerMove(middle + by * (static_cast<float>(i) / static_cast<float>(steps)));
                Paced(p, r, 1);
            }
            engine.PointerUp(middle + by);
            Paced(p, r, r.Range(1, 90));
            continue;
        }
        // A cell that the list's edge cuts, pressed within what shows of it.
        std::vector<engine::Rect> cut;
        Visit(*list, [&](engine::Object& o) {
            const auto* b = o.Get<engine::Button>();
            if (b == nullptr || !b->Interactable()) return;
            const engine::Rect at = o.CanvasRect();
            const engine::Rect seen = at.Intersect(shown);
            const bool whole = seen.w >= at.w - 0.5f && seen.h >= at.h - 0.5f;
            if (seen.w < 8 || seen.h < 8 || whole || engine.HitTest(seen.Center()) != &o) return;
            cut.push_back(seen);
        });
        if (cut.empty()) {
            // A short drag, that the next look may find cells cut.
            engine.PointerDown(middle);
            Paced(p, r, 1);
            engine.PointerMove(middle + engine::Vec2{r.Range(-300.f, 300.f), r.Range(-300.f, 300.f)});
            Paced(p, r, 1);
            engine.PointerUp(middle);
            Paced(p, r, r.Range(1, 30));
            continue;
        }
        const engine::Rect& seen = cut[static_cast<std::size_t>(r.Range(0, static_cast<int>(cut.size())))];
        const engine::Vec2 at{r.Range(seen.x + 2, seen.x + seen.w - 2), r.Range(seen.y + 2, seen.y + seen.h - 2)};
        engine.PointerDown(at);
        Quick(p, r, r.Range(1, 30));
        if (r.Range(0, 100) < 30) {
            // Dragged away while pressed: the list scrolls and the cell lets go.
            engine.PointerMove(at + engine::Vec2{r.Range(-200.f, 200.f), r.Range(-200.f, 200.f)});
            Quick(p, r, r.Range(1, 10));
        }
        engine.PointerUp(at);
        Quick(p, r, r.Range(1, 25));
    }
}

/// The party's cells that the grid's lower edge cuts, each pressed, held, dragged off and let go
/// on screens of 240, 144 and 120 frames a second; then lists at random, as above.
void PressedAtTheEdge(ScriptedPlayer& p) {
    p.Tap("Clearing/Party");
    p.Frames(60);
    const engine::Object& grid = p.Find("Menus/Party/Grid");
    const engine::Rect shown = grid.CanvasRect();
    for (const auto& cell : grid.Find("Cells")->children()) {
        const engine::Rect seen = cell->CanvasRect().Intersect(shown);
        const engine::Vec2 at = seen.Center();
        if (seen.h < 8 || seen.h >= cell->rect.h - 0.5f || p.engine().HitTest(at) != cell.get()) continue;
        for (const double pace : {1.0 / 240, 1.0 / 144, 1.0 / 120}) {
            const auto frames = [&](int n) {
                for (int k = 0; k < n; ++k) p.Frame(pace);
            };
            p.engine().PointerDown(at);
            frames(30);
            p.engine().PointerMove(at + engine::Vec2{300, 0});
            frames(30);
            p.engine().PointerUp(at);
            frames(30);
        }
    }
    AtTheEdges(p, 31);
}

/// Summons, one and five at a time, each revealed and watched as its cards grow in from nothing,
/// now and then on another banner.
void Summons(ScriptedPlayer& p) {
    engine::SeededRandom r(Seed(21));
    core::DataBase& db = p.game().state().dataBase;
    p.Tap("Clearing/Altar");
    for (;;) {
        db.currency[core::kSummonStones] = 1000;
        // Some banners are locked until a realm is cleared: paged past, on the way the page went.
        const char* page = "Menus/Altar/Right";
        const auto open = [&] {
            const engine::Object& summon = p.Find("Menus/Altar/Summon");
            return p.engine().HitTest(summon.CanvasRect().Center()) == &summon;
        };
        if (r.Range(0, 100) < 25) {
            page = r.Range(0, 2) == 0 ? "Menus/Altar/Left" : "Menus/Altar/Right";
            p.Tap(page);
        }
        for (int k = 0; k < 20 && !open(); ++k) p.Tap(page);
        p.Tap(r.Range(0, 3) == 0 ? "Menus/Altar/Summon5" : "Menus/Altar/Summon");
        p.WaitFor([&] { return p.Shown("SummonScene/Reveal"); }, 5, "the summon");
        p.Frames(r.Range(0, 30));
        p.Tap("SummonScene/Reveal");
        p.WaitFor([&] { return p.Shown("SummonScene/Close"); }, 10, "the reveal");
        p.Frames(r.Range(0, 120));
        p.Tap("SummonScene/Close");
        p.Frames(r.Range(1, 30));
    }
}

struct Journey {
    const char* name;
    void (*prepare)(core::GameState&);  // none for a new save
    void (*play)(ScriptedPlayer&);      // until it is stopped
    bool tutorial = false;              // a new player's, who meets the tutorial
};
struct Screen {
    const char* name;
    std::uint32_t format;
    int width;
    int height;
};

void PrintTo(const Screen& s, std::ostream* out) { *out << s.name; }
void PrintTo(const Journey& j, std::ostream* out) { *out << j.name; }

class DrawnInPart : public ::testing::TestWithParam<std::tuple<Screen, Journey>> {};

// The window draws only the boxes that changed since the frame before, from copies chosen over
// the whole frame, and sends only those: what it shows is, pixel for pixel, the frame drawn whole.
TEST_P(DrawnInPart, IsTheFrameDrawnWhole) {
    const auto& [screen, journey] = GetParam();
    platform::Assets assets(testing_support::AssetRoot());
    platform::Fonts fonts(assets);
    ScriptedPlayer p({.seed = Seed(7), .tutorial = journey.tutorial});
    p.WaitForScene("Lobby", 10);
    if (journey.prepare != nullptr) {
        journey.prepare(p.game().state());
        testing_support::SaveAndRelaunch(p);
    }
    const int frames = FramesOfEachPass();
    TwoDrawings drawings(assets, fonts, screen.format, screen.width, screen.height, frames);
    p.afterFrame = [&] { drawings.Draw(p); };
    try {
        journey.play(p);
    } catch (const Enough&) {
    }
    p.afterFrame = nullptr;
    ExpectNoneApart(drawings, std::string(screen.name) + " " + journey.name);
    RecordProperty("frames", drawings.frames());
    RecordProperty("drawn_in_part", drawings.partial());
    RecordProperty("frames_apart",
                   drawings.faults()[0]->frames + drawings.faults()[1]->frames + drawings.faults()[2]->frames);
    // Most frames change little, and are drawn in part: else the test holds little.
    EXPECT_GT(drawings.partial() * 2, drawings.frames());
}

INSTANTIATE_TEST_SUITE_P(
    Renderer, DrawnInPart,
    ::testing::Combine(
        ::testing::Values(Screen{"Argb1280x720", SDL_PIXELFORMAT_ARGB8888, 1280, 720},
                          Screen{"Rgb1280x720", SDL_PIXELFORMAT_RGB888, 1280, 720},
                          Screen{"Rgb1024x768", SDL_PIXELFORMAT_RGB888, 1024, 768}),
        ::testing::Values(Journey{"NewPlayer", nullptr, NewPlayer, true},
                          Journey{"Middling", testing_support::Middling, [](ScriptedPlayer& p) { TapAtRandom(p, 12); }},
                          Journey{"Finished", testing_support::Finished, [](ScriptedPlayer& p) { TapAtRandom(p, 13); }},
                          Journey{"MapRuns", testing_support::Middling, MapRuns},
                          Journey{"Fights", testing_support::Finished, Fights},
                          Journey{"NewListsAtTheirEdges", nullptr, PressedAtTheEdge},
                          Journey{"FullListsAtTheirEdges", testing_support::Finished,
                                  [](ScriptedPlayer& p) { AtTheEdges(p, 32); }},
                          Journey{"Summons", testing_support::Finished, Summons})),
    [](const auto& test) { return std::string(std::get<0>(test.param).name) + "_" + std::get<1>(test.param).name; });

}  // namespace

TEST(Renderer, KeptCopiesDrawWhatDrawingAfreshDraws) {
    // Each frame is drawn by a renderer that has drawn the frames before, and so holds its flattened
    // layers and turned pictures, and by a new one that holds none.
    const auto layers = [](engine::Color farTint, float farX) {
        engine::DrawList list;
        list.Add({.area = {0, 0, engine::kCanvasWidth, engine::kCanvasHeight}, .sprite = "place/combat/0/sky"});
        list.Add({.area = {farX, 0, engine::kCanvasWidth, engine::kCanvasHeight},
                  .color = farTint,
                  .sprite = "place/combat/0/far"});
        list.Add({.area = {0, 0, engine::kCanvasWidth, engine::kCanvasHeight}, .sprite = "place/combat/0/mid"});
        return list;
    };
    platform::Assets assets(testing_support::AssetRoot());
    platform::Fonts fonts(assets);
    // At its own size: a picture drawn at another size is copied at that size, and then turned.
    const engine::Vec2 size = assets.Size("figure/hero/3/weapon");
    const auto turned = [size](float degrees, engine::Color tint) {
        engine::DrawList list;
        list.Add({.kind = engine::DrawCommand::Kind::Fill, .area = {0, 0, 1920, 1080}, .color = {40, 90, 60, 255}});
        list.Add(
            {.area = {700, 300, size.x, size.y}, .color = tint, .sprite = "figure/hero/3/weapon", .rotation = degrees});
        list.Add({.area = {1200, 500, size.x, size.y},
                  .sprite = "figure/hero/3/weapon",
                  .rotation = degrees,
                  .flipX = true});
        return list;
    };
    // Without an opaque picture under them, as the nearer layers of a fight lie over moving clouds.
    const auto blended = [](engine::Color nearTint) {
        engine::DrawList list;
        list.Add({.kind = engine::DrawCommand::Kind::Fill, .area = {0, 0, 1920, 1080}, .color = {40, 90, 160, 255}});
        list.Add({.area = {0, 0, engine::kCanvasWidth, engine::kCanvasHeight}, .sprite = "place/combat/0/mid"});
        list.Add({.area = {0, 0, engine::kCanvasWidth, engine::kCanvasHeight},
                  .color = nearTint,
                  .sprite = "place/combat/0/near"});
        return list;
    };
    const auto tinted = [](engine::Color tint) {
        engine::DrawList list;
        list.Add({.kind = engine::DrawCommand::Kind::Fill, .area = {0, 0, 1920, 1080}, .color = {40, 90, 60, 255}});
        list.Add({.area = {0, 700, 1920, 420}, .color = tint, .sprite = "place/map/fog"});
        list.Add({.area = {300, 200, 420, 120}, .color = tint, .sprite = "place/part/cloud"});
        list.Add({.area = {900, 150, 700, 260}, .color = tint, .sprite = "ui/panel", .slice = 40});
        list.Add({.area = {1000, 500, 333.3f, 181.7f}, .sprite = "ui/panel", .slice = 40});
        return list;
    };
    // Large turned copies, held together up to a bound: past it, those not used for a while go as
    // a new one is made, and the picture's list of copies closes up around the one being made.
    const engine::Vec2 banner = assets.Size("place/banner/0");
    const auto spun = [banner](std::vector<float> angles) {
        engine::DrawList list;
        list.Add({.kind = engine::DrawCommand::Kind::Fill, .area = {0, 0, 1920, 1080}, .color = {40, 90, 60, 255}});
        for (const float degrees : angles)
            list.Add({.area = {700, 150, banner.x, banner.y}, .sprite = "place/banner/0", .rotation = degrees});
        return list;
    };
    const std::vector<float> filling = {10, 15, 20, 25, 30, 35};
    std::vector<engine::DrawList> forgetting = {spun(filling), spun(filling)};
    forgetting.resize(68, spun({}));
    for (const auto& angles : {std::vector<float>{40, 41, 42, 43, 44, 45, 46}, {40}, {46}})
        forgetting.push_back(spun(angles));
    const engine::Color white{255, 255, 255, 255};
    const engine::Color red{255, 60, 60, 160};
    struct Case {
        const char* name;
        std::vector<engine::DrawList> frames;
    };
    const std::vector<Case> cases = {
        {"a layer's tint changes",
         {layers(white, 0), layers(white, 0), layers(white, 0), layers(red, 0), layers(red, 0), layers(red, 0)}},
        {"a layer moves", {layers(white, 0), layers(white, 0), layers(white, 0), layers(white, 90), layers(white, 90)}},
        {"a blended layer's tint changes",
         {blended(white), blended(white), blended(white), blended(red), blended(red), blended(red)}},
        {"a tint changes",
         {tinted({255, 255, 255, 140}), tinted({255, 255, 255, 140}), tinted({255, 255, 255, 140}),
          tinted({200, 120, 255, 230}), tinted({200, 120, 255, 230}), tinted({200, 120, 255, 230})}},
        {"a picture turns",
         {turned(3, white), turned(3, white), turned(3, white), turned(3, red), turned(-4.5f, white),
          turned(-4.5f, white), turned(-4.5f, white), turned(357.f, white)}},
        {"turned copies are forgotten as one is made", forgetting},
    };
    for (const std::uint32_t format : {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888}) {
        for (const Case& c : cases) {
            Output kept(assets, fonts, format);
            for (std::size_t frame = 0; frame < c.frames.size(); ++frame) {
                kept.renderer->Render(c.frames[frame]);
                Output fresh(assets, fonts, format);
                fresh.renderer->Render(c.frames[frame]);
                EXPECT_EQ(Differing(kept, fresh), 0)
                    << c.name << ", frame " << frame << ", " << SDL_GetPixelFormatName(format);
            }
        }
    }
}

TEST(Renderer, AnOpaquePictureHidesOnlyWhatItsClipsLetItCover) {
    // Red under an opaque picture that a clip keeps to the canvas's left half: the right half stays
    // red, in a whole drawing and in one of a box across the clip's edge.
    const auto frame = [](engine::Color under) {
        engine::DrawList list;
        list.Add({.kind = engine::DrawCommand::Kind::Fill, .area = {0, 0, 1920, 1080}, .color = under});
        list.Add({.kind = engine::DrawCommand::Kind::PushClip, .area = {0, 0, 960, 1080}});
        list.Add({.area = {0, 0, engine::kCanvasWidth, engine::kCanvasHeight}, .sprite = "place/combat/0/sky"});
        list.Add({.kind = engine::DrawCommand::Kind::PopClip});
        return list;
    };
    const engine::Color red{255, 0, 0, 255};
    platform::Assets assets(testing_support::AssetRoot());
    platform::Fonts fonts(assets);
    Output out(assets, fonts);
    out.renderer->Render(frame(red));
    EXPECT_EQ(out.Pixel(1000, 300), 0xffff0000u);
    EXPECT_NE(out.Pixel(300, 300), 0xffff0000u);
    // A small fill at the clip's edge changes: only a box around it is drawn again.
    engine::DrawList shown = frame(red);
    engine::DrawList next = frame(red);
    next.Add({.kind = engine::DrawCommand::Kind::Fill, .area = {940, 500, 40, 40}, .color = {0, 0, 0, 0}});
    shown.Add({.kind = engine::DrawCommand::Kind::Fill, .area = {940, 500, 40, 30}, .color = {0, 0, 0, 0}});
    EXPECT_TRUE(out.renderer->RenderChanges(shown, next));
    EXPECT_EQ(out.Pixel(650, 345), 0xffff0000u);
}

TEST(Renderer, ABoxDrawnAgainHoldsAllThatItCuts) {
    // Frames drawn in part against the same frames drawn whole, where the box of what changed
    // meets the edge of a clip, or of a text's raster.
    using Kind = engine::DrawCommand::Kind;
    // A cell at a list's lower edge darkens frame by frame, the same box each time, so that the
    // box goes on from a kept picture of what lies under it: the clip of the whole canvas closes
    // before the list's opens, and the list's must still cut the cell.
    const auto pressed = [](std::uint8_t shade) {
        engine::DrawList list;
        list.Add({.kind = Kind::PushClip, .area = {0, 0, 1920, 1080}});
        list.Add({.area = {0, 0, engine::kCanvasWidth, engine::kCanvasHeight}, .sprite = "place/combat/0/sky"});
        list.Add({.kind = Kind::PopClip});
        list.Add({.kind = Kind::PushClip, .area = {400, 300, 800, 400}});
        list.Add({.kind = Kind::Fill, .area = {500, 620, 200, 200}, .color = {shade, 60, 60, 255}});
        list.Add({.kind = Kind::PopClip});
        return list;
    };
    // A name that grows in from nothing, centred: under a few pixels it is rasterised larger than
    // its size, wider than its area, and moves as it grows.
    const auto growing = [](float size) {
        engine::DrawList list;
        list.Add({.kind = Kind::Fill, .area = {0, 0, 1920, 1080}, .color = {40, 90, 60, 255}});
        list.Add({.kind = Kind::Text,
                  .area = {960 - size * 3.2f, 400, size * 6.4f, size * 1.2f},
                  .text = "Forest Shaman",
                  .face = "bold",
                  .size = size,
                  .outline = size / 10,
                  .outlineColor = {29, 20, 36, 255}});
        return list;
    };
    struct Case {
        const char* name;
        std::vector<engine::DrawList> frames;
    };
    std::vector<engine::DrawList> press;
    for (int shade = 250; shade > 200; shade -= 5) press.push_back(pressed(static_cast<std::uint8_t>(shade)));
    std::vector<engine::DrawList> grow;
    for (float size = 2.5f; size < 12; size += 0.5f) grow.push_back(growing(size));
    const std::vector<Case> cases = {{"a pressed cell at a list's edge", press}, {"a name growing in", grow}};
    platform::Assets assets(testing_support::AssetRoot());
    platform::Fonts fonts(assets);
    for (const Screen& screen : {Screen{"1280x720", SDL_PIXELFORMAT_RGB888, 1280, 720},
                                 Screen{"1024x768", SDL_PIXELFORMAT_RGB888, 1024, 768}}) {
        for (const Case& c : cases) {
            Output part(assets, fonts, screen.format, screen.width, screen.height);
            Output whole(assets, fonts, screen.format, screen.width, screen.height);
            part.renderer->Render(c.frames[0]);
            for (std::size_t frame = 1; frame < c.frames.size(); ++frame) {
                part.renderer->RenderChanges(c.frames[frame - 1], c.frames[frame]);
                whole.renderer->Render(c.frames[frame]);
                EXPECT_EQ(Compare(part.surface, whole.surface).pixels, 0)
                    << c.name << ", frame " << frame << ", " << screen.name;
            }
        }
    }
}
