/*
 * Drives start-up and uploads with the test playing the server: the game sends requests through a
 * fake, and the test answers them one at a time and steps the frames. Start-up goes from sign-in
 * to a token, then to the download of the saved record and the lobby; the tests break this chain
 * at each link and look at the requests, the error text and the scene. A second fixture goes
 * through that chain first and then tests uploads from the lobby. Time passes only in frames, so
 * waits and retries are exact.
 */
#include <gtest/gtest.h>

#include <memory>

#include "app/application.h"
#include "app/navigation.h"
#include "app/save_client.h"
#include "app/sign_in.h"
#include "core/save_record.h"
#include "engine/codecs.h"
#include "engine/widgets.h"
#include "support/build_settings.h"
#include "support/fakes.h"

namespace {

using engine::HttpResponse;
using Outcome = engine::HttpResponse::Outcome;
using namespace testing_support;

/// The game on fakes, with every request answered by the test.
struct StartUp : ::testing::Test, FakeServices {
    std::unique_ptr<app::Application> game;

    // The default password holds a colon and a slash, so the header test shows that neither upsets
    // the joining of user and password.
    void Launch(bool builtInService = false, std::string password = "pa:ss/word12") {
        app::Settings s;
        s.builtInService = builtInService;
        s.saveUrl = "https://save.test";
        s.identityUrl = "https://id.test";
        s.clientUser = "android-app";
        s.clientPassword = std::move(password);
        s.storeUrl = "https://store.test/grelvane";
        game = std::make_unique<app::Application>(Services(), s);
    }
    // Looked up at each call because Launch() replaces the game; a reference kept from before
    // would dangle.
    core::DataBase& db() { return game->state().dataBase; }
    std::string Scene() { return game->engine().scene()->name(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) game->engine().Frame(1.0 / 60);
    }
    // One frame more than the time needs, so a wait is never short through rounding: 0.9 s is 54
    // frames and runs 55.
    void Seconds(double s) { Frames(static_cast<int>(s * 60) + 1); }
    /// Answers the oldest unanswered request.
    engine::HttpRequest Answer(Outcome outcome, long status, std::string body = {}) {
        // The fake's calls and sent requests run in step, so the same index gives an answer and
        // the request it belongs to.
        for (std::size_t i = 0; i < http.calls.size(); ++i) {
            auto& r = http.calls[i]->response;
            if (r.Done()) continue;
            r.status = status;
            r.body = std::move(body);
            r.error = outcome == Outcome::Ok ? "" : std::to_string(status) + " error";
            // Set last, when status, body and error are in place for the frame that lets the game
            // read them.
            r.outcome = outcome;
            Frames(1);
            // Returned as a copy taken after the frame; the game may have sent its next request in
            // that frame, but the index still holds.
            return http.sent[i];
        }
        // Records the failure without stopping the test, and the empty request returned makes the
        // checks on it fail as well.
        ADD_FAILURE() << "no request to answer";
        return {};
    }
    std::string Header(const engine::HttpRequest& r, const std::string& name) {
        for (const auto& [k, v] : r.headers)
            if (k == name) return v;
        // Differs from an empty value, so a missing header cannot pass for one sent without
        // content.
        return "<none>";
    }
    // An empty result means that no error is on screen, whether the panel is hidden or the scene
    // has none.
    std::string ErrorText() {
        auto* panel = game->engine().scene()->Find("ErrorPanel");
        if (panel == nullptr || !panel->Shown()) return "";
        return panel->Find("Message")->Get<engine::Label>()->Shown();
    }
};

TEST_F(StartUp, ANewPlayerSignsInFetchesATokenAndReachesTheLobbyAfterTheBar) {
    // The space and the slash in the id must reach the address as %20 and %2F; a bare slash would
    // name another path.
    games.player = {true, "id with/slash", "Ana"};
    Launch();
    Frames(2);
    ASSERT_EQ(http.sent.size(), 1u);
    // The lifetime of 0 does not make the game drop the token: the download that follows carries
    // it.
    const engine::HttpRequest token = Answer(Outcome::Ok, 200, R"({"access_token":"tok1","expires_in":0})");
    EXPECT_EQ(token.method, "POST");
    EXPECT_EQ(token.url, "https://id.test/connect/token");
    EXPECT_EQ(token.body, "client_id=client&grant_type=client_credentials&scope=gvapi");
    EXPECT_EQ(Header(token, "Authorization"), "Basic " + engine::Base64("android-app:pa:ss/word12"));
    EXPECT_EQ(Header(token, "Content-Type"), "application/x-www-form-urlencoded");

    Frames(1);
    ASSERT_EQ(http.sent.size(), 2u);
    // To the save service a 404 means a player with no record yet, so the game goes on with a new
    // one and reports no failure.
    const engine::HttpRequest get = Answer(Outcome::HttpError, 404);
    EXPECT_EQ(get.method, "GET");
    EXPECT_EQ(get.url, "https://save.test/api/player/id%20with%2Fslash");
    EXPECT_EQ(Header(get, "Authorization"), "Bearer tok1");
    // A 404 ends the attempt at once, so nothing is left waiting when the lobby opens.
    EXPECT_TRUE(db().lastAPICallIsOk);
    EXPECT_TRUE(db().waitUntilAPICallIsMade);
    Seconds(3);
    EXPECT_EQ(Scene(), "Inicio");  // the bar shows only after 4.7 s
    Seconds(2);
    EXPECT_EQ(Scene(), "Lobby");
    EXPECT_EQ(db().playerName, "Ana");
    EXPECT_EQ(http.sent.size(), 2u);  // nothing was uploaded
}

TEST_F(StartUp, ADownloadFillsTheGameAndAFailedOneKeepsTheLobbyClosed) {
    Launch();
    Frames(2);
    Answer(Outcome::Ok, 200, R"({"access_token":"t"})");
    Frames(1);
    // A server error, a time-out, a server error: three failed attempts, each a second apart.
    for (const auto& [outcome, status] :
         {std::pair{Outcome::HttpError, 500L}, {Outcome::TransportError, 0L}, {Outcome::HttpError, 500L}}) {
        const std::size_t before = http.sent.size();
        Answer(outcome, status);
        // The answer took one frame and this takes 55, still short of the 60 in a second; the 13
        // after it go past the mark.
        Seconds(0.9);
        EXPECT_EQ(http.sent.size(), before);
        Seconds(0.2);
    }
    Seconds(6);
    // The token request and three downloads make four.
    EXPECT_EQ(http.sent.size(), 4u);  // three attempts, no more
    EXPECT_EQ(Scene(), "Inicio");
    EXPECT_EQ(ErrorText(), app::APIManager::kConnectionText.english);
    // The retry button downloads again, and a good answer opens the lobby.
    game->engine().scene()->Find("ErrorPanel/Box/Retry")->Get<engine::Button>()->Click();
    Frames(1);
    ASSERT_EQ(http.sent.size(), 5u);
    // The record has three keys and a single currency, and still loads: what it leaves out is no
    // error.
    Answer(Outcome::Ok, 200, R"({"playerName":"Saved","muteBgm":true,"currencySlots":[900]})");
    // The start-up bar ran out long ago, so only the download held the lobby back and a few frames
    // are enough.
    Frames(3);
    EXPECT_EQ(Scene(), "Lobby");
    EXPECT_EQ(db().playerName, "Saved");
    EXPECT_TRUE(db().muteBGM);
    EXPECT_EQ(db().currency[0], 900);
}

TEST_F(StartUp, A401DropsTheTokenAndTheNextAttemptFetchesANewOne) {
    Launch();
    Frames(2);
    Answer(Outcome::Ok, 200, R"({"access_token":"old"})");
    Frames(1);
    // Unlike a server error, a 401 puts the token in doubt, so the retry a second later begins
    // with the identity service.
    Answer(Outcome::HttpError, 401);
    EXPECT_EQ(ErrorText(), app::APIManager::kRestartText.english);
    Seconds(1.1);
    const engine::HttpRequest token = Answer(Outcome::Ok, 200, R"({"access_token":"new"})");
    EXPECT_EQ(token.url, "https://id.test/connect/token");
    Frames(1);
    // An empty object counts as a readable record, and the lobby opens with it.
    const engine::HttpRequest get = Answer(Outcome::Ok, 200, "{}");
    EXPECT_EQ(Header(get, "Authorization"), "Bearer new");
    Seconds(5);
    EXPECT_EQ(Scene(), "Lobby");
}

TEST_F(StartUp, AnUnreadableOrUnsafeAnswerIsAFailure) {
    Launch();
    Frames(2);
    // A token that a header cannot carry counts as none.
    Answer(Outcome::Ok, 200, "{\"access_token\":\"a\\r\\nX-Evil: 1\"}");
    Frames(1);
    // Once the JSON is read, the token holds a real line break, which would split the header in
    // two, so it is not kept.
    EXPECT_TRUE(db().identityToken.empty());
    // Without a token the download is still sent, with nothing after Bearer. Its answer is not
    // JSON, so the attempt fails even with status 200.
    const engine::HttpRequest get = Answer(Outcome::Ok, 200, "not json");
    EXPECT_EQ(Header(get, "Authorization"), "Bearer ");
    EXPECT_FALSE(db().lastAPICallIsOk);
    Seconds(1.1);
    // Token, download, token: with none held, the attempt cannot start at the download.
    EXPECT_EQ(http.sent.size(), 3u);  // the next attempt fetches a token first
    EXPECT_EQ(http.sent.back().url, "https://id.test/connect/token");
}

TEST_F(StartUp, ARecordThatCannotBeReadIsCalledDamagedNotALostConnection) {
    const std::string damaged =
        R"({"error":"damaged","english":"The saved games in s.sqlite are damaged.","spanish":"Están dañadas."})";
    // What the server sends and the text the player must see for it, in both languages.
    struct Case {
        bool builtIn;
        long status;
        std::string body;
        base::Text says;
    };
    const std::vector<Case> cases = {
        // A record that came whole but is no record.
        {false, 200, R"({"playerName":"Ana","currencySlots":)", app::APIManager::kDamagedText},
        {false, 200, "[1,2]", app::APIManager::kDamagedText},
        // The built-in service found the damage itself, and says where, in the player's language.
        {true, 503, damaged, {"The saved games in s.sqlite are damaged.", "Están dañadas."}},
        // An outside server's words are not shown.
        {false, 503, damaged, app::APIManager::kConnectionText},
    };
    for (const base::Language language : {base::Language::English, base::Language::Spanish}) {
        for (const Case& c : cases) {
            system.lang = language;
            // Both lists are cleared together so that Answer() finds this launch's first request
            // and the count below starts from zero.
            http.sent.clear();
            http.calls.clear();
            Launch(c.builtIn);
            Frames(2);
            Answer(Outcome::Ok, 200, R"({"access_token":"t"})");
            // A damaged record is tried as often as a lost connection before the text is judged,
            // so only the wording tells them apart.
            for (int attempt = 0; attempt < 3; ++attempt) {
                Frames(1);
                Answer(c.status == 200 ? Outcome::Ok : Outcome::HttpError, c.status, c.body);
                Seconds(1.1);
            }
            Seconds(5);
            EXPECT_EQ(http.sent.size(), 4u) << c.body;
            EXPECT_EQ(Scene(), "Inicio") << c.body;
            EXPECT_EQ(ErrorText(), language == base::Language::English ? c.says.english : c.says.spanish) << c.body;
        }
    }
}

TEST_F(StartUp, APasswordWithQuotesAndBackslashesBuildsAndSignsIn) {
    std::string printable;
    // Runs from the space to the tilde, the 95 printable ASCII characters, to compare with a
    // setting that has come through the build.
    for (char c = ' '; c <= '~'; ++c) printable += c;
    EXPECT_EQ(testing_support::kPrintableSetting, printable);
    const std::string password = testing_support::kOddPassword;
    // Written as a raw string, so this is the exact text expected, with no escapes to read
    // through.
    EXPECT_EQ(password, R"(a"b\c$d{e}@;)");

    Launch(false, password);
    Frames(2);
    const engine::HttpRequest token = Answer(Outcome::Ok, 200, R"({"access_token":"odd"})");
    EXPECT_EQ(Header(token, "Authorization"), "Basic " + engine::Base64("android-app:" + password));
    Frames(1);
    Answer(Outcome::HttpError, 404);
    Seconds(5);
    EXPECT_EQ(Scene(), "Lobby");
}

TEST_F(StartUp, OfflineTheStartUpStaysWithTheConnectionText) {
    // Set before the launch, so that even the first frame finds no connection and no request goes
    // out.
    system.reachable = false;
    Launch();
    Seconds(6);
    EXPECT_TRUE(http.sent.empty());
    EXPECT_EQ(Scene(), "Inicio");
    EXPECT_EQ(ErrorText(), app::APIManager::kConnectionText.english);
}

TEST_F(StartUp, AFailedSignInShowsItsTextAndRetrySignsIn) {
    games.player.ok = false;
    Launch();
    Frames(2);
    EXPECT_EQ(ErrorText(), "Google Play Games not logging in. Create an account and try to login again.");
    // The token is asked for only after a sign-in, so a failed one leaves the server alone.
    EXPECT_TRUE(http.sent.empty());
    games.player.ok = true;
    game->engine().scene()->Find("ErrorPanel/Box/Retry")->Get<engine::Button>()->Click();
    Frames(2);
    EXPECT_TRUE(db().googleLoginIsMade);
    EXPECT_EQ(http.sent.size(), 1u);
}

/// In the lobby with a token held.
struct InLobby : StartUp {
    // Goes through the whole of start-up as a new player: token, a 404 for the record, then the
    // wait for the bar. The requests are cleared at the end so that each test counts from its own
    // first upload.
    void SetUp() override {
        Launch(builtIn);
        Frames(2);
        Answer(Outcome::Ok, 200, R"({"access_token":"t"})");
        Frames(1);
        Answer(Outcome::HttpError, 404);
        Seconds(5);
        ASSERT_EQ(Scene(), "Lobby");
        http.sent.clear();
        http.calls.clear();
    }
    app::APIManager& Api() { return *game->engine().scene()->root().Get<app::APIManager>(); }
    // Read when SetUp() launches the game, so a derived fixture must set it before calling this
    // SetUp().
    bool builtIn = false;
};

// The first upload leaves at once with currency 1. The two asked for while it waits become one,
// and its body is made only when it is sent, so it holds 3, the value at that time, and 2 is never
// uploaded.
TEST_F(InLobby, UploadsGoOneAtATimeAndTheLastStateWins) {
    db().currency[0] = 1;
    Api().ForcePostOnLobby();
    db().currency[0] = 2;
    Api().ForcePostOnLobby();
    Api().ForcePostOnLobby();
    // Three calls and still one request: the later two only leave word that another upload is due.
    ASSERT_EQ(http.sent.size(), 1u);
    // While an upload waits no run may start.
    EXPECT_FALSE(db().lastAPICallIsOk && db().waitUntilAPICallIsMade);
    db().currency[0] = 3;
    const engine::HttpRequest first = Answer(Outcome::Ok, 200);
    EXPECT_EQ(first.url, "https://save.test/api/player/player-1");
    EXPECT_EQ(Header(first, "Content-Type"), "application/json");
    EXPECT_NE(first.body.find("\"currencySlots\":[1,"), std::string::npos);
    // The first answer was good, yet the state is not settled while the second upload is due.
    EXPECT_FALSE(db().lastAPICallIsOk && db().waitUntilAPICallIsMade);
    Frames(2);
    ASSERT_EQ(http.sent.size(), 2u);  // the two asked for meanwhile became one
    const engine::HttpRequest second = Answer(Outcome::Ok, 200);
    EXPECT_NE(second.body.find("\"currencySlots\":[3,"), std::string::npos);
    // Gives a wrongly remembered third upload the chance to show itself.
    Frames(2);
    EXPECT_EQ(http.sent.size(), 2u);
    EXPECT_TRUE(db().lastAPICallIsOk && db().waitUntilAPICallIsMade);
    EXPECT_FALSE(game->engine().scene()->Find("Saving")->Shown());
}

TEST_F(InLobby, ThreeFailedUploadsSayItAndARatingOpensTheStoreAfterTheNextSuccess) {
    game->state().buttonRate = true;
    Api().ForcePostOnLobby();
    for (int i = 0; i < 3; ++i) {
        Answer(Outcome::TransportError, 0);
        Seconds(1.1);
    }
    EXPECT_EQ(http.sent.size(), 3u);
    // The sign stays after the last attempt, since the state has still not been saved.
    EXPECT_TRUE(game->engine().scene()->Find("Saving")->Shown());
    EXPECT_EQ(ErrorText(), app::APIManager::kConnectionText.english);
    // The rating must not take the player to the store before the upload has succeeded.
    EXPECT_TRUE(system.opened.empty());
    Api().ForcePostOnLobby();
    Answer(Outcome::Ok, 200);
    EXPECT_EQ(system.opened, (std::vector<std::string>{"https://store.test/grelvane"}));
    // Cleared along with the opening, so later uploads do not open the page again.
    EXPECT_FALSE(game->state().buttonRate);
}

/// In the lobby of a game on its own save service.
struct InLobbyBuiltIn : InLobby {
    void SetUp() override {
        // Has to come first, because the base SetUp() launches the game with this value.
        builtIn = true;
        InLobby::SetUp();
    }
};

TEST_F(InLobbyBuiltIn, AnUploadTheServiceIsTooBusyForIsTriedAgainAndOnlyItsSuccessCountsAsSaved) {
    const std::string busy = R"({"error":"busy","english":"Saving a lot at once.","spanish":"Mucho a la vez."})";
    Api().ForcePostOnLobby();
    for (int attempt = 0; attempt < 2; ++attempt) {
        Answer(Outcome::HttpError, 503, busy);
        // Between attempts the upload counts as failed, so nothing that waits for a good save may
        // go ahead.
        EXPECT_FALSE(db().lastAPICallIsOk);
        Seconds(1.1);
    }
    ASSERT_EQ(http.sent.size(), 3u);
    // The third attempt is the last one, and its success must also leave no error text from the
    // two refusals.
    Answer(Outcome::Ok, 200, "{}");
    Frames(2);
    EXPECT_TRUE(db().lastAPICallIsOk && db().waitUntilAPICallIsMade);
    EXPECT_EQ(ErrorText(), "");
    EXPECT_FALSE(game->engine().scene()->Find("Saving")->Shown());

    // Busy three times: the player is told so, in the service's words, and nothing counts as saved.
    Api().ForcePostOnLobby();
    for (int attempt = 0; attempt < 3; ++attempt) {
        Answer(Outcome::HttpError, 503, busy);
        Seconds(1.1);
    }
    Seconds(5);
    // Three from the first upload and three from this one; the five seconds would show a fourth
    // attempt.
    EXPECT_EQ(http.sent.size(), 6u);
    EXPECT_FALSE(db().lastAPICallIsOk);
    EXPECT_EQ(ErrorText(), "Saving a lot at once.");
}

TEST_F(InLobby, OfflineNothingIsSentAndMenusStayShut) {
    // Cut only now, as SetUp() needs the connection to reach the lobby.
    system.reachable = false;
    Api().ForcePostOnLobby();
    auto* buttons = game->engine().scene()->root().Get<app::ButtonsManager>();
    buttons->OpenMenu(app::ButtonsManager::kOptions);
    EXPECT_TRUE(http.sent.empty());
    EXPECT_FALSE(game->engine().scene()->Find("Menus/Options")->Shown());
    EXPECT_EQ(ErrorText(), app::APIManager::kConnectionText.english);
}

TEST_F(StartUp, TheAppleFormRaisesOnlyItsOwnFlagAndSaysItsOwnText) {
    Launch();
    Frames(1);
    auto& errors = *game->engine().scene()->Find("ErrorPanel")->Get<app::ErrorPanel>();
    // A second sign-in component beside the one that start-up uses, sharing its state and its
    // error panel.
    auto& apple =
        game->engine().scene()->root().AddComponent<app::Login>(game->state(), errors, app::SignInForm::Apple);
    // Lowered by hand first, so that the last check can tell whether the Apple form raised it.
    db().googleLoginIsMade = false;
    games.player.ok = false;
    apple.LogIn();
    // The panel is shared, so the text shows which form reported the failure.
    EXPECT_EQ(ErrorText(), "Play Center not logging in. Try login again.");
    EXPECT_FALSE(db().appleLoginIsMade);
    games.player = {true, "gc-1", "Bea"};
    apple.LogIn();
    EXPECT_TRUE(db().appleLoginIsMade);
    EXPECT_FALSE(db().googleLoginIsMade);
    EXPECT_EQ(db().playerName, "Bea");
}

}  // namespace
