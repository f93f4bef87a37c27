/*
 * Obtains a bearer token and moves the player's record between the game state and the save server,
 * as coroutines over HTTP. A transfer enters through CallGetData or CallPostData, which turn away
 * or queue a request made while one of the same kind runs. Wrapper then repeats GetData or
 * PostData until attemptOk_ is set or three attempts are used. Each attempt first makes sure of a
 * token, and a 401 empties the stored one so that the next attempt asks for another. Progress and
 * outcome are published as flags in the database, such as lastAPICallIsOk.
 */
#include "app/save_client.h"

#include <nlohmann/json.hpp>

#include "app/text_codecs.h"
#include "engine/codecs.h"
#include "engine/engine.h"

namespace app {

using engine::HttpResponse;
using engine::Wait;
using engine::WaitUntil;

const base::Text APIManager::kConnectionText{
    "Your internet connection is unstable. Try closing Grelvane and reconnecting again.",
    "Tu conexión a internet es inestable. Cierra Grelvane y vuelve a intentarlo."};
const base::Text APIManager::kDamagedText{
    "Your saved game is damaged, so Grelvane has not loaded it. It is kept as it is: nothing has been written over it.",
    "Tu partida guardada está dañada, así que Grelvane no la ha cargado. Se conserva tal como está: no se ha escrito "
    "nada encima."};
const base::Text APIManager::kRestartText{"Ups! An error ocurred. Please restart Grelvane.",
                                          "Ups! Ha habido un error. Por favor, reinicia Grelvane."};

namespace {

/// The built-in service says what went wrong in both languages; anything else is shown as it is.
base::Text ServiceMessage(const std::string& body) {
    constexpr std::size_t kLongest = 400;
    // With exceptions turned off, a body that is not JSON parses to a discarded value; that is no
    // object, so the raw text is returned below.
    const auto answer = nlohmann::json::parse(body, nullptr, false);
    if (answer.is_object()) {
        const auto english = answer.find("english");
        const auto spanish = answer.find("spanish");
        // Both languages must be present as strings, or the whole body is shown the same in each.
        if (english != answer.end() && english->is_string() && spanish != answer.end() && spanish->is_string())
            return {english->get<std::string>().substr(0, kLongest), spanish->get<std::string>().substr(0, kLongest)};
    }
    return base::Text::Same(body.substr(0, kLongest));
}

}  // namespace

// TokenManager

TokenManager::TokenManager(core::GameState& state, const Settings& settings)
    : state_(state),
      tokenURL_(settings.identityUrl + "/connect/token"),
      socket_(settings.serviceSocket),
      credential_(engine::Base64(settings.clientUser + ":" + settings.clientPassword)) {}

void TokenManager::CallGetToken() {
    if (!engine().services().system.Reachable()) return;
    StartSequence(GetToken());
}

engine::Sequence TokenManager::GetToken() {
    // AwaitToken waits on this flag, so it stays down while the request runs and rises at the end
    // whether or not a token came.
    state_.dataBase.lastIdentityCallIsMade = false;
    auto call = engine().services().http.Send(
        {.method = "POST",
         .url = tokenURL_,
         .headers = {{"Content-Type", "application/x-www-form-urlencoded"}, {"Authorization", "Basic " + credential_}},
         .body = "client_id=client&grant_type=client_credentials&scope=gvapi",
         .socket = socket_});
    // The condition only borrows the call; the local variable keeps it alive in the coroutine's
    // frame until the response has been read.
    WaitUntil answered([c = call.get()] { return c->Done(); });
    co_await answered;
    // Stays empty after a failed request or an answer that is not a JSON object, and identityToken
    // is then emptied too. An object without a string access_token falls back on the last one
    // received.
    std::string token;
    if (call->response.Ok()) {
        const auto answer = nlohmann::json::parse(call->response.body, nullptr, false);
        if (answer.is_object()) {
            if (auto it = answer.find("access_token"); it != answer.end() && it->is_string())
                access_token_ = it->get<std::string>();
            token = access_token_;
        }
    }
    // A token that a header cannot carry is no token.
    state_.dataBase.identityToken = HeaderSafe(token) ? token : std::string();
    state_.dataBase.lastIdentityCallIsMade = true;
}

// APIManager

APIManager::APIManager(core::GameState& state, const Settings& settings, TokenManager& tokens, ErrorPanel& errors,
                       engine::Object* saving)
    : state_(state), settings_(settings), tokens_(tokens), errors_(errors), saving_(saving) {}

void APIManager::Start() {
    const bool inicio = scene().name() == "Inicio";
    // GetPlayerToken fills this again after sign-in.
    if (inicio) state_.dataBase.playerToken.clear();
    (void)IsThereInternetConnection();
    flag_ = false;
    dataURL_ = settings_.saveUrl + "/api/player/";
    // Has to come after dataURL_ is set, since PostData builds its address from it.
    if (!inicio) PostOnLobby();
}

void APIManager::LateUpdate(double) {
    // Sign-in is answered at some later moment, so its flag is polled here. The login flag stays
    // up afterwards, and flag_ keeps it from starting another download on the next frame.
    if (!flag_ && state_.dataBase.googleLoginIsMade && scene().name() == "Inicio") {
        GetPlayerToken();
        flag_ = true;
    }
}

bool APIManager::IsThereInternetConnection() {
    if (engine().services().system.Reachable()) return true;
    errors_.Show(kConnectionText);
    return false;
}

void APIManager::GetPlayerToken() {
    if (!engine().services().system.Reachable()) return;
    // Login stored this id before it raised the flag that leads here.
    state_.dataBase.playerToken = state_.localPlayerId;
    CallGetData();
}

void APIManager::PostOnLobby() {
    const std::string& last = state_.dataBase.lastSceneLoaded;
    // PostData empties lastSceneLoaded whatever the answer, so a later lobby start uploads nothing
    // until the name is set again.
    if (engine().services().system.Reachable() && (last == "Game" || last == "Map")) CallPostData();
}

void APIManager::ForcePostOnLobby() {
    if (!engine().services().system.Reachable()) return;
    // PostData hides the indicator again when an attempt succeeds.
    if (saving_ != nullptr) saving_->SetShown(true);
    CallPostData();
}

void APIManager::CallGetData() {
    // A request during a running download is dropped, whereas one during an upload is queued.
    if (!engine().services().system.Reachable() || downloading_) return;
    downloading_ = true;
    StartSequence(Wrapper(Kind::Download));
}

void APIManager::CallPostData() {
    if (!engine().services().system.Reachable()) return;
    if (uploading_) {
        // One more upload after this one; until it is done no run may start.
        uploadQueued_ = true;
        state_.dataBase.lastAPICallIsOk = false;
        return;
    }
    uploading_ = true;
    StartSequence(Wrapper(Kind::Upload));
}

engine::Sequence APIManager::Wrapper(Kind kind) {
    core::DataBase& db = state_.dataBase;
    db.lastAPICallIsOk = false;
    db.getApiRetries = 0;
    // Left over from an earlier transfer, a true attemptOk_ would skip the loop altogether, and an
    // old failure could be shown as this one's.
    attemptOk_ = false;
    damaged_ = false;
    lastFailure_ = {};
    // getApiRetries counts finished attempts: at 0, 1 and 2 the loop may go on, and a third
    // failure makes it 3 and ends it.
    while (db.getApiRetries <= 2 && !attemptOk_) {
        engine::Sequence attempt = kind == Kind::Download ? GetData() : PostData();
        co_await std::move(attempt);
        ++db.getApiRetries;
    }
    if (!attemptOk_) ShowGiveUp();
    if (kind == Kind::Download) {
        downloading_ = false;
        co_return;
    }
    // Lowered before the queued request is passed on; CallPostData would otherwise see an upload
    // still running and only queue it again.
    uploading_ = false;
    if (uploadQueued_) {
        uploadQueued_ = false;
        CallPostData();
    }
}

// lastFailure_ is filled by answers of status 500 and up, damaged_ by a record that failed to
// load. A transfer that met neither, such as one that got no answer, ends with the connection
// text.
void APIManager::ShowGiveUp() {
    // The built-in service explains itself; an outside server's answer is not shown. A record
    // that came whole but cannot be read is damage, not a lost connection.
    if (settings_.builtInService && !lastFailure_.english.empty())
        errors_.Show(lastFailure_);
    else if (damaged_)
        errors_.Show(kDamagedText);
    else
        errors_.Show(kConnectionText);
}

engine::Sequence APIManager::AwaitToken() {
    if (!state_.dataBase.identityToken.empty()) co_return;
    tokens_.CallGetToken();
    // The wait ends when the token request is over, even if it failed; the caller then goes on
    // with whatever identityToken holds.
    WaitUntil tokened([this] { return state_.dataBase.lastIdentityCallIsMade; });
    co_await tokened;
}

engine::Sequence APIManager::GetData() {
    core::DataBase& db = state_.dataBase;
    db.waitUntilAPICallIsMade = false;
    engine::Sequence token = AwaitToken();
    co_await std::move(token);
    auto call = engine().services().http.Send({.method = "GET",
                                               .url = dataURL_ + PercentEncode(db.playerToken),
                                               .headers = {{"Authorization", "Bearer " + db.identityToken},
                                                           {"Content-Type", "application/x-www-form-urlencoded"}},
                                               .socket = settings_.serviceSocket});
    WaitUntil answered([c = call.get()] { return c->Done(); });
    co_await answered;
    const HttpResponse& r = call->response;
    // FillDatabase runs only after Load has accepted the body, so an unreadable record never
    // reaches the game state.
    if (r.Ok() && player_.Load(r.body)) {
        core::FillDatabase(player_, state_);
        attemptOk_ = true;
        db.lastAPICallIsOk = true;
        db.waitUntilAPICallIsMade = true;
        co_return;
    }
    // A good answer gets this far only if Load refused it, as the successful case has already
    // returned.
    if (r.Ok()) damaged_ = true;
    if (r.outcome == HttpResponse::Outcome::HttpError && r.status == 404) {
        // A new player: done at once, so that leaving the scene cuts nothing short.
        attemptOk_ = true;
        db.lastAPICallIsOk = true;
        db.waitUntilAPICallIsMade = true;
        co_return;
    }
    if (r.outcome == HttpResponse::Outcome::HttpError && r.status == 401) {
        db.identityToken.clear();
        errors_.Show(kRestartText);
    }
    if (r.outcome == HttpResponse::Outcome::HttpError && r.status >= 500) lastFailure_ = ServiceMessage(r.body);
    // The pause follows the last failed attempt too, so it also delays the give-up message.
    co_await Wait(1);
    db.waitUntilAPICallIsMade = true;
}

engine::Sequence APIManager::PostData() {
    core::DataBase& db = state_.dataBase;
    db.waitUntilAPICallIsMade = false;
    engine::Sequence token = AwaitToken();
    co_await std::move(token);
    // Built after the wait for the token and again in each attempt, so the record holds the state
    // as it is at sending.
    core::MapDataBaseToAPI(state_, player_);
    // The adjusters change the outgoing record and not the game state, and run after the mapping
    // so that it cannot overwrite their work.
    for (const auto& adjust : recordAdjusters) adjust(player_);
    auto call = engine().services().http.Send(
        {.method = "POST",
         .url = dataURL_ + PercentEncode(db.playerToken),
         .headers = {{"Content-Type", "application/json"}, {"Authorization", "Bearer " + db.identityToken}},
         .body = player_.ToJson(),
         .socket = settings_.serviceSocket});
    WaitUntil answered([c = call.get()] { return c->Done(); });
    co_await answered;
    const HttpResponse& r = call->response;
    if (!r.Ok()) {
        if (r.outcome == HttpResponse::Outcome::HttpError && r.status == 401) db.identityToken.clear();
        if (r.outcome == HttpResponse::Outcome::HttpError && r.status >= 500) lastFailure_ = ServiceMessage(r.body);
        db.lastSceneLoaded.clear();
        co_await Wait(1);
        db.waitUntilAPICallIsMade = true;
        co_return;
    }
    if (saving_ != nullptr) saving_->SetShown(false);
    // A failed attempt leaves this flag up, so the page opens after the next upload that succeeds;
    // lowering it here makes one rating open the page once.
    if (state_.buttonRate) {
        state_.buttonRate = false;
        engine().services().system.OpenUrl(settings_.storeUrl);
    }
    db.lastSceneLoaded.clear();
    attemptOk_ = true;
    // With another upload waiting, the record on the server is not yet the latest.
    db.lastAPICallIsOk = !uploadQueued_;
    db.waitUntilAPICallIsMade = true;
}

}  // namespace app
