/*
 * Offers a report as one text or as key and value pairs; the pairs sit in a vector because a map
 * would lose their order.
 */
#pragma once
#include <string>
#include <utility>
#include <vector>

namespace kit {

class IExceptionReport {
public:
    using Dictionary = std::vector<std::pair<std::string, std::string>>;  // in key order
    virtual ~IExceptionReport() = default;
    virtual std::string Render() const = 0;
    virtual Dictionary RenderToDictionary() const = 0;
};

}  // namespace kit
