/*
 * Demangles a type's name and cuts known namespaces off its front. Namespaces further in, such as
 * those of template arguments, stay.
 */
#include "kit/Runtime/Services/Utils/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string_view>

namespace kit {

std::string TypeName(std::type_index type) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, so it must be released with std::free.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    // Layer namespaces say nothing a reader of the log needs.
    static constexpr std::string_view PREFIXES[] = {"kit::", "game::", "(anonymous namespace)::"};
    // Repeats until a pass cuts nothing: "(anonymous namespace)::kit::Foo" needs a second pass to
    // lose "kit::".
    for (bool stripped = true; stripped;) {
        stripped = false;
        for (auto prefix : PREFIXES) {
            if (std::string_view(name).substr(0, prefix.size()) == prefix) {
                name.erase(0, prefix.size());
                stripped = true;
            }
        }
    }
    return name;
}

}  // namespace kit
