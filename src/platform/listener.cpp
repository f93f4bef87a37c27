#include "platform/listener.h"

#include <netinet/in.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <system_error>
#include <vector>

namespace platform {

namespace fs = std::filesystem;

namespace {

/// Whether a folder made in `base` stays where it was made: `base` is ours and no one else may
/// write in it, or it is shared with the sticky bit, which lets no one move another's entries.
bool SafeBase(const fs::path& base) {
    struct stat about {};
    if (!base.is_absolute() || stat(base.c_str(), &about) != 0 || !S_ISDIR(about.st_mode)) return false;
    const bool ours = about.st_uid == geteuid() && (about.st_mode & (S_IWGRP | S_IWOTH)) == 0;
    return ours || (about.st_mode & S_ISVTX) != 0;
}

/// Takes a connection's waiting line as long as the system allows, so that a crowd that fills it
/// slows newcomers rather than turning them away.
bool Listen(int fd) { return listen(fd, SOMAXCONN) == 0; }

}  // namespace

Listener::Listener(int fd, int port, fs::path socket) : fd_(fd), port_(port), socket_(std::move(socket)) {}

Listener::~Listener() {
    close(fd_);
    if (socket_.empty()) return;
    std::error_code ec;
    fs::remove(socket_, ec);
    fs::remove(socket_.parent_path(), ec);
}

std::unique_ptr<Listener> Listener::LocalSocket() {
    std::vector<fs::path> bases;
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime != nullptr && *runtime != '\0')
        bases.emplace_back(runtime);
    std::error_code ec;
    if (fs::path temp = fs::temp_directory_path(ec); !ec) bases.push_back(std::move(temp));
    for (const fs::path& base : bases) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::string folder = (base / "grelvane-XXXXXX").string();
        const std::string name = "/save";
        if (folder.size() + name.size() >= sizeof address.sun_path || !SafeBase(base)) continue;
        // A new folder of mode 0700 with a name no one could guess: no other user may enter it.
        if (mkdtemp(folder.data()) == nullptr) continue;
        const std::string path = folder + name;
        path.copy(address.sun_path, path.size());
        const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        if (fd >= 0 && bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 && Listen(fd))
            return std::unique_ptr<Listener>(new Listener(fd, 0, path));
        if (fd >= 0) close(fd);
        fs::remove(path, ec);
        fs::remove(folder, ec);
    }
    return nullptr;
}

std::unique_ptr<Listener> Listener::Loopback() {
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) return nullptr;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = 0;  // any free port
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    if (bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 || !Listen(fd) ||
        getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
        close(fd);
        return nullptr;
    }
    return std::unique_ptr<Listener>(new Listener(fd, ntohs(address.sin_port), {}));
}

}  // namespace platform
