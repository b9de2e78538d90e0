#pragma once
// What one concrete component class is: for each type a look-up asked about (a base class or an
// interface), whether the class is one and where that part sits. Answers are learnt from one
// dynamic_cast each and then found by the type's TypeId, so a look-up that fails costs a pointer
// compare, not the name compares of a failed dynamic_cast.
//
// One record per class for the whole process: it holds facts of the program, not state. Like the
// rest of the engine it is used from the main thread only.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <typeinfo>
#include <vector>

#include "platform/engine/TypeId.h"

namespace engine {

class Component;

class ComponentType {
public:
    // Offset of a part the class does not have.
    static constexpr std::ptrdiff_t NONE = PTRDIFF_MIN;

    // The record of the class whose type_info this is (made on first use).
    static const ComponentType& Of(const std::type_info& type);

    const std::type_info& Info() const { return *info_; }
    // The learnt offset from the Component part to the part of type `id`; false when not learnt.
    bool Find(TypeId id, std::ptrdiff_t& offset) const {
        if (slots_.empty()) return false;
        for (size_t i = Hash(id) & mask_;; i = (i + 1) & mask_) {
            const Slot& s = slots_[i];
            if (s.id == id) {
                offset = s.offset;
                return true;
            }
            if (!s.id) return false;
        }
    }
    // Learns that `from`, a component of this class, has the part of type `id` at `part` (null:
    // it has none); returns the offset. Nothing is learnt while `from` is not whole (asked from
    // its own constructor or destructor), when dynamic_cast sees a base class only.
    std::ptrdiff_t Learn(TypeId id, const Component* from, const void* part) const;

    explicit ComponentType(const std::type_info& info) : info_(&info) {}

private:
    struct Slot {
        TypeId id = nullptr;
        std::ptrdiff_t offset = NONE;
    };
    static size_t Hash(TypeId id) {
        // Tags are bytes, often neighbours: spread the low bits.
        return static_cast<size_t>((reinterpret_cast<uintptr_t>(id) * 0x9E3779B97F4A7C15ull) >> 32);
    }
    void Insert(TypeId id, std::ptrdiff_t offset) const;

    const std::type_info* info_;
    // Open addressing, at most half full; learnt answers never change.
    mutable std::vector<Slot> slots_;
    mutable size_t mask_ = 0;
    mutable size_t used_ = 0;
};

}  // namespace engine
