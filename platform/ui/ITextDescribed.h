#pragma once
// Implemented by a component whose object the text renderer should describe in its own words
// (a puzzle item with its place on screen, say) instead of as a plain image.
#include <string>

namespace ui {

class ITextDescribed {
  public:
    virtual ~ITextDescribed() = default;
    // One line without indentation; empty: described as usual.
    virtual std::string TextLine() const = 0;
};

}  // namespace ui
