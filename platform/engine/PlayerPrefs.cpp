/*
 * Forwards the static preference calls to the store of the current runtime, keeping no state here.
 */
#include "platform/engine/PlayerPrefs.h"

#include "platform/engine/Runtime.h"

namespace engine {

// Looked up afresh on each call, so a runtime must be current before any preference is used.
static PrefsStore& P() {
    return Runtime::Current()->Prefs();
}

void PlayerPrefs::SetInt(const std::string& key, int value) {
    P().SetInt(key, value);
}
// Kinds are not converted: after SetFloat("a", 2), GetInt("a", 5) gives 5.
int PlayerPrefs::GetInt(const std::string& key, int defaultValue) {
    return P().GetInt(key, defaultValue);
}
void PlayerPrefs::SetFloat(const std::string& key, float value) {
    P().SetFloat(key, value);
}
float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) {
    return P().GetFloat(key, defaultValue);
}
void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
    P().SetString(key, value);
}
std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    return P().GetString(key, defaultValue);
}
bool PlayerPrefs::HasKey(const std::string& key) {
    return P().HasKey(key);
}
void PlayerPrefs::DeleteKey(const std::string& key) {
    P().DeleteKey(key);
}
// Unsaved sets are dropped too; keys set afterwards survive, since Save clears the table before
// writing them.
void PlayerPrefs::DeleteAll() {
    P().DeleteAll();
}
void PlayerPrefs::Save() {
    P().Save();
}

}  // namespace engine
