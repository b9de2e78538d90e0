#pragma once
// A configuration field that may be null: absent keeps the value, JSON null clears it, anything
// else is read as a T over the value held (or a default T).
#include <optional>

#include "platform/engine/Fields.h"

namespace kit {

template <typename T>
void NullableField(engine::Fields& f, const char* name, std::optional<T>& value) {
    if (f.IsReading()) {
        const nlohmann::json* j = f.Find(name);
        if (!j) return;
        if (j->is_null()) {
            value.reset();
            return;
        }
        T read = value.value_or(T{});
        f(name, read);
        value = std::move(read);
    } else if (value) {
        f(name, *value);
    } else {
        f.node()[name] = nullptr;
    }
}

}  // namespace kit
