#include "platform/engine/PrefsStore.h"

#include <fcntl.h>
#include <sqlite3.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <limits>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/engine/Debug.h"

namespace engine {

namespace {

constexpr const char* CREATE_TABLE_SQL =
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL CHECK (kind IN "
    "('int','float','string')), value NOT NULL)";
// Another process may hold the write lock briefly (a second instance, a backup tool).
constexpr int BUSY_TIMEOUT_MS = 1000;
// Pages the journal holds before they are copied into the database (a save writes one or two).
constexpr int WAL_PAGES = 128;
// NaN has no SQLite REAL form (it would be stored as NULL), so it is kept as this text.
constexpr const char* NAN_TEXT = "nan";

// Only what SQLite says about the file's content makes it unusable for good; everything else
// (permissions, a read-only folder, a directory where a side file belongs, a busy lock, a full
// disk) may pass by the next start, and the file must then still hold the player's progress.
bool DamageError(int rc) {
    switch (rc & 0xff) {
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT:
            return true;
        default:
            return false;
    }
}

// An SQLite URI naming `file` ("?", "#" and "%" would be read as URI syntax).
std::string FileUri(const std::filesystem::path& file, const char* query) {
    std::string uri = "file:";
    for (char c : std::filesystem::absolute(file).string()) {
        if (c == '?' || c == '#' || c == '%') {
            static constexpr char HEX[] = "0123456789ABCDEF";
            uri += '%';
            uri += HEX[(static_cast<unsigned char>(c) >> 4) & 0xf];
            uri += HEX[static_cast<unsigned char>(c) & 0xf];
        } else {
            uri += c;
        }
    }
    return uri + "?" + query;
}

std::string Describe(sqlite3* db, int rc) {
    std::string msg = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    return msg + " (code " + std::to_string(rc) + ")";
}

// Frees a statement prepared for one use.
struct Statement {
    sqlite3_stmt* stmt = nullptr;
    ~Statement() { sqlite3_finalize(stmt); }
};

std::string ColumnText(sqlite3_stmt* stmt, int col) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, col));
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(stmt, col))) : std::string();
}

bool SameName(const std::string& a, const char* b) {
    return sqlite3_stricmp(a.c_str(), b) == 0;
}

std::filesystem::path WithSuffix(const std::filesystem::path& p, const std::string& suffix) {
    std::filesystem::path out = p;
    out += suffix;
    return out;
}

// Renames without ever replacing an existing file.
bool RenameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to, int& err) {
#ifdef RENAME_NOREPLACE
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    err = errno;
    if (err != EINVAL && err != ENOSYS) return false;
#endif
    // The file system cannot refuse to replace: check first (a race is left open here).
    std::error_code ec;
    if (std::filesystem::exists(to, ec)) {
        err = EEXIST;
        return false;
    }
    std::filesystem::rename(from, to, ec);
    err = ec.value();
    return !ec;
}

// Moves `file` and its side files to the first free "<file>.corrupt-<n>"; empty when it could not.
std::filesystem::path MoveAside(const std::filesystem::path& file, std::string& error) {
    static constexpr const char* SIDE_FILES[] = {"-wal", "-shm"};
    for (int n = 1; n < 10000; ++n) {
        std::filesystem::path dest = WithSuffix(file, ".corrupt-" + std::to_string(n));
        std::error_code ec;
        bool taken = std::filesystem::exists(dest, ec);
        for (const char* side : SIDE_FILES)
            taken = taken || std::filesystem::exists(WithSuffix(dest, side), ec);
        if (taken) continue;
        int err = 0;
        if (!RenameNoReplace(file, dest, err)) {
            if (err == EEXIST) continue;
            error = std::strerror(err);
            return {};
        }
        for (const char* side : SIDE_FILES) {
            std::filesystem::path from = WithSuffix(file, side);
            if (!std::filesystem::exists(from, ec)) continue;
            // A side file left beside a fresh database would be read as part of it: remove it
            // when it cannot be kept.
            if (!RenameNoReplace(from, WithSuffix(dest, side), err)) std::filesystem::remove(from, ec);
        }
        return dest;
    }
    error = "no free name";
    return {};
}

}  // namespace

std::unique_ptr<PrefsStore> PrefsStore::OpenInMemory() {
    return std::unique_ptr<PrefsStore>(new PrefsStore());
}

