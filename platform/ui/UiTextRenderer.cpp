/*
 * Turns the UI tree into indented text lines and a numbered list of tap points. Render brings the
 * canvases up to date, compares a fingerprint with the previous one and calls Write only when it
 * differs. Write walks each layer in draw order through UiSystem, picks at most one line per
 * object and lets Folded merge repeats. On the way it fills tappables_, testing candidate points
 * with raycasts. PointOf and QueueTap read that list, so they answer for the last Write and find
 * nothing before the first Render.
 */
#include "platform/ui/UiTextRenderer.h"

#include <fmt/format.h>

#include <cctype>
#include <utility>

#include "platform/engine/Device.h"
#include "platform/engine/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/ExecuteEvents.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/IPointerDownHandler.h"
#include "platform/ui/ITextDescribed.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiFingerprint.h"
#include "platform/ui/UiSystem.h"

namespace ui {

using engine::GameObject;
using engine::Rect;
using engine::Vector2;
using engine::Vector3;

namespace {

// The first component of type T that is neither being destroyed nor disabled. T may be an
// interface, so the enabled flag is looked up through Behaviour; a component that is no Behaviour
// counts as enabled.
template <typename T>
T* EnabledOn(const GameObject* go) {
    for (auto& c : go->Components())
        if (auto* t = c->template As<T>(); t && !c->IsDestroying()) {
            auto* b = c->As<engine::Behaviour>();
            if (!b || b->enabled()) return t;
        }
    return nullptr;
}

// Strict comparisons: rectangles that only share an edge do not overlap.
bool Overlaps(const Rect& a, const Rect& b) {
    return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
}

// Keeps one element on one line of output: "a\r\nb" becomes "a / b".
std::string OneLine(const std::string& s) {
    std::string out;
    for (char c : s) {
        if (c == '\n')
            out += " / ";
        else if (c != '\r')
            out += c;
    }
    return out;
}

bool Visible(const Graphic* g, float alpha) {
    return g && g->color.a * alpha > 0;
}

// The visible texts under a control, in hierarchy order, for its label.
void CollectTexts(const GameObject* go, float alpha, std::string& out) {
    if (!go->activeSelf() || go->IsDestroying()) return;
    // A group that ignores its parents restarts the product: under alpha 0.5, a group of 0.4 gives
    // 0.2, or 0.4 when it ignores them.
    if (auto* g = EnabledOn<CanvasGroup>(go)) alpha = g->ignoreParentGroups ? g->alpha : alpha * g->alpha;
    if (alpha <= 0) return;
    if (auto* t = EnabledOn<Text>(go); Visible(t, alpha)) {
        const std::string s = OneLine(t->PlainText());
        if (!s.empty()) out += (out.empty() ? "" : " ") + s;
    }
    for (engine::Transform* k : go->transform()->Children()) CollectTexts(k->gameObject(), alpha, out);
}

// Depth first, the object's own image before its children's; the first sprite name found wins.
// Inactive children are skipped with all that is below them.
std::string SpriteOf(const GameObject* go) {
    if (auto* img = EnabledOn<Image>(go); img && img->sprite) return img->sprite->name();
    for (engine::Transform* k : go->transform()->Children())
        if (k->gameObject()->activeSelf()) {
            std::string s = SpriteOf(k->gameObject());
            if (!s.empty()) return s;
        }
    return {};
}

// Whether a press at p lands on `target`: the object that would take it is the target.
bool Reaches(UiSystem& ui, Vector2 p, GameObject* target) {
    // Compares the object that handles the press, not the one the ray hit, since the two can
    // differ. A click handler is looked for only when no pointer-down handler is found.
    GameObject* hit = ui.Raycast(p);
    GameObject* press = ExecuteEvents::GetEventHandler<IPointerDownHandler>(hit);
    if (!press) press = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
    return press == target;
}

// One output line before folding. `indent` counts spaces, and Folded also reads the tree structure
// from it.
struct Line {
    size_t indent;
    std::string text;
    bool tappable;
};

// Writes the lines, each run of identical leaf siblings (a bar's segments, a row of stars) as one.
std::string Folded(const std::vector<Line>& lines) {
    // A line is a leaf when the next one is not indented deeper, or when it is the last.
    auto leaf = [&](size_t i) { return i + 1 == lines.size() || lines[i + 1].indent <= lines[i].indent; };
    std::string out;
    for (size_t i = 0; i < lines.size();) {
        // j ends one past the run. Each member must itself be a leaf: a line with children ends
        // the run, or its children would seem to belong to the merged line. Three equal "image
        // star" leaves give j - i = 3 and one line ending in "×3".
        size_t j = i + 1;
        if (!lines[i].tappable && leaf(i))
            while (j < lines.size() && lines[j].indent == lines[i].indent && lines[j].text == lines[i].text &&
                   leaf(j))
                ++j;
        out.append(lines[i].indent, ' ').append(lines[i].text);
        if (j - i > 1) out += fmt::format(" \u00d7{}", j - i);
        out += '\n';
        i = j;
    }
    return out;
}

}  // namespace

std::string UiTextRenderer::ShapeOf(const std::string& screen) {
    std::string out;
    out.reserve(screen.size());
    for (size_t i = 0; i < screen.size(); ++i) {
        // The cast matters: isdigit is undefined for negative values, which the bytes of non-ASCII
        // text can be where char is signed.
        if (!std::isdigit(static_cast<unsigned char>(screen[i]))) {
            out += screen[i];
            continue;
        }
        // One "#" stands for the whole run, so 9 turning into 10 keeps the shape, and "0.50"
        // becomes "#.#".
        out += '#';
        while (i + 1 < screen.size() && std::isdigit(static_cast<unsigned char>(screen[i + 1]))) ++i;
    }
    return out;
}

const std::string& UiTextRenderer::Render() {
    Canvas::ForceUpdateCanvases();
    const uint64_t fingerprint = UiFingerprint::Of();
    // written_ makes the first call write whatever the fingerprint is, even if it equals the
    // initial 0.
    if (written_ && fingerprint == fingerprint_) return text_;
    fingerprint_ = fingerprint;
    written_ = true;
    std::string text = Write();
    // A changed fingerprint can still give the same text. Then the shape and the change count stay
    // as they are, though Write has already rebuilt tappables_.
    if (text != text_) {
        text_ = std::move(text);
        shape_ = ShapeOf(text_);
        ++changes_;
    }
    return text_;
}

std::string UiTextRenderer::Write() {
    tappables_.clear();
    UiSystem& ui = UiSystem::Get();
    const float sw = static_cast<float>(engine::Screen::width()),
                sh = static_cast<float>(engine::Screen::height());
    const Rect screen{0, 0, sw, sh};
    std::string out = fmt::format("screen {}x{}{}\n", engine::Screen::width(), engine::Screen::height(),
                                  EventSystem::current() ? "" : " (input off)");

    // A copy: reachability raycasts recompute the system's own list.
    const std::vector<Canvas*> layers = ui.DrawLayers();
    for (Canvas* layer : layers) {
        std::vector<Line> body;
        std::vector<int> printedDepths;  // depths of the printed elements above the current one
        int foldDepth = -1;              // inside a control whose texts made its label
        ui.WalkLayer(layer, [&](GameObject* go, const UiSystem::DrawState& st) {
            if (st.alpha <= 0) return false;
            while (!printedDepths.empty() && printedDepths.back() >= st.depth) printedDepths.pop_back();
            if (foldDepth >= 0 && st.depth <= foldDepth) foldDepth = -1;
            RectTransform* r = RectTransform::Of(go);
            if (!r) return true;
            const Rect w = r->WorldRect();
            const bool onScreen =
                w.width > 0 && w.height > 0 && Overlaps(w, screen) && (!st.clipped || Overlaps(w, st.clip));
            // The children are still visited, because a child may lie outside its parent's
            // rectangle.
            if (!onScreen) return true;

            std::string line;
            auto* button = EnabledOn<Button>(go);
            auto* toggle = EnabledOn<Toggle>(go);
            auto* slider = EnabledOn<Slider>(go);
            auto* scroll = EnabledOn<ScrollRect>(go);
            const bool handler = ExecuteEvents::CanHandle<IPointerDownHandler>(go) ||
                                 ExecuteEvents::CanHandle<IPointerClickHandler>(go);
            if (button || toggle) {
                std::string label;
                // The label comes from the visible texts, else from a sprite name, else from the
                // object's name. Alpha starts at 1 here since the walk has already dropped objects
                // whose alpha is 0.
                CollectTexts(go, 1, label);
                if (!label.empty())
                    label = "\"" + label + "\"";
                else if (std::string s = SpriteOf(go); !s.empty())
                    label = "<" + s + ">";
                else
                    label = go->name();
                Tappable t;
                t.kind = button ? "button" : "toggle";
                t.label = toggle ? std::string(toggle->IsOn() ? "[x] " : "[ ] ") + label : label;
                t.interactable =
                    st.interactable && (button ? button->IsInteractable() : toggle->IsInteractable());
                t.target = go;
                tappables_.push_back(std::move(t));
                // Set after the label is made: texts, images and described lines below are then
                // not written a second time. Tappables, sliders and scroll rects below still get
                // their own lines.
                foldDepth = st.depth;
            } else if (slider) {
                // Where its ends lie on screen, so that a tap between them sets a value.
                const Vector2 c = w.center();
                Vector2 lo = {w.xMin(), c.y}, hi = {w.xMax(), c.y};
                if (slider->direction == Slider::Direction::BottomToTop ||
                    slider->direction == Slider::Direction::TopToBottom) {
                    lo = {c.x, w.y};
                    hi = {c.x, w.yMax()};
                }
                // The ends so far run left to right or bottom to top; the two reversed directions
                // swap them. A RightToLeft slider spanning x 100 to 300 has its minimum at 300.
                if (slider->direction == Slider::Direction::RightToLeft ||
                    slider->direction == Slider::Direction::TopToBottom)
                    std::swap(lo, hi);
                line = fmt::format("slider {} {:.2f} [{}..{}] min at {:.0f},{:.0f} max at {:.0f},{:.0f}",
                                   go->name(), slider->value(), slider->minValue, slider->maxValue, lo.x,
                                   lo.y, hi.x, hi.y);
            } else if (scroll) {
                line = "scroll " + go->name();
                if (scroll->horizontal)
                    line += fmt::format(" h {:.2f}", scroll->horizontalNormalizedPosition());
                if (scroll->vertical) line += fmt::format(" v {:.2f}", scroll->verticalNormalizedPosition());
            } else if (handler) {
                // Reached only when the object is no button, toggle, slider or scroll rect.
                // foldDepth is left alone, so texts inside a tap area keep their own lines.
                Tappable t;
                t.kind = "tap";
                t.label = go->name();
                t.interactable = true;
                t.target = go;
                tappables_.push_back(std::move(t));
            } else if (auto* described = EnabledOn<ITextDescribed>(go);
                       described && foldDepth < 0 && !described->TextLine().empty()) {
                line = described->TextLine();
                if (described->CoversChildren()) {
                    // Pushed here because returning false skips the children; no depth is
                    // recorded, as nothing will be indented below this line.
                    body.push_back({2 + 2 * printedDepths.size(), std::move(line), false});
                    return false;
                }
            } else if (foldDepth < 0) {
                if (auto* text = EnabledOn<Text>(go); Visible(text, st.alpha)) {
                    const std::string s = OneLine(text->PlainText());
                    if (!s.empty()) line = "\"" + s + "\"";
                } else if (auto* img = EnabledOn<Image>(go); Visible(img, st.alpha)) {
                    line = "image " + (img->sprite ? img->sprite->name() : "(" + go->name() + ")");
                    if (img->type == Image::Type::Filled && img->ClampedFillAmount() < 1)
                        line += fmt::format(" fill {:.2f}", img->ClampedFillAmount());
                }
            }

            // The walk visits the object now, so the last entry has it as target only if a branch
            // above has just added it.
            const bool tappable = !tappables_.empty() && tappables_.back().target.Get() == go;
            if (tappable) {
                Tappable& t = tappables_.back();
                // Equals the entry's index plus one, which PointOf relies on. Numbering runs on
                // across canvases.
                t.number = static_cast<int>(tappables_.size());
                // The centre, else the first free spot of a 5 x 5 grid over the rectangle.
                const Rect lr = r->rect();
                // Takes fractions of the local rectangle through the transform, so the points stay
                // on a rotated element, where its screen bounds would include empty corners.
                auto worldAt = [&](float fx, float fy) {
                    const Vector3 p = r->TransformPoint({lr.x + lr.width * fx, lr.y + lr.height * fy, 0});
                    return Vector2{p.x, p.y};
                };
                const Rect clip = st.clipped ? st.clip : screen;
                auto usable = [&](Vector2 p) { return screen.Contains(p) && clip.Contains(p); };
                t.point = worldAt(0.5f, 0.5f);
                t.reachable = usable(t.point) && Reaches(ui, t.point, go);
                // k % 5 is the column and k / 5 the row, at fractions 0.1, 0.3, 0.5, 0.7 and 0.9:
                // k = 7 tests (0.5, 0.3). When no point works, t.point remains the centre and
                // reachable stays false.
                for (int k = 0; k < 25 && !t.reachable; ++k) {
                    const Vector2 p = worldAt(0.1f + 0.2f * static_cast<float>(k % 5),
                                              0.1f + 0.2f * static_cast<float>(k / 5));
                    if (usable(p) && Reaches(ui, p, go)) {
                        t.point = p;
                        t.reachable = true;
                    }
                }
                line = fmt::format("[{}] {} {}", t.number, t.kind, t.label);
                if (!t.interactable) line += " (disabled)";
                if (!t.reachable) line += " (blocked)";
            }
            // An object without a line records no depth, so its children are indented as if it
            // were not there.
            if (line.empty()) return true;
            body.push_back({2 + 2 * printedDepths.size(), std::move(line), tappable});
            printedDepths.push_back(st.depth);
            return true;
        });
        // A canvas with nothing to show gets no header either.
        if (!body.empty())
            out += fmt::format("canvas {} (order {})\n", layer->gameObject()->name(), layer->sortingOrder) +
                   Folded(body);
    }
    return out;
}

std::optional<Vector2> UiTextRenderer::PointOf(int number) const {
    if (number < 1 || number > static_cast<int>(tappables_.size())) return std::nullopt;
    return tappables_[static_cast<size_t>(number - 1)].point;
}

// Down is queued before Up, at the same point and with the same pointer id. Blocked and disabled
// elements are queued too; true means only that the number exists.
bool UiTextRenderer::QueueTap(int number, int pointerId) const {
    const auto p = PointOf(number);
    if (!p) return false;
    engine::Input::QueuePointer({pointerId, engine::PointerPhase::Down, *p});
    engine::Input::QueuePointer({pointerId, engine::PointerPhase::Up, *p});
    return true;
}

}  // namespace ui
