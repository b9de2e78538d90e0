#pragma once
// Designer-set fields that the document may leave out as null, as a list of records can hold a
// hole: std::optional<T> of any type Fields reads, empty for null. Include it where such a field
// is declared.
#include <optional>

#include "platform/engine/Fields.h"

namespace engine {

template <typename T>
struct FieldCodec<std::optional<T>> {
    static void Read(Fields& f, const nlohmann::json& j, std::optional<T>& v) {
        if (j.is_null()) {
            v.reset();
            return;
        }
        if (!v) v.emplace();
        FieldCodec<T>::Read(f, j, *v);
    }
    static nlohmann::json Write(Fields& f, const std::optional<T>& v) {
        if (!v) return nullptr;
        return FieldCodec<T>::Write(f, *v);
    }
};

}  // namespace engine
