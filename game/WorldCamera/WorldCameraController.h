#pragma once
// Drives the scene's orthographic camera: keeps a reference rectangle of the world visible
// whatever the screen's aspect, and passes the base pose through an ordered chain of processors
// once per frame, after all frame updates.
#include <vector>

#include "game/WorldCamera/CamTransform.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace game {

class WorldCameraController : public engine::Behaviour {
  public:
    static constexpr const char* TYPE_NAME = "WorldCameraController";

    class ICamTransformProcessor {
      public:
        virtual ~ICamTransformProcessor() = default;
        virtual int GetOrder() const = 0;
        virtual void OnAddedToController(WorldCameraController& controller) = 0;
        virtual void OnRemovedFromController(WorldCameraController& controller) = 0;
        virtual CamTransform ProcessCamTransform(CamTransform camTransform, float camWidth, float camHeight) = 0;
    };

    engine::Ref<engine::Camera> camera;
    float minWidth = 10.8f;
    float minHeight = 19.2f;
    // The base pose is this object's transform instead of the camera's.
    bool applyTransform = false;

    static WorldCameraController* Instance();

    // Queued while the chain runs; otherwise added, the chain sorted by order, and notified.
    void AddCamTransformProcessor(ICamTransformProcessor* processor);
    // Queued while the chain runs; otherwise the first occurrence leaves and is notified.
    void RemoveCamTransformProcessor(ICamTransformProcessor* processor);

    engine::Camera* Camera() const { return camera.Get(); }
    const std::vector<ICamTransformProcessor*>& TransformProcessors() const { return transformProcessors_; }
    float CurrentWidth() const { return currentWidth_; }
    float CurrentHeight() const { return currentHeight_; }

    void Serialize(engine::Fields& f) override;

  protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

  private:
    struct Statics {
        engine::Ref<WorldCameraController> instance;
    };
    static Statics& State();

    std::vector<ICamTransformProcessor*> transformProcessors_;
    std::vector<ICamTransformProcessor*> transformProcessorsToAdd_;
    std::vector<ICamTransformProcessor*> transformProcessorsToRemove_;
    bool isProcessing_ = false;
    float currentWidth_ = 0;
    float currentHeight_ = 0;
};

}  // namespace game
