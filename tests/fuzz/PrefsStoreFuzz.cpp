// The preferences store's file: the input is the bytes of prefs.sqlite. Whatever they are, the
// store opens (a damaged file is moved aside), reads, takes a change and saves it.
#include <cstddef>
#include <cstdint>

#include "platform/engine/PrefsStore.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // One runtime for the process: the store needs one for its log, and a fresh data folder per
    // input leaves no side file of the input before.
    static const std::unique_ptr<engine::Runtime> rt = fuzz::MakeRuntime();
    std::filesystem::remove_all(rt->DataDir());
    std::filesystem::create_directories(rt->DataDir());
    const std::filesystem::path file = rt->DataDir() / "prefs.sqlite";
    fuzz::WriteFile(file, data, size);
    {
        auto store = engine::PrefsStore::OpenFile(file);
        for (const char* key :
             {"GameData", "GameData.MaxCompletedLevelIndex", "GameData.MaxUnlockedLevelIndex"}) {
            store->GetInt(key);
            store->GetFloat(key);
            store->GetString(key);
        }
        store->SetInt("GameData.MaxCompletedLevelIndex",
                      store->GetInt("GameData.MaxCompletedLevelIndex") + 1);
        store->SetString("fuzz", "x");
        store->Save();
    }
    // And a second start over what the first one left.
    auto again = engine::PrefsStore::OpenFile(file);
    again->Count();
    rt->Log().ClearCaptured();
    return 0;
}
