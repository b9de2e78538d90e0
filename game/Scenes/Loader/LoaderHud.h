/*
 * Couples a hand-updated skeleton with an eased progress bar behind three calls. A loader calls
 * Show once, UpdateLoadProgress as its work advances, and Hide at the end.
 */
#pragma once
// The loader screen: the main character's skeleton (appear, idle, disappear) and the progress bar.
#include "game/Scenes/Loader/LoadBarWidget.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/ui/RectTransform.h"

namespace game {

class LoaderHud : public engine::Behaviour {
public:
    static constexpr const char* TYPE_NAME = "LoaderHud";
    // These names have to match the animations in the skeleton's data.
    static constexpr const char* ZUMBLEROO_ANIM_INIT = "LoaderInit0";
    static constexpr const char* ZUMBLEROO_ANIM_APPEAR = "LoaderAppear0";
    static constexpr const char* ZUMBLEROO_ANIM_IDLE = "LoaderIdle0";
    static constexpr const char* ZUMBLEROO_ANIM_DISAPPEAR = "LoaderDisappear0";

    engine::Ref<skeleton::SkeletonGraphic> zumblerooSkel;
    engine::Ref<LoadBarWidget> loadBar;
    engine::Ref<ui::RectTransform> rootLayout;

    void Show();
    // Takes a fraction from 0 to 1; the bar moves there over the next frames.
    void UpdateLoadProgress(float progress);
    // Returns at once and leaves the object active, so the caller has to wait if the exit is to be
    // seen.
    void Hide();

    void Serialize(engine::Fields& f) override;

protected:
    void OnEnable() override;
    void Update() override;
};

}  // namespace game
