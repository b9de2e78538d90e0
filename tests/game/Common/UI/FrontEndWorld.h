#pragma once
// The widget world with a mystery-box schedule and a level reward in the configuration, the sounds
// of the reward screens, an ads service whose ads stay up until the test answers them, and helpers
// to press buttons and read the reward screens' sounds, triggers and analytics.
//
// Levels (widget fixture): 0 story (fails at stages 0 and 2), 1 dance (none), 2 story (fail at 0).
// Boxes: "box_coins" (50 soft currency) shows from level index 0 and is due at 1; "box_skin"
// (Glimmerjay's "GjZebraStripes") shows from and is due at level index 2.
#include <memory>
#include <string>
#include <vector>

#include "game/Config/GameConfig.h"
#include "game/Config/GameConfigWrapper.h"
#include "game/Config/MysteryBoxModelConfig.h"
#include "game/Model/ModelController.h"
#include "game/Services/Ads/GameAds.h"
#include "platform/animator/Animator.h"
#include "platform/ui/Button.h"
#include "tests/game/Common/WidgetWorld.h"
#include "tests/game/Services/ServicesTestSupport.h"

namespace gametest {

class FrontEndWorld : public WidgetWorld {
protected:
    static constexpr int LEVEL_REWARD = 25;
    static constexpr int COINS_BOX_AMOUNT = 50;

    // `configure` may change the configuration before the model is built.
    template <typename F>
    explicit FrontEndWorld(F&& configure) : WidgetWorld(WidgetContent(), false) {
        game::GameConfig& config = game::GameConfigWrapper::GetConfig();
        config.levelCompRewardSoftCcy = LEVEL_REWARD;
        game::MysteryBoxModelConfig boxes;
        boxes.showBoxFromLevel = 1;
        game::MysteryBoxModelConfig::MysteryBox coins;
        coins.id = "box_coins";
        coins.rewardSoftCcy = COINS_BOX_AMOUNT;
        coins.receiveAtLevel = 2;
        game::MysteryBoxModelConfig::MysteryBox skin;
        skin.id = "box_skin";
        skin.rewardSkinId = "GjZebraStripes";
        skin.receiveAtLevel = 3;
        skin.displaySkinPercent = 60;
        boxes.mysteryBoxes = {coins, skin};
        config.mysteryBoxConfig = boxes;
        configure(config);
        BuildModel();
        audioManager = MakeAudio();
        audioManager->mysteryBoxOpen = Clip("BoxOpen");
        audioManager->zbSkinReceive = Clip("ZbSkin");
        audioManager->gjSkinReceive = Clip("GjSkin");
        canvas = MakeCanvas();
        ads = std::make_shared<servicestest::HeldAdsService>();
        game::GameAds::Instance().SetOverrideService(ads);
        world.Step();
        audio::AudioSystem::Current().ClearHistory();
        haptics::HapticRecorder::Current().Clear();
        world.ClearLogs();
    }
    FrontEndWorld() : FrontEndWorld([](game::GameConfig&) {}) {}

    static game::ModelController& Model() { return game::ModelController::Instance(); }
    void Press(ui::Button* button) {
        ASSERT_NE(button, nullptr);
        world.Tap(button->rectTransform()->WorldRect().center());
    }
    // The triggers set on an animator, in order.
    static std::vector<std::string> Triggers(const animator::Animator* animator) {
        std::vector<std::string> out;
        for (const auto& r : animator->History())
            if (r.action == animator::AnimatorAction::SetTrigger) out.push_back(r.name);
        return out;
    }
    // The logged "mb_open_conversion" events, as "box_id was_open".
    std::vector<std::string> BoxConversions() const {
        std::vector<std::string> out;
        const std::string head =
            "Analytics: TrackEvent (eventName: mb_open_conversion, eventParams: (box_id: ";
        for (const auto& line : world.Logs()) {
            if (line.rfind(head, 0) != 0) continue;
            const auto comma = line.find(", was_open: ", head.size());
            const auto end = line.find(')', comma);
            out.push_back(line.substr(head.size(), comma - head.size()) + " " +
                          line.substr(comma + 12, end - comma - 12));
        }
        return out;
    }

    game::AudioManager* audioManager = nullptr;
    ui::RectTransform* canvas = nullptr;
    std::shared_ptr<servicestest::HeldAdsService> ads;
};

}  // namespace gametest
