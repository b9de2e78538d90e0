#pragma once
// Testers' playback panel: previous and next stage, replay of the stage and a held fast-forward
// that ramps the time scale from 1 to 4 over a second of real time. It drives either the story
// scene or the development runner through one adapter.
#include <memory>

#include "game/Common/TimeScaleManager.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/tween/Tween.h"
#include "platform/ui/IPointerDownHandler.h"
#include "platform/ui/IPointerUpHandler.h"

namespace engine {
class Fields;
class GameObject;
}  // namespace engine
namespace ui {
class Button;
}

namespace game {

class GameplayScene;
class SimpleGameManager;

class PlaybackDebugPanel : public engine::Behaviour {
public:
    static constexpr const char* TYPE_NAME = "PlaybackDebugPanel";

    class IGameManagerAdapter {
    public:
        virtual ~IGameManagerAdapter() = default;
        virtual void Dispose() = 0;
        virtual void OnEnable() = 0;
        virtual void OnDisable() = 0;
        virtual void GoPrevStage() = 0;
        virtual void GoNextStage() = 0;
        virtual void Revive() = 0;
        virtual void SetTimeScale(float timeScale) = 0;
    };
    class RegularGameManagerAdapter;
    class SimpleGameManagerAdapter;
    class FastForwardButton;

    engine::Ref<engine::GameObject> layoutRoot;
    engine::Ref<ui::Button> btnPrevStage;
    engine::Ref<ui::Button> btnNextStage;
    engine::Ref<ui::Button> btnRevive;

    void Init(GameplayScene& gameManager);
    void Init(SimpleGameManager& gameManager);
    void Init(std::unique_ptr<IGameManagerAdapter> adapter);
    void Show();
    void Hide();
    bool IsShown() const { return isShown_; }
    void OnFastForwardButtonDown();
    void OnFastForwardButtonUp();

    void Serialize(engine::Fields& f) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::unique_ptr<IGameManagerAdapter> gameManager_;
    tween::Tween tweenTimeScaleRamp_;
    bool isShown_ = false;
    bool wired_ = false;
};

// Holds a handle of the story scene's arbiter while the panel is shown.
class PlaybackDebugPanel::RegularGameManagerAdapter : public IGameManagerAdapter {
public:
    explicit RegularGameManagerAdapter(GameplayScene& scene);
    void Dispose() override {}
    void OnEnable() override;
    void OnDisable() override;
    void GoPrevStage() override;
    void GoNextStage() override;
    void Revive() override;
    void SetTimeScale(float timeScale) override;

private:
    engine::Ref<GameplayScene> scene_;
    std::shared_ptr<TimeScaleManager::Handle> handle_;
};

// The fast-forward control: held down, it runs the panel's ramp; released, it ends it.
class PlaybackDebugPanel::FastForwardButton : public engine::Behaviour,
                                              public ui::IPointerDownHandler,
                                              public ui::IPointerUpHandler {
public:
    static constexpr const char* TYPE_NAME = "PlaybackFastForwardButton";

    engine::Ref<PlaybackDebugPanel> panel;

    void OnPointerDown(ui::PointerEventData&) override {
        if (PlaybackDebugPanel* p = panel.Get()) p->OnFastForwardButtonDown();
    }
    void OnPointerUp(ui::PointerEventData&) override {
        if (PlaybackDebugPanel* p = panel.Get()) p->OnFastForwardButtonUp();
    }
    void Serialize(engine::Fields& f) override;
};

}  // namespace game
