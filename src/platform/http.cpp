/*
 * Runs HTTP requests side by side on one libcurl multi handle, driven by the caller's own calls.
 * Send checks the address, sets up an easy handle and hands back a call whose response is filled
 * in later; Poll moves the transfers on, fills in the responses of those that ended and frees
 * them. In between, a Transfer owns what libcurl only points at. Nothing here takes a lock, so
 * calls on one client must not overlap.
 */
#include "platform/http.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <thread>

namespace platform {

namespace {

// libcurl's own parser splits the address, so the host judged here is the one libcurl reads from
// it too. The result is empty when the address does not parse, and `scheme` is then left as it
// was.
std::string Host(const std::string& url, std::string* scheme) {
    CURLU* u = curl_url();
    std::string host;
    if (curl_url_set(u, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK) {
        char* part = nullptr;
        if (curl_url_get(u, CURLUPART_HOST, &part, 0) == CURLUE_OK) host = part;
        curl_free(part);
        // Cleared because the scheme may not be asked for: the second curl_free would then free
        // the host's text twice.
        part = nullptr;
        if (scheme != nullptr && curl_url_get(u, CURLUPART_SCHEME, &part, 0) == CURLUE_OK) *scheme = part;
        curl_free(part);
    }
    curl_url_cleanup(u);
    return host;
}

}  // namespace

bool IsLoopbackUrl(const std::string& url) {
    const std::string host = Host(url, nullptr);
    return host == "localhost" || host == "[::1]" || host == "::1" || host.starts_with("127.");
}

bool AllowedUrl(const std::string& url, std::string* why) {
    std::string scheme;
    const std::string host = Host(url, &scheme);
    // An address that does not parse has an empty host, and is refused here along with schemes
    // such as ftp.
    if (host.empty() || (scheme != "http" && scheme != "https")) {
        *why = "not an http or https address";
        return false;
    }
    if (scheme == "http" && !IsLoopbackUrl(url)) {
        *why = "plain http is only for this machine";
        return false;
    }
    return true;
}

// What one request needs until it ends. libcurl keeps pointers to `body`, `answer` and the header
// list without copying them, so they must last as long as the easy handle uses them; holding each
// Transfer by unique_ptr keeps their addresses still while the vector changes. `socket` is kept
// for Poll, which looks at it after a failed connect.
struct CurlHttp::Transfer {
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string body;
    std::string answer;
    std::string socket;
    // Set once in Send and not moved by a retry, so all attempts share one time-out.
    std::chrono::steady_clock::time_point deadline;
    bool tooLarge = false;
    std::shared_ptr<engine::HttpCall> call;
};

namespace {

/// Whether a connect to the local socket `path` that failed was turned away by a full waiting line:
/// its server is there, as long as its socket is.
bool TurnedAway(const std::string& path) {
    std::error_code ec;
    return !path.empty() && std::filesystem::is_socket(path, ec);
}

// Takes each piece of the body as it comes. A piece that would pass the cap is refused whole: with
// 1,048,000 bytes held, 576 more fit and 577 do not. The short count ends the transfer with
// CURLE_WRITE_ERROR, which Poll reports as an answer too large.
std::size_t Collect(char* data, std::size_t size, std::size_t count, void* user) {
    auto* t = static_cast<std::string*>(user);
    const std::size_t n = size * count;
    if (t->size() + n > CurlHttp::kMaxAnswer) return 0;  // aborts the transfer
    t->append(data, n);
    return n;
}

}  // namespace

CurlHttp::CurlHttp(long timeoutMs) : timeoutMs_(timeoutMs) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
}

// Requests still under way end as cancelled, so whoever holds a call sees an outcome. Each easy
// handle leaves the multi handle before it is freed, and libcurl's global state goes last.
CurlHttp::~CurlHttp() {
    for (auto& t : transfers_) {
        curl_multi_remove_handle(multi_, t->easy);
        curl_easy_cleanup(t->easy);
        curl_slist_free_all(t->headers);
        t->call->response.outcome = engine::HttpResponse::Outcome::TransportError;
        t->call->response.error = "cancelled";
    }
    curl_multi_cleanup(multi_);
    curl_global_cleanup();
}

std::shared_ptr<engine::HttpCall> CurlHttp::Send(engine::HttpRequest request) {
    auto call = std::make_shared<engine::HttpCall>();
    std::string why;
    // A refused address gives back a call that is already finished; Poll never sees it.
    if (!AllowedUrl(request.url, &why)) {
        call->response.outcome = engine::HttpResponse::Outcome::TransportError;
        call->response.error = why;
        return call;
    }
    auto t = std::make_unique<Transfer>();
    t->call = call;
    t->body = std::move(request.body);
    t->easy = curl_easy_init();
    CURL* e = t->easy;
    curl_easy_setopt(e, CURLOPT_URL, request.url.c_str());
    if (!request.socket.empty()) {
        t->socket = std::move(request.socket);
        curl_easy_setopt(e, CURLOPT_UNIX_SOCKET_PATH, t->socket.c_str());
    }
    t->deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs_);
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    // AllowedUrl has judged only this address, so a redirect is not followed: a 302 ends in Poll
    // as HttpError.
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, timeoutMs_);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    // A proxy set for the outside must not see requests to this machine.
    curl_easy_setopt(e, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, Collect);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &t->answer);
    if (request.method == "POST") {
        curl_easy_setopt(e, CURLOPT_POST, 1L);
        curl_easy_setopt(e, CURLOPT_POSTFIELDS, t->body.c_str());
        // Without a size libcurl would measure the body up to its first NUL.
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t->body.size()));
    } else if (request.method != "GET") {
        curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    }
    // An empty value takes the header out; libcurl could otherwise ask for a 100 Continue and hold
    // the body back until it comes.
    t->headers = curl_slist_append(t->headers, "Expect:");
    for (const auto& [name, value] : request.headers) {
        std::string line = name;
        line.append(": ").append(value);
        t->headers = curl_slist_append(t->headers, line.c_str());
    }
    curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headers);
    // Poll finds its way back from a finished easy handle to the Transfer by this pointer.
    curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
    const bool local = !t->socket.empty() || IsLoopbackUrl(request.url);
    curl_multi_add_handle(multi_, e);
    transfers_.push_back(std::move(t));
    // Even if the request ends in here, its result waits in the multi handle until Poll takes it,
    // so `e` stays valid and the call is not filled in before Send returns.
    if (local) Speak(e);
    return call;
}

