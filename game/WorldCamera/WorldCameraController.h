#pragma once
// The scene's world camera. It sizes the orthographic camera so that the reference rectangle
// (minWidth by minHeight) is always fully visible, then passes the pose through an ordered chain
// of processors and writes it to the camera once a frame, after all frame updates. Processors
// added or removed while the chain runs join or leave it after that pass. One per scene.
#include <vector>

#include "game/WorldCamera/CamTransform.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace engine {
class Camera;
class Fields;
}  // namespace engine

namespace game {

class WorldCameraController : public engine::Behaviour {
public:
    static constexpr const char* TYPE_NAME = "WorldCameraController";

    class ICamTransformProcessor {
    public:
        virtual ~ICamTransformProcessor() = default;
        virtual int GetOrder() const = 0;
        virtual void OnAddedToController(WorldCameraController& cameraController) = 0;
        virtual void OnRemovedFromController(WorldCameraController& cameraController) = 0;
        virtual CamTransform ProcessCamTransform(CamTransform camTransform, float camWidth,
                                                 float camHeight) = 0;
    };

    // The scene's live controller, or null.
    static WorldCameraController* Instance();

    engine::Ref<engine::Camera> camera;
    float minWidth = 10.8f;
    float minHeight = 19.2f;
    bool applyTransform = false;

    engine::Camera* Camera() const { return camera.Get(); }
    float MinWidth() const { return minWidth; }
    float MinHeight() const { return minHeight; }
    float CurrentWidth() const { return currentWidth_; }
    float CurrentHeight() const { return currentHeight_; }
    engine::Rect CurrentBounds() const;
    const std::vector<ICamTransformProcessor*>& TransformProcessors() const { return transformProcessors_; }

    void AddCamTransformProcessor(ICamTransformProcessor* processor);
    void RemoveCamTransformProcessor(ICamTransformProcessor* processor);

    // The visible size at scale 1 for a camera aspect (width over height).
    static engine::Vector2 VisibleSize(float minWidth, float minHeight, float aspect);
    // The camera pass; the engine runs it in the late-frame step.
    void ProcessCamera();

    void Serialize(engine::Fields& f) override;

protected:
    void Awake() override;
    void LateUpdate() override { ProcessCamera(); }
    void OnDestroy() override;

private:
    void AddNow(ICamTransformProcessor* processor);
    void RemoveNow(ICamTransformProcessor* processor);

    std::vector<ICamTransformProcessor*> transformProcessors_;
    std::vector<ICamTransformProcessor*> transformProcessorsToAdd_;
    std::vector<ICamTransformProcessor*> transformProcessorsToRemove_;
    bool isProcessing_ = false;
    float currentWidth_ = 0;
    float currentHeight_ = 0;
    bool registered_ = false;
};

}  // namespace game
