#pragma once
// The development runner's row of stage markers: stages already behind show success, stages
// ahead show normal, and the current stage shows how its attempt stands.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace engine {
class Fields;
}
namespace ui {
class Image;
class Sprite;
}  // namespace ui

namespace game {

class LevelProgress;

class SimpleGamePlayMenu : public engine::Behaviour {
public:
    static constexpr const char* TYPE_NAME = "SimpleGamePlayMenu";

    static SimpleGamePlayMenu* instance;

    std::vector<engine::Ref<ui::Image>> stages;
    engine::Ref<ui::Sprite> levelNormal;
    engine::Ref<ui::Sprite> levelSuccess;
    engine::Ref<ui::Sprite> levelFail;

    // Shows one marker per stage of the level (the rest hidden), then refreshes them.
    void Init(const LevelProgress& levelProgress);
    // Raises the out-of-range error for "stagePassState" on a pass state it cannot show.
    void RefreshState();

    void Serialize(engine::Fields& f) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    const LevelProgress* levelProgress_ = nullptr;
};

}  // namespace game
