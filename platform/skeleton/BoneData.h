#pragma once
// A bone of a skeleton's data: its parent and its setup pose (local to the parent).
#include <string>

namespace skeleton {

class BoneData {
public:
    BoneData(int index, std::string name, BoneData* parent)
        : index_(index), name_(std::move(name)), parent_(parent) {}

    int Index() const { return index_; }
    const std::string& Name() const { return name_; }
    // Null for the root bone.
    BoneData* Parent() const { return parent_; }

    // Setup pose.
    float x = 0, y = 0;
    float rotation = 0;  // degrees, counter-clockwise
    float scaleX = 1, scaleY = 1;
    float length = 0;

private:
    int index_;
    std::string name_;
    BoneData* parent_;
};

}  // namespace skeleton
