/*
 * Maps screen points into a rectangle's own units through the inverse of its world matrix, and
 * builds the hit test on that mapping.
 */
#include "platform/ui/RectTransformUtility.h"

#include <cmath>

#include "platform/ui/RectTransform.h"

namespace ui {

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect,
                                                              engine::Vector2 screenPoint,
                                                              engine::Vector2& localPoint) {
    if (!rect) return false;
    const engine::Affine2D m = rect->localToWorldMatrix();
    // A determinant this close to zero means the matrix has no usable inverse; localPoint is then
    // left unwritten. A uniform scale of 0.001 gives 1e-6 and still passes.
    if (std::fabs(m.a * m.d - m.b * m.c) < 1e-20f) return false;
    const engine::Vector3 local = m.Inverse().Point({screenPoint.x, screenPoint.y, 0});
    localPoint = {local.x, local.y};
    return true;
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform* rect,
                                                              engine::Vector2 screenPoint,
                                                              engine::Vector3& worldPoint) {
    if (!rect) return false;
    worldPoint = {screenPoint.x, screenPoint.y, rect->position().z};
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect,
                                                        engine::Vector2 screenPoint) {
    engine::Vector2 local;
    // The order matters: a null rectangle or failed conversion stops here, before rect is
    // dereferenced or local is read.
    return ScreenPointToLocalPointInRectangle(rect, screenPoint, local) && rect->rect().Contains(local);
}

}  // namespace ui
