/*
 * Forwards the inner button's click as the widget's own OnClick event and writes the level number
 * into the label; without a button or label, that part is skipped.
 */
#include "game/Scenes/ChapterMap/PlayButtonWidget.h"

#include <fmt/format.h>

#include "platform/engine/Fields.h"

namespace game {

void PlayButtonWidget::Serialize(engine::Fields& f) {
    Behaviour::Serialize(f);
    f("btnSelf", btnSelf)("lblLevelNum", lblLevelNum);
}

void PlayButtonWidget::Awake() {
    if (btnSelf) click_ = btnSelf->onClick.Subscribe([this] { OnClick.Invoke(); });
}

void PlayButtonWidget::SetLevelNum(int levelNum) {
    if (lblLevelNum) lblLevelNum->text = fmt::format("Level {0}", levelNum);
}

}  // namespace game
