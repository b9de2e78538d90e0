/*
 * Looks up object and array members for records that descend into nested JSON, and sends type
 * errors through Fail. An absent or null member gives a null pointer without an error, so callers
 * must test the result before descending.
 */
#include "kit/Runtime/Plinquo/PlinquoJsonReader.h"

#include <stdexcept>

namespace kit {

const nlohmann::json* PlinquoJsonReader::Object(const nlohmann::json& obj, const char* name,
                                                const std::string& path) const {
    auto it = obj.find(name);
    if (it == obj.end() || it->is_null()) return nullptr;
    if (!it->is_object()) {
        Fail(path + "." + name, "expected an object, found " + std::string(it->type_name()));
        return nullptr;
    }
    return &*it;
}

const nlohmann::json* PlinquoJsonReader::Array(const nlohmann::json& obj, const char* name,
                                               const std::string& path) const {
    auto it = obj.find(name);
    if (it == obj.end() || it->is_null()) return nullptr;
    if (!it->is_array()) {
        Fail(path + "." + name, "expected an array, found " + std::string(it->type_name()));
        return nullptr;
    }
    return &*it;
}

// Returns only when a handler is set, so callers must still give up on the member afterwards, as
// Object does with its null result.
void PlinquoJsonReader::Fail(const std::string& path, const std::string& what) const {
    const std::string message = "Error converting value at '" + path + "': " + what;
    if (!onMemberError_) throw std::runtime_error(message);
    onMemberError_(message);
}

}  // namespace kit
