#pragma once
// An orthographic 2D camera. It looks along +z from its transform's position, rotated about z by
// the transform's world rotation; it shows orthographicSize world units from its centre to the top
// edge, and aspect times that to the right edge. Screen points are pixels with the origin at the
// bottom left; viewport points run 0..1 across the screen; z of a screen or viewport point is the
// distance along the view axis from the camera.
#include <optional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace engine {

class Camera : public Behaviour {
public:
    static constexpr const char* MAIN_CAMERA_TAG = "MainCamera";

    float orthographicSize = 5;
    Color backgroundColor{0.19215687f, 0.3019608f, 0.4745098f, 0};
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    int depth = 0;

    // The first enabled camera tagged "MainCamera" on an active object of the loaded scenes, or null.
    static Camera* main();
    // Every enabled camera on an active object, in creation order.
    static std::vector<Camera*> allCameras();

    // Width over height: the screen's, unless set.
    float aspect() const;
    void SetAspect(float a) { aspectOverride_ = a; }
    void ResetAspect() { aspectOverride_.reset(); }
    int pixelWidth() const;
    int pixelHeight() const;

    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    // The world rectangle the camera sees when it is not rotated.
    Rect WorldBounds() const;

    void Serialize(Fields& f) override;

private:
    std::optional<float> aspectOverride_;
};

}  // namespace engine
