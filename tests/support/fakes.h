#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/draw.h"
#include "engine/engine.h"
#include "engine/http.h"
#include "engine/services.h"

namespace testing_support {

/// A system whose language and network a test sets, and which remembers the pages it was asked to open.
class FakeSystem : public engine::System {
public:
    [[nodiscard]] base::Language language() const override { return lang; }
    [[nodiscard]] bool Reachable() const override { return reachable; }
    [[nodiscard]] std::string Version() const override { return "1.0.0"; }
    void OpenUrl(const std::string& url) override { opened.push_back(url); }

    base::Language lang = base::Language::English;
    bool reachable = true;
    std::vector<std::string> opened;
};

/// Every character 0.5 of the size wide, lines 1.25 of it high: enough to test wrapping.
class FakeMetrics : public engine::TextMetrics {
public:
    float Width(std::string_view, float size, std::string_view text) override {
        return static_cast<float>(text.size()) * size * 0.5f;
    }
    float LineHeight(std::string_view, float size) override { return size * 1.25f; }
};

class FakePictures : public engine::PictureSizes {
public:
    engine::Vec2 Size(const std::string&) override { return {100, 50}; }
};

/// Answers requests from a table a test fills; unanswered ones stay pending.
class FakeHttp : public engine::HttpClient {
public:
    std::shared_ptr<engine::HttpCall> Send(engine::HttpRequest request) override {
        sent.push_back(request);
        auto call = std::make_shared<engine::HttpCall>();
        calls.push_back(call);
        return call;
    }
    void Poll() override {}
    std::vector<engine::HttpRequest> sent;
    std::vector<std::shared_ptr<engine::HttpCall>> calls;
};

/// Signs in at once as a fixed player, or fails when told to.
class FakeGameServices : public engine::GameServices {
public:
    void Authenticate(std::function<void(Player)> done) override {
        ++attempts;
        done(player);
    }
    Player player{true, "player-1", "Tester"};
    int attempts = 0;
};

/// Ads that load at once and reward when shown, unless told otherwise.
class FakeAds : public engine::Ads {
public:
    void Initialize(const std::string& appId) override { initialized = appId; }
    void Load(Kind kind, const std::string&) override {
        loaded[static_cast<int>(kind)] = loads;
        if (onEvent) onEvent(kind, loads ? Event::Loaded : Event::FailedToLoad);
    }
    [[nodiscard]] bool Ready(Kind kind) const override { return loaded[static_cast<int>(kind)]; }
    void Show(Kind kind) override {
        ++shows[static_cast<int>(kind)];
        if (!onEvent) return;
        loaded[static_cast<int>(kind)] = false;
        onEvent(kind, Event::Opened);
        if (kind == Kind::Rewarded && rewards) onEvent(kind, Event::Rewarded);
        onEvent(kind, Event::Closed);
    }
    std::string initialized;
    bool loads = true;
    bool rewards = true;
    bool loaded[2] = {false, false};
    int shows[2] = {0, 0};
};

/// Every service on fakes, for an engine or a whole game without a window or a network.
struct FakeServices {
    engine::SeededRandom random{7};
    FakeSystem system;
    FakeHttp http;
    engine::SilentAudio audio;
    FakeMetrics metrics;
    FakePictures pictures;
    FakeGameServices games;
    FakeAds ads;
    engine::Services Services() { return {random, system, http, audio, metrics, pictures, games, ads}; }
};

/// An engine on fakes, for tests of the engine itself.
struct EngineFixture : FakeServices {
    engine::Engine engine{Services()};

    void Frames(int n, double dt = 1.0 / 60) {
        for (int i = 0; i < n; ++i) engine.Frame(dt);
    }
    void Tap(engine::Vec2 at) {
        engine.PointerDown(at);
        engine.PointerUp(at);
        engine.Frame(1.0 / 60);
    }
};

}  // namespace testing_support
