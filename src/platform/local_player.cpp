/*
 * Finds the game's data folder and gives the player an identity from it. Authenticate reads the id
 * kept in the folder, or makes and stores one when there is none it can use, and pairs it with a
 * user name. It calls `done` once, before it returns.
 */
#include "platform/local_player.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <random>

namespace platform {

std::filesystem::path DataFolder() {
    std::filesystem::path base;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg == '/') {
        base = xdg;
    } else if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        base = std::filesystem::path(home) / ".local" / "share";
    } else {
        base = std::filesystem::temp_directory_path();
    }
    std::filesystem::path folder = base / "grelvane";
    std::error_code ec;
    // A failure is not reported here; the path is returned all the same, and shows as unusable
    // when a file in it is opened.
    std::filesystem::create_directories(folder, ec);
    return folder;
}

namespace {

// Gives "L" and 24 hex digits, 25 characters in all, which Plain accepts when the id is read back.
std::string NewId() {
    std::random_device device;
    std::uniform_int_distribution<int> hex(0, 15);
    std::string id = "L";
    for (int i = 0; i < 24; ++i) id += "0123456789abcdef"[hex(device)];
    return id;
}

bool Plain(const std::string& id) {
    if (id.empty() || id.size() > 64) return false;
    // The cast matters: isalnum is undefined for a negative char.
    for (char c : id)
        if (!std::isalnum(static_cast<unsigned char>(c))) return false;
    return true;
}

std::string UserName() {
    if (const passwd* pw = getpwuid(getuid()); pw != nullptr && pw->pw_name != nullptr && *pw->pw_name != '\0')
        return pw->pw_name;
    if (const char* user = std::getenv("USER"); user != nullptr && *user != '\0') return user;
    return "Player";
}

}  // namespace

void LocalPlayer::Authenticate(std::function<void(Player)> done) {
    const auto file = folder_ / "player-id";
    std::string id;
    std::ifstream(file) >> id;
    // A missing file leaves `id` empty, so it is treated like a damaged one: both get a new id.
    if (!Plain(id)) {
        id = NewId();
        const auto tmp = file.string() + ".tmp";
        std::ofstream out(tmp, std::ios::trunc);
        out << id << "\n";
        out.close();
        std::error_code ec;
        std::filesystem::rename(tmp, file, ec);
        if (!out || ec) {
            done(Player{false, {}, {}});
            return;
        }
    }
    done(Player{true, id, UserName()});
}

}  // namespace platform
