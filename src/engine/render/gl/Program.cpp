/*
 * Builds the GL program for one shader variant and feeds it uniforms. The source of each stage is
 * a preamble of switches and common code, followed by the standard stage with the custom shader's
 * snippet put in at a mark. After linking, FindUniforms looks up the fixed uniforms and lists
 * those whose names start with an underscore as properties. When drawing, Use comes first and sets
 * what a whole pass shares; Apply then sets blending, properties and textures for each item.
 */
#include "engine/render/gl/Program.h"

#include "engine/base/DataFiles.h"
#include "engine/render/gl/GpuTexture.h"

#include <GLES3/gl3.h>
#include <fmt/core.h>

#include <stdexcept>

namespace {

constexpr std::string_view SnippetMark = "#pragma snippet";
constexpr int LongestMessage = 2048;

std::string Preamble(const ShaderVariant& variant) {
    const Shader* custom = variant.custom.get();
    const std::pair<const char*, bool> switches[] = {
        {"LIT", variant.lit},
        {"TEXTURED", variant.textured},
        {"SHADOWED", variant.shadowed},
        {"DEPTH_ONLY", variant.depthOnly},
        {"DEFORM", custom && !custom->vertex.empty()},
        {"PAINT", custom && !custom->surface.empty()},
    };
    // GLSL ES wants the version on the very first line. The switches follow it and precede the
    // common code, so that they hold there too.
    std::string text = "#version 300 es\n";
    for (const auto& [name, on] : switches) {
        if (on) text += fmt::format("#define {}\n", name);
    }
    return text + DataFiles::Read("shaders/common.glsl");
}

std::string StageSource(const ShaderVariant& variant, GLenum stage) {
    const bool isVertex = stage == GL_VERTEX_SHADER;
    const Shader* custom = variant.custom.get();
    const std::string snippet = custom ? custom->common + (isVertex ? custom->vertex : custom->surface) : "";
    std::string body = DataFiles::Read(isVertex ? "shaders/standard.vert" : "shaders/standard.frag");
    // The stage file has to contain the mark: without it find returns npos and replace throws
    // std::out_of_range. Without a custom shader the mark is replaced by nothing.
    return Preamble(variant) + body.replace(body.find(SnippetMark), SnippetMark.size(), snippet);
}

const PropertyBlock::Property* Resolve(std::string_view name, const DrawItem& item) {
    // The nearest setting wins: the item's own, then the material's, then the global one. An item
    // may have no block of its own.
    const PropertyBlock* blocks[] = {item.properties, item.material.get(), &PropertyBlock::Global()};
    for (const PropertyBlock* block : blocks) {
        if (const auto* property = block ? block->Find(name) : nullptr) return property;
    }
    return nullptr;
}

void SetUniform(GLint location, GLenum type, const Vec4& value) {
    switch (type) {
        case GL_FLOAT: glUniform1f(location, value.x); break;
        case GL_FLOAT_VEC2: glUniform2f(location, value.x, value.y); break;
        case GL_FLOAT_VEC3: glUniform3f(location, value.x, value.y, value.z); break;
        case GL_FLOAT_VEC4: glUniform4f(location, value.x, value.y, value.z, value.w); break;
        // Whole-number and boolean uniforms are kept as floats too, so 2.0 in x is set as 2.
        default: glUniform1i(location, Math::RoundToInt(value.x)); break;
    }
}

}  // namespace

void LinkProgram(const GlName& program, const std::string& title, const std::string& vertex, const std::string& fragment) {
    std::string messages;
    char message[LongestMessage] = "";
    for (const GLenum stage : {GL_VERTEX_SHADER, GL_FRAGMENT_SHADER}) {
        const char* text = (stage == GL_VERTEX_SHADER ? vertex : fragment).c_str();
        const GLuint shader = glCreateShader(stage);
        glShaderSource(shader, 1, &text, nullptr);
        glCompileShader(shader);
        glGetShaderInfoLog(shader, LongestMessage, nullptr, message);
        // Compile logs are just collected here. A stage that failed to compile makes the link
        // fail, so the one check below covers both stages.
        messages += message;
        glAttachShader(program.Id(), shader);
        // GL keeps a shader alive while it is attached, so this merely marks it to go along with
        // the program.
        glDeleteShader(shader);
    }
    glLinkProgram(program.Id());
    GLint linked = GL_FALSE;
    glGetProgramiv(program.Id(), GL_LINK_STATUS, &linked);
    if (linked) return;
    glGetProgramInfoLog(program.Id(), LongestMessage, nullptr, message);
    throw std::runtime_error(fmt::format("The {} shader does not compile: {}{}", title, messages, message));
}

