#pragma once
// Records the selected-skin messages of the bus while it lives: the skin id of each, or "none".
#include <string>
#include <vector>

#include "game/Core/Messenger/IMessageListener.h"
#include "game/Core/Messenger/Messenger.h"
#include "game/Model/CharacterSkinModel.h"

namespace test {

class SkinMessageLog : public game::IMessageListener<game::CharacterSkinModel::SelectedSkinChangeEvent> {
public:
    SkinMessageLog() { game::Messenger::Subscribe<game::CharacterSkinModel::SelectedSkinChangeEvent>(this); }
    ~SkinMessageLog() override {
        game::Messenger::Unsubscribe<game::CharacterSkinModel::SelectedSkinChangeEvent>(this);
    }
    void OnMessage(const game::CharacterSkinModel::SelectedSkinChangeEvent& m) override {
        seen.push_back(m.skinEntry ? m.skinEntry->SkinId() : "none");
    }
    std::vector<std::string> seen;
};

}  // namespace test
