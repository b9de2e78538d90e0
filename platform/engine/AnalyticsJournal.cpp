/*
 * Turns each reported event into one line of JSON appended to a file opened on demand, and reads
 * such a file back into entries. Append builds the text before taking the lock; Write then does
 * the file work under it, so threads share the stream and the failure state but change them one at
 * a time. A failed write starts a pause, and its warning waits in a flag until an Append on the
 * main thread can log it.
 */
#include "platform/engine/AnalyticsJournal.h"

#include "platform/engine/Debug.h"
#include "platform/engine/Errors.h"
#include "platform/engine/JsonText.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Time.h"

namespace engine {

namespace {
// Opening at the end makes tellg the file size, so a missing or empty file counts as ending
// cleanly.
bool EndsMidLine(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in || in.tellg() <= 0) return false;
    in.seekg(-1, std::ios::end);
    return in.get() != '\n';
}

struct JournalService {
    AnalyticsJournal journal;
    JournalService() : journal(Runtime::Current()->DataDir() / AnalyticsJournal::FILE_NAME) {}
};
}  // namespace

AnalyticsJournal& AnalyticsJournal::Current() {
    Runtime* rt = Runtime::Current();
    if (!rt) throw InvalidOperationException("AnalyticsJournal needs a running engine::Runtime");
    return rt->GetService<JournalService>().journal;
}

void AnalyticsJournal::Append(const std::string& sink, const std::string& name,
                              const nlohmann::ordered_json& parameters) {
    nlohmann::ordered_json line;
    line["sink"] = sink;
    line["name"] = name;
    line["parameters"] = parameters.is_null() ? nlohmann::ordered_json::object() : parameters;
    // Only the main thread reads the clock. If its last line was stamped 12.5, a line from another
    // thread gets 12.5 too, or 0 when there was none before.
    if (std::this_thread::get_id() == mainThread_ && Runtime::Current()) lastTime_ = Time::timeAsDouble();
    line["time"] = lastTime_.load();
    // Texts the SDKs receive are not always valid UTF-8; replace rather than lose the line.
    const std::string text = line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    const bool onMainThread = std::this_thread::get_id() == mainThread_;
    bool warn = false;
    {
        std::lock_guard<std::mutex> guard(lock_);
        Write(text);
        // The log belongs to the main thread; a loss seen elsewhere is told at its next line.
        if (warningDue_ && onMainThread && Runtime::Current()) {
            warningDue_ = false;
            warn = true;
        }
    }
    // Logged after the lock is released: a log listener may report an event itself, and coming
    // back into Append with lock_ held would deadlock.
    if (warn)
        Debug::LogWarning("Analytics journal " + path_.string() +
                          " cannot be written; its lines are lost until " +
                          "it can (tried again every minute)");
}

void AnalyticsJournal::Write(const std::string& text) {
    // A failure at 100 sets retryAt_ to 160: a line stamped 159 is dropped, one stamped 160 tries
    // the file again.
    if (failing_ && lastTime_.load() < retryAt_) return;
    if (!out_.is_open()) {
        std::error_code ec;
        std::filesystem::create_directories(path_.parent_path(), ec);
        const bool damaged = EndsMidLine(path_);
        out_.open(path_, std::ios::app);
        if (out_) {
            // A line cut short by a killed run stays a line of its own.
            if (damaged) out_ << '\n';
        }
    }
    if (out_) {
        out_ << text << '\n';
        out_.flush();
    }
    // Catches a failed open as well as a failed write, which the flush brings to light here.
    if (out_) {
        failing_ = false;
        return;
    }
    out_.close();  // reopened at the next attempt
    out_.clear();
    // Only the first failure of a streak asks for a warning; a success clears failing_, so a later
    // outage warns again.
    if (!failing_) warningDue_ = true;
    failing_ = true;
    retryAt_ = lastTime_.load() + RETRY_SECONDS;
}

std::vector<AnalyticsJournal::Entry> AnalyticsJournal::Read(const std::filesystem::path& path) {
    std::vector<Entry> entries;
    std::ifstream in(path);
    std::string text;
    while (std::getline(in, text)) {
        nlohmann::ordered_json line = JsonText::Parse<nlohmann::ordered_json>(text);
        if (line.is_discarded() || !line.is_object()) continue;
        // A missing member or one of the wrong type throws, and the entry is added only after all
        // four are read, so no half-filled entry gets out.
        try {
            Entry e;
            e.sink = line.at("sink").get<std::string>();
            e.name = line.at("name").get<std::string>();
            e.parameters = line.at("parameters");
            e.time = line.at("time").get<double>();
            entries.push_back(std::move(e));
        } catch (const nlohmann::json::exception&) {
            continue;
        }
    }
    return entries;
}

}  // namespace engine
