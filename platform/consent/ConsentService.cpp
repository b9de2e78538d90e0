/*
 * Plays out a consent flow from settings. Requests are recorded, queued with a due time by After,
 * and run by RunDue from the input-phase frame hook. A successful update sets the status and lets
 * a form become available; showing a form stores its dismissal callback, which an answer or a show
 * failure takes out and uses once. Answers go to the state file, which the constructor reads back.
 * The queued callbacks share the status and form members, so the order in which they run matters.
 */
#include "platform/consent/ConsentService.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <system_error>
#include <utility>

#include "platform/engine/Debug.h"
#include "platform/engine/Device.h"
#include "platform/engine/Errors.h"
#include "platform/engine/JsonText.h"
#include "platform/engine/Runtime.h"

namespace consent {

using nlohmann::json;

namespace {

engine::Runtime& RuntimeOrThrow() {
    engine::Runtime* rt = engine::Runtime::Current();
    if (!rt) throw engine::InvalidOperationException("Consent needs a running runtime.");
    return *rt;
}

}  // namespace

ConsentService::ConsentService() {
    engine::Runtime& rt = RuntimeOrThrow();
    settings_ = ConsentSettings::Load(rt.DataDir() / ConsentSettings::FILE_NAME);
    stateFile_ = rt.DataDir() / STATE_FILE_NAME;
    LoadState();
    frameHook_ = rt.AddFrameHook(engine::FramePhase::Input, [this] { RunDue(); });
}

ConsentService& ConsentService::Current() {
    return RuntimeOrThrow().GetService<ConsentService>();
}

void ConsentService::SetCallbacksOnMainThread(bool value) {
    callbacksOnMainThread_ = value;
    calls_.push_back(std::string("SetCallbacksOnMainThread(") + (value ? "true" : "false") + ")");
}

void ConsentService::RequestInfoUpdate(const ConsentRequestParameters& parameters, ErrorCallback onDone) {
    calls_.push_back(std::string("Update(tagForUnderAgeOfConsent=") +
                     (parameters.tagForUnderAgeOfConsent ? "true" : "false") + ")");
    // Silent mode queues nothing, so onDone never comes.
    if (settings_.updateSilent) return;
    // The copy fixes this request's outcome even if SetSettings is called before it falls due.
    // LoadForm instead reads the settings when its callback runs.
    const ConsentSettings s = settings_;
    After(s.updateLatency, [this, s, onDone = std::move(onDone)] {
        if (s.updateError) {
            if (onDone) onDone(s.updateError);
            return;
        }
        infoUpdated_ = true;
        // A given answer outranks the configured status: once Obtained, an update configured as
        // Required leaves it Obtained.
        if (status_ != ConsentStatus::Obtained) status_ = s.status;
        if (onDone) onDone(std::nullopt);
    });
}

void ConsentService::LoadForm(ErrorCallback onDone) {
    calls_.push_back("LoadForm");
    After(settings_.formLatency, [this, onDone = std::move(onDone)] {
        std::optional<FormError> error;
        // Checked first, so before a successful update the error is NO_FORM_AVAILABLE even when
        // formLoadError is set.
        if (!IsFormAvailable())
            error = FormError{FormError::NO_FORM_AVAILABLE, "No consent form is available."};
        else if (settings_.formLoadError)
            error = settings_.formLoadError;
        if (onDone) onDone(error);
    });
}

void ConsentService::ShowForm(ErrorCallback onDismissed) {
    calls_.push_back("ShowForm");
    // The second caller gets its error from a later RunDue, while the form on screen and its
    // callback stay untouched.
    if (formShowing_) {
        After(0, [onDismissed = std::move(onDismissed)] {
            if (onDismissed)
                onDismissed(FormError{FormError::FORM_ALREADY_SHOWING, "A consent form is already showing."});
        });
        return;
    }
    formShowing_ = true;
    ++formsShown_;
    onDismissed_ = std::move(onDismissed);
    // Numbers each form so that late events miss its successors: if form 1 is answered by hand and
    // form 2 is then shown, form 1's queued answer finds 1 != 2 and does nothing.
    const uint64_t form = ++formGeneration_;
    formShown();
    const ConsentSettings& s = settings_;
    if (s.formShowError) {
        After(s.formLatency, [this, form, error = *s.formShowError] {
            if (!formShowing_ || form != formGeneration_) return;
            formShowing_ = false;
            // The member is emptied before the call, so the callback can show another form and
            // store a new dismissal callback there.
            if (auto cb = std::exchange(onDismissed_, nullptr)) cb(error);
        });
    } else if (s.choice == ConsentChoice::Granted || s.choice == ConsentChoice::Denied) {
        // Both delays add up: latency 1 and answer delay 2 answer the form after 3 seconds. None
        // and Ask queue nothing, leaving it open until AnswerForm.
        After(s.formLatency + s.answerDelay, [this, form, choice = s.choice] {
            if (formShowing_ && form == formGeneration_) Answer(choice);
        });
    }
}

void ConsentService::LoadAndShowFormIfRequired(ErrorCallback onDismissed) {
    calls_.push_back("LoadAndShowConsentFormIfRequired");
    After(settings_.formLatency, [this, onDismissed = std::move(onDismissed)]() mutable {
        // Read when the load falls due, so an answer or update that completed in the meantime
        // counts.
        if (status_ != ConsentStatus::Required) {
            if (onDismissed) onDismissed(std::nullopt);
            return;
        }
        std::optional<FormError> error;
        if (!IsFormAvailable())
            error = FormError{FormError::NO_FORM_AVAILABLE, "No consent form is available."};
        else if (settings_.formLoadError)
            error = settings_.formLoadError;
        if (error) {
            if (onDismissed) onDismissed(error);
            return;
        }
        // ShowForm applies formLatency again to a configured answer or failure: with latency 1, a
        // show failure comes about 2 seconds after the original call.
        ShowForm(std::move(onDismissed));
    });
}

bool ConsentService::AnswerForm(ConsentChoice choice) {
    if (!formShowing_ || (choice != ConsentChoice::Granted && choice != ConsentChoice::Denied)) return false;
    Answer(choice);
    return true;
}

void ConsentService::Answer(ConsentChoice choice) {
    calls_.push_back(std::string("AnswerForm(") + ToString(choice) + ")");
    formShowing_ = false;
    choice_ = choice;
    status_ = ConsentStatus::Obtained;
    SaveState();
    // The new state is set and saved at once, but the callback is queued, so it never runs inside
    // AnswerForm.
    After(0, [cb = std::exchange(onDismissed_, nullptr)] {
        if (cb) cb(std::nullopt);
    });
}

// Queued calls are left alone, so an update still pending can set the status again afterwards.
void ConsentService::Reset() {
    calls_.push_back("Reset");
    status_ = ConsentStatus::Unknown;
    choice_ = ConsentChoice::None;
    infoUpdated_ = false;
    std::error_code ec;
    std::filesystem::remove(stateFile_, ec);
}

void ConsentService::After(float seconds, std::function<void()> fn) {
    const double now = RuntimeOrThrow().GetClock().unscaledTime;
    // Negative delays count as zero. The order number keeps calls with equal due times in the
    // order they were made.
    scheduled_.push_back({now + std::max(0.f, seconds), nextOrder_++, std::move(fn)});
}

void ConsentService::RunDue() {
    const double now = RuntimeOrThrow().GetClock().unscaledTime;
    auto firstDue = std::stable_partition(scheduled_.begin(), scheduled_.end(),
                                          [now](const Scheduled& s) { return s.at > now; });
    if (firstDue == scheduled_.end()) return;
    // Due entries are moved out before any runs, because a callback may call After and grow
    // scheduled_. What it adds waits for the next RunDue, even with zero delay.
    std::vector<Scheduled> due(std::make_move_iterator(firstDue), std::make_move_iterator(scheduled_.end()));
    scheduled_.erase(firstDue, scheduled_.end());
    std::sort(due.begin(), due.end(), [](const Scheduled& a, const Scheduled& b) {
        return a.at != b.at ? a.at < b.at : a.order < b.order;
    });
    for (Scheduled& s : due) {
        // The batch has already left the queue, so an exception is logged here to let the
        // remaining callbacks still run.
        try {
            s.fn();
        } catch (const std::exception& e) {
            engine::Debug::LogException(e);
        }
    }
}

void ConsentService::SaveState() const {
    const json doc = {{"status", ToString(status_)}, {"choice", ToString(choice_)}};
    std::error_code ec;
    std::filesystem::create_directories(stateFile_.parent_path(), ec);
    // Written beside the real file and then renamed over it, so a write cut short leaves the
    // earlier state in place. The inner scope closes the stream before the rename.
    const std::filesystem::path tmp = stateFile_.string() + ".tmp";
    {
        std::ofstream out(tmp, std::ios::trunc);
        out << doc.dump() << '\n';
        if (!out) {
            engine::Debug::LogError("Consent: could not write " + tmp.string());
            return;
        }
    }
    std::filesystem::rename(tmp, stateFile_, ec);
    if (ec) engine::Debug::LogError("Consent: could not write " + stateFile_.string());
}

void ConsentService::LoadState() {
    std::ifstream in(stateFile_);
    // A file that cannot be opened, as on a first start, keeps the Unknown and None defaults
    // without a message.
    if (!in) return;
    try {
        const json doc = engine::JsonText::ParseOrThrow(engine::JsonText::ReadAll(in), stateFile_.string());
        const auto status = ConsentStatusFromString(doc.at("status").get<std::string>());
        const auto choice = ConsentChoiceFromString(doc.at("choice").get<std::string>());
        // Only an answered form is restored. Any other pair, such as Required with None, falls
        // through to the error below, as a parse failure does.
        if (status == ConsentStatus::Obtained &&
            (choice == ConsentChoice::Granted || choice == ConsentChoice::Denied)) {
            status_ = *status;
            choice_ = *choice;
            return;
        }
    } catch (const std::exception&) {
    }
    engine::Debug::LogError("Consent: " + stateFile_.string() +
                            " cannot be read; the player will be asked again");
}

}  // namespace consent
