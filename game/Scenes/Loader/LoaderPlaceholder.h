#pragma once
// Stands in for the loader scene's controller until it exists: once the kit has booted (at once
// in development mode, where the game runs on code defaults), builds the game state, so that the
// first scene of the build leaves the models in place.
#include "platform/engine/Component.h"

namespace game {

class LoaderPlaceholder : public engine::Behaviour {
  public:
    static constexpr const char* TYPE_NAME = "LoaderPlaceholder";

  protected:
    void Start() override;

  private:
    static engine::Routine InitializeWhenReady();
};

}  // namespace game
