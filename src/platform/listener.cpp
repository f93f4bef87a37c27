#include "platform/listener.h"

#include <netinet/in.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <system_error>
#include <vector>

namespace platform {

namespace fs = std::filesystem;

namespace {

/// Whether a folder made in `base` stays where it was made, its name and contents this user's
/// alone. Whoever owns a folder, or may write in it, can rename what others put there and put
/// something else in its place: so `base` is ours and no one else may write in it, or it is shared
/// with the sticky bit and owned by us or root, and every folder above it is ours or root's and
/// moves nothing of ours either. `base` is a canonical path, whose parents are no links.
bool SafeBase(const fs::path& base) {
    const uid_t me = geteuid();
    struct stat about {};
    if (stat(base.c_str(), &about) != 0 || !S_ISDIR(about.st_mode)) return false;
    const bool sticky = (about.st_mode & S_ISVTX) != 0;
    const bool shared = (about.st_mode & (S_IWGRP | S_IWOTH)) != 0;
    const bool ours = about.st_uid == me && !shared;
    if (!ours && !(sticky && (about.st_uid == me || about.st_uid == 0))) return false;
    for (fs::path above = base.parent_path(); !above.empty(); above = above.parent_path()) {
        if (stat(above.c_str(), &about) != 0) return false;
        if (about.st_uid != me && about.st_uid != 0) return false;
        if ((about.st_mode & (S_IWGRP | S_IWOTH)) != 0 && (about.st_mode & S_ISVTX) == 0) return false;
        if (above == above.root_path()) break;
    }
    return true;
}

/// Where a local socket's folder may be made, in the order tried: the user's runtime folder, the
/// temporary folder the user names, and the system's own, which is there when the others are
/// missing, too deep for a socket's path or open to others.
std::vector<fs::path> Bases() {
    std::vector<fs::path> bases;
    for (const char* name : {"XDG_RUNTIME_DIR", "TMPDIR"})
        if (const char* folder = std::getenv(name); folder != nullptr && *folder != '\0') bases.emplace_back(folder);
    bases.emplace_back(P_tmpdir);
    return bases;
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
    for (const fs::path& named : Bases()) {
        std::error_code ec;
        if (!named.is_absolute()) continue;
        const fs::path base = fs::canonical(named, ec);
        if (ec) continue;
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
