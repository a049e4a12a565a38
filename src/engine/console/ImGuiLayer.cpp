/*
 * Connects Dear ImGui to the engine's input and renderer. The constructor sets up the context, the
 * style and the glyph texture. `BeginFrame` hands over the input and opens a frame, widgets are
 * laid out after it, and `EndFrame` closes the frame so that `Draw` can turn it into triangles.
 * ImGui measures y from the top and the engine from the bottom, so the pointer, the vertices and
 * the clip rectangles are all flipped.
 */
#include "engine/console/ImGuiLayer.h"

#include <imgui.h>

#include <bit>
#include <cstring>

#include "engine/flow/Time.h"
#include "engine/platform/Input.h"
#include "engine/render/DrawList.h"
#include "engine/render/Screen.h"
#include "engine/ui/text/Font.h"

namespace {

constexpr float FontSize = 46;

// The constructor tells ImGui which index of `KeysDown` belongs to each key, and `BeginFrame`
// fills those same indices, so both walk this one table.
constexpr std::pair<ImGuiKey, Key> EditingKeys[] = {
    {ImGuiKey_Escape, Key::Escape}, {ImGuiKey_Enter, Key::Enter},    {ImGuiKey_Backspace, Key::Backspace},
    {ImGuiKey_Delete, Key::Delete}, {ImGuiKey_LeftArrow, Key::Left}, {ImGuiKey_RightArrow, Key::Right},
};

void SizeForFingers(ImGuiStyle& style) {
    style.WindowPadding = {32, 32};
    style.FramePadding = {28, 22};
    style.ItemSpacing = style.ItemInnerSpacing = {20, 16};
    style.FrameRounding = style.TabRounding = style.PopupRounding = 18;
    style.ScrollbarSize = style.GrabMinSize = 56;
    style.WindowBorderSize = 0;
    style.Colors[ImGuiCol_WindowBg] = {0.07f, 0.11f, 0.22f, 0.94f};
    style.Colors[ImGuiCol_Button] = {0.25f, 0.39f, 0.72f, 1};
    style.Colors[ImGuiCol_Text] = {1, 0.97f, 0.93f, 1};
}

TexturePtr BuildGlyphs(ImFontAtlas& atlas) {
    atlas.AddFontFromFileTTF(Font::File(), FontSize);
    unsigned char* bytes = nullptr;
    int width = 0, height = 0;
    // ImGui builds the atlas here and keeps ownership of the bytes, so they are copied into an
    // image of our own.
    atlas.GetTexDataAsRGBA32(&bytes, &width, &height);
    Image image(width, height);
    std::memcpy(image.pixels.data(), bytes, image.pixels.size() * sizeof(Pixel));
    return Texture::Create(std::move(image));
}

/// ImGui's y runs down, on the screen and in its texture.
BatchVertex ToBatch(const ImDrawVert& vertex) {
    return {{vertex.pos.x, Screen::Height - vertex.pos.y, 0},
            {vertex.uv.x, 1 - vertex.uv.y},
            std::bit_cast<Pixel>(vertex.col)};
}

}  // namespace

ImGuiLayer::ImGuiLayer() : context(ImGui::CreateContext()) {
    ImGuiIO& io = ImGui::GetIO();
    // Without a file name, ImGui does not save window settings to disk.
    io.IniFilename = nullptr;
    io.DisplaySize = {Screen::Width, Screen::Height};
    io.DeltaTime = Time::StepSeconds;
    for (const auto& [theirs, ours] : EditingKeys) io.KeyMap[theirs] = int(ours);
    SizeForFingers(ImGui::GetStyle());
    glyphs = BuildGlyphs(*io.Fonts);
}

ImGuiLayer::~ImGuiLayer() {
    ImGui::DestroyContext(context);
}

void ImGuiLayer::BeginFrame() {
    ImGuiIO& io = ImGui::GetIO();
    const PointerState& pointer = Input::Pointer(InputLayer::Console);
    io.MousePos = {pointer.position.x, Screen::Height - pointer.position.y};
    io.MouseDown[0] = pointer.held;
    io.MouseWheel = Input::Wheel();
    io.AddInputCharactersUTF8(Input::TypedText().c_str());
    for (const auto& mapping : EditingKeys) io.KeysDown[int(mapping.second)] = Input::KeyHeld(mapping.second);
    ImGui::NewFrame();
}

void ImGuiLayer::EndFrame() {
    ImGui::Render();
}

void ImGuiLayer::Draw(DrawList& list) const {
    const ImDrawData* frame = ImGui::GetDrawData();
    // There is no draw data before the first `EndFrame`, nor between `BeginFrame` and `EndFrame`.
    if (!frame) return;
    for (const ImDrawList* source : std::span(frame->CmdLists, frame->CmdListsCount)) {
        std::vector<BatchVertex> vertices;
        for (const ImDrawVert& vertex : source->VtxBuffer) vertices.push_back(ToBatch(vertex));
        for (const ImDrawCmd& command : source->CmdBuffer) {
            const ImDrawIdx* first = source->IdxBuffer.Data + command.IdxOffset;
            const std::vector<uint32_t> indices(first, first + command.ElemCount);
            const ImVec4 clip = command.ClipRect;
            // A clip from 20 to 60 below the top becomes `Height` - 60 to `Height` - 20, so the
            // lower edge comes from `w`.
            list.SetClip(Rect{{clip.x, Screen::Height - clip.w}, {clip.z, Screen::Height - clip.y}});
            // Plain shapes sample a white spot in ImGui's glyph atlas, so one texture serves text
            // and shapes alike.
            list.AddTriangles(glyphs, vertices, indices);
        }
    }
    list.SetClip(std::nullopt);
}
