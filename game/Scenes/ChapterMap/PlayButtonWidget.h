/*
 * Wraps a button and a label so that the owner deals with a single click event and a level number,
 * not with the UI parts inside.
 */
#pragma once
// The chapter map's play button, labelled with the level it starts.
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace game {

class PlayButtonWidget : public engine::Behaviour {
public:
    static constexpr const char* TYPE_NAME = "PlayButtonWidget";
    static constexpr const char* LABEL_FORMAT = "Level {0}";

    engine::Ref<ui::Button> btnSelf;
    engine::Ref<ui::Text> lblLevelNum;

    // Raised for each click of btnSelf once Awake has subscribed to it.
    engine::Event<> OnClick;

    void SetLevelNum(int levelNum);
    void Serialize(engine::Fields& f) override;

protected:
    void Awake() override;

private:
    engine::Subscription click_;
};

}  // namespace game
