#pragma once

#include <memory>
#include <vector>

#include "engine/http.h"

namespace platform {

/// HTTP on libcurl's multi interface: 10 s time-out, answers capped at 1 MiB, certificates
/// checked, no redirects, and plain http only to this machine. It never blocks but to write a
/// new request to this machine as it connects, a few milliseconds at most.
class CurlHttp : public engine::HttpClient {
public:
    static constexpr long kTimeoutMs = 10'000;
    static constexpr std::size_t kMaxAnswer = 1 << 20;
    static constexpr int kSpeakMs = 5;

    explicit CurlHttp(long timeoutMs = kTimeoutMs);
    ~CurlHttp() override;
    CurlHttp(const CurlHttp&) = delete;
    CurlHttp& operator=(const CurlHttp&) = delete;

    std::shared_ptr<engine::HttpCall> Send(engine::HttpRequest request) override;
    void Poll() override;
    /// Polls until every request under way has ended or the time is up; for shutting down.
    void Drain(double seconds);
    [[nodiscard]] std::size_t Active() const { return transfers_.size(); }
    /// Waits up to `ms` for any request under way to make progress; for a virtual clock.
    void AwaitActivity(int ms);

private:
    struct Transfer;
    void Speak(void* easy);
    long timeoutMs_;
    void* multi_;
    std::vector<std::unique_ptr<Transfer>> transfers_;
};

/// True when the address is http(s) and, for plain http, names this machine.
bool AllowedUrl(const std::string& url, std::string* why);
/// True when the address names this machine.
bool IsLoopbackUrl(const std::string& url);

}  // namespace platform
