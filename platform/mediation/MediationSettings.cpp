/*
 * Turns the JSON settings document into a MediationSettings value. Load reads the file and hands
 * the parsed document to FromJson, which starts from a default-constructed value and overwrites
 * only what the document supplies. Nested objects are read through Section, which carries the path
 * so far and raises FormatException with it. Load catches that exception, so a bad file ends in a
 * log entry and defaults, whereas a direct caller of FromJson gets the exception.
 */
#include "platform/mediation/MediationSettings.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "platform/engine/Debug.h"
#include "platform/engine/Errors.h"
#include "platform/engine/JsonText.h"
#include "platform/engine/JsonValue.h"

namespace mediation {

using nlohmann::json;

// FromJson compares the document's text with these strings, so changing one also changes what a
// settings file may contain.
const char* ToString(InitOutcome o) {
    switch (o) {
        case InitOutcome::Success:
            return "Success";
        case InitOutcome::Failure:
            return "Failure";
        case InitOutcome::Silent:
            return "Silent";
    }
    // Reached only by a value outside the three enumerators.
    return "Success";
}

namespace {

// Reads members of one object of the document; errors name the member's full path.
class Section {
public:
    // Keeps a reference to the node, so the document must outlive the Section. The path is either
    // empty or ends in a dot, because member names are appended to it directly.
    Section(const json& node, std::string path) : node_(node), path_(std::move(path)) {
        if (!node_.is_object()) Fail("must be an object");
    }

    // Leaves out untouched when the member is absent or null, which is how the defaults already in
    // the target survive.
    template <typename T>
    void Get(const char* name, T& out) const {
        if (const json* v = Find(name)) {
            try {
                out = engine::JsonValue<T>(*v);
            } catch (const std::exception& e) {
                // Rethrows the conversion error with its location, for example
                // "mediation_settings.json: rewarded.fillRate has the wrong type (...)".
                Fail(std::string(name) + " has the wrong type (" + e.what() + ")");
            }
        }
    }

    // An explicit null counts as absent, so writing null in the file keeps the default.
    const json* Find(const char* name) const {
        auto it = node_.find(name);
        return it == node_.end() || it->is_null() ? nullptr : &*it;
    }
    // Dereferences Find without a check, so callers must first make sure that the member is there
    // and not null.
    Section Child(const char* name) const { return Section(*Find(name), path_ + name + "."); }
    [[noreturn]] void Fail(const std::string& what) const {
        throw engine::FormatException(std::string(MediationSettings::FILE_NAME) + ": " + path_ + what);
    }

private:
    const json& node_;
    std::string path_;
};

// Without the named object the format keeps all its defaults; with it, members are still optional
// one by one.
void ReadFormat(const Section& parent, const char* name, FormatSettings& f) {
    if (!parent.Find(name)) return;
    const Section s = parent.Child(name);
    s.Get("fillRate", f.fillRate);
    s.Get("loadLatency", f.loadLatency);
    s.Get("loadLatencyJitter", f.loadLatencyJitter);
    s.Get("failFirstLoads", f.failFirstLoads);
    s.Get("displayFailureRate", f.displayFailureRate);
    s.Get("revenueMin", f.revenueMin);
    s.Get("revenueMax", f.revenueMax);
    // Compared after both reads, so a default can take part: a file that sets only revenueMin to
    // 0.05 fails, since revenueMax is still 0.02.
    if (f.revenueMax < f.revenueMin) s.Fail("revenueMax is below revenueMin");
}

}  // namespace

// Uses the enumerator's number as an index, so a new or reordered AdFormat needs the same change
// in this array.
const FormatSettings& MediationSettings::For(AdFormat f) const {
    const FormatSettings* const byFormat[] = {&interstitial, &rewarded, &banner,
                                              &mrec};  // in AdFormat's order
    return *byFormat[static_cast<int>(f)];
}

MediationSettings MediationSettings::FromJson(const json& doc) {
    const Section root(doc, "");
    MediationSettings m;
    // Tests for presence first, so that a seed of 0 in the file stays distinct from no seed, which
    // falls back to the runtime's.
    if (root.Find("seed")) {
        uint32_t seed = 0;
        root.Get("seed", seed);
        m.seed = seed;
    }
    std::string outcome;
    root.Get("initOutcome", outcome);
    if (!outcome.empty()) {
        bool known = false;
        // The match is exact and case-sensitive: "Silent" is accepted, "silent" is an error.
        for (InitOutcome o : {InitOutcome::Success, InitOutcome::Failure, InitOutcome::Silent})
            if (outcome == ToString(o)) m.initOutcome = o, known = true;
        if (!known) root.Fail("initOutcome has no value \"" + outcome + "\"");
    }
    root.Get("initLatency", m.initLatency);
    root.Get("countryCode", m.countryCode);
    root.Get("sdkVersion", m.sdkVersion);
    if (const json* nets = root.Find("networks")) {
        if (!nets->is_array() || nets->empty()) root.Fail("networks must be a list of at least one network");
        // A list in the file replaces the built-in networks rather than adding to them. An empty
        // list was refused above, so at least one network remains.
        m.networks.clear();
        for (const json& n : *nets) {
            // The path has no index, so an error here tells which member is wrong but not in which
            // entry.
            const Section s(n, "networks[].");
            MediatedNetworkInfo info;
            s.Get("name", info.name);
            s.Get("adapterVersion", info.adapterVersion);
            m.networks.push_back(info);
        }
    }
    root.Get("tablet", m.tablet);
    ReadFormat(root, "interstitial", m.interstitial);
    ReadFormat(root, "rewarded", m.rewarded);
    ReadFormat(root, "banner", m.banner);
    ReadFormat(root, "mrec", m.mrec);
    root.Get("rewardRate", m.rewardRate);
    root.Get("rewardLabel", m.rewardLabel);
    root.Get("rewardAmount", m.rewardAmount);
    root.Get("closeAfter", m.closeAfter);
    root.Get("bannerRetry", m.bannerRetry);
    if (root.Find("headerBidding")) {
        const Section s = root.Child("headerBidding");
        s.Get("bidRate", m.headerBidding.bidRate);
        s.Get("latency", m.headerBidding.latency);
        s.Get("sendThrows", m.headerBidding.sendThrows);
        s.Get("pricePoint", m.headerBidding.pricePoint);
    }
    if (root.Find("adQuality")) {
        const Section s = root.Child("adQuality");
        // Set only when present, because having a value at all is what makes the ad-quality start
        // complete with an error.
        if (s.Find("initError")) {
            std::string e;
            s.Get("initError", e);
            m.adQuality.initError = e;
        }
        s.Get("initSilent", m.adQuality.initSilent);
        s.Get("initLatency", m.adQuality.initLatency);
        s.Get("blockRate", m.adQuality.blockRate);
        s.Get("blockReasons", m.adQuality.blockReasons);
        s.Get("verdictLatency", m.adQuality.verdictLatency);
        s.Get("version", m.adQuality.version);
    }
    return m;
}

MediationSettings MediationSettings::Load(const std::filesystem::path& file) {
    try {
        const std::optional<json> doc = engine::JsonText::ReadDocument(file);
        if (!doc) return {};
        // FromJson fills a local value, so an error halfway through discards the members read
        // before it and the result is never a mix of file and defaults.
        return FromJson(*doc);
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("Mediation settings ignored: ") + e.what());
        return {};
    }
}

}  // namespace mediation
