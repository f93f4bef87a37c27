/*
 * Runs platform::CurlHttp against real sockets on this machine and checks which addresses
 * AllowedUrl lets through. Send returns a call object, and the tests go on calling Poll or Drain
 * until it is done, then look at its response. Ordinary answers come from an HTTP server running
 * in a thread of its own. Where timing matters, a bare listening socket is used instead, which
 * accepts a connection only when the test says so.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "platform/http.h"

namespace {

using engine::HttpResponse;
using Outcome = engine::HttpResponse::Outcome;

/// A small server on a free loopback port, for the client to talk to.
class LoopbackServer {
public:
    // Binding comes before the thread starts, so the port is known to Url at once. The wait at the
    // end keeps a test from sending, or the destructor from stopping, before the server runs.
    LoopbackServer() {
        server_.Get("/ok", [](const httplib::Request& q, httplib::Response& r) {
            r.set_content("hello " + q.get_header_value("X-Who"), "text/plain");
        });
        server_.Post("/echo",
                     [](const httplib::Request& q, httplib::Response& r) { r.set_content(q.body, "text/plain"); });
        server_.Get("/missing", [](const httplib::Request&, httplib::Response& r) { r.status = 404; });
        server_.Get("/moved", [](const httplib::Request&, httplib::Response& r) { r.set_redirect("/ok"); });
        server_.Get("/huge", [](const httplib::Request&, httplib::Response& r) {
            // This is 1048586 bytes, ten more than a mebibyte, and the client is expected to give
            // up on it.
            r.set_content(std::string((1 << 20) + 10, 'x'), "text/plain");
        });
        server_.Get("/slow", [](const httplib::Request&, httplib::Response& r) {
            // Longer than the limit of 400 given to one client below, so that one times out, while
            // a client with the default limit gets the answer.
            std::this_thread::sleep_for(std::chrono::milliseconds(800));
            r.set_content("late", "text/plain");
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~LoopbackServer() {
        // The thread sits in listen_after_bind until the server is stopped; joining first would
        // wait forever.
        server_.stop();
        thread_.join();
    }
    [[nodiscard]] std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
};

// Polls until the call is done, for at least 500 * 5 ms = 2.5 s before giving up. A call still
// open then yields its response as it stands, which the caller's checks have to catch.
HttpResponse Fetch(platform::CurlHttp& http, engine::HttpRequest request) {
    auto call = http.Send(std::move(request));
    for (int i = 0; i < 500 && !call->Done(); ++i) {
        http.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return call->response;
}

// An answer with an error status keeps that status, while a request that brought no usable answer
// reports status 0, even when the server did begin to reply, as with the oversized body.
TEST(CurlHttp, TellsAnswersHttpErrorsAndTransportFailuresApart) {
    LoopbackServer server;
    platform::CurlHttp http(400);
    struct Case {
        engine::HttpRequest request;
        Outcome outcome;
        long status;
        std::string body;
    };
    const std::vector<Case> cases = {
        {{"GET", server.Url("/ok"), {{"X-Who", "you"}}}, Outcome::Ok, 200, "hello you"},
        {{"POST", server.Url("/echo"), {}, "a=1&b=2"}, Outcome::Ok, 200, "a=1&b=2"},
        {{"GET", server.Url("/missing")}, Outcome::HttpError, 404, ""},
        {{"GET", server.Url("/moved")}, Outcome::HttpError, 302, ""},  // redirects are not followed
        {{"GET", server.Url("/huge")}, Outcome::TransportError, 0, ""},
        {{"GET", server.Url("/slow")}, Outcome::TransportError, 0, ""},  // timed out
        {{"GET", "http://127.0.0.1:1/closed"}, Outcome::TransportError, 0, ""},
        {{"GET", "http://example.invalid/plain"}, Outcome::TransportError, 0, ""},
        {{"GET", "ftp://127.0.0.1/file"}, Outcome::TransportError, 0, ""},
    };
    for (const Case& c : cases) {
        const HttpResponse r = Fetch(http, c.request);
        EXPECT_EQ(r.outcome, c.outcome) << c.request.url;
        EXPECT_EQ(r.status, c.status) << c.request.url;
        if (c.outcome == Outcome::Ok) {
            EXPECT_EQ(r.body, c.body);
        }
        if (c.outcome == Outcome::HttpError) {
            // The message of an HTTP error starts with the status number, such as 404.
            EXPECT_TRUE(r.error.starts_with(std::to_string(c.status))) << r.error;
        }
    }
}

TEST(CurlHttp, NeverBlocksTheCaller) {
    LoopbackServer server;
    platform::CurlHttp http;
    const auto before = std::chrono::steady_clock::now();
    auto call = http.Send({"GET", server.Url("/slow")});
    http.Poll();
    // The server takes 800 ms to answer, so staying under 200 ms shows that neither Send nor Poll
    // waited for it.
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::milliseconds(200));
    EXPECT_FALSE(call->Done());
    http.Drain(3);
    EXPECT_TRUE(call->response.Ok());
}

/// A listening socket that takes no one until told to: on a loopback port, or a local socket in a
/// folder of its own.
class Line {
public:
    Line(bool local, int backlog) {
        if (local) {
            std::string folder = (std::filesystem::temp_directory_path() / "grelvane-line-XXXXXX").string();
            folder_ = mkdtemp(folder.data());
            path_ = folder_ + "/s";
            fd_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            // At most one byte less than the field is copied; the address was zeroed, so the path
            // stays terminated.
            path_.copy(address.sun_path, sizeof address.sun_path - 1);
            bind(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address);
            // The URL still names a host, but the connection is made through the socket path that
            // Request passes along.
            url_ = "http://localhost/x";
        } else {
            fd_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
            sockaddr_in address{};
            address.sin_family = AF_INET;
            address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            socklen_t size = sizeof address;
            // The port was left at zero, so the kernel picks a free one, and getsockname reads it
            // back for the URL.
            bind(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address);
            getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &size);
            url_ = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/x";
        }
        // From here on the kernel completes connections by itself and queues them up to the
        // backlog. A client can therefore connect and write although nobody has called accept.
        listen(fd_, backlog);
    }
    ~Line() {
        close(fd_);
        // Closing a local socket leaves its file behind, so the folder is removed with it.
        if (!folder_.empty()) std::filesystem::remove_all(folder_);
    }
    // A copy would close the same descriptor and remove the same folder a second time.
    Line(const Line&) = delete;
    Line& operator=(const Line&) = delete;

    // For a loopback line path_ is empty, so the request names no local socket and goes by its
    // URL.
    [[nodiscard]] engine::HttpRequest Request() const { return {.url = url_, .socket = path_}; }
    /// Fills the waiting line of a local socket with connections that say nothing.
    std::vector<int> Fill() const {
        std::vector<int> held;
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        path_.copy(address.sun_path, sizeof address.sun_path - 1);
        for (;;) {
            const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
            // The socket does not block, so once the queue is full connect fails at once instead
            // of waiting, and that ends the loop. The caller owns the descriptors returned and
            // must close them.
            if (connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
                close(fd);
                return held;
            }
            held.push_back(fd);
        }
    }
    /// Takes the next connection and tells how many bytes it has sent so far; -1 when none comes
    /// within a second.
    int TakeAndCount(int* fd) const {
        pollfd waiting{.fd = fd_, .events = POLLIN};
        // Waiting here keeps accept from blocking. On -1 the caller's fd is left untouched;
        // otherwise the caller has to close it.
        if (poll(&waiting, 1, 1000) != 1) return -1;
        *fd = accept(fd_, nullptr, nullptr);
        int bytes = 0;
        // Tells how much could be read without taking it or waiting for more, so 0 means connected
        // but silent.
        ioctl(*fd, FIONREAD, &bytes);
        return bytes;
    }

private:
    int fd_ = -1;
    std::string folder_;
    std::string path_;
    std::string url_;
};

TEST(CurlHttp, WritesARequestAsItIsSentAndNotAFrameLater) {
    // A server with more peers than places judges a connection by how soon it speaks.
    for (const bool local : {false, true}) {
        Line line(local, 8);
        platform::CurlHttp http;
        auto call = http.Send(line.Request());
        int fd = -1;
        // Poll is not called after Send, so any bytes found here were written by Send itself.
        EXPECT_GT(line.TakeAndCount(&fd), 0) << (local ? "local socket" : "loopback");
        close(fd);
    }
}

TEST(CurlHttp, AFullWaitingLineOfALocalSocketSlowsARequestButDoesNotFailIt) {
    Line line(true, 1);
    const std::vector<int> crowd = line.Fill();
    ASSERT_FALSE(crowd.empty());
    platform::CurlHttp http(2000);
    auto call = http.Send(line.Request());
    // About 100 ms of polling against a full queue, well within the limit of 2000 given to the
    // client. The call must still be pending, neither answered nor failed.
    for (int i = 0; i < 10; ++i) {
        http.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_FALSE(call->Done()) << call->response.error;
    // Room at last: the crowd goes, and the request comes in and is answered.
    for (const int fd : crowd) close(fd);
    std::thread server([&line] {
        for (;;) {
            // The crowd's connections come first, closed; the request's may come before it is
            // written, so each is waited on until it speaks or ends.
            int fd = -1;
            // No connection within a second ends the thread, so the join below returns even if the
            // request never comes.
            if (line.TakeAndCount(&fd) < 0) return;
            pollfd speaks{.fd = fd, .events = POLLIN};
            char first = 0;
            // Both a closed connection and one with data wake poll; recv tells them apart, giving
            // 0 for the closed one and 1 for the request. Peeking leaves the byte unread.
            if (poll(&speaks, 1, 1000) == 1 && recv(fd, &first, 1, MSG_PEEK) == 1) {
                // Content-Length counts the two bytes of the body. MSG_NOSIGNAL below turns a
                // vanished client into an error instead of a SIGPIPE that would end the test
                // program.
                const std::string answer = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok";
                (void)!send(fd, answer.data(), answer.size(), MSG_NOSIGNAL);
                close(fd);
                return;
            }
            close(fd);
        }
    });
    while (!call->Done()) {
        http.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // The thread uses line by reference, so it must have ended before line goes out of scope.
    server.join();
    EXPECT_TRUE(call->response.Ok()) << call->response.error;
    EXPECT_EQ(call->response.body, "ok");

    // A local socket with no server fails at once, as a closed port does.
    platform::CurlHttp quick(2000);
    const auto before = std::chrono::steady_clock::now();
    const HttpResponse gone = Fetch(quick, {.url = "http://localhost/x", .socket = "/nonexistent/grelvane.sock"});
    EXPECT_EQ(gone.outcome, Outcome::TransportError);
    // Far below the limit of 2000, so the failure came from connecting and not from a timeout.
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::milliseconds(500));
}

// Over https a remote host is accepted; plain http passes only for localhost and 127.0.0.1.
// Another scheme or an empty address is refused.
TEST(Urls, PlainHttpOnlyToThisMachine) {
    std::string why;
    EXPECT_TRUE(platform::AllowedUrl("https://saves.example.com/api", &why));
    EXPECT_TRUE(platform::AllowedUrl("http://localhost:8080/x", &why));
    EXPECT_TRUE(platform::AllowedUrl("http://127.0.0.1:8080/x", &why));
    EXPECT_FALSE(platform::AllowedUrl("http://saves.example.com/api", &why));
    EXPECT_FALSE(platform::AllowedUrl("file:///etc/passwd", &why));
    EXPECT_FALSE(platform::AllowedUrl("", &why));
}

}  // namespace