Program::Program(const ShaderVariant& variant) {
    LinkProgram(name, variant.custom ? variant.custom->name : "standard", StageSource(variant, GL_VERTEX_SHADER),
                StageSource(variant, GL_FRAGMENT_SHADER));
    FindUniforms();
}

void Program::FindUniforms() {
    const auto at = [this](const char* uniform) { return glGetUniformLocation(name.Id(), uniform); };
    // The order has to match the fields of Locations. A uniform that the variant does not use gets
    // -1, which glUniform calls ignore.
    locations = {at("uEyeToClip"), at("uEyeToShadow"),  at("uEyePosition"), at("uViewRay"),
                 at("uToLight"),   at("uShadowMapSize"),  at("uShadowNormalOffset"),
                 at("uTime"),      at("uBlend"),        at("uMainTexShare")};

    // The sampler units below are set on the program in use.
    glUseProgram(name.Id());
    GLint count = 0;
    glGetProgramiv(name.Id(), GL_ACTIVE_UNIFORMS, &count);
    // Raised before each use, so the first sampler gets the unit after the shadow map's. Samplers
    // without the underscore keep GL's initial value 0, which is ShadowMapUnit.
    int textureUnit = ShadowMapUnit;
    for (GLint i = 0; i < count; ++i) {
        char uniform[128];
        GLint length = 0;
        GLenum type = 0;
        glGetActiveUniform(name.Id(), i, sizeof uniform, nullptr, &length, &type, uniform);
        if (uniform[0] != '_') continue;
        if (type == GL_SAMPLER_2D) glUniform1i(at(uniform), ++textureUnit);
        // Each element of an array is a property of its own, as "_Slots[2]".
        const std::string whole = uniform;
        for (GLint element = 0; element < length; ++element) {
            // GL reports an array under one name, such as "_Slots[0]" with a length of 3. Cutting
            // at the bracket gives "_Slots[0]" to "_Slots[2]".
            const std::string property =
                length == 1 ? whole : fmt::format("{}[{}]", whole.substr(0, whole.find('[')), element);
            // The remembered value starts at zero, as GL's uniforms do after linking, so a
            // property that is zero at first needs no call.
            properties.push_back({property, at(property.c_str()), type, textureUnit, {}});
        }
    }
}

void Program::Use(const PassUniforms& pass) const {
    glUseProgram(name.Id());
    glUniformMatrix4fv(locations.eyeToClip, 1, GL_FALSE, pass.eyeToClip.Data());
    glUniformMatrix4fv(locations.eyeToShadow, 1, GL_FALSE, pass.eyeToShadow.Data());
    // The vectors are passed by the address of x, so their components have to lie one after
    // another.
    glUniform3fv(locations.eyePosition, 1, &pass.eyePosition.x);
    glUniform4fv(locations.viewRay, 1, &pass.viewRay.x);
    glUniform3fv(locations.toLight, 1, &pass.toLight.x);
    glUniform1f(locations.shadowMapSize, pass.shadowMapSize);
    glUniform1f(locations.shadowNormalOffset, pass.shadowNormalOffset);
    glUniform1f(locations.time, pass.time);
}

void Program::Apply(const DrawItem& item, Texture& blank) {
    // An alpha-blended item gives 0, 1 and a translucent additive one 0, 0.
    glUniform2f(locations.blend, item.IsOpaque() ? 1 : 0, item.material->blend == BlendMode::Additive ? 0 : 1);
    for (Property& property : properties) {
        if (property.type == GL_SAMPLER_2D) {
            // Texture units are shared by all programs, so textures are bound anew for each draw,
            // unlike the values below.
            BindTexture(property, item, blank);
            continue;
        }
        const auto* found = Resolve(property.name, item);
        // A property that is set nowhere goes back to zero, so that it does not keep the value of
        // the item before.
        const Vec4 value = found ? found->value : Vec4{};
        // GL stores uniform values per program, so the remembered one still holds after other
        // programs have been in use.
        if (value == property.value) continue;
        property.value = value;
        SetUniform(property.location, property.type, value);
    }
}

void Program::BindTexture(const Property& property, const DrawItem& item, Texture& blank) const {
    const bool isMain = property.name == "_MainTex";
    // The main texture comes from the item itself, not from the property blocks.
    const auto* found = isMain ? nullptr : Resolve(property.name, item);
    Texture* texture = isMain ? item.mainTexture.get() : found ? found->texture.get() : nullptr;
    // Has to come first, as Bind binds and uploads on the active unit.
    glActiveTexture(GL_TEXTURE0 + property.textureUnit);
    const Vec2 share = GpuTexture::Bind(texture ? *texture : blank).share;
    if (isMain) glUniform2f(locations.mainTexShare, share.x, share.y);
}
