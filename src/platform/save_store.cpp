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

namespace platform {

namespace fs = std::filesystem;
using nlohmann::ordered_json;

namespace {

// The layout of the file, kept in its user_version: 0 is a file we have not made yet.
constexpr int kSchema = 1;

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
        auto db = std::make_unique<SQLite::Database>(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        if (sqlite3_db_readonly(db->getHandle(), "main") == 1) return fail(Unwritable(folder, "read-only file"));
        db->setBusyTimeout(2000);
        db->exec("PRAGMA synchronous = FULL");
        // Damage shows on the first read: a file that is no database, or pages that don't add up.
        if (db->execAndGet("PRAGMA quick_check").getString() != "ok") return fail(Damaged(file));
        const int version = db->execAndGet("PRAGMA user_version").getInt();
        if (version > kSchema) return fail(Newer(file));
        if (version == 0 && db->execAndGet("SELECT count(*) FROM sqlite_schema").getInt() != 0)
            return fail(Foreign(file));
        // A write now, so that a store we cannot write is told before the player plays, not after.
        SQLite::Transaction write(*db, SQLite::TransactionBehavior::IMMEDIATE);
        if (version == 0)
            db->exec("CREATE TABLE player (id TEXT PRIMARY KEY NOT NULL, record TEXT NOT NULL, day INTEGER NOT NULL)");
        db->exec("PRAGMA user_version = " + std::to_string(kSchema));
        write.commit();
        return std::unique_ptr<SaveStore>(new SaveStore(std::move(db), lock.Release(), file));
    } catch (const SQLite::Exception& e) {
        return fail(IsDamage(e.getErrorCode()) ? Damaged(file) : Unwritable(folder, e.what()));
    }
}

SaveStore::Read SaveStore::Get(const std::string& id, std::int64_t today) {
    std::lock_guard hold(mutex_);
    if (broken_) return {};
    try {
        std::string record;
        std::int64_t seen = 0;
        {
            SQLite::Statement query(*db_, "SELECT record, day FROM player WHERE id = ?");
            query.bind(1, id);
            if (!query.executeStep()) return {Outcome::Missing, {}};
            record = query.getColumn(0).getString();
            seen = query.getColumn(1).getInt64();
        }
        // A clock set back renews nothing, and leaves the later day in place.
        if (today > seen) {
            auto json = ordered_json::parse(record, nullptr, false);
            if (RenewDay(json)) record = json.dump();
            SQLite::Transaction write(*db_, SQLite::TransactionBehavior::IMMEDIATE);
            SQLite::Statement update(*db_, "UPDATE player SET record = ?, day = ? WHERE id = ?");
            update.bind(1, record);
            update.bind(2, today);
            update.bind(3, id);
            update.exec();
            write.commit();
        }
        return {Outcome::Found, std::move(record)};
    } catch (const SQLite::Exception& e) {
        Fail(e.getErrorCode(), e.what());
    } catch (const std::exception& e) {
        Fail(SQLITE_ERROR, e.what());
    }
    return {};
}

bool SaveStore::Put(const std::string& id, const std::string& record, std::int64_t today) {
    std::lock_guard hold(mutex_);
    if (broken_) return false;
    try {
        SQLite::Transaction write(*db_, SQLite::TransactionBehavior::IMMEDIATE);
        SQLite::Statement upsert(*db_,
                                 "INSERT INTO player (id, record, day) VALUES (?, ?, ?)"
                                 " ON CONFLICT (id) DO UPDATE SET record = excluded.record");
        upsert.bind(1, id);
        upsert.bind(2, record);
        upsert.bind(3, today);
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