std::unique_ptr<PrefsStore> PrefsStore::OpenFile(const std::filesystem::path& file) {
    std::unique_ptr<PrefsStore> store(new PrefsStore());
    store->file_ = file;
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);

    std::optional<OpenFailure> failure = store->OpenDatabase();
    if (!failure) return store;

    const std::string name = file.string();
    if (!failure->fileAtFault || !std::filesystem::exists(file, ec)) {
        // The file is left as it is, for the next start to try again.
        if (std::filesystem::exists(file, ec) && store->LoadReadOnly()) {
            Debug::LogError("Preferences: cannot open " + name + " for writing: " + failure->reason +
                            "; its values are read, but changes will not be saved");
        } else {
            Debug::LogError("Preferences: cannot open " + name + ": " + failure->reason +
                            "; preferences will not be saved");
        }
        store->saveFailureLogged_ = true;
        return store;
    }
    std::string moveError;
    std::filesystem::path dest = MoveAside(file, moveError);
    if (dest.empty()) {
        Debug::LogError("Preferences: cannot read " + name + ": " + failure->reason +
                        "; it could not be moved aside (" + moveError +
                        "), so preferences will not be saved");
        return store;
    }
    Debug::LogError("Preferences: cannot read " + name + ": " + failure->reason + "; moved it to " +
                    dest.string() + " and started with empty preferences");
    if ((failure = store->OpenDatabase())) {
        Debug::LogError("Preferences: cannot create " + name + ": " + failure->reason +
                        "; preferences will not be saved");
    }
    return store;
}

PrefsStore::~PrefsStore() {
    CloseDatabase();
}

void PrefsStore::CloseDatabase() {
    for (sqlite3_stmt** s : {&begin_, &commit_, &rollback_, &upsert_, &delete_, &deleteAll_}) {
        sqlite3_finalize(*s);
        *s = nullptr;
    }
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
}

std::optional<PrefsStore::OpenFailure> PrefsStore::OpenDatabase() {
    CloseDatabase();
    values_.clear();
    auto fail = [this](int rc, std::string reason) {
        OpenFailure f{std::move(reason), DamageError(rc)};
        CloseDatabase();
        values_.clear();
        return std::optional<OpenFailure>(std::move(f));
    };

    int rc = sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) return fail(rc, Describe(db_, rc));
    sqlite3_busy_timeout(db_, BUSY_TIMEOUT_MS);
    // Until the file is known to be ours, closing must not write into it.
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

    if (auto f = LoadAll()) {
        CloseDatabase();
        values_.clear();
        return f;
    }

    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    {
        Statement wal;
        rc = sqlite3_prepare_v2(db_, "PRAGMA journal_mode=WAL", -1, &wal.stmt, nullptr);
        if (rc == SQLITE_OK) rc = sqlite3_step(wal.stmt);
        if (rc != SQLITE_ROW) return fail(rc, "cannot switch to WAL: " + Describe(db_, rc));
        if (!SameName(ColumnText(wal.stmt, 0), "wal"))
            return fail(SQLITE_BUSY, "the journal stays in another mode");
    }
    // A save's one sync is cheapest when it rewrites blocks the journal already has: a journal
    // that grows makes the file system commit the new size too, which costs about a second sync.
    // So the journal is kept short (checkpointed every WAL_PAGES pages, then rewritten from its
    // start) and kept, at its size, from run to run. What it holds is still checked on open.
    int persist = 1;
    sqlite3_file_control(db_, "main", SQLITE_FCNTL_PERSIST_WAL, &persist);
    sqlite3_wal_autocheckpoint(db_, WAL_PAGES);
    // FULL: a save that returned is on disk even if the machine loses power right after.
    rc = sqlite3_exec(db_, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_exec(db_, CREATE_TABLE_SQL, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return fail(rc, Describe(db_, rc));

    const std::pair<sqlite3_stmt**, const char*> statements[] = {
        {&begin_, "BEGIN IMMEDIATE"},
        {&commit_, "COMMIT"},
        {&rollback_, "ROLLBACK"},
        {&upsert_,
         "INSERT INTO prefs(key, kind, value) VALUES (?1, ?2, ?3) "
         "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value"},
        {&delete_, "DELETE FROM prefs WHERE key = ?1"},
        {&deleteAll_, "DELETE FROM prefs"},
    };
    for (const auto& [stmt, sql] : statements) {
        rc = sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, stmt, nullptr);
        if (rc != SQLITE_OK) return fail(rc, Describe(db_, rc));
    }
    // What the kept journal holds is copied into the database now, so that the first save
    // already rewrites the journal from its start instead of growing it. Failing is harmless:
    // the journal is then checkpointed by a later save.
    sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    return std::nullopt;
}

