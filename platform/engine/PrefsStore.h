#pragma once
// The preferences store behind PlayerPrefs: ints, floats and strings by key, held in memory and
// written to SQLite by Save (one transaction per Save, WAL journal), so that a process killed at
// any moment leaves the last saved state whole.
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class PrefsStore {
public:
    using Value = std::variant<int, float, std::string>;

    // A store that is never written anywhere (tests).
    static std::unique_ptr<PrefsStore> OpenInMemory();
    // The store in `file` (created when missing); it never throws for a bad file. A file SQLite
    // finds damaged or not a database, or whose schema is not ours, is moved aside to
    // "<file>.corrupt-<n>", an error is logged and the store starts empty. A file that merely
    // cannot be opened or written (permissions, a read-only folder, a side file that is a
    // directory) is left untouched and read read-only where possible; the error is logged
    // once, changes stay in memory, and the next start tries again.
    static std::unique_ptr<PrefsStore> OpenFile(const std::filesystem::path& file);

    ~PrefsStore();
    PrefsStore(const PrefsStore&) = delete;
    PrefsStore& operator=(const PrefsStore&) = delete;

    bool HasKey(const std::string& key) const;
    // A key stored under another kind reads as the default, as the engine's store does.
    int GetInt(const std::string& key, int defaultValue = 0) const;
    float GetFloat(const std::string& key, float defaultValue = 0.f) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = {}) const;
    std::optional<Value> Get(const std::string& key) const;

    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);
    void DeleteKey(const std::string& key);
    void DeleteAll();

    // Writes every change since the last Save in one transaction. Errors are logged, and the
    // changes stay pending for the next Save.
    void Save();
    // Changes not yet saved.
    bool HasUnsavedChanges() const;
    const std::filesystem::path& File() const { return file_; }
    size_t Count() const { return values_.size(); }

private:
    // Why a file could not be used, and whether the file itself is at fault (then it goes aside).
    struct OpenFailure {
        std::string reason;
        bool fileAtFault;
    };

    PrefsStore() = default;
    void Set(const std::string& key, Value v);
    // Opens file_, checks that it is a preferences database, loads it into values_ and readies
    // it for writing. On failure nothing stays open and values_ is empty.
    std::optional<OpenFailure> OpenDatabase();
    std::optional<OpenFailure> LoadAll();
    // Reads file_ without writing anything to it, into values_; false when it cannot.
    bool LoadReadOnly();
    void CloseDatabase();
    bool WriteChanges(std::string& error);

    std::map<std::string, Value> values_;
    std::set<std::string> dirty_;  // keys set or deleted since the last save
    bool clearAll_ = false;        // DeleteAll since the last save
    bool saveFailureLogged_ = false;
    std::filesystem::path file_;
    sqlite3* db_ = nullptr;
    // Prepared once per open: Save runs often and binds only values.
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
    sqlite3_stmt* rollback_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
    sqlite3_stmt* deleteAll_ = nullptr;
};

}  // namespace engine
