#pragma once

#include "engine/Core.h"

class Animator;
class Camera;
class Renderer;

namespace FishCleaning {

/// The fish of the cleaning phase. It hangs for the scraper, then drops onto the board, where each tap cuts a layer
/// off.
class Fish : public Component {
public:
    enum class LayerStatus { Await, Progress, Done };

    struct Layer {
        float GetNormalize() const { return normalize; }
        void SetNormalize(float value) { normalize = value; }
        /// Takes the layer away over `duration`. The fish that holds it is the `owner`.
        void Play(Owner owner, float duration, std::function<void(Layer&)> endPlay = {});
        void UpdateAnimator(Animator& animator) const;

        LayerStatus status = LayerStatus::Await;
        /// The animator's layer whose weight shows how far it is cut.
        int layer = 0;
        Ref<Renderer> renderer;
        float normalize = 0;
        Ref<Node> startKnifePosition, targetKnifePosition;
        std::vector<Ref<Node>> fxPosition;
    };

    Node& FirstSideScalesParent() const { return *firstSideScalesParent; }
    Node& SecondSideScalesParent() const { return *secondSideScalesParent; }
    /// Drops the fish; done when every layer is cut. With `isAuto` they are cut without waiting for taps.
    Task Drop(bool isAuto);

    /// Each child is one scale, with a mesh renderer. It lifts about its x.
    Ref<Node> firstSideScalesParent, secondSideScalesParent;
    /// Disabled until the drop.
    Ref<Animator> dropFishAnimator;
    Ref<Animator> layoutFishAnimator;
    Ref<Camera> eyeAnchor;
    Ref<Node> fishDrop, fishLayout;
    Prefab<> fxFishAmputation;
    /// In the order in which they are cut.
    std::vector<Layer> layers;

private:
    void OnUpdate() override;
    void SliceFish();
    void LayerSlice();
    void Stroke(const Layer& layer);
    Task PlayLayer(size_t index);

    size_t layerNumber = 0;
    Tween knifeTweener;
    Ref<Node> knife;
};

}  // namespace FishCleaning