bool PrefsStore::LoadReadOnly() {
    // Plainly first; then as an unchanging file, which reads the main file alone when its side
    // files cannot be opened (what the journal held is then not seen).
    for (bool immutable : {false, true}) {
        CloseDatabase();
        values_.clear();
        const std::string uri = FileUri(file_, immutable ? "mode=ro&immutable=1" : "mode=ro");
        int rc = sqlite3_open_v2(uri.c_str(), &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
        if (rc == SQLITE_OK) {
            sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
            if (!LoadAll()) {
                // Kept in memory only: nothing may be written through this connection.
                std::map<std::string, Value> loaded = std::move(values_);
                CloseDatabase();
                values_ = std::move(loaded);
                return true;
            }
        }
    }
    CloseDatabase();
    values_.clear();
    return false;
}

std::optional<PrefsStore::OpenFailure> PrefsStore::LoadAll() {
    auto failure = [this](int rc, const std::string& what) {
        return std::optional<OpenFailure>(OpenFailure{what + ": " + Describe(db_, rc), DamageError(rc)});
    };
    auto wrong = [](std::string what) {
        return std::optional<OpenFailure>(OpenFailure{std::move(what), true});
    };

    {
        Statement check;
        int rc = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &check.stmt, nullptr);
        if (rc == SQLITE_OK) rc = sqlite3_step(check.stmt);
        if (rc != SQLITE_ROW) return failure(rc, "not a readable database");
        std::string verdict = ColumnText(check.stmt, 0);
        if (verdict != "ok") return wrong("damaged database: " + verdict);
    }

    bool hasTable = false;
    {
        Statement schema;
        int rc = sqlite3_prepare_v2(db_, "SELECT type, name FROM sqlite_schema", -1, &schema.stmt, nullptr);
        while (rc == SQLITE_OK && (rc = sqlite3_step(schema.stmt)) == SQLITE_ROW) {
            std::string type = ColumnText(schema.stmt, 0), name = ColumnText(schema.stmt, 1);
            if (type == "table" && name == "prefs") {
                hasTable = true;
            } else if (!(type == "index" && name == "sqlite_autoindex_prefs_1")) {
                return wrong("not a preferences database (it has " + type + " '" + name + "')");
            }
            rc = SQLITE_OK;
        }
        if (rc != SQLITE_DONE) return failure(rc, "cannot read the schema");
    }
    if (!hasTable) return std::nullopt;  // a new, empty file

    {
        // name, declared type, NOT NULL, primary key position
        struct Column {
            const char* name;
            const char* type;
            int notNull;
            int pk;
        };
        static constexpr Column EXPECTED[] = {
            {"key", "TEXT", 0, 1}, {"kind", "TEXT", 1, 0}, {"value", "", 1, 0}};
        Statement info;
        int rc = sqlite3_prepare_v2(db_, "PRAGMA table_info(prefs)", -1, &info.stmt, nullptr);
        size_t n = 0;
        while (rc == SQLITE_OK && (rc = sqlite3_step(info.stmt)) == SQLITE_ROW) {
            if (n >= std::size(EXPECTED)) return wrong("the prefs table has extra columns");
            const Column& want = EXPECTED[n++];
            if (!SameName(ColumnText(info.stmt, 1), want.name) ||
                !SameName(ColumnText(info.stmt, 2), want.type) ||
                sqlite3_column_int(info.stmt, 3) != want.notNull ||
                sqlite3_column_int(info.stmt, 5) != want.pk) {
                return wrong("the prefs table has an unexpected column '" + ColumnText(info.stmt, 1) + "'");
            }
            rc = SQLITE_OK;
        }
        if (rc != SQLITE_DONE) return failure(rc, "cannot read the prefs table");
        if (n != std::size(EXPECTED)) return wrong("the prefs table lacks columns");
    }

    Statement rows;
    int rc = sqlite3_prepare_v2(db_, "SELECT key, kind, value FROM prefs", -1, &rows.stmt, nullptr);
    std::vector<std::string> skipped;
    while (rc == SQLITE_OK && (rc = sqlite3_step(rows.stmt)) == SQLITE_ROW) {
        rc = SQLITE_OK;
        std::string key = ColumnText(rows.stmt, 0), kind = ColumnText(rows.stmt, 1);
        int type = sqlite3_column_type(rows.stmt, 2);
        if (kind == "int" && type == SQLITE_INTEGER) {
            sqlite3_int64 v = sqlite3_column_int64(rows.stmt, 2);
            if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()) {
                values_[key] = static_cast<int>(v);
                continue;
            }
        } else if (kind == "float" && (type == SQLITE_FLOAT || type == SQLITE_INTEGER)) {
            values_[key] = static_cast<float>(sqlite3_column_double(rows.stmt, 2));
            continue;
        } else if (kind == "float" && type == SQLITE_TEXT && ColumnText(rows.stmt, 2) == NAN_TEXT) {
            values_[key] = std::numeric_limits<float>::quiet_NaN();
            continue;
        } else if (kind == "string" && (type == SQLITE_TEXT || type == SQLITE_BLOB)) {
            const auto* p = static_cast<const char*>(sqlite3_column_blob(rows.stmt, 2));
            values_[key] = std::string(p ? p : "", static_cast<size_t>(sqlite3_column_bytes(rows.stmt, 2)));
            continue;
        }
        skipped.push_back(key);
    }
    if (rc != SQLITE_DONE) return failure(rc, "cannot read the prefs table");
    // One bad row is no reason to give up the rest of the file.
    for (const std::string& key : skipped) {
        Debug::LogError("Preferences: " + file_.string() + ": skipped key '" + key +
                        "' whose value does not match its kind");
    }
    return std::nullopt;
}

