#pragma once
// A designer asset the whole game shares, loaded from the resources once per runtime. A failed
// load is kept: every later access raises the same error instead of reading the disk again.
#include <fmt/format.h>

#include <exception>
#include <string>

#include "platform/engine/Errors.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Runtime.h"

namespace game {

template <typename T>
class GlobalAssetSlot {
public:
    // `validate(T&)` runs once after the load; what it raises counts as a failed load.
    template <typename Validate>
    static T& Get(const std::string& resourcePath, const char* typeName, Validate&& validate) {
        auto& slot = engine::Runtime::Current()->GetService<GlobalAssetSlot<T>>();
        if (slot.asset_) return *slot.asset_;
        if (slot.failure_) std::rethrow_exception(slot.failure_);
        try {
            T* asset = engine::Resources::Load<T>(resourcePath);
            if (!asset)
                throw engine::InvalidOperationException(
                    fmt::format("Cannot find the global {} asset at \"Resources/{}\". Was the file moved?",
                                typeName, resourcePath));
            validate(*asset);
            slot.asset_ = asset;
        } catch (...) {
            slot.failure_ = std::current_exception();
            throw;
        }
        return *slot.asset_;
    }
    static T& Get(const std::string& resourcePath, const char* typeName) {
        return Get(resourcePath, typeName, [](T&) {});
    }

private:
    T* asset_ = nullptr;
    std::exception_ptr failure_;
};

}  // namespace game
