/*
 * Exercises PrefsStore, which holds typed values by key in memory and writes them to an SQLite
 * file on Save. A typical file test opens a store in a temporary directory, changes and saves it,
 * destroys it and opens the same path again, so that what it checks comes from disk. ErrorLog is
 * placed around calls to show that they were silent or that they named the file. Other tests spoil
 * the file, block its journal, lock it from a second connection or kill a saving process, then
 * check which data is kept.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "platform/engine/Debug.h"
#include "platform/engine/PrefsStore.h"
#include "tests/support/TempDir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Gives an empty string when the file cannot be opened, so a caller for whom that matters has to
// check for it.
std::string ReadBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces the whole file. The stream closes on return, so the bytes can be read back or opened by
// SQLite straight away.
void WriteBytes(const fs::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// The standard fixes the output of mt19937, so a seed gives the same bytes on every platform and a
// failing case can be repeated. Each byte is the low eight bits of one draw.
std::string RandomBytes(size_t n, uint32_t seed) {
    std::mt19937 gen(seed);
    std::string s(n, '\0');
    for (char& c : s) c = static_cast<char>(gen() & 0xff);
    return s;
}

// Runs SQL on a file through a connection of its own, as another program would.
void RunSql(const fs::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    // A failed ASSERT returns from this function only; the calling test goes on.
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* err = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err), SQLITE_OK) << (err ? err : "");
    // The message is allocated by SQLite and must be freed with its own function, which accepts
    // null when there was no error.
    sqlite3_free(err);
    sqlite3_close(db);
}

// Error lines of the engine log while it lives: from the running runtime's log when there is
// one, else from standard error, where the log goes without a runtime.
class ErrorLog {
public:
    ErrorLog() : sink_(Debug::Sink()) {
        if (sink_) {
            sink_->SetCapture(true);
            // Drops lines captured earlier, so that Text reports only what is logged from here on.
            sink_->ClearCaptured();
        } else {
            // GoogleTest allows one capture of standard error at a time, so without a runtime two
            // ErrorLogs must not overlap. This is why the tests keep them in small blocks and why
            // one may not be alive around a call to Open.
            testing::internal::CaptureStderr();
        }
    }
    // Ends the capture even when the test never asked for the text; otherwise the next ErrorLog
    // could not start one.
    ~ErrorLog() { Text(); }
    const std::string& Text() {
        // The first call ends the collection and later calls repeat its answer. Lines logged after
        // that first call are not seen, so ask only once the work under test is done.
        if (done_) return text_;
        done_ = true;
        if (!sink_) {
            // This branch returns everything written to standard error, not just error entries, so
            // a test that expects "" also fails on other output.
            text_ = testing::internal::GetCapturedStderr();
            return text_;
        }
        for (const LogEntry& e : sink_->Captured()) {
            if (e.type == LogType::Error) text_ += e.message + "\n";
        }
        return text_;
    }

private:
    // Null when no runtime is running; the sink is borrowed and not deleted here.
    LogSink* sink_;
    bool done_ = false;
    std::string text_;
};

class PrefsFileTest : public testing::Test {
protected:
    void SetUp() override { file_ = dir_ / "prefs.sqlite"; }
    // Opens the file and expects no error on the way.
    std::unique_ptr<PrefsStore> Open() {
        // The log ends when this function returns, so callers are free to start their own
        // afterwards. Tests that expect an error at opening call OpenFile directly instead.
        ErrorLog log;
        auto store = PrefsStore::OpenFile(file_);
        EXPECT_EQ(log.Text(), "");
        return store;
    }
    // The side suffix goes after the number: Aside(1, "-wal") ends in
    // "prefs.sqlite.corrupt-1-wal", so a moved database and its journal still belong together by
    // name.
    fs::path Aside(int n, const std::string& side = {}) const {
        return fs::path(file_.string() + ".corrupt-" + std::to_string(n) + side);
    }

    // GoogleTest builds a new fixture for each test, so no test sees the files of another.
    const test::TempDir dir_{"prefs-test"};
    fs::path file_;
};

TEST_F(PrefsFileTest, ValuesOfEachKindSurviveReopen) {
    // Chosen for values that are easily damaged: the limits of int, the smallest float, an
    // infinity, a string with a zero byte in the middle, an empty key, and quotes and SQL text
    // that would break a statement built by pasting strings together.
    const std::vector<std::pair<std::string, PrefsStore::Value>> cases = {
        {"zero", 0},
        {"int.min", std::numeric_limits<int>::min()},
        {"int.max", std::numeric_limits<int>::max()},
        {"float", 0.1f},
        {"float.negative", -1234.5678f},
        {"float.tiny", std::numeric_limits<float>::denorm_min()},
        {"float.infinite", std::numeric_limits<float>::infinity()},
        {"string", std::string("hello")},
        {"string.empty", std::string()},
        {"string.utf8", std::string("caf\xC3\xA9 \xE2\x9C\x93")},
        {"string.nul", std::string("a\0b", 3)},
        {"it's a key; DROP TABLE prefs; --", std::string("'); DELETE FROM prefs; --")},
        {"", 7},
    };
    {
        auto store = Open();
        for (const auto& [key, value] : cases) {
            // A variant holds one alternative at a time, so just one of these three calls is made
            // for each pair.
            if (auto* i = std::get_if<int>(&value)) store->SetInt(key, *i);
            if (auto* f = std::get_if<float>(&value)) store->SetFloat(key, *f);
            if (auto* s = std::get_if<std::string>(&value)) store->SetString(key, *s);
        }
        // Kept out of the table because NaN is not equal to itself and would fail the comparison
        // below. It is the one extra key in the expected count.
        store->SetFloat("float.nan", std::numeric_limits<float>::quiet_NaN());
        ErrorLog log;
        store->Save();
        EXPECT_EQ(log.Text(), "");
        EXPECT_FALSE(store->HasUnsavedChanges());
        store->SetInt("unsaved", 1);  // never saved: must not reach the file
    }
    auto store = Open();
    EXPECT_EQ(store->Count(), cases.size() + 1);
    EXPECT_FALSE(store->HasKey("unsaved"));
    EXPECT_FALSE(store->HasUnsavedChanges());
    for (const auto& [key, value] : cases) {
        // Comparing variants compares the kind as well as the value, so an int that came back as
        // an equal float would fail.
        EXPECT_EQ(store->Get(key), std::optional<PrefsStore::Value>(value)) << "key '" << key << "'";
    }
    EXPECT_TRUE(std::isnan(store->GetFloat("float.nan", 0.f)));
}

TEST_F(PrefsFileTest, FileHoldsTheTableInWalMode) {
    {
        auto store = Open();
        store->SetInt("i", 3);
        store->SetFloat("f", 2.5f);
        store->SetString("s", "x");
        store->Save();
    }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file_.c_str(), &db), SQLITE_OK);
    auto query = [&](const char* sql) {
        std::vector<std::string> out;
        // SQLite takes a plain function pointer, so the lambda cannot capture and receives the
        // result vector through the void pointer. Returning anything but 0 would stop the query.
        sqlite3_exec(
            db, sql,
            [](void* p, int n, char** cols, char**) {
                std::string row;
                // Columns are joined with a bar, as in "i|int|integer|3", and a null column is
                // spelled out because its pointer is null.
                for (int i = 0; i < n; ++i) row += std::string(i ? "|" : "") + (cols[i] ? cols[i] : "NULL");
                static_cast<std::vector<std::string>*>(p)->push_back(row);
                return 0;
            },
            &out, nullptr);
        return out;
    };
    // WAL mode is recorded in the database file, so a new connection reports it although the store
    // is closed.
    EXPECT_EQ(query("PRAGMA journal_mode"), std::vector<std::string>{"wal"});
    // The typeof column shows how SQLite really stored the value, which the kind column alone
    // would not prove. 2.5 is exact in binary, so its text is predictable.
    EXPECT_EQ(query("SELECT key, kind, typeof(value), value FROM prefs ORDER BY key"),
              (std::vector<std::string>{"f|float|real|2.5", "i|int|integer|3", "s|string|text|x"}));
    sqlite3_close(db);
    // The table refuses kinds it does not know, as another reader of the file relies on.
    sqlite3_open(file_.c_str(), &db);
    EXPECT_NE(sqlite3_exec(db, "INSERT INTO prefs VALUES ('b', 'bool', 1)", nullptr, nullptr, nullptr),
              SQLITE_OK);
    // A known kind does not excuse a missing value: an int row with NULL is refused as well.
    EXPECT_NE(sqlite3_exec(db, "INSERT INTO prefs VALUES ('n', 'int', NULL)", nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
}

// A save's sync is cheap only while the journal is rewritten in place: over many saves and
// several runs it must stop growing, and each run must read the last save back.
TEST_F(PrefsFileTest, TheJournalStopsGrowingAcrossSavesAndRuns) {
    const fs::path wal = file_.string() + "-wal";
    std::vector<std::uintmax_t> sizes;
    // Counts on across the runs: the second run must read 400 at its start and the third 800.
    int saved = 0;
    for (int run = 0; run < 3; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        auto store = Open();
        EXPECT_EQ(store->GetInt("score", -1), run == 0 ? -1 : saved);
        for (int i = 0; i < 400; ++i) {
            store->SetInt("score", ++saved);
            // The length goes through 0 to 49, so successive saves do not all write the same
            // amount.
            store->SetString("note", std::string(static_cast<size_t>(i % 50), 'n'));
            store->Save();
        }
        EXPECT_FALSE(store->HasUnsavedChanges());
        // Measured while the store is still open, because SQLite by default deletes the journal
        // when the last connection closes.
        sizes.push_back(fs::file_size(wal));
    }
    EXPECT_EQ(sizes[1], sizes[0]);
    EXPECT_EQ(sizes[2], sizes[0]);
    // A journal that only grew would take at least one 4096-byte page per save, or more than
    // 1638400 bytes after 400 saves.
    EXPECT_LT(sizes[0], 400u * 4096u);  // far fewer pages than saves
    EXPECT_EQ(Open()->GetInt("score"), saved);
}

TEST_F(PrefsFileTest, KindMismatchReadsAsDefault) {
    // Run once on the store that made the changes and once on a reopened one, so memory and file
    // must agree. The defaults differ from the stored 5, so a getter that converted between kinds
    // would be noticed.
    auto check = [](const PrefsStore& s) {
        EXPECT_EQ(s.GetInt("f", -1), -1);
        EXPECT_EQ(s.GetInt("s", -1), -1);
        EXPECT_EQ(s.GetFloat("i", -1.f), -1.f);
        EXPECT_EQ(s.GetFloat("s", -1.f), -1.f);
        EXPECT_EQ(s.GetString("i", "d"), "d");
        EXPECT_EQ(s.GetString("f", "d"), "d");
        EXPECT_EQ(s.GetString("was.int", "d"), "now a string");
        EXPECT_EQ(s.GetInt("was.int", -1), -1);
        // The key exists even though a getter of another kind answers with the default.
        EXPECT_TRUE(s.HasKey("f"));
    };
    {
        auto store = Open();
        store->SetInt("i", 5);
        store->SetFloat("f", 5.f);
        store->SetString("s", "5");
        store->SetInt("was.int", 5);
        store->Save();
        // The key was already saved as an int, so this save has to replace the kind in the file
        // along with the value.
        store->SetString("was.int", "now a string");
        store->Save();
        check(*store);
    }
    check(*Open());
}

TEST_F(PrefsFileTest, SaveWritesDeletionsAndSetsTogether) {
    {
        auto store = Open();
        store->SetInt("a", 1);
        store->SetInt("b", 2);
        store->SetString("c", "three");
        store->Save();

        // The file still holds a, b and c here; the deletion is only pending and must reach it in
        // the same save as the sets that follow.
        store->DeleteAll();
        EXPECT_EQ(store->Count(), 0u);
        EXPECT_TRUE(store->HasUnsavedChanges());
        // Set after DeleteAll, so it must outlive it: applying the deletion last would lose this
        // value.
        store->SetInt("b", 20);
        store->SetString("d", "four");
        store->SetInt("e", 5);
        // Set and deleted between two saves, so the key must never show up in the file.
        store->DeleteKey("e");
        store->Save();
        EXPECT_FALSE(store->HasUnsavedChanges());
    }
    {
        auto store = Open();
        EXPECT_EQ(store->Count(), 2u);
        EXPECT_FALSE(store->HasKey("a"));
        EXPECT_FALSE(store->HasKey("c"));
        EXPECT_FALSE(store->HasKey("e"));
        EXPECT_EQ(store->GetInt("b"), 20);
        EXPECT_EQ(store->GetString("d"), "four");

        store->DeleteKey("b");
        // Deleting a key that does not exist must not disturb the save.
        store->DeleteKey("missing");
        store->Save();
    }
    auto store = Open();
    EXPECT_EQ(store->Count(), 1u);
    EXPECT_FALSE(store->HasKey("b"));
    EXPECT_EQ(store->GetString("d"), "four");
}

TEST_F(PrefsFileTest, FailedSaveKeepsChangesForTheNextSave) {
    auto store = Open();
    store->SetInt("k", 1);
    store->Save();

    // Another connection holds the write lock until the store gives up waiting.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file_.c_str(), &other), SQLITE_OK);
    // IMMEDIATE takes the write lock at once; a plain BEGIN would wait for the first write and
    // leave the store free to save.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    store->SetInt("k", 2);
    // Three pending steps on one key, in an order that matters: whatever the failed save kept, the
    // retry must end with 3, neither 2 nor an absent key.
    store->DeleteAll();
    store->SetInt("k", 3);
    {
        ErrorLog log;
        store->Save();
        EXPECT_NE(log.Text().find(file_.string()), std::string::npos) << log.Text();
    }
    EXPECT_TRUE(store->HasUnsavedChanges());
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    {
        ErrorLog log;
        store->Save();
        EXPECT_EQ(log.Text(), "");
    }
    EXPECT_FALSE(store->HasUnsavedChanges());
    // Closes the store first, so the value below is read from the file and not from memory.
    store.reset();
    EXPECT_EQ(Open()->GetInt("k"), 3);
}

// One way to produce an unusable file. The function writes it at the path it is given, and the
// name becomes part of the test's name, so it must be unique and use only letters, digits and
// underscores.
struct CorruptCase {
    const char* name;
    std::function<void(const fs::path&)> make;
};

// GoogleTest finds this by its name and parameter type; without it a failing case would be printed
// as raw bytes.
void PrintTo(const CorruptCase& c, std::ostream* os) {
    *os << c.name;
}

class PrefsCorruptFileTest : public PrefsFileTest, public testing::WithParamInterface<CorruptCase> {};

TEST_P(PrefsCorruptFileTest, IsMovedAsideAndTheStoreStartsFresh) {
    GetParam().make(file_);
    // Taken before the store touches the path, so the copy moved aside can be compared byte for
    // byte.
    const std::string original = ReadBytes(file_);
    const fs::path wal = file_.string() + "-wal";
    const bool hadWal = fs::exists(wal);
    const std::string originalWal = hadWal ? ReadBytes(wal) : std::string();
    // Catches a case that produced nothing: an ASSERT failing inside the maker ends only the
    // maker, and an empty file would make the comparisons below meaningless.
    ASSERT_FALSE(original.empty());

    std::unique_ptr<PrefsStore> store;
    {
        ErrorLog log;
        store = PrefsStore::OpenFile(file_);
        EXPECT_NE(log.Text().find(file_.string()), std::string::npos) << log.Text();
        // The log has to say where the old data went, not just that something was wrong.
        EXPECT_NE(log.Text().find(Aside(1).string()), std::string::npos) << log.Text();
    }
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->Count(), 0u);
    EXPECT_EQ(ReadBytes(Aside(1)), original);
    if (hadWal) {
        // The journal moves under the same number as its database; left in place, it would lie
        // beside the new file.
        EXPECT_EQ(ReadBytes(Aside(1, "-wal")), originalWal);
    }

    store->SetInt("fresh", 42);
    {
        ErrorLog log;
        store->Save();
        EXPECT_EQ(log.Text(), "");
    }
    store.reset();
    auto reopened = Open();
    EXPECT_EQ(reopened->Count(), 1u);
    EXPECT_EQ(reopened->GetInt("fresh"), 42);
    // Compared again after a save and a reopen, to show that the new store does not write to the
    // copy.
    EXPECT_EQ(ReadBytes(Aside(1)), original);
}

INSTANTIATE_TEST_SUITE_P(
    Files, PrefsCorruptFileTest,
    testing::Values(CorruptCase{"RandomBytes",
                                [](const fs::path& f) { WriteBytes(f, RandomBytes(8192, 1)); }},
                    CorruptCase{"RandomBytesWithWal",
                                [](const fs::path& f) {
                                    WriteBytes(f, RandomBytes(4096, 2));
                                    WriteBytes(f.string() + "-wal", RandomBytes(2048, 3));
                                }},
                    CorruptCase{"TextFile", [](const fs::path& f) { WriteBytes(f, "score=10\nname=ann\n"); }},
                    CorruptCase{"OtherTable",
                                [](const fs::path& f) {
                                    // A sound SQLite database, but with no prefs table: it is
                                    // treated like damage, and the other program's rows survive in
                                    // the copy.
                                    RunSql(f,
                                           "CREATE TABLE scores(name TEXT, score INT); "
                                           "INSERT INTO scores VALUES ('ann', 10);");
                                }},
                    CorruptCase{"PrefsTableWithOtherColumns",
                                [](const fs::path& f) {
                                    // The table has the right name but no kind column, so looking
                                    // for the name alone would not be enough.
                                    RunSql(f,
                                           "CREATE TABLE prefs(key TEXT PRIMARY KEY, value TEXT); "
                                           "INSERT INTO prefs VALUES ('a', 'b');");
                                }},
                    CorruptCase{"DamagedPage",
                                [](const fs::path& f) {
                                    {
                                        auto store = PrefsStore::OpenFile(f);
                                        // 400 values of 100 bytes come to 40000 bytes, enough to
                                        // spread over several pages of 4096.
                                        for (int i = 0; i < 400; ++i) {
                                            store->SetString("key" + std::to_string(i),
                                                             std::string(100, 'v'));
                                        }
                                        store->Save();
                                    }
                                    // The journal kept beside the file holds good copies of
                                    // its pages: without it, only the damaged file is left.
                                    fs::remove(f.string() + "-wal");
                                    fs::remove(f.string() + "-shm");
                                    std::string bytes = ReadBytes(f);
                                    // Also shows that the saved pages reached the main file before
                                    // the journal was removed.
                                    ASSERT_GT(bytes.size(), 3 * 4096u);
                                    // Overwrites bytes 4096 to 8191, the second page, and leaves
                                    // the first with the database header, so the file still looks
                                    // like SQLite from its start.
                                    bytes.replace(4096, 4096, RandomBytes(4096, 4));
                                    WriteBytes(f, bytes);
                                }}),
    [](const testing::TestParamInfo<CorruptCase>& info) { return std::string(info.param.name); });

TEST_F(PrefsFileTest, AFileThatMerelyCannotBeOpenedIsKeptAndRead) {
    {
        auto store = Open();
        store->SetInt("level", 7);
        store->SetString("name", "ann");
        store->Save();
    }
    // Taken after the store is closed, to prove later that the blocked run changed nothing.
    const std::string original = ReadBytes(file_);
    const fs::path wal = file_.string() + "-wal";
    fs::remove(wal);
    fs::create_directory(wal);  // where SQLite must open its journal

    std::unique_ptr<PrefsStore> store;
    {
        ErrorLog log;
        store = PrefsStore::OpenFile(file_);
        EXPECT_NE(log.Text().find(file_.string()), std::string::npos) << log.Text();
        // An unopenable journal says nothing about the data, so the file must not be reported as
        // moved aside.
        EXPECT_EQ(log.Text().find(".corrupt"), std::string::npos) << log.Text();
    }
    // The player keeps their progress for this run.
    EXPECT_EQ(store->GetInt("level"), 7);
    EXPECT_EQ(store->GetString("name"), "ann");
    store->SetInt("level", 8);
    {
        ErrorLog log;
        store->Save();
        store->Save();
        EXPECT_EQ(log.Text(), "");  // said once, at the open
    }
    // Nothing could be written, so the change stays pending in memory instead of being counted as
    // saved.
    EXPECT_TRUE(store->HasUnsavedChanges());
    store.reset();
    EXPECT_FALSE(fs::exists(Aside(1)));
    EXPECT_EQ(ReadBytes(file_), original);

    // Once the obstacle is gone, the next start reads and writes the file as before.
    fs::remove(wal);
    store = Open();
    // The 8 set during the blocked run went away with that store; the file still has the last
    // value that was saved.
    EXPECT_EQ(store->GetInt("level"), 7);
    store->SetInt("level", 9);
    store->Save();
    store.reset();
    EXPECT_EQ(Open()->GetInt("level"), 9);
}

TEST_F(PrefsFileTest, MovingAsideNeverOverwritesAnEarlierCopy) {
    // Occupies the first number, so the store has to go on to 2.
    WriteBytes(Aside(1), "first");
    WriteBytes(file_, RandomBytes(1024, 5));
    const std::string second = ReadBytes(file_);
    {
        ErrorLog log;
        auto store = PrefsStore::OpenFile(file_);
        EXPECT_NE(log.Text().find(Aside(2).string()), std::string::npos) << log.Text();
    }
    EXPECT_EQ(ReadBytes(Aside(1)), "first");
    EXPECT_EQ(ReadBytes(Aside(2)), second);
}

// A child saves ten keys together over and over and is killed at some moment of it; the file
// must then hold one whole save, at least as recent as the last one the child reported done.
TEST_F(PrefsFileTest, KillDuringSaveLeavesTheLastSaveWhole) {
    constexpr int KEYS = 10;
    constexpr int ROUNDS = 6;
    int previous = -1;
    for (int round = 0; round < ROUNDS; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        // The child leaves only through _exit or the kill, so it never unwinds into GoogleTest or
        // destroys its copy of the fixture with the temporary directory.
        pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::close(fds[0]);
            auto store = PrefsStore::OpenFile(file_);
            // Goes on from what the previous round left, starting at 0 on an empty file, so the
            // numbers keep rising across rounds.
            const int start = store->GetInt("k0", -1) + 1;
            for (int i = start; i < start + 1000000; ++i) {
                // All ten keys get the same number, so a save that was only partly written would
                // show as keys that differ.
                for (int k = 0; k < KEYS; ++k) store->SetInt("k" + std::to_string(k), i);
                store->Save();
                // The exit codes tell a failed save, 3, from a failed report, 4; the parent prints
                // the status.
                if (store->HasUnsavedChanges()) ::_exit(3);
                // Sent only after Save returned with nothing pending, so every number the parent
                // reads stands for a finished save.
                if (::write(fds[1], &i, sizeof i) != static_cast<ssize_t>(sizeof i)) ::_exit(4);
            }
            ::_exit(0);
        }
        ::close(fds[1]);
        int acknowledged = -1;
        // Waits for 5, 12, 19, 26, 33 and 40 reports in the six rounds, so the kill comes after
        // differing amounts of work.
        const int wanted = 5 + round * 7;
        bool childAlive = true;
        for (int n = 0; n < wanted && childAlive; ++n) {
            // Blocks until a report arrives. The parent has closed its own write end, so a child
            // that dies gives end of file here instead of a wait without end.
            childAlive = ::read(fds[0], &acknowledged, sizeof acknowledged) ==
                         static_cast<ssize_t>(sizeof acknowledged);
        }
        // Lands the kill at different points of the save that follows the acknowledgement.
        ::usleep(static_cast<useconds_t>(round * 150));
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        ::close(fds[0]);
        // Checked only after waitpid, so a failure leaves no child process behind.
        ASSERT_TRUE(childAlive) << "child ended early, status " << status;
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;

        // Open also expects an empty log: recovering from a killed writer is normal and must not
        // be reported as an error.
        auto store = Open();
        const int j = store->GetInt("k0", -1);
        for (int k = 1; k < KEYS; ++k) EXPECT_EQ(store->GetInt("k" + std::to_string(k), -1), j) << "k" << k;
        // May be greater, as the child goes on saving after the last report that was read.
        EXPECT_GE(j, acknowledged);
        // The child starts one above the stored value and at least five saves are reported, so
        // each round must move forward.
        EXPECT_GT(j, previous);
        previous = j;
    }
}

TEST(PrefsMemoryTest, SaveClearsPendingChangesWithoutAFile) {
    auto store = PrefsStore::OpenInMemory();
    // An empty path marks a store that has no file.
    EXPECT_TRUE(store->File().empty());
    store->SetInt("a", 1);
    store->DeleteAll();
    store->SetString("b", "x");
    EXPECT_TRUE(store->HasUnsavedChanges());
    ErrorLog log;
    // With nowhere to write, a save still settles the pending changes and logs no error.
    store->Save();
    EXPECT_EQ(log.Text(), "");
    EXPECT_FALSE(store->HasUnsavedChanges());
    EXPECT_FALSE(store->HasKey("a"));
    EXPECT_EQ(store->GetString("b"), "x");
}

}  // namespace
}  // namespace engine
