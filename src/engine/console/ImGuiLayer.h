#pragma once

#include "engine/render/Texture.h"

class DrawList;
struct ImGuiContext;

/// Dear ImGui over the play area, in reference pixels, fed by `Input` and drawn by our renderer.
class ImGuiLayer {
public:
    ImGuiLayer();
    ImGuiLayer(const ImGuiLayer&) = delete;
    ImGuiLayer& operator=(const ImGuiLayer&) = delete;
    ~ImGuiLayer();

    void BeginFrame();
    void EndFrame();
    /// Draws the last finished frame.
    void Draw(DrawList& list) const;

private:
    ImGuiContext* context;
    TexturePtr glyphs;
};