void CurlHttp::Speak(void* easy) {
    // A server on this machine with more peers than places judges a connection by how soon it
    // speaks, and the next frame may come too late: connect and write now, waiting a moment at
    // most. Connecting to this machine takes far less than that moment.
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(kSpeakMs);
    int running = 0;
    curl_multi_perform(multi_, &running);
    for (;;) {
        long written = 0;
        long failed = 0;
        curl_easy_getinfo(easy, CURLINFO_REQUEST_SIZE, &written);
        curl_easy_getinfo(easy, CURLINFO_OS_ERRNO, &failed);
        // Done once bytes of the request have gone out, its connect has failed, or nothing is
        // running any more.
        if (written > 0 || failed != 0 || running == 0 || std::chrono::steady_clock::now() >= until) return;
        int n = 0;
        curl_multi_poll(multi_, nullptr, 0, 1, &n);
        curl_multi_perform(multi_, &running);
    }
}

void CurlHttp::Poll() {
    if (transfers_.empty()) return;
    int running = 0;
    curl_multi_perform(multi_, &running);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi_, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        Transfer* t = nullptr;
        curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &t);
        // Rounded up because libcurl takes a time-out of 0 as no limit: 0.4 ms left becomes 1, and
        // the count falls to 0 only once the deadline has come.
        const auto remaining =
            std::chrono::ceil<std::chrono::milliseconds>(t->deadline - std::chrono::steady_clock::now());
        if (msg->data.result == CURLE_COULDNT_CONNECT && TurnedAway(t->socket) && remaining.count() > 0) {
            // Slowed by a crowd, not stopped: the next poll tries again, within the time it has.
            curl_multi_remove_handle(multi_, t->easy);
            curl_easy_setopt(t->easy, CURLOPT_TIMEOUT_MS, static_cast<long>(remaining.count()));
            curl_multi_add_handle(multi_, t->easy);
            continue;
        }
        auto& r = t->call->response;
        if (msg->data.result == CURLE_OK) {
            curl_easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &r.status);
            r.body = std::move(t->answer);
            if (r.status >= 200 && r.status < 300) {
                r.outcome = engine::HttpResponse::Outcome::Ok;
            } else {
                r.outcome = engine::HttpResponse::Outcome::HttpError;
                r.error = std::to_string(r.status) + " HTTP error";
            }
        } else {
            r.outcome = engine::HttpResponse::Outcome::TransportError;
            r.error = msg->data.result == CURLE_WRITE_ERROR ? "answer larger than 1 MiB"
                                                            : curl_easy_strerror(msg->data.result);
        }
        // Removing the handle makes `msg` invalid, so its result is read before this. The Transfer
        // goes last, as the easy handle points into it.
        curl_multi_remove_handle(multi_, t->easy);
        curl_easy_cleanup(t->easy);
        curl_slist_free_all(t->headers);
        std::erase_if(transfers_, [t](const auto& p) { return p.get() == t; });
    }
}

// Only waits; it takes a Poll to finish anything. With no transfers it returns at once, where
// curl_multi_poll would sleep the whole time.
void CurlHttp::AwaitActivity(int ms) {
    if (transfers_.empty()) return;
    int n = 0;
    curl_multi_poll(multi_, nullptr, 0, ms, &n);
}

// Waits in slices of 20 ms so that the limit is looked at often. What is still under way when time
// runs out stays listed, for a later Poll or the destructor.
void CurlHttp::Drain(double seconds) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!transfers_.empty() && std::chrono::steady_clock::now() < until) {
        int n = 0;
        curl_multi_poll(multi_, nullptr, 0, 20, &n);
        Poll();
    }
}

}  // namespace platform
