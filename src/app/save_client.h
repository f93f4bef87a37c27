#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/error_panel.h"
#include "app/settings.h"
#include "core/game_state.h"
#include "core/save_record.h"
#include "engine/object.h"

namespace app {

/// Fetches the bearer token that the save server asks for, by the client-credentials grant.
/// A token is kept until the save server refuses it.
class TokenManager : public engine::Component {
public:
    TokenManager(core::GameState& state, const Settings& settings);
    /// Starts a token request when the network is reachable; does nothing otherwise.
    void CallGetToken();

private:
    engine::Sequence GetToken();

    core::GameState& state_;
    std::string tokenURL_;
    std::string socket_;
    std::string credential_;    // the Basic credential, never shown or logged
    std::string access_token_;  // the last answer's, kept for an answer that lacks one
};

/// Moves the save record: downloads it at start-up once the player has signed in, uploads it
/// when the lobby starts after a run and whenever a lobby screen asks. Each transfer gets up to
/// three attempts. Uploads go one at a time; asking during one queues one more, of the state
/// as it is when that one starts.
class APIManager : public engine::Component {
public:
    APIManager(core::GameState& state, const Settings& settings, TokenManager& tokens, ErrorPanel& errors,
               engine::Object* saving);

    void Start() override;
    void LateUpdate(double dt) override;

    /// Starts the download for the signed-in player, when the network is reachable.
    void GetPlayerToken();
    /// True when reachable; otherwise shows the connection text.
    bool IsThereInternetConnection();
    /// Uploads when the lobby starts after a run.
    void PostOnLobby();
    /// The upload on demand, with the saving indicator.
    void ForcePostOnLobby();

    [[nodiscard]] bool UploadBusy() const { return uploading_; }
    /// Called on every record just before it is written, for screens whose state the saved
    /// record must not show as it stands (purchases not yet final).
    std::vector<std::function<void(core::PlayerData&)>> recordAdjusters;

    static const base::Text kConnectionText;
    static const base::Text kRestartText;
    /// A downloaded record that cannot be read: the saved game is damaged, and left alone.
    static const base::Text kDamagedText;

private:
    enum class Kind { Download, Upload };
    void CallGetData();
    void CallPostData();
    engine::Sequence Wrapper(Kind kind);
    engine::Sequence GetData();
    engine::Sequence PostData();
    engine::Sequence AwaitToken();
    void ShowGiveUp();

    core::GameState& state_;
    const Settings& settings_;
    TokenManager& tokens_;
    ErrorPanel& errors_;
    engine::Object* saving_;
    std::string dataURL_;
    core::PlayerData player_;
    bool flag_ = false;
    bool downloading_ = false;
    bool uploading_ = false;
    bool uploadQueued_ = false;
    bool attemptOk_ = false;
    base::Text lastFailure_;  // what the built-in service said, if it said anything
    bool damaged_ = false;    // a download came whole and could not be read
};

}  // namespace app
