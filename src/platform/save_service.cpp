#include "platform/save_service.h"

#include <httplib.h>
#include <sys/random.h>

#include <array>
#include <cctype>
#include <chrono>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

#include "engine/codecs.h"
#include "platform/save_store.h"

namespace platform {

using nlohmann::ordered_json;

namespace {

constexpr const char* kJson = "application/json";
constexpr const char* kPlain = "text/plain; charset=utf-8";
constexpr int kWorkers = 4;
constexpr std::size_t kTokensKept = 8;
// Far deeper than any record, shallow enough that nothing that walks a record runs out of stack.
constexpr int kMaxDepth = 64;
constexpr std::size_t kMaxId = 256;

/// Bytes from the kernel's generator, for secrets.
void FillRandom(unsigned char* out, std::size_t n) {
    while (n > 0) {
        const ssize_t got = getrandom(out, n, 0);
        if (got < 0) {
            if (errno == EINTR) continue;
            throw std::runtime_error("no random numbers");
        }
        out += got;
        n -= static_cast<std::size_t>(got);
    }
}

std::string RandomText(std::size_t length) {
    static constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::string out;
    while (out.size() < length) {
        std::array<unsigned char, 64> bytes{};
        FillRandom(bytes.data(), bytes.size());
        for (unsigned char b : bytes) {
            // Drop the top bytes so that every letter is equally likely.
            if (b < 248 && out.size() < length) out += kAlphabet[b % kAlphabet.size()];
        }
    }
    return out;
}

/// Compares secrets in a time that does not tell how much of a guess was right.
bool SameSecret(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    unsigned char diff = 0;
    for (std::size_t i = 0; i < a.size(); ++i) diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}

/// The credential of an Authorization header of the given scheme, whose name has any case.
std::optional<std::string_view> Credential(std::string_view header, std::string_view scheme) {
    if (header.size() <= scheme.size() || header[scheme.size()] != ' ') return std::nullopt;
    for (std::size_t i = 0; i < scheme.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(header[i])) != std::tolower(static_cast<unsigned char>(scheme[i])))
            return std::nullopt;
    header.remove_prefix(scheme.size());
    while (!header.empty() && header.front() == ' ') header.remove_prefix(1);
    while (!header.empty() && header.back() == ' ') header.remove_suffix(1);
    if (header.empty()) return std::nullopt;
    return header;
}

/// Reads a body through without keeping it: true when it is one JSON object, nested no deeper
/// than kMaxDepth.
class ObjectCheck : public nlohmann::json_sax<ordered_json> {
public:
    bool null() override { return depth_ > 0; }
    bool boolean(bool) override { return depth_ > 0; }
    bool number_integer(number_integer_t) override { return depth_ > 0; }
    bool number_unsigned(number_unsigned_t) override { return depth_ > 0; }
    bool number_float(number_float_t, const string_t&) override { return depth_ > 0; }
    bool string(string_t&) override { return depth_ > 0; }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return ++depth_ <= kMaxDepth; }
    bool key(string_t&) override { return true; }
    bool end_object() override { return --depth_ >= 0; }
    bool start_array(std::size_t) override { return depth_ > 0 && ++depth_ <= kMaxDepth; }
    bool end_array() override { return --depth_ >= 0; }
    bool parse_error(std::size_t, const std::string&, const ordered_json::exception&) override { return false; }

private:
    int depth_ = 0;
};

bool IsRecord(const std::string& body) {
    ObjectCheck check;
    return ordered_json::sax_parse(body, &check);
}

/// Ids are keys, never parts of a path or a statement; still, keep out what no player id holds.
bool PlainId(const std::string& id) {
    if (id.empty() || id.size() > kMaxId) return false;
    return std::ranges::none_of(id, [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; });
}

void Answer(httplib::Response& r, int status, const std::string& body, const char* type) {
    r.status = status;
    r.set_content(body, type);
}

}  // namespace

std::unique_ptr<SaveService> SaveService::Start(const std::filesystem::path& folder, base::Text* error, Clock today) {
    auto store = SaveStore::Open(folder, error);
    if (!store) return nullptr;
    std::unique_ptr<SaveService> service(new SaveService(std::move(store), today ? std::move(today) : LocalDay));
    if (!service->Listen()) {
        if (error != nullptr)
            *error = {"Grelvane could not start its save service on this computer. Start the game again.",
                      "Grelvane no ha podido poner en marcha su servicio de partidas en este ordenador. Vuelve a "
                      "abrir el juego."};
        return nullptr;
    }
    return service;
}

SaveService::SaveService(std::unique_ptr<SaveStore> store, Clock today)
    : store_(std::move(store)),
      today_(std::move(today)),
      server_(std::make_unique<httplib::Server>()),
      password_(RandomText(24)),
      basic_(engine::Base64(user_ + ":" + password_)) {
    Routes();
}