bool PrefsStore::HasKey(const std::string& key) const {
    return values_.count(key) != 0;
}

int PrefsStore::GetInt(const std::string& key, int defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    const int* v = std::get_if<int>(&it->second);
    return v ? *v : defaultValue;
}

float PrefsStore::GetFloat(const std::string& key, float defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    const float* v = std::get_if<float>(&it->second);
    return v ? *v : defaultValue;
}

std::string PrefsStore::GetString(const std::string& key, const std::string& defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    const std::string* v = std::get_if<std::string>(&it->second);
    return v ? *v : defaultValue;
}

std::optional<PrefsStore::Value> PrefsStore::Get(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

void PrefsStore::Set(const std::string& key, Value v) {
    values_[key] = std::move(v);
    dirty_.insert(key);
}

void PrefsStore::SetInt(const std::string& key, int value) {
    Set(key, value);
}
void PrefsStore::SetFloat(const std::string& key, float value) {
    Set(key, value);
}
void PrefsStore::SetString(const std::string& key, const std::string& value) {
    Set(key, value);
}

void PrefsStore::DeleteKey(const std::string& key) {
    if (values_.erase(key)) dirty_.insert(key);
}

void PrefsStore::DeleteAll() {
    values_.clear();
    dirty_.clear();
    clearAll_ = true;
}

bool PrefsStore::HasUnsavedChanges() const {
    return clearAll_ || !dirty_.empty();
}

void PrefsStore::Save() {
    if (!HasUnsavedChanges()) return;
    if (file_.empty()) {
        dirty_.clear();
        clearAll_ = false;
        return;
    }
    if (!db_) {
        // Said once (at the open, or here): the changes stay in memory for this run.
        if (!saveFailureLogged_)
            Debug::LogError("Preferences: not saved: " + file_.string() + " could not be opened");
        saveFailureLogged_ = true;
        return;
    }
    std::string error;
    if (!WriteChanges(error)) {
        Debug::LogError("Preferences: saving " + file_.string() + " failed: " + error +
                        "; the changes are kept for the next save");
        return;
    }
    dirty_.clear();
    clearAll_ = false;
}

bool PrefsStore::WriteChanges(std::string& error) {
    auto run = [&](sqlite3_stmt* stmt) {
        int rc = sqlite3_step(stmt);
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
        if (rc == SQLITE_DONE || rc == SQLITE_ROW) return true;
        error = Describe(db_, rc);
        return false;
    };
    auto bindText = [](sqlite3_stmt* stmt, int index, const std::string& s) {
        return sqlite3_bind_text(stmt, index, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
    };
    auto write = [&]() {
        if (clearAll_ && !run(deleteAll_)) return false;
        for (const std::string& key : dirty_) {
            auto it = values_.find(key);
            if (it == values_.end()) {
                bindText(delete_, 1, key);
                if (!run(delete_)) return false;
                continue;
            }
            bindText(upsert_, 1, key);
            if (const int* i = std::get_if<int>(&it->second)) {
                sqlite3_bind_text(upsert_, 2, "int", -1, SQLITE_STATIC);
                sqlite3_bind_int64(upsert_, 3, *i);
            } else if (const float* f = std::get_if<float>(&it->second)) {
                sqlite3_bind_text(upsert_, 2, "float", -1, SQLITE_STATIC);
                if (std::isnan(*f)) {
                    sqlite3_bind_text(upsert_, 3, NAN_TEXT, -1, SQLITE_STATIC);
                } else {
                    sqlite3_bind_double(upsert_, 3, *f);
                }
            } else {
                sqlite3_bind_text(upsert_, 2, "string", -1, SQLITE_STATIC);
                bindText(upsert_, 3, std::get<std::string>(it->second));
            }
            if (!run(upsert_)) return false;
        }
        return run(commit_);
    };
    if (!run(begin_)) return false;
    if (write()) return true;
    // A failed COMMIT may leave the transaction open; it must not linger into the next save.
    if (!sqlite3_get_autocommit(db_)) {
        std::string keep = error;
        run(rollback_);
        error = keep;
    }
    return false;
}

}  // namespace engine
