/*
 * Fits canvases to the screen and lists the outermost enabled ones in `roots`. They share one
 * orthographic camera, set up so that a world unit matches a screen unit, and the conversions here
 * therefore treat the x and y of world positions as screen coordinates.
 */
#include "engine/ui/Canvas.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasItems.h"

namespace {

constexpr Vec2 ScreenSize{Screen::Width, Screen::Height};
constexpr float CameraDepth = 100;

auto& roots = RunStatic<std::vector<Ref<Canvas>>>();

void SetUpCamera(Camera& camera) {
    camera.role = Camera::Role::Extra;
    camera.orthographic = true;
    // This is half the height of the view, hence the division.
    camera.orthographicSize = Screen::Height / 2;
    camera.nearClip = 1;
    // The camera stands `Reach` in front of the canvas plane, so the view ends equally far behind
    // it.
    camera.farClip = 2 * Canvas::Reach;
    camera.depth = CameraDepth;
    camera.orderedPass = [](DrawList& list) { CanvasItems::OnScreen().DrawOnScreen(list); };
    camera.coversScreen = [] { return CanvasItems::OnScreen().CoversScreen(); };
}

}  // namespace

Canvas& Canvas::Create(AnyNode parent, std::string name, int sortingOrder) {
    Node& node = parent.Get() ? parent.Get()->AddChild(std::move(name)) : Node::Create(std::move(name));
    node.Add<Raycaster>();
    return node.Add<Canvas>([&](Canvas& canvas) {
        canvas.sortingOrder = sortingOrder;
        canvas.FillScreen();
    });
}

const std::vector<Ref<Canvas>>& Canvas::Roots() {
    return roots;
}

bool Canvas::IsModalShown() {
    // A modal canvas nested in another is not in the list and does not count.
    return std::ranges::any_of(roots, [](const Ref<Canvas>& root) { return root->modal; });
}

Camera& Canvas::UiCamera() {
    static auto& camera = RunStatic<Ref<Camera>>();
    // Made on first need, and again if the camera was destroyed.
    if (!camera) {
        Node& node = Node::Create("Interface Camera");
        node.KeepAcrossLoads();
        node.SetPosition({ScreenSize / 2, PlaneZ - Reach});
        camera = node.Add<Camera>(SetUpCamera);
    }
    return *camera;
}

Vec3 Canvas::Over(Vec3 scenePoint) {
    const Ref<Camera> camera = Camera::Main();
    // Without a main camera the answer is the middle of the screen.
    return ScreenToWorld(camera ? camera->WorldToScreenPoint(scenePoint).XY() : ScreenSize / 2);
}

std::optional<Vec2> Canvas::ScreenToLocal(const Node& node, Vec2 screenPoint) {
    // Solved in two dimensions, because a z scale of 0 is common here and leaves the matrix without an inverse.
    const Affine& world = node.WorldMatrix();
    const float area = Vec2::Cross(world.right.XY(), world.up.XY());
    if (std::abs(area) < 1e-8f) return std::nullopt;
    const Vec2 offset = screenPoint - world.origin.ToVec3().XY();
    // Cramer's rule. With right (2, 0), up (0, 4) and offset (2, 2) the area is 8, and the result
    // is (8, 4) / 8 = (1, 0.5).
    return Vec2(Vec2::Cross(offset, world.up.XY()), Vec2::Cross(world.right.XY(), offset)) / area;
}

Rect Canvas::ScreenBounds(const RectTransform& rect) {
    const std::array<Vec3, 4> corners = rect.WorldCorners();
    // Starts from a corner, as an empty rectangle would pull the origin into the bounds.
    Rect bounds{corners[0].XY(), corners[0].XY()};
    for (const Vec3 corner : corners) bounds = {Vec2::Min(bounds.min, corner.XY()), Vec2::Max(bounds.max, corner.XY())};
    return bounds;
}

void Canvas::Narrow(CanvasScope& scope) const {
    const auto* raycaster = Self().Get<Raycaster>();
    // Can only take hits away, never restore what an outer scope refused, while the sorting order
    // and clip start anew.
    scope.takesHits &= raycaster && raycaster->Enabled();
    scope.sortingOrder = sortingOrder;
    scope.clip.reset();
}

void Canvas::OnEnable() {
    // A nested canvas neither fills the screen nor joins the list.
    if (Self().Parent() && Self().Parent()->GetInParents<Canvas>()) return;
    FillScreen();
    UiCamera();
    roots.emplace_back(this);
}

void Canvas::OnDisable() {
    // Handles compare by live target, so this must run before the canvas's id is retired.
    std::erase(roots, Ref(this));
}

void Canvas::FillScreen() {
    Box().SetSize(ScreenSize);
    Self().SetPosition(ScreenToWorld(ScreenSize / 2));
}