SaveService::~SaveService() {
    if (server_->is_running()) server_->stop();
    if (thread_.joinable()) thread_.join();
}

std::string SaveService::BaseUrl() const { return "http://127.0.0.1:" + std::to_string(port_); }

base::Text SaveService::Problem() const { return store_->Problem(); }

bool SaveService::Listen() {
    server_->new_task_queue = [] { return new httplib::ThreadPool(kWorkers); };
    // One request a connection: a client that keeps its connection open cannot hold up stopping.
    server_->set_keep_alive_max_count(1);
    server_->set_keep_alive_timeout(1);
    server_->set_payload_max_length(kMaxRecord);
    port_ = server_->bind_to_any_port("127.0.0.1");
    if (port_ <= 0) return false;
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // Stopping a server that has not begun to listen does nothing, so wait until it has.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (!server_->is_running() && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return server_->is_running();
}

bool SaveService::ClientAuthorized(const std::string& header) const {
    const auto credential = Credential(header, "Basic");
    return credential && SameSecret(*credential, basic_);
}

bool SaveService::Bearer(const std::string& header) const {
    const auto credential = Credential(header, "Bearer");
    if (!credential) return false;
    std::lock_guard hold(tokensMutex_);
    bool known = false;
    for (const auto& token : tokens_) known |= SameSecret(*credential, token);
    return known;
}

std::string SaveService::IssueToken() {
    std::array<unsigned char, 32> bytes{};
    FillRandom(bytes.data(), bytes.size());
    std::string token;
    for (unsigned char b : bytes) {
        token += "0123456789abcdef"[b >> 4];
        token += "0123456789abcdef"[b & 15];
    }
    std::lock_guard hold(tokensMutex_);
    tokens_.push_back(token);
    if (tokens_.size() > kTokensKept) tokens_.pop_front();
    return token;
}

void SaveService::Routes() {
    using httplib::Request;
    using httplib::Response;
    server_->set_exception_handler(
        [](const Request&, Response& r, const std::exception_ptr&) { Answer(r, 500, "Internal error", kPlain); });

    server_->Post("/connect/token", [this](const Request& q, Response& r) {
        if (!ClientAuthorized(q.get_header_value("Authorization"))) {
            r.set_header("WWW-Authenticate", "Basic realm=\"grelvane\"");
            return Answer(r, 401, R"({"error":"invalid_client"})", kJson);
        }
        if (q.get_param_value("grant_type") != "client_credentials")
            return Answer(r, 400, R"({"error":"unsupported_grant_type"})", kJson);
        if (q.has_param("scope") && q.get_param_value("scope") != "gvapi")
            return Answer(r, 400, R"({"error":"invalid_scope"})", kJson);
        r.set_header("Cache-Control", "no-store");
        r.set_header("Pragma", "no-cache");
        const ordered_json answer = {{"access_token", IssueToken()}, {"token_type", "Bearer"}, {"scope", "gvapi"}};
        Answer(r, 200, answer.dump(), kJson);
    });

    // Who may ask, and of which record; null when the request is answered already.
    const auto checked = [this](const Request& q, Response& r) -> std::optional<std::string> {
        if (!Bearer(q.get_header_value("Authorization"))) {
            r.set_header("WWW-Authenticate", "Bearer");
            Answer(r, 401, "", kPlain);
            return std::nullopt;
        }
        std::string id = q.matches[1];
        if (!PlainId(id)) {
            Answer(r, 400, "Unusable player id", kPlain);
            return std::nullopt;
        }
        return id;
    };
    const auto unavailable = [this](Response& r) {
        Answer(r, store_->Broken() ? 503 : 500, store_->Problem().english, kPlain);
    };

    server_->Get(R"(/api/player/(.+))", [this, checked, unavailable](const Request& q, Response& r) {
        const auto id = checked(q, r);
        if (!id) return;
        const SaveStore::Read read = store_->Get(*id, today_());
        switch (read.outcome) {
        case SaveStore::Outcome::Found: return Answer(r, 200, read.record, kJson);
        case SaveStore::Outcome::Missing: return Answer(r, 404, "", kPlain);
        case SaveStore::Outcome::Failed: return unavailable(r);
        }
    });

    server_->Post(R"(/api/player/(.+))", [this, checked, unavailable](const Request& q, Response& r) {
        const auto id = checked(q, r);
        if (!id) return;
        if (q.body.size() > kMaxRecord) return Answer(r, 413, "A record is at most 1 MiB", kPlain);
        if (!IsRecord(q.body)) return Answer(r, 400, "A record is one JSON object", kPlain);
        if (!store_->Put(*id, q.body, today_())) return unavailable(r);
        Answer(r, 200, "{}", kJson);
    });
}

}  // namespace platform
