#pragma once
#include <string>
#include <vector>

#include "game/Core/Prefs/PersistentArrayList.h"

namespace game {

// A growable array of int arrays stored under one key as JSON text with no spaces, such as
// [[1,2],[],[7]]. A stored item that is not an array reads as an empty array.
class PlayerPrefsIntArrayList : public PersistentArrayList<std::vector<int>> {
public:
    // Stored text that is not a JSON array, or an inner item that is not an integer, raises a
    // format error.
    explicit PlayerPrefsIntArrayList(std::string prefKey);

    const std::string& PrefKey() const { return prefKey_; }

protected:
    void SaveData() override;
    void ReloadData() override;
    void ClearData() override;

private:
    std::string prefKey_;
};

}  // namespace game
