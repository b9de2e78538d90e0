/*
 * Enabling the menu takes a time-scale handle and sets it to 0, and disabling gives the handle
 * back, so the pause follows the enabled state and not the close button. The button leads through
 * OnBtnCloseClick to Hide, which destroys the object and leaves the handle to OnDisable. The debug
 * label is filled once, in Start, from two values that are read separately.
 */
#include "game/Common/UI/Settings/GlobalSettingMenu.h"

#include "game/Common/AudioManager.h"
#include "game/Config/GameConfigWrapper.h"
#include "game/Utils/BuildInfo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Objects.h"

namespace game {

void GlobalSettingMenu::Serialize(engine::Fields& f) {
    Behaviour::Serialize(f);
    f("lblDebugInfo", lblDebugInfo)("btnClose", btnClose);
}

void GlobalSettingMenu::OnEnable() {
    timeScaleHandle_ = TimeScaleManager::Instance().ObtainHandle(this);
    timeScaleHandle_->SetTimeScale(0.f);
    if (btnClose) {
        engine::Ref<GlobalSettingMenu> self = this;
        closeClick_ = btnClose->onClick.Subscribe([self] {
            if (self) self->OnBtnCloseClick();
        });
    }
}

void GlobalSettingMenu::OnDisable() {
    closeClick_.Reset();
    if (timeScaleHandle_) timeScaleHandle_->TryFreeHandle();
    timeScaleHandle_.reset();
}

void GlobalSettingMenu::Start() {
    UpdateDebugInfo();
}

void GlobalSettingMenu::OnBtnCloseClick() {
    if (auto* audio = AudioManager::instance()) audio->PlayUiClick();
    Hide();
}

void GlobalSettingMenu::Hide() {
    engine::Destroy(gameObject());
}

namespace {
bool IsBlank(const std::string& s) {
    // An empty string counts as blank too, since the search finds nothing in it.
    return s.find_first_not_of(" \t\r\n") == std::string::npos;
}
}  // namespace

std::string GlobalSettingMenu::FormatDebugInfo(const std::string& version, const std::string& gitCommitHash) {
    std::string hash = IsBlank(gitCommitHash) ? BLANK : gitCommitHash;
    // Version "1.2" with hash "abcdef12" gives "v1.2 #abcdef1", while the seven characters of
    // "abcdef1" stay whole. Two blank inputs give "v... #...".
    if (!IsBlank(gitCommitHash) && hash.size() >= HASH_CUT_FROM) hash = hash.substr(0, HASH_SHOWN);
    return "v" + (IsBlank(version) ? std::string(BLANK) : version) + " #" + hash;
}

void GlobalSettingMenu::UpdateDebugInfo() {
    if (!lblDebugInfo) return;
    // A value that cannot be read yet (no game configuration, no build info) shows as blank.
    auto read = [](const char* what, auto getter) -> std::string {
        // Each getter has its own guard, so a failed version read still lets the hash appear, and
        // the other way round. The empty result becomes the "..." placeholder in FormatDebugInfo.
        try {
            return getter();
        } catch (const std::exception& e) {
            engine::Debug::LogWarning(std::string("Settings menu: no ") + what + ": " + e.what());
            return {};
        }
    };
    lblDebugInfo->text =
        FormatDebugInfo(read("version", [] { return GameConfigWrapper::GetVersion(); }),
                        read("build hash", [] { return BuildInfo::Instance().gitCommitHash; }));
}

}  // namespace game
