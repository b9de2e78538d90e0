#pragma once
// A card over the fail recap when a watch is done: "Level {0}-{1}" (level and stage counted from 1)
// with the level's thumbnail. It plays in for APPEAR_DURATION and out for DISAPPEAR_DURATION of
// real time, then calls back and removes itself; in the roster-merge variant its way out leads
// into the fail roster. Nothing in the game shows it yet.
#include <functional>

#include "platform/animator/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

namespace game {

class FailRecapWatchCompletionPopup : public engine::Behaviour {
public:
    static constexpr const char* TYPE_NAME = "FailRecapWatchCompletionPopup";
    static constexpr const char* TITLE_FORMAT = "Level {0}-{1}";
    static constexpr const char* ANIM_TRIG_PLAY_APPEAR = "PlayAppear";
    static constexpr const char* ANIM_TRIG_PLAY_DISAPPEAR = "PlayDisappear";
    static constexpr const char* ANIM_BOOL_ROASTER_MERGE_MODE = "RoasterMergeMode";
    static constexpr float APPEAR_DURATION = 2.0f;
    static constexpr float DISAPPEAR_DURATION = 0.5f;

    engine::Ref<animator::Animator> animator;
    engine::Ref<ui::Text> lblTitle;
    engine::Ref<ui::Image> imgThumbnail;

    // Once per card; onComplete (may be empty) comes when the card has played out.
    void Show(int levelIndex, int stageIndex, ui::Sprite* levelThumbnail, bool roasterMergeMode,
              std::function<void()> onComplete);
    bool IsShown() const { return isShown_; }

    void Serialize(engine::Fields& f) override;

private:
    engine::Routine PlayRoutine(std::function<void()> onComplete);

    bool isShown_ = false;
};

}  // namespace game
