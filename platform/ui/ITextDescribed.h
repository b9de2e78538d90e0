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
    // True when the line says all there is to see below the object too (a progress bar's
    // segments), so that its children are not written.
    virtual bool CoversChildren() const { return false; }
};

}  // namespace ui
