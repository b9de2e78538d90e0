#pragma once
// A named event an animation can raise, with the default values its keys start from.
#include <string>

namespace skeleton {

class EventData {
public:
    explicit EventData(std::string name) : name_(std::move(name)) {}
    const std::string& Name() const { return name_; }

    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;

private:
    std::string name_;
};

}  // namespace skeleton
