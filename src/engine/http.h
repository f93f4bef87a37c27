#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

struct HttpRequest {
    std::string method = "GET";
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    /// A local socket that carries the request in place of the URL's host and port; the URL still
    /// names the request.
    std::string socket;
};

/// How a request ended. A transport failure has no status; an HTTP error has one.
struct HttpResponse {
    enum class Outcome { Pending, Ok, HttpError, TransportError };
    Outcome outcome = Outcome::Pending;
    long status = 0;
    std::string body;
    std::string error;
    [[nodiscard]] bool Done() const { return outcome != Outcome::Pending; }
    [[nodiscard]] bool Ok() const { return outcome == Outcome::Ok; }
};

/// A request under way; a sequence waits until `Done`.
class HttpCall {
public:
    [[nodiscard]] bool Done() const { return response.Done(); }
    HttpResponse response;
};

/// Sends requests without ever blocking a frame; `Poll` moves them on once a frame.
class HttpClient {
public:
    virtual ~HttpClient() = default;
    virtual std::shared_ptr<HttpCall> Send(HttpRequest request) = 0;
    virtual void Poll() = 0;
};

}  // namespace engine
