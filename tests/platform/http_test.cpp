#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <thread>

#include "platform/http.h"

namespace {

using engine::HttpResponse;
using Outcome = engine::HttpResponse::Outcome;

/// A small server on a free loopback port, for the client to talk to.
class LoopbackServer {
public:
    LoopbackServer() {
        server_.Get("/ok", [](const httplib::Request& q, httplib::Response& r) {
            r.set_content("hello " + q.get_header_value("X-Who"), "text/plain");
        });
        server_.Post("/echo",
                     [](const httplib::Request& q, httplib::Response& r) { r.set_content(q.body, "text/plain"); });
        server_.Get("/missing", [](const httplib::Request&, httplib::Response& r) { r.status = 404; });
        server_.Get("/moved", [](const httplib::Request&, httplib::Response& r) { r.set_redirect("/ok"); });
        server_.Get("/huge", [](const httplib::Request&, httplib::Response& r) {
            r.set_content(std::string((1 << 20) + 10, 'x'), "text/plain");
        });
        server_.Get("/slow", [](const httplib::Request&, httplib::Response& r) {
            std::this_thread::sleep_for(std::chrono::milliseconds(800));
            r.set_content("late", "text/plain");
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~LoopbackServer() {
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

HttpResponse Fetch(platform::CurlHttp& http, engine::HttpRequest request) {
    auto call = http.Send(std::move(request));
    for (int i = 0; i < 500 && !call->Done(); ++i) {
        http.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return call->response;
}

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
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::milliseconds(200));
    EXPECT_FALSE(call->Done());
    http.Drain(3);
    EXPECT_TRUE(call->response.Ok());
}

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
