#pragma once
// The mystery boxes of the configuration and their rewards; the mystery-box model checks them.
#include <string>
#include <vector>

namespace engine {
class Fields;
}

namespace game {

class MysteryBoxModelConfig {
public:
    class MysteryBox {
    public:
        void Serialize(engine::Fields& f);

        std::string id;
        int rewardSoftCcy = 0;
        std::string rewardSkinId;
        int receiveAtLevel = 0;
        int displaySkinPercent = 75;
        std::string displaySkinNameOverride;
    };

    void Serialize(engine::Fields& f);

    int showBoxFromLevel = 0;
    std::vector<MysteryBox> mysteryBoxes;
};

}  // namespace game
