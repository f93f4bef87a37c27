#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "base/text.h"

namespace SQLite {
class Database;
}

namespace platform {

/// Days since 1970-01-01 on the local calendar: the day a player sees on the wall.
std::int64_t LocalDay();

/// Brings a record's daily activities back to their empty values for a new day: the chest may be
/// drawn again, a daily quest is drawn anew unless its reward is waiting, and new expedition
/// offers come once none is running or waiting to be collected. Keys the record lacks stay absent.
/// Returns whether anything changed.
bool RenewDay(nlohmann::ordered_json& record);

/// The built-in service's player records: one SQLite file in the given folder, beside a lock file
/// held for the life of the store, so that a second copy of the game cannot write beside the first.
/// Every write is committed to disk before it returns. A new file is made whole before it takes
/// its name, and each record has a checksum beside it, checked when the store opens and on every
/// read. A file that is damaged (also one that is empty), foreign or from a newer game is never
/// written: the store refuses to open, or stops serving once it finds damage.
/// Safe to call from several threads.
class SaveStore {
public:
    enum class Outcome { Found, Missing, Damaged, Failed };
    struct Read {
        Outcome outcome = Outcome::Failed;
        std::string record;
    };

    /// Opens or makes the store; on failure returns null and says why, in words for the player.
    static std::unique_ptr<SaveStore> Open(const std::filesystem::path& folder, base::Text* error);
    ~SaveStore();
    SaveStore(const SaveStore&) = delete;
    SaveStore& operator=(const SaveStore&) = delete;

    /// The record of a player, checked against its checksum. On the first read of a day later than the record last saw,
    /// the record is renewed and stored back first.
    Read Get(const std::string& id, std::int64_t today);
    /// Stores a player's record whole; true once it is on disk. A new record starts its day today.
    bool Put(const std::string& id, std::string_view record, std::int64_t today);

    /// What the store keeps beside a record to tell that the record is as it was written.
    static std::string Checksum(std::string_view id, std::string_view record);

    /// What went wrong most recently, for the player; empty while all is well.
    [[nodiscard]] base::Text Problem() const;
    /// The store found damage and serves nothing more until the game restarts.
    [[nodiscard]] bool Broken() const;

    static constexpr const char* kFileName = "saves.sqlite";
    static constexpr const char* kLockName = "saves.lock";

private:
    SaveStore(std::unique_ptr<SQLite::Database> db, int lockFd, std::filesystem::path file);
    /// Notes a failed statement: damage breaks the store, anything else is a failed write.
    void Fail(int code, const std::string& what);

    mutable std::mutex mutex_;
    std::unique_ptr<SQLite::Database> db_;
    int lockFd_;
    std::filesystem::path file_;
    base::Text problem_;
    bool broken_ = false;
};

}  // namespace platform
