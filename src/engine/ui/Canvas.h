#pragma once

#include "engine/ui/CanvasPart.h"

class Camera;

/// Lets the pointer reach what its node's canvas shows. Disabling that of a root canvas blocks all within it.
class Raycaster : public Component {};

/// The root of an interface: 1080x1920 units before a fixed camera, drawn in hierarchy order, models and particles
/// included. World x and y on it are screen coordinates.
///
/// Added further down, also at run time, it lifts that branch to its own sorting order; the branch then takes hits
/// only if it has a `Raycaster` too.
class Canvas : public CanvasPart {
public:
    /// The world z of every root canvas: so far from all scenes that only the interface camera sees the models in it.
    static constexpr float PlaneZ = -500'000;
    /// How far a model may reach before and behind the canvas.
    static constexpr float Reach = 4000;

    /// A root canvas with a raycaster; at the top of the running scene when `parent` is null.
    static Canvas& Create(AnyNode parent, std::string name, int sortingOrder = 0);
    /// The running root canvases, in the order they were enabled.
    static const std::vector<Ref<Canvas>>& Roots();
    static bool IsModalShown();
    /// The orthographic camera that draws all root canvases.
    static Camera& UiCamera();

    static Vec3 ScreenToWorld(Vec2 screenPoint) { return {screenPoint, PlaneZ}; }
    static Vec2 WorldToScreen(Vec3 pointOnCanvas) { return pointOnCanvas.XY(); }
    /// The world position on the canvas that lies over a point of the scene, as the main camera sees it.
    static Vec3 Over(Vec3 scenePoint);
    /// A screen point in the xy plane of a node on the canvas; nothing when that is flat or seen edge on.
    static std::optional<Vec2> ScreenToLocal(const Node& node, Vec2 screenPoint);
    static Rect ScreenBounds(const RectTransform& rect);

    void Narrow(CanvasScope& scope) const override;

    int sortingOrder = 0;  ///< A higher one is drawn later and hit first.
    bool modal = false;    ///< For a root: while it runs, only modal canvases take hits.

private:
    void OnEnable() override;
    void OnDisable() override;
    void FillScreen();
};
