#include "platform/save_store.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <utility>
#include <vector>

namespace platform {

namespace fs = std::filesystem;
using nlohmann::ordered_json;

namespace {

// The layout of the file, kept in its user_version. A store is made whole under a temporary name,
// so a file without a version is never ours half made: it is damage, or another program's.
// 1 had no checksums; 2 keeps one beside each record.
constexpr int kSchema = 2;
constexpr const char* kTable =
    "CREATE TABLE player (id TEXT PRIMARY KEY NOT NULL, record TEXT NOT NULL, day INTEGER NOT NULL,"
    " checksum TEXT NOT NULL)";

base::Text InUse() {
    return {"Grelvane is already running. Close the other window, then start the game again.",
            "Grelvane ya está en marcha. Cierra la otra ventana y vuelve a abrir el juego."};
}

base::Text Unwritable(const fs::path& folder, const std::string& why) {
    const std::string where = folder.string();
    return {"Grelvane cannot save in " + where + " (" + why +
                "). Free some space or allow writing there, then start the game again.",
            "Grelvane no puede guardar en " + where + " (" + why +
                "). Libera espacio o permite escribir ahí, y vuelve a abrir el juego."};
}

base::Text Damaged(const fs::path& file) {
    const std::string where = file.string();
    return {
        "The saved games in " + where +
            " are damaged. Grelvane has left the file as it is: move it away to start afresh, or put back a copy.",
        "Las partidas guardadas en " + where +
            " están dañadas. Grelvane no ha tocado el archivo: apártalo para empezar de nuevo, o restaura una copia."};
}

base::Text Foreign(const fs::path& file) {
    const std::string where = file.string();
    return {where + " is not a Grelvane save file. Move it away, then start the game again.",
            where + " no es un archivo de partidas de Grelvane. Apártalo y vuelve a abrir el juego."};
}

base::Text Newer(const fs::path& file) {
    const std::string where = file.string();
    return {"The saved games in " + where + " come from a newer Grelvane. Update the game to go on.",
            "Las partidas guardadas en " + where + " son de un Grelvane más reciente. Actualiza el juego para seguir."};
}

base::Text Unusable(const std::string& why) {
    return {"Grelvane could not use its saved games (" + why + "). The last save is kept.",
            "Grelvane no ha podido usar sus partidas guardadas (" + why + "). Se conserva la última partida guardada."};
}

bool IsDamage(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

/// Closes a file descriptor unless it is handed on.
struct OwnedFd {
    int fd = -1;
    ~OwnedFd() {
        if (fd >= 0) ::close(fd);
    }
    int Release() { return std::exchange(fd, -1); }
};

/// Makes sure that what was written to `path` (a file or a folder) is on disk.
bool Sync(const fs::path& path) {
    OwnedFd fd{::open(path.c_str(), O_RDONLY | O_CLOEXEC)};
    return fd.fd >= 0 && ::fsync(fd.fd) == 0;
}

/// Makes a new store under a temporary name and renames it into place once it holds its schema,
/// so that `file` never exists without it. Returns an error message, or empty.
std::string Create(const fs::path& file) {
    fs::path made = file;
    made += ".new";
    std::error_code ec;
    fs::remove(made, ec);  // left by a launch that died making it
    {
        SQLite::Database db(made.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        db.exec("PRAGMA synchronous = FULL");
        SQLite::Transaction write(db, SQLite::TransactionBehavior::IMMEDIATE);
        db.exec(kTable);
        db.exec("PRAGMA user_version = " + std::to_string(kSchema));
        write.commit();
    }
    if (!Sync(made)) return std::strerror(errno);
    if (::rename(made.c_str(), file.c_str()) != 0) return std::strerror(errno);
    if (!Sync(file.parent_path())) return std::strerror(errno);
    return {};
}

/// Brings a store of an older layout to this one, in one transaction.
void Upgrade(SQLite::Database& db, int version) {
    if (version < 2) {
        // The records of a store without checksums are taken as they stand.
        db.exec("ALTER TABLE player ADD COLUMN checksum TEXT NOT NULL DEFAULT ''");
        std::vector<std::pair<std::string, std::string>> rows;
        SQLite::Statement all(db, "SELECT id, record FROM player");
        while (all.executeStep()) rows.emplace_back(all.getColumn(0).getString(), all.getColumn(1).getString());
        SQLite::Statement sum(db, "UPDATE player SET checksum = ? WHERE id = ?");
        for (const auto& [id, record] : rows) {
            sum.bind(1, SaveStore::Checksum(id, record));
            sum.bind(2, id);
            sum.exec();
            sum.reset();
        }
    }
}

/// A record as the store wrote it: its checksum matches, and it is one JSON object.
bool Whole(const std::string& id, const std::string& record, const std::string& checksum) {
    return checksum == SaveStore::Checksum(id, record) && ordered_json::parse(record, nullptr, false).is_object();
}

bool AllWhole(SQLite::Database& db) {
    SQLite::Statement all(db, "SELECT id, record, checksum FROM player");
    while (all.executeStep())
        if (!Whole(all.getColumn(0).getString(), all.getColumn(1).getString(), all.getColumn(2).getString()))
            return false;
    return true;
}

/// An expedition that has started, or whose result waits to be opened, holds its offers.
bool Running(const ordered_json& expedition) {
    if (!expedition.is_string()) return false;
    const auto& text = expedition.get_ref<const std::string&>();
    return text.find("inprogress") != std::string::npos || text.find("reward") != std::string::npos;
}

}  // namespace

std::int64_t LocalDay() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    using namespace std::chrono;
    const year_month_day date{year{local.tm_year + 1900}, month{static_cast<unsigned>(local.tm_mon + 1)},
                              day{static_cast<unsigned>(local.tm_mday)}};
    return sys_days{date}.time_since_epoch().count();
}

bool RenewDay(ordered_json& record) {
    if (!record.is_object()) return false;
    bool changed = false;
    const auto renew = [&](const char* key, const ordered_json& value) {
        const auto it = record.find(key);
        if (it == record.end() || *it == value) return;
        *it = value;
        changed = true;
    };
    renew("dco", false);
    // A daily quest whose goal is met keeps its kind until its reward is taken.
    const auto dqc = record.find("dqc");
    if (dqc == record.end() || !dqc->is_number_integer() || *dqc != 2) renew("dqid", 0);
    if (const auto offers = record.find("expCont");
        offers != record.end() && offers->is_array() && std::ranges::none_of(*offers, Running)) {
        for (auto& offer : *offers) {
            if (offer == "") continue;
            offer = "";
            changed = true;
        }
    }
    return changed;
}

SaveStore::SaveStore(std::unique_ptr<SQLite::Database> db, int lockFd, fs::path file)
    : db_(std::move(db)), lockFd_(lockFd), file_(std::move(file)) {}

SaveStore::~SaveStore() {
    db_.reset();
    ::close(lockFd_);  // the lock goes with the descriptor, once the file is closed
}

std::unique_ptr<SaveStore> SaveStore::Open(const fs::path& folder, base::Text* error) {
    const auto fail = [error](base::Text why) {
        if (error != nullptr) *error = std::move(why);
        return std::unique_ptr<SaveStore>{};
    };
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) return fail(Unwritable(folder, ec.message()));

