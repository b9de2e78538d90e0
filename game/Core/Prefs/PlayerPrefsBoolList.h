#pragma once
#include <string>

#include "game/Core/Prefs/PersistentArrayList.h"

namespace game {

// A growable bool array stored under one key as JSON text with no spaces, such as
// [true,false,true]. Stored null items read as false.
class PlayerPrefsBoolList : public PersistentArrayList<bool> {
public:
    // Stored text that is not a JSON array of booleans and nulls raises a format error.
    explicit PlayerPrefsBoolList(std::string prefKey);

    const std::string& PrefKey() const { return prefKey_; }

protected:
    void SaveData() override;
    void ReloadData() override;
    void ClearData() override;

private:
    std::string prefKey_;
};

}  // namespace game
