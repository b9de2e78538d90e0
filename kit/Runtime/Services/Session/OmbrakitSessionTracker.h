#pragma once
// Notes when the app loses focus or pauses. On focus regained after the boot it reads the clock
// and the session-tracking section; nothing follows from them yet (no new session is counted).
#include <memory>

#include "kit/Runtime/Services/Data/IDataService.h"
#include "platform/engine/Component.h"

namespace kit {

class OmbrakitSessionTracker : public engine::Behaviour {
public:
    static constexpr const char* TYPE_NAME = "OmbrakitSessionTracker";

    void Init(std::shared_ptr<IDataService> dataService) { dataService_ = std::move(dataService); }
    // Whole seconds of local time since the year 1; 0 when nothing is noted.
    float PausedOnTime() const { return pausedOnTime_; }
    // Times the section was read on a focus regained after the boot.
    int SectionReads() const { return sectionReads_; }

    static float NowSeconds();

protected:
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationPause(bool paused) override;

private:
    float pausedOnTime_ = 0;
    int sectionReads_ = 0;
    std::shared_ptr<IDataService> dataService_;
};

}  // namespace kit
