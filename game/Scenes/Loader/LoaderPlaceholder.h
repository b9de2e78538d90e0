#pragma once
// Stands in for the loader scene's controller until it exists: builds the game state when the
// scene starts, so that the first scene of the build leaves the models in place. In development
// mode, when asked to, it then opens the current level (tap-to-play skipped for the first level).
#include "platform/engine/Component.h"

namespace game {

class LoaderPlaceholder : public engine::Behaviour {
  public:
    static constexpr const char* TYPE_NAME = "LoaderPlaceholder";

    bool enterCurrentLevelInDevelopment = false;

    void Serialize(engine::Fields& f) override;

  protected:
    void Start() override;
};

}  // namespace game
