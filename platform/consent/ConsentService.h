#pragma once
// Runtime service standing in for the consent SDK: the consent-information update, the status, the
// consent form and the player's answer in it. Every callback comes on the main thread in a later
// frame (the input phase), after the latency the settings give, on the engine's real time, so a run
// on the virtual clock is the same every time. The outcome of an answered form (status Obtained and
// the player's choice) is kept in "consent_state.json" in the persistent data path, so a later start
// reports it, until Reset.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/consent/ConsentEnums.h"
#include "platform/consent/ConsentRequestParameters.h"
#include "platform/consent/ConsentSettings.h"
#include "platform/consent/FormError.h"
#include "platform/engine/Event.h"

namespace consent {

class ConsentService {
public:
    static constexpr const char* STATE_FILE_NAME = "consent_state.json";
    using ErrorCallback = std::function<void(std::optional<FormError>)>;

    // Reads the settings file and the kept state of the runtime's data folder.
    ConsentService();
    ConsentService(const ConsentService&) = delete;
    ConsentService& operator=(const ConsentService&) = delete;

    // The running runtime's service. Needs a runtime.
    static ConsentService& Current();

    const ConsentSettings& Settings() const { return settings_; }
    void SetSettings(ConsentSettings settings) { settings_ = std::move(settings); }

    // The switch that asks for callbacks on the main thread. They always come there; the value is
    // kept so a test can see it was set.
    void SetCallbacksOnMainThread(bool value);
    bool CallbacksOnMainThread() const { return callbacksOnMainThread_; }

    void RequestInfoUpdate(const ConsentRequestParameters& parameters, ErrorCallback onDone);
    ConsentStatus Status() const { return status_; }
    bool InfoUpdated() const { return infoUpdated_; }
    bool IsFormAvailable() const { return infoUpdated_ && settings_.formAvailable; }
    bool CanRequestAds() const {
        return status_ == ConsentStatus::Obtained || status_ == ConsentStatus::NotRequired;
    }

    // Loads a form: onDone gets no error, or why none can be loaded.
    void LoadForm(ErrorCallback onDone);
    // Puts the form on screen; onDismissed comes when the player answered (or the form failed).
    void ShowForm(ErrorCallback onDismissed);
    // Load and show when the status is Required; otherwise onDismissed comes with no error and
    // no form is shown.
    void LoadAndShowFormIfRequired(ErrorCallback onDismissed);

    bool IsFormShowing() const { return formShowing_; }
    // The player answers the form on screen (Granted or Denied); false when none is showing.
    bool AnswerForm(ConsentChoice choice);
    // The player's last answer; None until one was given.
    ConsentChoice Choice() const { return choice_; }

    // Forgets the status, the choice and the kept state; pending callbacks still come.
    void Reset();

    // Every call made of the service, in order ("Update", "LoadAndShowConsentFormIfRequired", ...).
    const std::vector<std::string>& Calls() const { return calls_; }
    int FormsShown() const { return formsShown_; }
    // Raised when a form goes on screen (the terminal front end shows it).
    engine::Event<> formShown;

    // Runs the callbacks that are due; the frame hook calls it.
    void RunDue();

private:
    struct Scheduled {
        double at;
        uint64_t order;
        std::function<void()> fn;
    };
    void After(float seconds, std::function<void()> fn);
    void Answer(ConsentChoice choice);
    void SaveState() const;
    void LoadState();

    ConsentSettings settings_;
    std::filesystem::path stateFile_;
    ConsentStatus status_ = ConsentStatus::Unknown;
    ConsentChoice choice_ = ConsentChoice::None;
    bool infoUpdated_ = false;
    bool callbacksOnMainThread_ = false;
    bool formShowing_ = false;
    ErrorCallback onDismissed_;
    uint64_t formGeneration_ = 0;
    int formsShown_ = 0;
    std::vector<std::string> calls_;
    std::vector<Scheduled> scheduled_;
    uint64_t nextOrder_ = 0;
    engine::Subscription frameHook_;
};

}  // namespace consent
