#pragma once
// The settings menu: the music, sound and vibration switches, the version label and a close
// button. The game stands still while it is open; closing destroys it.
#include <memory>
#include <string>

#include "game/Common/TimeScaleManager.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace game {

class GlobalSettingMenu : public engine::Behaviour {
public:
    static constexpr const char* TYPE_NAME = "GlobalSettingMenu";
    static constexpr const char* BLANK = "...";
    static constexpr size_t HASH_CUT_FROM = 8;
    static constexpr size_t HASH_SHOWN = 7;

    engine::Ref<ui::Text> lblDebugInfo;
    engine::Ref<ui::Button> btnClose;

    void OnBtnCloseClick();
    void Hide();
    void UpdateDebugInfo();
    // "v" + version + " #" + hash; blanks show "...", a hash of 8 characters or more its first 7.
    static std::string FormatDebugInfo(const std::string& version, const std::string& gitCommitHash);

    void Serialize(engine::Fields& f) override;

protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    std::shared_ptr<TimeScaleManager::Handle> timeScaleHandle_;
    engine::Subscription closeClick_;
};

}  // namespace game
