/*
 * Draws lists of passes with GL, either into a frame that is kept or into an image that is read
 * back. For each pass, Prepare uploads its own geometry, fills in the uniforms and renders the
 * shadow map, and DrawVisible then draws its batches into the target. Both the shadow and the
 * visible list go through UploadInstances and then one DrawBatch per batch in the same order,
 * since each call moves a shared cursor through the instance buffer. Programs are compiled when a
 * variant first turns up and are kept for later draws.
 */
#include "engine/render/gl/Painter.h"

#include "engine/base/Log.h"

#include <GLES3/gl3.h>

#include <algorithm>

namespace {

// Attributes 0 to 3 advance per vertex; the three matrix rows take 4, 5 and 6 and advance per
// instance.
constexpr GLuint FirstInstanceAttribute = 4;
/// Surfaces look their shadow up this many texels out along their normal, which keeps them from shadowing themselves.
constexpr float ShadowNormalOffsetInTexels = 1.8f;
constexpr float ShadowSlopeBias = 1.5f;

Painter* current = nullptr;

/// The rows of an object-to-eye matrix.
using Instance = std::array<Vec4, 3>;

void Switch(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

void SetClip(const std::optional<Rect>& clip, const RenderTarget& target) {
    Switch(GL_SCISSOR_TEST, clip.has_value());
    if (!clip) return;
    const Rect inside = clip->Intersection({{0, 0}, {Screen::Width, Screen::Height}});
    const Vec2 scale = Vec2(target.width, target.height) / Vec2(Screen::Width, Screen::Height);
    // Both edges are rounded and the size is their difference, so neighbouring clips meet without
    // a gap. At a scale of 1.3, a clip from 10 to 21 covers pixels 13 to 27, and one that starts
    // at 21 starts at 27.
    const int left = Math::RoundToInt(inside.min.x * scale.x), bottom = Math::RoundToInt(inside.min.y * scale.y);
    // GL rejects a negative size, so a clip that lies off the screen becomes an empty box.
    glScissor(left, bottom, std::max(0, Math::RoundToInt(inside.max.x * scale.x) - left),
              std::max(0, Math::RoundToInt(inside.max.y * scale.y) - bottom));
}

/// Each run of renderers in an ordered pass gets a nearer slice of the depth range, which is cheaper than a clear.
void SetDepthSlice(int group, int groups) {
    // Of 4 groups, group 1 gets the range 0.75 to 1 and group 4 gets 0 to 0.25.
    const float slice = 1 / static_cast<float>(std::max(groups, 1));
    const float farthest = 1 - slice * static_cast<float>(std::max(group - 1, 0));
    glDepthRangef(farthest - slice, farthest);
}

/// The state that clears and copies rely on.
void RestoreState() {
    // glClear leaves depth alone while the depth mask is off, and a scissor box would cut off both
    // clears and blits.
    glDepthMask(GL_TRUE);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDepthRangef(0, 1);
}

bool NeedsDepth(const Pass& pass) {
    // An unordered pass counts even when it has no solids.
    return !pass.ordered || pass.HasSolids();
}

bool IsSoftwareRenderer() {
    // Needs a current GL context. Both names are those of Mesa's renderers that run on the CPU.
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name.find("llvmpipe") != name.npos || name.find("softpipe") != name.npos;
}

}  // namespace

Painter::Painter() : blank(Texture::Create(Image(2, 2, Color::White))) {
    for (GLuint attribute = 0; attribute < FirstInstanceAttribute + Instance().size(); ++attribute) {
        glEnableVertexAttribArray(attribute);
        glVertexAttribDivisor(attribute, attribute < FirstInstanceAttribute ? 0 : 1);
    }
    // Expects premultiplied colour, which is how GpuTexture stores its pictures.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
    if (IsSoftwareRenderer()) edgeFilter.emplace();
    stream.version = 1;
    // Set last, so that a constructor that throws leaves no dangling pointer here.
    current = this;
}

Painter::~Painter() {
    current = nullptr;
}

Painter* Painter::Current() {
    return current;
}

RenderStats Painter::DrawFrame(std::span<const Pass> passes, const Color& background, int width, int height) {
    stats = {};
    // The interface alone is cheap enough to multisample, and a filter would blur its text.
    const bool hasOnlyInterfaceSolids = std::ranges::any_of(passes, NeedsDepth) && passes.front().ordered;
    // Without the filter Sized gets null and builds a target that relies on multisampling instead.
    const bool filtered = edgeFilter && quality.mayFilterEdges && !hasOnlyInterfaceSolids;
    // The shadow texel size is carried from frame to frame, as FitShadows takes the last one into
    // account.
    Draw(passes, background, Sized(frame, width, height, filtered ? &*edgeFilter : nullptr), frameShadowTexelSize);
    return stats;
}

Image Painter::DrawImage(const Pass& pass, const Color& background, int width, int height) {
    // A texel size of its own keeps an image from disturbing the one carried between frames.
    float shadowTexelSize = 0;
    Draw({&pass, 1}, background, Sized(scratch, width, height, nullptr), shadowTexelSize);
    Image image = scratch->Read();
    // Icons come in runs; a snapshot of the whole view is too large to keep a target for.
    constexpr int MostPixelsKept = 512 * 512;
    // An icon of 256 by 256 has 65,536 pixels and keeps its target; a view of 1920 by 1080 has
    // 2,073,600 and does not.
    if (width * height > MostPixelsKept) scratch.reset();
    return image;
}

RenderTarget& Painter::Sized(std::unique_ptr<RenderTarget>& target, int width, int height,
                             const EdgeFilter* filter) const {
    // A target's storage is fixed when it is built, so a change of size, filter or sample count
    // calls for a new one. That invalidates references handed out for the old one.
    if (!target || target->filter != filter || target->width != width || target->height != height ||
        target->samples != quality.samples) {
        target = std::make_unique<RenderTarget>(width, height, quality.samples, filter);
    }
    return *target;
}

void Painter::Draw(std::span<const Pass> passes, const Color& background, RenderTarget& target,
                   float& shadowTexelSize) {
    // The first shadow map comes before the clear, so that the target is not visited twice.
    Stage stage = passes.empty() ? Stage{} : Prepare(passes.front(), shadowTexelSize);
    target.Begin(background, std::ranges::any_of(passes, NeedsDepth));
    for (std::size_t i = 0; i < passes.size(); ++i) {
        const auto rest = passes.subspan(i);
        // The filter runs once the remaining passes are all ordered, which keeps it off the
        // interface. Multisampling goes on until no remaining pass needs depth, because the plain
        // framebuffer then has no depth buffer. For a world pass followed by an interface with
        // solids, the filter resolves between the two and multisampling at the end.
        if (target.filter ? std::ranges::all_of(rest, &Pass::ordered) : std::ranges::none_of(rest, NeedsDepth))
            target.Resolve();
        // Prepare overwrites the stream buffer and the shadow map, which passes share, so it has
        // to wait until the pass before is drawn. The first pass was prepared above.
        if (i > 0) stage = Prepare(passes[i], shadowTexelSize);
        DrawVisible(passes[i], stage, target);
    }
    // Does nothing if the loop has resolved already.
    target.Resolve();
}

Painter::Stage Painter::Prepare(const Pass& pass, float& shadowTexelSize) {
    if (!pass.indices.empty()) stream.Upload(pass.vertices, pass.indices);
    Stage stage;
    stage.uniforms.eyeToClip = pass.view.EyeToClip();
    stage.uniforms.eyePosition = pass.view.eye.ToVec3();
    // With w at 0 the ray is the same for each point, as parallel projection needs. The default of
    // 0, 0, 0, 1 makes it the point itself, seen from the eye at the origin.
    if (pass.view.orthographic) stage.uniforms.viewRay = {pass.view.rotation * Vec3::Forward, 0};
    stage.uniforms.toLight = pass.toLight;
    stage.uniforms.time = time;
    // The texel size goes in as the last fit's and is replaced only when there is a new fit.
    if (const auto fit = FitShadows(pass, quality.shadows, shadowTexelSize)) {
        // Comes before `shadowed` is set, so the stage copied for the casters does not sample the
        // map being drawn.
        DrawShadows(*fit, stage);
        shadowTexelSize = fit->texelSize;
        stage.shadowed = true;
        stage.uniforms.eyeToShadow = fit->eyeToMap;
        stage.uniforms.shadowMapSize = static_cast<float>(shadowMap->size);
        // A texel 0.05 units wide gives an offset of 0.09.
        stage.uniforms.shadowNormalOffset = fit->texelSize * ShadowNormalOffsetInTexels;
    }
    return stage;
}

void Painter::DrawShadows(const ShadowFit& fit, Stage stage) {
    if (!shadowMap || shadowMap->size != quality.shadows.mapSize)
        shadowMap = std::make_unique<ShadowMap>(quality.shadows.mapSize);
    shadowMap->BeginDrawing(fit.width, fit.height);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes depth back in proportion to the slope as seen from the light; a surface facing the
    // light is not moved.
    glPolygonOffset(ShadowSlopeBias, 0);

    stage.depthOnly = true;
    stage.uniforms.eyeToClip = fit.eyeToClip;
    const std::vector<Batch> batches = SolidBatches(fit.casters);
    UploadInstances(batches);
    for (const Batch& batch : batches) {
        DrawBatch(batch, stage);
        stats.shadowTriangles += batch.ShadowTriangleCount();
        ++stats.shadowDraws;
    }
    RestoreState();
    shadowMap->BindForSampling();
}

void Painter::DrawVisible(const Pass& pass, const Stage& stage, const RenderTarget& target) {
    target.Bind();
    const bool usesDepth = NeedsDepth(pass);
    // Cleared for each pass that uses it, so that a later pass covers an earlier one whatever
    // their depths.
    if (usesDepth) glClear(GL_DEPTH_BUFFER_BIT);

    const std::vector<Batch> batches = VisibleBatches(pass);
    UploadInstances(batches);
    for (const Batch& batch : batches) {
        const DrawItem& item = *batch.item;
        // Group 0 of an ordered pass relies on draw order alone. With the depth test off GL writes
        // no depth either, so a slice left over from the item before does not matter.
        const bool isFlatLayer = pass.ordered && item.depthGroup == 0;
        Switch(GL_DEPTH_TEST, usesDepth && !isFlatLayer && item.material->depthTest);
        Switch(GL_BLEND, !item.IsOpaque());
        // Translucent items are tested against the solids but do not hide what is drawn behind
        // them later.
        glDepthMask(item.IsOpaque());
        if (item.depthGroup > 0) SetDepthSlice(item.depthGroup, pass.depthGroups);
        SetClip(item.clip, target);
        DrawBatch(batch, stage);
        stats.triangles += batch.TriangleCount();
        ++stats.draws;
    }
    RestoreState();
}

void Painter::UploadInstances(std::span<const Batch> batches) {
    std::vector<Instance> instances;
    for (const Batch& batch : batches) {
        for (const DrawItem* item : batch.instances) {
            const Mat4 toEye = Mat4::From(item->toEye);
            // Three rows are enough for a matrix whose last row is 0, 0, 0, 1.
            instances.push_back({toEye.Row(0), toEye.Row(1), toEye.Row(2)});
        }
    }
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer.Id());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size() * sizeof(Instance)), instances.data(),
                 GL_STREAM_DRAW);
    nextInstance = 0;
    // Forces Use on the next draw. The new list may start with the program that ended the last one
    // but needs its own stage's uniforms.
    programInUse = nullptr;
}

