#pragma once
// Writes the visible UI of the loaded scenes as text, for the terminal front end and for
// debugging. Canvases come in draw order (dialogs, drawn last, come last); inside a canvas one
// line per visible element, indented under the visible element that holds it:
//
//   screen 1080x1920
//   canvas Hud (order 0)
//     image bar_bg fill 0.50
//     "Level 5"
//     [1] button "Play"
//     [2] toggle [x] "Sound" (disabled)
//     [3] tap TapArea (blocked)
//     scroll Roster v 1.00
//     slider Volume 0.50 [0..1]
//     image star ×3
//     progress: level 1, stage 2 of 7, next level 2
//
// An element whose object has an ITextDescribed component is written as that component's line
// (the last line above: the level's progress bar, its segments left out);
// when the component says its line covers its children, they are left out (tappables too).
// Identical lines of leaf siblings that are not tappable come as one, with their count after a
// "×". Left out: inactive objects, subtrees whose canvas group alpha is 0, disabled or transparent
// graphics, empty texts, and elements off the screen or outside their masks. Tappable elements
// (buttons, toggles and other pointer-down or click handlers) are numbered 1..N in that order;
// a button's or toggle's texts make its label. "(blocked)" marks an element no tap can reach
// (something covers it); the header says "(input off)" when no event system is enabled.
//
// The text is written again only when the UI changed since the last Render (UiFingerprint).
// Its shape is the text with every run of digits as "#": what stays while values animate (a
// fill, a countdown, a score), for front ends that wait until a screen holds still.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace ui {

class UiTextRenderer {
public:
    struct Tappable {
        int number = 0;
        engine::Ref<engine::GameObject> target;
        std::string kind;  // "button", "toggle" or "tap"
        std::string label;
        engine::Vector2 point;  // where a tap lands on it: the centre, or a free spot when covered
        bool interactable = true;
        bool reachable = true;
    };

    // Brings the canvases up to date, then writes them when they changed since the last call;
    // renumbers the tappable elements. Valid until the next call.
    const std::string& Render();
    // The shape of the last Render's text.
    const std::string& Shape() const { return shape_; }
    // How many times Render's text has changed.
    uint64_t Changes() const { return changes_; }
    static std::string ShapeOf(const std::string& screen);
    // The tappable elements of the last Render, numbered from 1.
    const std::vector<Tappable>& Tappables() const { return tappables_; }
    // The screen point to tap element `number` of the last Render.
    std::optional<engine::Vector2> PointOf(int number) const;
    // Queues a pointer down and up there for the next frame; false for an unknown number.
    bool QueueTap(int number, int pointerId = 0) const;

private:
    std::string Write();

    std::vector<Tappable> tappables_;
    std::string text_;
    std::string shape_;
    uint64_t fingerprint_ = 0;
    bool written_ = false;
    uint64_t changes_ = 0;
};

}  // namespace ui
