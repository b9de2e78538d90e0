/*
 * Finds the enabled cameras and converts points between world, viewport and screen space for an
 * orthographic view. Viewport space is the middle step: world and screen conversions chain through
 * it, so the camera's pose is applied only between world and viewport. Pose and aspect are read
 * anew on each call, so a converted point goes stale once the camera moves or the screen is
 * resized.
 */
#include "platform/engine/Camera.h"

#include <cmath>

#include "platform/engine/Device.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Objects.h"
#include "platform/engine/Transform.h"

namespace engine {

Camera* Camera::main() {
    if (!Runtime::Current()) return nullptr;
    for (Camera* c : FindObjectsOfType<Camera>())
        if (c->enabled() && c->gameObject()->CompareTag(MAIN_CAMERA_TAG)) return c;
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    if (!Runtime::Current()) return out;
    for (Camera* c : FindObjectsOfType<Camera>())
        if (c->enabled()) out.push_back(c);
    return out;
}

float Camera::aspect() const {
    if (aspectOverride_) return *aspectOverride_;
    const int h = pixelHeight();
    // A screen without height counts as square, which avoids a division by zero.
    return h > 0 ? static_cast<float>(pixelWidth()) / static_cast<float>(h) : 1.f;
}

int Camera::pixelWidth() const {
    return Screen::width();
}
int Camera::pixelHeight() const {
    return Screen::height();
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Vector3 eye = transform()->position();
    // The angle is negated to undo the camera's turn. With the camera at the origin turned by 90
    // degrees, world (0, 1) gives c = 0 and s = -1, so vx = 1 and vy = 0: the point lies to the
    // right in the view.
    const float rad = -transform()->rotationZ() * Mathf::Deg2Rad;
    const float c = std::cos(rad), s = std::sin(rad);
    const float dx = world.x - eye.x, dy = world.y - eye.y;
    // Into the camera's frame: undo its rotation.
    const float vx = c * dx - s * dy;
    const float vy = s * dx + c * dy;
    const float halfH = orthographicSize;
    const float halfW = orthographicSize * aspect();
    // With size 5 and aspect 2 the half extents are 10 and 5, so a point 5 right and 5 up lands at
    // (0.75, 1). A zero extent gives the centre, 0.5.
    return {halfW != 0 ? vx / (2 * halfW) + 0.5f : 0.5f, halfH != 0 ? vy / (2 * halfH) + 0.5f : 0.5f,
            world.z - eye.z};
}

// The exact reverse of WorldToViewportPoint, so the two must change together: scale first, then
// rotate by the positive angle, then add the eye. With size 5 and aspect 2, (0.75, 1) gives back
// the offset (5, 5).
Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    const Vector3 eye = transform()->position();
    const float rad = transform()->rotationZ() * Mathf::Deg2Rad;
    const float c = std::cos(rad), s = std::sin(rad);
    const float vx = (viewport.x - 0.5f) * 2 * orthographicSize * aspect();
    const float vy = (viewport.y - 0.5f) * 2 * orthographicSize;
    return {eye.x + c * vx - s * vy, eye.y + s * vx + c * vy, eye.z + viewport.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
    const float w = static_cast<float>(pixelWidth()), h = static_cast<float>(pixelHeight());
    return {w > 0 ? screen.x / w : 0, h > 0 ? screen.y / h : 0, screen.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
    return {viewport.x * static_cast<float>(pixelWidth()), viewport.y * static_cast<float>(pixelHeight()),
            viewport.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Rect Camera::WorldBounds() const {
    const Vector3 eye = transform()->position();
    const float halfH = orthographicSize, halfW = orthographicSize * aspect();
    return Rect::MinMax(eye.x - halfW, eye.y - halfH, eye.x + halfW, eye.y + halfH);
}

// The aspect override is not among the fields, so it has to be set again at run time.
void Camera::Serialize(Fields& f) {
    Behaviour::Serialize(f);
    f("orthographicSize", orthographicSize)("backgroundColor", backgroundColor)("nearClipPlane",
                                                                                nearClipPlane);
    f("farClipPlane", farClipPlane)("depth", depth);
}

}  // namespace engine
