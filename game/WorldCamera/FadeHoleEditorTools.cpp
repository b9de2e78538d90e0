#include "game/WorldCamera/FadeHoleEditorTools.h"

#include "game/WorldCamera/FadeHole.h"
#include "platform/engine/Device.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Objects.h"

namespace game {

void FadeHoleEditorTools::Serialize(engine::Fields& f) {
    Behaviour::Serialize(f);
    f("fadeIn", fadeIn)("fadeOut", fadeOut);
}

void FadeHoleEditorTools::Awake() {
    // The game never runs outside play; the editor's preview is not part of this build.
    if (engine::Application::isPlaying()) engine::Destroy(this);
}

FadeHole* FadeHoleEditorTools::Target() {
    if (!fadeHole_) fadeHole_ = GetComponent<FadeHole>();
    return fadeHole_.Get();
}

}  // namespace game
