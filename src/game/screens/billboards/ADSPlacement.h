#pragma once

#include "game/screens/billboards/FramedSurface.h"

/// An advert surface whose frame shows only while the surface's renderer is on.
class ADSPlacement : public FramedSurface {
public:
    /// Shows the frame until the advert goes.
    void Show();
    Ref<Node> AnimatedTexture() const { return animatedTexture; }

    /// The node on which the advert is drawn.
    Ref<Node> animatedTexture;
    /// Taken from that node when empty.
    Ref<MeshRenderer> meshRenderer;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Task Watch(bool isDrawn);

    TaskHandle watcher;
};
