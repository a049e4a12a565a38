#pragma once

#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"

/// A place for an advert in the scene, with a frame that can be switched with it.
class FramedSurface : public Component {
public:
    void EnabledPlacement() { SetFramesShown(true); }
    void DisabledPlacement() { SetFramesShown(false); }

    /// The pictures that stand in for an advert.
    std::vector<TexturePtr> textures;
    /// The frame.
    std::vector<Ref<MeshRenderer>> meshRenderers;

private:
    void SetFramesShown(bool shown) {
        for (const Ref<MeshRenderer>& frame : meshRenderers) {
            if (frame && frame->Self().ActiveSelf()) frame->SetEnabled(shown);
        }
    }
};
