#pragma once
// The schedule of mystery boxes handed out at the end of levels, each holding soft currency or a
// skin, and which of them were received and opened.
#include <optional>
#include <string>
#include <vector>

namespace game {

class CharacterSkinModel;
class GameConfig;
class GameData;
class MysteryBoxModelConfig;

class MysteryBoxModel {
public:
    static constexpr const char* PREF_KEY_BOX_DATA_PREFIX = "MysteryBoxModel.Box.";

    class BoxEntry {
    public:
        enum class RewardType { SoftCurrency = 0, CharacterSkin = 1 };
        struct RewardSoftCurrency {
            int amount = 0;
        };
        struct RewardCharacterSkin {
            std::string skinId;
        };
        // What is stored per box.
        struct SaveData {
            bool isBoxReceived = false;
            bool isRewardConsumed = false;
            bool operator==(const SaveData&) const = default;
        };

        std::string id;
        RewardType rewardType = RewardType::SoftCurrency;
        RewardSoftCurrency rewardSoftCcy;
        RewardCharacterSkin rewardCharSkin;
        // 0-based level indices: from the end of which the box is handed out, and from the end
        // of which its progress shows.
        int receiveAtLevelIndex = 0;
        int showFromLevelIndex = 0;
        int displaySkinRewardPercent = 75;
        std::string displaySkinRewardName = "Epic Skin";
        bool isBoxReceived = false;
        bool isRewardConsumed = false;

        SaveData PrepareSaveData() const { return {isBoxReceived, isRewardConsumed}; }
        void ApplySaveData(const SaveData& saveData);
    };

    class DataPersistenceHelper {
    public:
        static std::string EvalPrefKeyBoxData(const std::string& boxId);
        // None when absent or empty. A stored text that cannot be read is logged as an error and
        // reads as none; the next save replaces it.
        static std::optional<BoxEntry::SaveData> LoadBoxData(const std::string& boxId);
        // {"isBoxReceived":true,"isRewardConsumed":false}, then a save.
        static void SaveBoxData(const std::string& boxId, const BoxEntry::SaveData& data);
        static void ClearBoxData(const std::string& boxId);
        static std::string ToJson(const BoxEntry::SaveData& data);
    };

    // Builds the schedule from the configuration's boxes; the checks of the configuration and
    // of the schedule raise here.
    MysteryBoxModel(GameData& gameData, CharacterSkinModel& characterSkins);
    MysteryBoxModel(GameData& gameData, CharacterSkinModel& characterSkins, const GameConfig& config);
    MysteryBoxModel(const MysteryBoxModel&) = delete;
    MysteryBoxModel& operator=(const MysteryBoxModel&) = delete;

    // The per-box checks of the configured values; the first failure raises.
    static void ValidateConfig(const MysteryBoxModelConfig& config);

    // Sorted by showFromLevelIndex; fixed after construction.
    const std::vector<BoxEntry>& Boxes() const { return boxes_; }
    // The first box not yet received among those that show at that level; null when none.
    BoxEntry* EvalBoxToShowAtLevel(int levelIndex);
    void SetBoxReceived(BoxEntry& mysteryBox);
    // Once per box: marks it consumed, stores it, then grants the reward.
    void ConsumeBoxReward(BoxEntry& mysteryBox);
    BoxEntry* TryGetNextSkinReward();
    BoxEntry* TryFindBox(const std::string& boxId);
    BoxEntry& FindBoxOrThrow(const std::string& boxId);

private:
    void ValidateSchedule() const;

    GameData& gameData_;
    CharacterSkinModel& characterSkins_;
    std::vector<BoxEntry> boxes_;
};

std::string ToString(MysteryBoxModel::BoxEntry::RewardType type);

}  // namespace game
