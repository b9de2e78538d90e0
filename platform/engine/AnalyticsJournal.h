#pragma once
// What the simulated SDKs were told to report, one JSON line per event in "analytics.jsonl" in
// the data folder: {"sink", "name", "parameters" (in the order given), "time" (game seconds)}.
// Appended and flushed per event so that `tail -f` follows a run; a reader skips a damaged last
// line, which a killed process can leave behind.
#include <atomic>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

namespace engine {

class AnalyticsJournal {
public:
    static constexpr const char* FILE_NAME = "analytics.jsonl";

    struct Entry {
        std::string sink;
        std::string name;
        nlohmann::ordered_json parameters;  // an object, members in the order given
        double time = 0;
    };

    explicit AnalyticsJournal(std::filesystem::path path)
        : path_(std::move(path)), mainThread_(std::this_thread::get_id()) {}

    // The running runtime's journal (made on first use, on the main thread).
    static AnalyticsJournal& Current();

    // A journal that cannot be written is tried again after this many game seconds.
    static constexpr double RETRY_SECONDS = 60;

    // Safe from any thread. Another thread than the one that made the journal stamps the game
    // time of the latest line of that thread, the clock being the main thread's. A file that cannot be
    // opened or written loses the line, never the event: reporting never fails on the journal. The
    // first loss is logged as a warning naming the file; lines until RETRY_SECONDS later are
    // dropped without trying the file again.
    void Append(const std::string& sink, const std::string& name, const nlohmann::ordered_json& parameters);

    const std::filesystem::path& Path() const { return path_; }

    // Every whole line of a journal file, in order; a line that does not parse as an entry is
    // skipped. A missing file gives none.
    static std::vector<Entry> Read(const std::filesystem::path& path);

private:
    // Under lock_: the line into the file, or the reason to stop trying for a while.
    void Write(const std::string& text);

    std::mutex lock_;
    std::filesystem::path path_;
    std::ofstream out_;
    std::thread::id mainThread_;
    std::atomic<double> lastTime_{0};
    bool failing_ = false;     // lines are being lost
    double retryAt_ = 0;       // game time of the next attempt while failing
    bool warningDue_ = false;  // the loss is still to be logged (on the main thread)
};

}  // namespace engine