void Painter::DrawBatch(const Batch& batch, const Stage& stage) {
    const DrawItem& item = *batch.item;
    // Moves on before the early return below, so a batch without a program still skips its own
    // instances. Batches of 3, 2 and 5 start at 0, 3 and 5.
    const std::size_t firstInstance = std::exchange(nextInstance, nextInstance + batch.instances.size());
    Program* program = ProgramFor(VariantFor(item, stage));
    if (!program) return;
    if (std::exchange(programInUse, program) != program) program->Use(stage.uniforms);
    program->Apply(item, *blank);

    Switch(GL_CULL_FACE, !item.material->doubleSided);
    // Mirroring reverses the winding, so the front side has to swap with it or culling would
    // remove the wrong faces.
    glFrontFace(item.IsMirrored() ? GL_CCW : GL_CW);
    const bool thinnedShadow = stage.depthOnly && item.shadowRange.indexCount > 0;
    // The range has to belong to the index buffer bound below, so both choices hang on the same
    // flag.
    const Submesh range = thinnedShadow ? item.shadowRange : item.range;
    if (!item.mesh) {
        // An item without a mesh draws from the pass's own geometry, which Prepare uploaded.
        stream.Bind();
    } else if (thinnedShadow) {
        GpuMesh::BindForShadow(*item.mesh);
    } else if (item.thinned) {
        GpuMesh::BindForDistance(*item.mesh);
    } else {
        GpuMesh::Of(*item.mesh).Bind();
    }
    // glVertexAttribPointer records the array buffer bound at that moment, so this has to follow
    // the mesh's bind.
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer.Id());
    for (GLuint row = 0; row < Instance().size(); ++row) {
        // OpenGL ES 3.0 has no base instance for draws, so the start goes into the pointer. With
        // rows of 16 bytes, row 1 of instance 3 lies at 3 * 48 + 16 = 160.
        const std::size_t offset = firstInstance * sizeof(Instance) + row * sizeof(Vec4);
        glVertexAttribPointer(FirstInstanceAttribute + row, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                              reinterpret_cast<const void*>(offset));
    }

    const auto indexCount = static_cast<GLsizei>(range.indexCount);
    const auto instanceCount = static_cast<GLsizei>(batch.instances.size());
    glDrawElementsInstanced(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT,
                            reinterpret_cast<const void*>(range.firstIndex * sizeof(std::uint32_t)), instanceCount);
}

ShaderVariant Painter::VariantFor(const DrawItem& item, const Stage& stage) const {
    const ShaderPtr& custom = item.material->shader;
    if (stage.depthOnly) {
        // Casters whose shader leaves the outline alone share the standard depth program. Light
        // and texture matter here just for shaders that discard.
        return {.custom = custom && custom->ChangesOutline() ? custom : nullptr,
                .lit = custom && custom->Discards() && item.material->lit,
                .textured = custom && custom->Discards() && item.mainTexture,
                .depthOnly = true};
    }
    return {.custom = custom,
            .lit = item.material->lit,
            .textured = item.mainTexture != nullptr,
            .shadowed = stage.shadowed && item.receivesShadow};
}

Program* Painter::ProgramFor(const ShaderVariant& variant) {
    // The entry exists before the compile is tried. A custom shader that fails leaves null in it,
    // so it is logged once and not compiled again for each draw.
    const auto [entry, isNew] = programs.try_emplace(variant);
    if (isNew) {
        try {
            entry->second = std::make_unique<Program>(variant);
        } catch (const std::runtime_error& error) {
            if (!variant.custom) throw;
            Log::Error("{}", error.what());
        }
    }
    return entry->second.get();
}
