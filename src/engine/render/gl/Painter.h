#pragma once

#include "engine/render/Texture.h"
#include "engine/render/frame/Batches.h"
#include "engine/render/frame/Quality.h"
#include "engine/render/gl/EdgeFilter.h"
#include "engine/render/gl/GpuMesh.h"
#include "engine/render/gl/Program.h"
#include "engine/render/gl/RenderTarget.h"
#include "engine/render/gl/ShadowMap.h"

#include <map>

/// Turns passes into GL calls. One exists while drawing is started.
class Painter {
public:
    /// Null when drawing is not started.
    static Painter* Current();

    Painter();
    ~Painter();

    /// Draws the passes one over another into the frame.
    RenderStats DrawFrame(std::span<const Pass> passes, const Color& background, int width, int height);
    /// Null before the first frame.
    const RenderTarget* Frame() const { return frame.get(); }
    /// Draws a pass apart from the frame.
    Image DrawImage(const Pass& pass, const Color& background, int width, int height);

    Quality quality = QualityLevels[1];
    float time = 0;

private:
    /// What one list of batches is drawn with.
    struct Stage {
        PassUniforms uniforms;
        bool depthOnly = false;
        bool shadowed = false;
    };

    void Draw(std::span<const Pass> passes, const Color& background, RenderTarget& target, float& shadowTexelSize);
    Stage Prepare(const Pass& pass, float& shadowTexelSize);
    void DrawShadows(const ShadowFit& fit, Stage stage);
    void DrawVisible(const Pass& pass, const Stage& stage, const RenderTarget& target);
    void UploadInstances(std::span<const Batch> batches);
    void DrawBatch(const Batch& batch, const Stage& stage);
    ShaderVariant VariantFor(const DrawItem& item, const Stage& stage) const;
    /// Null for a custom shader that does not compile.
    Program* ProgramFor(const ShaderVariant& variant);
    RenderTarget& Sized(std::unique_ptr<RenderTarget>& target, int width, int height, const EdgeFilter* filter) const;

    std::map<ShaderVariant, std::unique_ptr<Program>> programs;
    std::unique_ptr<RenderTarget> frame;
    std::unique_ptr<RenderTarget> scratch;
    std::unique_ptr<ShadowMap> shadowMap;
    std::optional<EdgeFilter> edgeFilter;  ///< Only on a software renderer.
    GpuMesh stream;
    GlName instanceBuffer{GlName::Kind::Buffer};
    TexturePtr blank;
    float frameShadowTexelSize = 0;

    const Program* programInUse = nullptr;
    std::size_t nextInstance = 0;
    RenderStats stats;
};
