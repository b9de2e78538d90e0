/*
 * Turns the configured mystery boxes into a schedule over level indices, remembers which were
 * received and consumed, and pays out their rewards. The constructor checks the raw config, builds
 * and sorts the entries, loads their saved flags and then checks the resulting schedule; a failed
 * check raises, so no model comes out of a bad config. Later calls pick a box from the sorted
 * list, and SetBoxReceived and ConsumeBoxReward each set one flag and save it. The box pointers
 * handed out point into boxes_, which no method here resizes after construction.
 */
#include "game/Model/MysteryBoxModel.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>
#include <unordered_set>

#include "game/CharacterSkins/CharacterSkinDef.h"
#include "game/Config/GameConfigWrapper.h"
#include "game/Config/MysteryBoxModelConfig.h"
#include "game/Model/CharacterSkinModel.h"
#include "game/Model/GameData.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Errors.h"
#include "platform/engine/JsonText.h"
#include "platform/engine/PlayerPrefs.h"

namespace game {

namespace {
constexpr const char* DEFAULT_SKIN_REWARD_NAME = "Epic Skin";

// An empty string counts as blank, since all_of holds for an empty range. The unsigned char
// parameter matters: isspace is undefined for negative values, which bytes of non-ASCII text can
// be.
bool IsBlank(const std::string& s) {
    return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

[[noreturn]] void Fail(const std::string& message) {
    throw engine::ArgumentException(message, "config");
}
}  // namespace

std::string ToString(MysteryBoxModel::BoxEntry::RewardType type) {
    switch (type) {
        case MysteryBoxModel::BoxEntry::RewardType::SoftCurrency:
            return "SoftCurrency";
        case MysteryBoxModel::BoxEntry::RewardType::CharacterSkin:
            return "CharacterSkin";
    }
    return std::to_string(static_cast<int>(type));
}

// Only the two flags come from the store. Rewards and levels are taken from the config at each
// start, so a changed config also applies to boxes with saved data.
void MysteryBoxModel::BoxEntry::ApplySaveData(const SaveData& saveData) {
    isBoxReceived = saveData.isBoxReceived;
    isRewardConsumed = saveData.isRewardConsumed;
}

// The box id is part of the key, so a box whose id changes in the config reads as new.
std::string MysteryBoxModel::DataPersistenceHelper::EvalPrefKeyBoxData(const std::string& boxId) {
    return PREF_KEY_BOX_DATA_PREFIX + boxId;
}

std::optional<MysteryBoxModel::BoxEntry::SaveData> MysteryBoxModel::DataPersistenceHelper::LoadBoxData(
    const std::string& boxId) {
    const std::string text = engine::PlayerPrefs::GetString(EvalPrefKeyBoxData(boxId), "");
    if (text.empty()) return std::nullopt;
    const nlohmann::json doc = engine::JsonText::Parse(text);
    bool readable = !doc.is_discarded() && doc.is_object();
    BoxEntry::SaveData data;
    // Both flags go through the same checks. A record {"isBoxReceived":true} sets the first flag
    // and leaves the second at its default.
    for (auto [name, flag] : {std::pair{"isBoxReceived", &data.isBoxReceived},
                              std::pair{"isRewardConsumed", &data.isRewardConsumed}}) {
        if (!readable) break;
        auto it = doc.find(name);
        if (it == doc.end()) continue;  // a member the record lacks keeps its default
        // A number such as 1 is not taken as a flag. It rejects the whole record, including a flag
        // already read from it.
        if (!it->is_boolean()) {
            readable = false;
            break;
        }
        *flag = it->get<bool>();
    }
    if (!readable) {
        // The box reads as new: one corrupt value must not stop the start or the lobby.
        engine::Debug::LogError("Failed to deserialized \"" + boxId + "\" mystery box.");
        return std::nullopt;
    }
    return data;
}

std::string MysteryBoxModel::DataPersistenceHelper::ToJson(const BoxEntry::SaveData& data) {
    // The ordered type writes members in the order they are set, for example
    // {"isBoxReceived":true,"isRewardConsumed":false}.
    nlohmann::ordered_json doc;
    doc["isBoxReceived"] = data.isBoxReceived;
    doc["isRewardConsumed"] = data.isRewardConsumed;
    return doc.dump();
}

// Writes both flags as one record that replaces the old one, so callers must pass the full state
// and not just the flag that changed.
void MysteryBoxModel::DataPersistenceHelper::SaveBoxData(const std::string& boxId,
                                                         const BoxEntry::SaveData& data) {
    engine::PlayerPrefs::SetString(EvalPrefKeyBoxData(boxId), ToJson(data));
    engine::PlayerPrefs::Save();
}

// Removes only the stored record; a box already loaded keeps its flags in memory until the model
// is built again.
void MysteryBoxModel::DataPersistenceHelper::ClearBoxData(const std::string& boxId) {
    engine::PlayerPrefs::DeleteKey(EvalPrefKeyBoxData(boxId));
    engine::PlayerPrefs::Save();
}

MysteryBoxModel::MysteryBoxModel(GameData& gameData, CharacterSkinModel& characterSkins)
    : MysteryBoxModel(gameData, characterSkins, GameConfigWrapper::GetConfig()) {}

// The config is only read during construction, but the two models are kept by reference and must
// outlive this object.
MysteryBoxModel::MysteryBoxModel(GameData& gameData, CharacterSkinModel& characterSkins,
                                 const GameConfig& config)
    : gameData_(gameData), characterSkins_(characterSkins) {
    const auto& boxConfig = config.mysteryBoxConfig;
    // Without boxes in the config the model is valid but empty: searches give null, and only
    // FindBoxOrThrow raises.
    if (!boxConfig || boxConfig->mysteryBoxes.empty()) return;
    ValidateConfig(*boxConfig);

    boxes_.reserve(boxConfig->mysteryBoxes.size());
    for (auto& box : boxConfig->mysteryBoxes) {
        BoxEntry entry;
        entry.id = box.id;
        // A skin id decides the reward type. When a box has both a skin and a currency amount, the
        // amount is ignored.
        if (box.rewardSkinId.empty()) {
            entry.rewardType = BoxEntry::RewardType::SoftCurrency;
            entry.rewardSoftCcy.amount = box.rewardSoftCcy;
        } else {
            entry.rewardType = BoxEntry::RewardType::CharacterSkin;
            entry.rewardCharSkin.skinId = box.rewardSkinId;
        }
        // Levels count from 1 in the config and from 0 here. With showBoxFromLevel 3 and boxes due
        // at levels 5 and 9, the first covers indices 2 to 4 and the second 5 to 8. A start level
        // of 0 is raised to index 0.
        entry.receiveAtLevelIndex = box.receiveAtLevel - 1;
        // Each later box starts showing right after the one before it is due.
        entry.showFromLevelIndex = boxes_.empty() ? std::max(0, boxConfig->showBoxFromLevel - 1)
                                                  : boxes_.back().receiveAtLevelIndex + 1;
        entry.displaySkinRewardPercent = box.displaySkinPercent;
        entry.displaySkinRewardName =
            IsBlank(box.displaySkinNameOverride) ? DEFAULT_SKIN_REWARD_NAME : box.displaySkinNameOverride;
        boxes_.push_back(std::move(entry));
    }
    // EvalBoxToShowAtLevel relies on this order. Sorting does not mend a config listed out of
    // order: boxes due at levels 9 and 5 give the second a start index of 9 and a due index of 4,
    // which ValidateSchedule rejects.
    std::stable_sort(boxes_.begin(), boxes_.end(), [](const BoxEntry& a, const BoxEntry& b) {
        return a.showFromLevelIndex < b.showFromLevelIndex;
    });
    // A box without a readable record keeps the flags of a new entry.
    for (auto& box : boxes_)
        if (auto saved = DataPersistenceHelper::LoadBoxData(box.id)) box.ApplySaveData(*saved);
    ValidateSchedule();
}

// Looks only at values as configured, before any index is derived from them. Skin ids are not
// looked up here; ValidateSchedule does that with the skin model.
void MysteryBoxModel::ValidateConfig(const MysteryBoxModelConfig& config) {
    for (auto& box : config.mysteryBoxes) {
        if (box.id.empty()) Fail("Mystery box ID is not defined.");
        if (box.rewardSoftCcy <= 0 && box.rewardSkinId.empty())
            Fail("Mystery has a wrong reward configuration. Box ID: " + box.id);
        if (box.receiveAtLevel <= 0)
            Fail(fmt::format("Mystery has a wrong {} value: {}. Box ID: {}", "receiveAtLevel",
                             box.receiveAtLevel, box.id));
        if (box.displaySkinPercent < 1 || box.displaySkinPercent > 100)
            Fail(fmt::format("Mystery has a wrong {} value: {}. Box ID: {}", "displaySkinPercent",
                             box.displaySkinPercent, box.id));
    }
}

void MysteryBoxModel::ValidateSchedule() const {
    std::unordered_set<std::string> seen;
    for (auto& box : boxes_) {
        if (!seen.insert(box.id).second) Fail("Mystery box ID is not unique: " + box.id);
        // Equal indices pass: boxes due at levels 5 and 6 make the second one show and fall due at
        // index 5 alone.
        if (box.receiveAtLevelIndex < box.showFromLevelIndex)
            Fail("Mystery box has wrong start show and reception level configuration. Box ID: " + box.id);
        switch (box.rewardType) {
            case BoxEntry::RewardType::CharacterSkin:
                if (box.rewardCharSkin.skinId.empty()) Fail("Skin ID is not specified for box ID: " + box.id);
                // An unknown skin id stops the constructor and with it ModelController::Create, so
                // the mistake shows at start and not when the box is opened.
                if (const auto* skin = characterSkins_.TryFindSkin(box.rewardCharSkin.skinId); !skin)
                    Fail("Cannot find character skin with ID: " + box.rewardCharSkin.skinId +
                         ". In box ID: " + box.id);
                else if (!skin->SkinDef() || !skin->SkinDef()->Character())
                    // Opening the box would have no character to dress.
                    Fail("Character skin has no character: " + box.rewardCharSkin.skinId +
                         ". In box ID: " + box.id);
                break;
            case BoxEntry::RewardType::SoftCurrency:
                if (box.rewardSoftCcy.amount <= 0)
                    Fail("Soft currency reward cannot be 0 or less. Box ID: " + box.id);
                break;
            default:
                throw engine::ArgumentOutOfRangeException(
                    "", "Unexpected mystery box reward type: " + ToString(box.rewardType));
        }
    }
}

// Gives the earliest box not yet received whose start has been reached, even when its due level
// has passed. With boxes covering 2 to 4 and 5 to 8, level 6 gives the first until it is received
// and then the second; level 1 gives null.
MysteryBoxModel::BoxEntry* MysteryBoxModel::EvalBoxToShowAtLevel(int levelIndex) {
    for (auto& box : boxes_) {
        // The list is sorted by start index, so no later box can have started either.
        if (box.showFromLevelIndex > levelIndex) return nullptr;
        if (!box.isBoxReceived) return &box;
    }
    return nullptr;
}

void MysteryBoxModel::SetBoxReceived(BoxEntry& mysteryBox) {
    // A repeated call changes nothing and skips the write to the store.
    if (mysteryBox.isBoxReceived) return;
    mysteryBox.isBoxReceived = true;
    DataPersistenceHelper::SaveBoxData(mysteryBox.id, mysteryBox.PrepareSaveData());
}

void MysteryBoxModel::ConsumeBoxReward(BoxEntry& mysteryBox) {
    if (mysteryBox.isRewardConsumed) return;
    mysteryBox.isRewardConsumed = true;
    // The flag is stored before the reward is granted, so a reward goes out at most once, even if
    // a step below raises. Being received is not checked here; that is up to the caller.
    DataPersistenceHelper::SaveBoxData(mysteryBox.id, mysteryBox.PrepareSaveData());
    switch (mysteryBox.rewardType) {
        case BoxEntry::RewardType::CharacterSkin: {
            auto& skin = characterSkins_.FindSkinOrThrow(mysteryBox.rewardCharSkin.skinId);
            const PlayableCharacterDef* character = skin.SkinDef() ? skin.SkinDef()->Character() : nullptr;
            if (!character)
                throw engine::InvalidOperationException("Character skin has no character: " +
                                                        mysteryBox.rewardCharSkin.skinId);
            characterSkins_.SetSkinAsUserReceived(skin);
            // The reward is also worn at once: the character's type selects whose current skin is
            // replaced.
            characterSkins_.SetCurrentSkin(character->type, &skin);
            return;
        }
        case BoxEntry::RewardType::SoftCurrency:
            gameData_.AddSoftCcy(mysteryBox.rewardSoftCcy.amount);
            return;
    }
    // Both known types return above, so this is reached only for a value outside the enum; the
    // constructor assigns just those two.
    throw engine::ArgumentOutOfRangeException(
        "", "Unexpected mystery box reward type: " + ToString(mysteryBox.rewardType));
}

// Follows the sorted order but ignores the current level, so it can give a box that
// EvalBoxToShowAtLevel would not show yet.
MysteryBoxModel::BoxEntry* MysteryBoxModel::TryGetNextSkinReward() {
    for (auto& box : boxes_)
        if (!box.isBoxReceived && box.rewardType == BoxEntry::RewardType::CharacterSkin) return &box;
    return nullptr;
}

// ValidateSchedule has made sure that ids are unique, so the first match is the only one.
MysteryBoxModel::BoxEntry* MysteryBoxModel::TryFindBox(const std::string& boxId) {
    for (auto& box : boxes_)
        if (box.id == boxId) return &box;
    return nullptr;
}

// For callers that cannot go on without the box; TryFindBox suits ids that may be absent.
MysteryBoxModel::BoxEntry& MysteryBoxModel::FindBoxOrThrow(const std::string& boxId) {
    BoxEntry* box = TryFindBox(boxId);
    if (!box) throw engine::ArgumentException("Cannot find a mystery box with ID: " + boxId, "boxId");
    return *box;
}

}  // namespace game
