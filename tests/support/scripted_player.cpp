/*
 * Runs the whole application against fake services and a real save service on a local socket.
 * Launch builds the service and then the game, and Relaunch repeats this on the same folder of
 * saves. Time passes only through Frames and Frame, on which the waits, taps and drags are built.
 * A step that cannot be done throws ScriptError.
 */
#include "support/scripted_player.h"

#include <unistd.h>

#include <cmath>

#include "engine/widgets.h"

namespace testing_support {

// Climbs to the root, whose own name is left out: a button Continue in a panel Found gives
// "/Found/Continue". Both null and the root itself give "(nothing)".
std::string PathOf(const engine::Object* o) {
    std::string p;
    for (; o != nullptr && o->parent() != nullptr; o = o->parent()) p = "/" + o->name() + p;
    return p.empty() ? "(nothing)" : p;
}

std::filesystem::path AssetRoot() { return GRELVANE_TEST_ASSETS; }

// Members are built in the order the class declares them: fonts_ needs assets_, and random_ may
// point at seeded_, so those must stay declared first.
ScriptedPlayer::ScriptedPlayer(Options options)
    : options_(options),
      assets_(AssetRoot()),
      fonts_(assets_),
      seeded_(options.seed),
      random_(options.random != nullptr ? options.random : &seeded_) {
    system_.lang = options.language;
    saves_ = options.saves;
    if (saves_.empty()) {
        // The process id and this object's address keep players that live at the same time apart.
        // Anything left under the same name is removed, so the folder starts empty.
        saves_ = std::filesystem::temp_directory_path() / ("grelvane-play-" + std::to_string(::getpid()) + "-" +
                                                           std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        std::filesystem::remove_all(saves_);
        // Only a folder made here is deleted at the end; one given in the options is kept.
        ownsSaves_ = true;
    }
    std::filesystem::create_directories(saves_);
    Launch();
}

ScriptedPlayer::~ScriptedPlayer() {
    // The game goes first, as it holds references to the members. The requests are drained while
    // the service is still there to answer them.
    game_.reset();
    http_.Drain(1);
    service_.reset();
    if (ownsSaves_) {
        std::error_code ec;
        // The form with an error code does not throw on a failed removal, which a destructor must
        // not let out.
        std::filesystem::remove_all(saves_, ec);
    }
}

void ScriptedPlayer::Launch() {
    base::Text fault;
    // The day is read through this object at each call, so a test that changes `today` moves the
    // running service too.
    service_ = platform::SaveService::Start(
        saves_, &fault, [this] { return today; }, platform::SaveService::Transport::LocalSocket);
    app::Settings settings;
    // If the service did not start, the game is still built, without these settings but with the
    // fault text.
    if (service_) {
        settings.saveUrl = settings.identityUrl = service_->BaseUrl();
        settings.serviceSocket = service_->Socket();
        settings.clientUser = service_->ClientUser();
        settings.clientPassword = service_->ClientPassword();
        settings.builtInService = true;
    }
    settings.firstRunTutorial = options_.tutorial;
    settings.storeUrl = options_.storeUrl;
    game_ = std::make_unique<app::Application>(
        engine::Services{*random_, system_, http_, audio_, fonts_, assets_, games_, ads_}, settings, fault);
    Frames(1);
}

// The fakes and the random numbers outlive the game, so their state and the random sequence go on
// from where they were.
void ScriptedPlayer::Relaunch() {
    game_.reset();
    http_.Drain(1);
    service_.reset();
    Launch();
}

std::string ScriptedPlayer::SceneName() const {
    const engine::Scene* s = game_->engine().scene();
    return s != nullptr ? s->name() : "";
}

void ScriptedPlayer::Frames(int n) {
    for (int i = 0; i < n; ++i) {
        // The save service answers in real time: give a request under way the chance to finish.
        http_.AwaitActivity(20);
        game_->engine().Frame(options_.frame);
        if (afterFrame) afterFrame();
    }
}

void ScriptedPlayer::Frame(double dt) {
    http_.AwaitActivity(20);
    game_->engine().Frame(dt);
    if (afterFrame) afterFrame();
}

// Rounds up to whole frames, so 0.01 s at 60 frames a second still runs one.
void ScriptedPlayer::Wait(double seconds) { Frames(static_cast<int>(std::ceil(seconds / options_.frame))); }

void ScriptedPlayer::WaitFor(const std::function<bool()>& condition, double timeout, const std::string& what) {
    for (double t = 0; t < timeout; t += options_.frame) {
        if (condition()) return;
        Frames(1);
    }
    // Tested once more, because the last frame may have made the condition true. With a timeout of
    // zero this is the only test.
    if (!condition()) throw ScriptError("timed out waiting for " + what + " in scene " + SceneName());
}

void ScriptedPlayer::WaitForScene(const std::string& name, double timeout) {
    WaitFor([&] { return SceneName() == name; }, timeout, "scene " + name);
}

engine::Object& ScriptedPlayer::Find(std::string_view path) const {
    const engine::Scene* s = game_->engine().scene();
    engine::Object* o = s != nullptr ? s->Find(path) : nullptr;
    if (o == nullptr) throw ScriptError("no object '" + std::string(path) + "' in scene " + SceneName());
    return *o;
}

bool ScriptedPlayer::Exists(std::string_view path) const {
    const engine::Scene* s = game_->engine().scene();
    return s != nullptr && s->Find(path) != nullptr;
}

// Exists comes first because Find throws on a missing object.
bool ScriptedPlayer::Shown(std::string_view path) const { return Exists(path) && Find(path).ShownInScene(); }

void ScriptedPlayer::Tap(std::string_view path) {
    engine::Object& o = Find(path);
    if (!o.ShownInScene()) throw ScriptError("'" + std::string(path) + "' is hidden");
    const engine::Vec2 at = o.CanvasRect().Center();
    if (!engine::Rect{0, 0, engine::kCanvasWidth, engine::kCanvasHeight}.Contains(at))
        throw ScriptError("'" + std::string(path) + "' is off the screen");
    engine::Object* hit = game_->engine().HitTest(at);
    // The hit must be the object itself, so even a child that takes the hit counts as covering it.
    if (hit != &o) throw ScriptError("'" + std::string(path) + "' is covered by " + PathOf(hit));
    game_->engine().PointerDown(at);
    // Press and release fall in separate frames. The object is not used from here on, since a
    // frame may change the scene; only the copied point is.
    Frames(1);
    game_->engine().PointerUp(at);
    Frames(1);
}

void ScriptedPlayer::TapAt(engine::Vec2 at) {
    game_->engine().PointerDown(at);
    Frames(1);
    game_->engine().PointerUp(at);
    Frames(1);
}

// Unlike Tap, this does not test whether the object is hidden, covered or off the screen.
void ScriptedPlayer::Drag(std::string_view path, engine::Vec2 by) {
    engine::Object& o = Find(path);
    const engine::Vec2 from = o.CanvasRect().Center();
    game_->engine().PointerDown(from);
    Frames(1);
    constexpr int kSteps = 12;
    for (int i = 1; i <= kSteps; ++i) {
        // Each point is reckoned from the start, so rounding does not add up: a drag by 600 moves
        // 50 a step and ends exactly there.
        game_->engine().PointerMove(from + by * (static_cast<float>(i) / kSteps));
        Frames(1);
    }
    game_->engine().PointerUp(from + by);
    Frames(1);
}

std::string ScriptedPlayer::Read(std::string_view path) const {
    const engine::Object& o = Find(path);
    const auto* label = o.Get<engine::Label>();
    if (label == nullptr) throw ScriptError("'" + std::string(path) + "' has no text");
    return label->Shown();
}

}  // namespace testing_support