    // SQLite's own locks come and go with each transaction; this one lasts as long as we run.
    OwnedFd lock{::open((folder / kLockName).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)};
    if (lock.fd < 0) return fail(Unwritable(folder, std::strerror(errno)));
    if (::flock(lock.fd, LOCK_EX | LOCK_NB) != 0) {
        const int why = errno;
        return fail(why == EWOULDBLOCK ? InUse() : Unwritable(folder, std::strerror(why)));
    }

    const fs::path file = folder / kFileName;
    try {
        if (fs::symlink_status(file, ec).type() == fs::file_type::not_found) {
            if (const std::string why = Create(file); !why.empty()) return fail(Unwritable(folder, why));
        }
        auto db = std::make_unique<SQLite::Database>(file.string(), SQLite::OPEN_READWRITE);
        if (sqlite3_db_readonly(db->getHandle(), "main") == 1) return fail(Unwritable(folder, "read-only file"));
        db->setBusyTimeout(2000);
        db->exec("PRAGMA synchronous = FULL");
        // Damage shows on the first read: a file that is no database, or pages that don't add up.
        if (db->execAndGet("PRAGMA quick_check").getString() != "ok") return fail(Damaged(file));
        const int version = db->execAndGet("PRAGMA user_version").getInt();
        if (version > kSchema) return fail(Newer(file));
        // Ours are never without a version: an empty file is what a crash leaves of one.
        if (version == 0)
            return fail(db->execAndGet("SELECT count(*) FROM sqlite_schema").getInt() != 0 ? Foreign(file)
                                                                                           : Damaged(file));
        // Every record checked before anything is written, so that damage leaves the file as it is.
        if (version >= 2 && !AllWhole(*db)) return fail(Damaged(file));
        // A write now, so that a store we cannot write is told before the player plays, not after.
        SQLite::Transaction write(*db, SQLite::TransactionBehavior::IMMEDIATE);
        Upgrade(*db, version);
        db->exec("PRAGMA user_version = " + std::to_string(kSchema));
        write.commit();
        return std::unique_ptr<SaveStore>(new SaveStore(std::move(db), lock.Release(), file));
    } catch (const SQLite::Exception& e) {
        return fail(IsDamage(e.getErrorCode()) ? Damaged(file) : Unwritable(folder, e.what()));
    }
}

SaveStore::Read SaveStore::Get(const std::string& id, std::int64_t today) {
    std::lock_guard hold(mutex_);
    if (broken_) return {Outcome::Damaged, {}};
    try {
        std::string record;
        std::string checksum;
        std::int64_t seen = 0;
        {
            SQLite::Statement query(*db_, "SELECT record, day, checksum FROM player WHERE id = ?");
            query.bind(1, id);
            if (!query.executeStep()) return {Outcome::Missing, {}};
            record = query.getColumn(0).getString();
            seen = query.getColumn(1).getInt64();
            checksum = query.getColumn(2).getString();
        }
        // SQLite checks its pages, not what is in them: a changed digit is found only here.
        if (!Whole(id, record, checksum)) {
            Fail(SQLITE_CORRUPT, "damaged record");
            return {Outcome::Damaged, {}};
        }
        // A clock set back renews nothing, and leaves the later day in place.
        if (today > seen) {
            auto json = ordered_json::parse(record);
            if (RenewDay(json)) record = json.dump();
            SQLite::Transaction write(*db_, SQLite::TransactionBehavior::IMMEDIATE);
            SQLite::Statement update(*db_, "UPDATE player SET record = ?, day = ?, checksum = ? WHERE id = ?");
            update.bind(1, record);
            update.bind(2, today);
            update.bind(3, Checksum(id, record));
            update.bind(4, id);
            update.exec();
            write.commit();
        }
        return {Outcome::Found, std::move(record)};
    } catch (const SQLite::Exception& e) {
        Fail(e.getErrorCode(), e.what());
    } catch (const std::exception& e) {
        Fail(SQLITE_ERROR, e.what());
    }
    return {broken_ ? Outcome::Damaged : Outcome::Failed, {}};
}

bool SaveStore::Put(const std::string& id, std::string_view record, std::int64_t today) {
    std::lock_guard hold(mutex_);
    if (broken_) return false;
    try {
        SQLite::Transaction write(*db_, SQLite::TransactionBehavior::IMMEDIATE);
        SQLite::Statement upsert(
            *db_,
            "INSERT INTO player (id, record, day, checksum) VALUES (?, ?, ?, ?)"
            " ON CONFLICT (id) DO UPDATE SET record = excluded.record, checksum = excluded.checksum");
        upsert.bind(1, id);
        const std::string text(record);  // bound in place, so that it is copied once
        upsert.bindNoCopy(2, text);
        upsert.bind(3, today);
        upsert.bind(4, Checksum(id, record));
        upsert.exec();
        write.commit();
        problem_ = {};
        return true;
    } catch (const SQLite::Exception& e) {
        Fail(e.getErrorCode(), e.what());
    } catch (const std::exception& e) {
        Fail(SQLITE_ERROR, e.what());
    }
    return false;
}

std::string SaveStore::Checksum(std::string_view id, std::string_view record) {
    // 64-bit FNV-1a: each step is one-to-one, so any one changed byte changes the sum. It guards
    // against damage, not against someone who means to change the file.
    std::uint64_t h = 0xcbf29ce484222325u;
    const auto add = [&h](std::string_view bytes) {
        for (const char c : bytes) {
            h ^= static_cast<unsigned char>(c);
            h *= 0x100000001b3u;
        }
    };
    add(id);
    add(std::string_view("\0", 1));
    add(record);
    std::string out(16, '0');
    for (int i = 15; i >= 0; --i, h >>= 4) out[static_cast<std::size_t>(i)] = "0123456789abcdef"[h & 15];
    return out;
}

void SaveStore::Fail(int code, const std::string& what) {
    if (IsDamage(code)) {
        broken_ = true;
        problem_ = Damaged(file_);
    } else if (!broken_) {
        problem_ = Unusable(what);
    }
}

base::Text SaveStore::Problem() const {
    std::lock_guard hold(mutex_);
    return problem_;
}

bool SaveStore::Broken() const {
    std::lock_guard hold(mutex_);
    return broken_;
}

}  // namespace platform
