#pragma once
// Readable type names for log lines and event text forms: the C++ name without the layer
// namespaces ("LevelStartEvent", "CustomAnalyticEvent::EventHandler").
#include <string>
#include <typeindex>

namespace kit {

std::string TypeName(std::type_index type);

}  // namespace kit
