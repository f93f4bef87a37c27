#pragma once

#include <filesystem>
#include <memory>

namespace platform {

/// A listening socket for the save service. A local socket lies in a folder of its own that only
/// this user may enter, so that other users' processes cannot even connect; a loopback port is
/// open to every process of the machine, and is kept for clients that speak only TCP.
class Listener {
public:
    /// A local socket in the user's runtime folder or, without a usable one, in the temporary
    /// folder that the user names or the system's; null where none can hold one. A folder that
    /// another user owns or may write in is never used.
    static std::unique_ptr<Listener> LocalSocket();
    /// A free port on 127.0.0.1; null when none can be had.
    static std::unique_ptr<Listener> Loopback();
    /// Closes the socket, and takes its file and folder away.
    ~Listener();
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

    [[nodiscard]] int Descriptor() const { return fd_; }
    /// The loopback port, or 0 on a local socket.
    [[nodiscard]] int Port() const { return port_; }
    /// The local socket's path, or empty on loopback.
    [[nodiscard]] const std::filesystem::path& Socket() const { return socket_; }

private:
    Listener(int fd, int port, std::filesystem::path socket);

    int fd_;
    int port_;
    std::filesystem::path socket_;
};

}  // namespace platform
