#pragma once
// Assets are loaded once by path and live as long as the runtime. Kinds are registered in the
// TypeRegistry by their "type" text.
#include <string>

#include "platform/engine/Object.h"

namespace engine {

class Fields;

class Asset : public Object {
public:
    // Resource path ("Levels/Level01"), as passed to Resources::Load.
    const std::string& Path() const { return path_; }
    std::string ToString() const override { return name_; }

private:
    friend class Resources;
    std::string path_;
};

// Plain text.
class TextAsset : public Asset {
public:
    std::string text;
};

// A designer data record whose fields are read through Serialize; registered per type name.
class DataAsset : public Asset {
public:
    virtual void Serialize(Fields&) {}
};

}  // namespace engine
