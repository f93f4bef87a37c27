#pragma once

#include <filesystem>

#include "engine/services.h"

namespace platform {

/// The user's data folder for the game, under XDG_DATA_HOME or ~/.local/share; made if missing.
std::filesystem::path DataFolder();

/// Game services on a desktop: a player id made once at random and kept in the data folder,
/// and the system's user name.
class LocalPlayer : public engine::GameServices {
public:
    explicit LocalPlayer(std::filesystem::path folder) : folder_(std::move(folder)) {}
    void Authenticate(std::function<void(Player)> done) override;

private:
    std::filesystem::path folder_;
};

}  // namespace platform
