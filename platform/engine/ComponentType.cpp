#include "platform/engine/ComponentType.h"

#include <unordered_map>

#include "platform/engine/Component.h"

namespace engine {

const ComponentType& ComponentType::Of(const std::type_info& type) {
    // Keyed by the type_info's address, which is one per class in the program (a class of the
    // same name in another anonymous namespace has its own). Never freed: a component destroyed
    // during the process's exit may still ask.
    static auto* records = new std::unordered_map<const std::type_info*, std::unique_ptr<ComponentType>>();
    auto& slot = (*records)[&type];
    if (!slot) slot = std::make_unique<ComponentType>(type);
    return *slot;
}

std::ptrdiff_t ComponentType::Learn(TypeId id, const Component* from, const void* part) const {
    const std::ptrdiff_t offset =
        part ? static_cast<const char*>(part) - reinterpret_cast<const char*>(from) : NONE;
    if (&typeid(*from) == info_) Insert(id, offset);
    return offset;
}

void ComponentType::Insert(TypeId id, std::ptrdiff_t offset) const {
    if ((used_ + 1) * 2 > slots_.size()) {
        std::vector<Slot> old = std::move(slots_);
        slots_.assign(old.empty() ? 16 : old.size() * 2, Slot{});
        mask_ = slots_.size() - 1;
        used_ = 0;
        for (const Slot& s : old)
            if (s.id) Insert(s.id, s.offset);
    }
    size_t i = Hash(id) & mask_;
    while (slots_[i].id && slots_[i].id != id) i = (i + 1) & mask_;
    if (!slots_[i].id) ++used_;
    slots_[i] = Slot{id, offset};
}

}  // namespace engine
