#include <epoxy/gl.h>

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/Debug.h"
#include "engine/Math.h"
#include "engine/Mesh.h"
#include "engine/RenderTexture.h"
#include "engine/sdl/SdlBackends.h"

namespace engine::sdl {

namespace {

// The corners of the UI, lines and texts: their inputs, and where each lands
// in clip space (window pixels of the window or of the target texture).
const char* kCornerInputs = R"(#version 330 core
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aLocal;
layout(location = 4) in vec2 aHalf;
layout(location = 5) in float aRadius;
layout(location = 6) in float aDepth;
uniform vec2 uScreen;
uniform float uFlipY;
vec4 CornerPosition() {
    vec2 p = aPos / uScreen * 2.0 - 1.0;
    return vec4(p.x, p.y * uFlipY, aDepth, 1.0);
}
)";

// Every corner lies at w = 1, so the values it hands on are interpolated
// straight across the window (noperspective): the same values as with the
// perspective division, without its cost for each pixel of a software
// rasteriser.
const char* kVertexShader = R"(
noperspective out vec2 vUv;
noperspective out vec4 vColor;
noperspective out vec2 vLocal;
noperspective out vec2 vHalf;
noperspective out float vRadius;
void main() {
    vUv = aUv;
    vColor = aColor;
    vLocal = aLocal;
    vHalf = aHalf;
    vRadius = aRadius;
    gl_Position = CornerPosition();
}
)";

// Meshes: one instanced draw per mesh part and material; each instance brings
// its model matrix and colour. Lit materials take a directional light and
// ambient light; normals are turned by the model matrix (scales are near
// uniform). Into a render texture the picture is drawn upside down, so that
// its rows run from the top as every texture's do.
// What every instanced draw of a mesh brings: the vertex's place, and each
// instance's model matrix and colour.
const char* kInstanceInputs = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 3) in vec4 aModel0;
layout(location = 4) in vec4 aModel1;
layout(location = 5) in vec4 aModel2;
layout(location = 6) in vec4 aModel3;
layout(location = 7) in vec4 aColor;
uniform mat4 uViewProjection;
uniform float uFlipY;
)";

const char* kMeshVertexShader = R"(
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform vec2 uUvOffset;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
void main() {
    mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
    gl_Position = uViewProjection * (model * vec4(aPos, 1.0));
    gl_Position.y *= uFlipY;
    vNormal = mat3(model) * aNormal;
    vUv = aUv + uUvOffset;
    vColor = aColor;
}
)";

// Water: two scrolled samples of the waves' pattern bend the surface's
// normal; the mirrored view (and, in the highest mode, the view through the
// surface) is looked up where the point lands on the window, moved a little
// by the waves, and mixed with the water's colour by how flat the view is;
// the sun adds a glint. Mode 0 draws the colour alone.
const char* kWaterVertexShader = R"(
out vec3 vWorld;
out vec4 vClip;
out vec4 vColor;
void main() {
    mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
    vec4 world = model * vec4(aPos, 1.0);
    vWorld = world.xyz;
    vClip = uViewProjection * world;
    gl_Position = vClip;
    gl_Position.y *= uFlipY;
    vColor = aColor;
}
)";

const char* kWaterFragmentShader = R"(#version 330 core
in vec3 vWorld;
in vec4 vClip;
in vec4 vColor;
uniform sampler2D uWaves;
uniform sampler2D uReflection;
uniform sampler2D uRefraction;
uniform vec4 uWaveScale4;
uniform vec4 uWaveOffset;
uniform vec3 uSun;
uniform vec3 uEye;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform int uMode;
uniform float uGlint;
out vec4 fragColor;
void main() {
    vec2 a = texture(uWaves, vWorld.xz * uWaveScale4.xy + uWaveOffset.xy).rg;
    vec2 b = texture(uWaves, vWorld.xz * uWaveScale4.zw + uWaveOffset.zw).rg;
    vec2 bump = a + b - 1.0;
    vec3 n = normalize(vec3(bump.x * 0.3, 1.0, bump.y * 0.3));
    vec3 toEye = normalize(uEye - vWorld);
    float facing = max(dot(n, toEye), 0.0);
    float fresnel = 0.12 + 0.78 * pow(1.0 - facing, 3.0);
    vec3 water = vColor.rgb * (uAmbient + uLightColor * max(dot(n, -uSun), 0.0) * 0.6);
    vec3 c = water;
    if (uMode > 0) {
        vec2 screen = vClip.xy / vClip.w * 0.5 + 0.5;
        vec2 at = vec2(screen.x, 1.0 - screen.y) + bump * 0.025;
        vec3 mirrored = texture(uReflection, at).rgb;
        vec3 below = uMode > 1 ? mix(texture(uRefraction, at).rgb, vColor.rgb, 0.55) : water;
        c = mix(below, mirrored, fresnel);
    }
    vec3 h = normalize(toEye - uSun);
    c += uLightColor * pow(max(dot(n, h), 0.0), 120.0) * 0.8 * uGlint;
    fragColor = vec4(c, vColor.a);
}
)";

const char* kMeshFragmentShader = R"(#version 330 core
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform sampler2D uEdge;
uniform int uEdged;
uniform vec3 uEdgeFrom;
uniform vec3 uEdgeTo;
uniform int uLit;
uniform vec3 uTowardsLight;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
out vec4 fragColor;
// How far the edge texture's colour has come from uEdgeFrom to uEdgeTo.
float across(vec2 at) {
    vec3 span = uEdgeTo - uEdgeFrom;
    return clamp(dot(texture(uEdge, at).rgb - uEdgeFrom, span) / dot(span, span), 0.0, 1.0);
}
// Magnified, a texel spreads over many pixels and its bilinear blend smears
// one side's colour over the other: the edge is cut where it is half way
// across instead, a pixel wide. The blend of the two sides (their colours
// sampled a texel to each side) is moved from how far across the point is to
// the cut, so that nothing changes where the edge texture is all one side.
vec4 sharpened(vec4 c) {
    vec2 size = vec2(textureSize(uEdge, 0));
    float magnified = clamp(1.0 / max(length(fwidth(vUv * size)), 1e-4) - 1.0, 0.0, 1.0);
    if (magnified <= 0.0) return c;
    vec2 texel = 1.0 / size;
    float k = across(vUv);
    vec2 slope = vec2(across(vUv + vec2(texel.x, 0.0)) - across(vUv - vec2(texel.x, 0.0)),
                      across(vUv + vec2(0.0, texel.y)) - across(vUv - vec2(0.0, texel.y)));
    if (k <= 0.0 || k >= 1.0 || dot(slope, slope) < 1e-6) return c;
    vec2 step = normalize(slope) * texel;
    vec4 to = texture(uTexture, vUv + step), from = texture(uTexture, vUv - step);
    float cut = clamp((k - 0.5) / max(fwidth(k), 1e-5) + 0.5, 0.0, 1.0);
    return c + (to - from) * ((cut - k) * magnified);
}
void main() {
    vec4 c = texture(uTexture, vUv);
    if (uEdged != 0) c = sharpened(c);
    c *= vColor;
    if (uLit != 0) {
        float d = max(dot(normalize(vNormal), uTowardsLight), 0.0);
        c.rgb *= uAmbient + uLightColor * d;
    }
    fragColor = c;
}
)";

// Rounded rectangles are cut by their signed distance, with a one-pixel soft
// edge: the cover of a point `at` from the centre of a rectangle of half
// size `halfSize` whose corners are rounded by `radius`.
const char* kRoundedCut = R"(#version 330 core
float RoundedCover(vec2 at, vec2 halfSize, float radius) {
    float r = min(radius, min(halfSize.x, halfSize.y));
    vec2 q = abs(at) - (halfSize - vec2(r));
    float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
    return clamp(0.5 - d, 0.0, 1.0);
}
)";

const char* kFragmentShader = R"(
noperspective in vec2 vUv;
noperspective in vec4 vColor;
noperspective in vec2 vLocal;
noperspective in vec2 vHalf;
noperspective in float vRadius;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
    float cover = vRadius > 0.0 ? RoundedCover(vLocal, vHalf, vRadius) : 1.0;
    vec4 c = texture(uTexture, vUv) * vColor;
    fragColor = vec4(c.rgb, c.a * cover);
}
)";

// Most of the UI is solid colour (panels, buttons, bars): drawn without the
// texture, whose sampling is the dearest part of a pixel in a software
// rasteriser, and with only the values the cut needs. The same picture as the
// program above with the white texture.
const char* kSolidVertexShader = R"(
noperspective out vec4 vColor;
noperspective out vec4 vShape;  // where the point lies from the rectangle's centre, and its half size
noperspective out float vRadius;
void main() {
    vColor = aColor;
    vShape = vec4(aLocal, aHalf);
    vRadius = aRadius;
    gl_Position = CornerPosition();
}
)";

const char* kSolidFragmentShader = R"(
noperspective in vec4 vColor;
noperspective in vec4 vShape;
noperspective in float vRadius;
out vec4 fragColor;
void main() {
    float cover = vRadius > 0.0 ? RoundedCover(vShape.xy, vShape.zw, vRadius) : 1.0;
    fragColor = vec4(vColor.rgb, vColor.a * cover);
}
)";

// A camera's lines: the same cut, each triangle with one colour (that of its
// last corner), and no texture. A line's rectangle is a capsule, its corners
// rounded by its half height, so the cut needs no radius of its own: the
// fewer values a corner carries to the fragments, the less a software
// rasteriser sets up and interpolates for each of the thousands of thin
// triangles. So a corner hands on one vector: where it lies in the capsule,
// the half length of the capsule's middle segment and its half height, the
// two the same at all three corners of a triangle. The corners all lie at
// w = 1, so the vector is interpolated straight across the window, without
// the perspective division that gives the same values at a cost per pixel.
const char* kLineVertexShader = R"(
flat out vec4 vColor;
noperspective out vec4 vCapsule;
void main() {
    vColor = aColor;
    vCapsule = vec4(aLocal, aHalf.x - aHalf.y, aHalf.y);
    gl_Position = CornerPosition();
}
)";

const char* kLineFragmentShader = R"(#version 330 core
flat in vec4 vColor;
noperspective in vec4 vCapsule;
out vec4 fragColor;
void main() {
    // The rounded cut of a capsule: the distance from its middle segment.
    float d = length(vec2(max(abs(vCapsule.x) - vCapsule.z, 0.0), vCapsule.y)) - vCapsule.w;
    fragColor = vec4(vColor.rgb, vColor.a * clamp(0.5 - d, 0.0, 1.0));
}
)";

// Glyphs, of a camera's world texts and of the UI's texts: the glyphs'
// coverage times the colour, one colour a quad.
const char* kGlyphVertexShader = R"(
noperspective out vec2 vUv;
flat out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = CornerPosition();
}
)";

const char* kGlyphFragmentShader = R"(#version 330 core
noperspective in vec2 vUv;
flat in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
    fragColor = texture(uTexture, vUv) * vColor;
}
)";

// A shader from its parts, in order (the first holds the version line).
GLuint Compile(GLenum kind, std::initializer_list<const char*> parts) {
    GLuint s = glCreateShader(kind);
    const std::vector<const char*> sources(parts);
    glShaderSource(s, static_cast<GLsizei>(sources.size()), sources.data(), nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024];
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        Debug::LogError(std::string("renderer: shader does not compile: ") + log);
        glDeleteShader(s);
        return 0;
    }
    return s;
}

GLuint Link(std::initializer_list<const char*> vertex, std::initializer_list<const char*> fragment) {
    const GLuint vs = Compile(GL_VERTEX_SHADER, vertex);
    const GLuint fs = Compile(GL_FRAGMENT_SHADER, fragment);
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        if (fs) glDeleteShader(fs);
        return 0;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        Debug::LogError("renderer: shader program does not link");
        glDeleteProgram(program);
        return 0;
    }
    return program;
}

class GlRenderBackend : public RenderBackend {
public:
    bool Init() {
        program_ = Link({kCornerInputs, kVertexShader}, {kRoundedCut, kFragmentShader});
        lineProgram_ = Link({kCornerInputs, kLineVertexShader}, {kLineFragmentShader});
        glyphProgram_ = Link({kCornerInputs, kGlyphVertexShader}, {kGlyphFragmentShader});
        solidProgram_ = Link({kCornerInputs, kSolidVertexShader}, {kRoundedCut, kSolidFragmentShader});
        meshProgram_ = Link({kInstanceInputs, kMeshVertexShader}, {kMeshFragmentShader});
        waterProgram_ = Link({kInstanceInputs, kWaterVertexShader}, {kWaterFragmentShader});
        if (!program_ || !lineProgram_ || !glyphProgram_ || !solidProgram_ || !meshProgram_ || !waterProgram_)
            return false;
        solidScreenUniform_ = glGetUniformLocation(solidProgram_, "uScreen");
        solidFlipUniform_ = glGetUniformLocation(solidProgram_, "uFlipY");
        uvOffsetUniform_ = glGetUniformLocation(meshProgram_, "uUvOffset");
        for (const char* name : {"uViewProjection", "uFlipY", "uWaves", "uReflection", "uRefraction", "uWaveScale4",
                                 "uWaveOffset", "uSun", "uEye", "uLightColor", "uAmbient", "uMode", "uGlint"})
            waterUniforms_[name] = glGetUniformLocation(waterProgram_, name);
        lineScreenUniform_ = glGetUniformLocation(lineProgram_, "uScreen");
        lineFlipUniform_ = glGetUniformLocation(lineProgram_, "uFlipY");
        glyphScreenUniform_ = glGetUniformLocation(glyphProgram_, "uScreen");
        glyphFlipUniform_ = glGetUniformLocation(glyphProgram_, "uFlipY");
        glyphTextureUniform_ = glGetUniformLocation(glyphProgram_, "uTexture");
        viewProjectionUniform_ = glGetUniformLocation(meshProgram_, "uViewProjection");
        meshFlipUniform_ = glGetUniformLocation(meshProgram_, "uFlipY");
        flipUniform_ = glGetUniformLocation(program_, "uFlipY");
        meshTextureUniform_ = glGetUniformLocation(meshProgram_, "uTexture");
        litUniform_ = glGetUniformLocation(meshProgram_, "uLit");
        edgedUniform_ = glGetUniformLocation(meshProgram_, "uEdged");
        edgeFromUniform_ = glGetUniformLocation(meshProgram_, "uEdgeFrom");
        edgeToUniform_ = glGetUniformLocation(meshProgram_, "uEdgeTo");
        edgeTextureUniform_ = glGetUniformLocation(meshProgram_, "uEdge");
        towardsLightUniform_ = glGetUniformLocation(meshProgram_, "uTowardsLight");
        lightColorUniform_ = glGetUniformLocation(meshProgram_, "uLightColor");
        ambientUniform_ = glGetUniformLocation(meshProgram_, "uAmbient");
        glGenBuffers(1, &instanceVbo_);
        screenUniform_ = glGetUniformLocation(program_, "uScreen");
        textureUniform_ = glGetUniformLocation(program_, "uTexture");
        glGenVertexArrays(1, &vao_);
        glGenBuffers(1, &vbo_);
        glGenBuffers(1, &ebo_);
        glBindVertexArray(vao_);
        glBindBuffer(GL_ARRAY_BUFFER, vbo_);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo_);
        const GLsizei stride = sizeof(UiVertex);
        auto attr = [&](GLuint index, GLint count, size_t offset) {
            glEnableVertexAttribArray(index);
            glVertexAttribPointer(index, count, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offset));
        };
        attr(0, 2, offsetof(UiVertex, x));
        attr(1, 2, offsetof(UiVertex, u));
        attr(2, 4, offsetof(UiVertex, r));
        attr(3, 2, offsetof(UiVertex, localX));
        attr(4, 2, offsetof(UiVertex, halfWidth));
        attr(5, 1, offsetof(UiVertex, radius));
        attr(6, 1, offsetof(UiVertex, depth));
        glBindVertexArray(0);
        return glGetError() == GL_NO_ERROR;
    }

    ~GlRenderBackend() override {
        DeletePicture(picture_);
        DeletePicture(scene_);
        for (auto& [id, t] : textures_) glDeleteTextures(1, &t.name);
        for (auto& [id, m] : meshes_) DeleteMesh(m);
        for (auto& [id, t] : targets_) DeleteTarget(t);
        if (instanceVbo_) glDeleteBuffers(1, &instanceVbo_);
        if (meshProgram_) glDeleteProgram(meshProgram_);
        if (waterProgram_) glDeleteProgram(waterProgram_);
        if (lineProgram_) glDeleteProgram(lineProgram_);
        if (glyphProgram_) glDeleteProgram(glyphProgram_);
        if (solidProgram_) glDeleteProgram(solidProgram_);
        if (ebo_) glDeleteBuffers(1, &ebo_);
        if (vbo_) glDeleteBuffers(1, &vbo_);
        if (vao_) glDeleteVertexArrays(1, &vao_);
        if (program_) glDeleteProgram(program_);
    }

    // The frame is drawn into the picture, a framebuffer of the window's size
    // that keeps it from frame to frame, and the picture is then copied onto
    // the window. So a frame need only draw what changed since the picture was
    // drawn: nothing at all (the window goes on showing it), the UI in a few
    // rectangles (the rest of the picture stays), or, when the cameras'
    // picture changed, everything. Under UI drawn again in part, what the
    // cameras drew onto the window comes from the scene: a copy of their
    // picture taken once it stayed the same for two frames (a turning globe
    // is not copied every frame).
    void Render(const DrawList& list) override {
        width_ = list.width;
        height_ = list.height;
        const bool made = MakePicture(list.width, list.height);
        FrameDamage damage;
        damage.everything = made || !shown_ || !picture_.framebuffer;
        if (!damage.everything) damage = CompareFrames(*shown_, list.summary);
        if (!damage.nothing() && list.summary.windowCameras && sceneCameras_ != list.summary.cameras)
            damage.everything = true;
        changed_ = showAgain_ || !damage.nothing();
        showAgain_ = false;
        if (damage.nothing()) {
            if (changed_) ShowPicture();
            return;
        }
        PurgeTextures();
        if (damage.everything)
            RenderWhole(list, list.summary.windowCameras && shown_ && shown_->cameras == list.summary.cameras);
        else
            RenderParts(list, damage.rects);
        shown_ = list.summary;
        ShowPicture();
    }

    bool PictureChanged() const override { return changed_; }
    void ShowAgain() override { showAgain_ = true; }

    bool ReadPixels(std::vector<std::uint8_t>& rgba, int& w, int& h) override {
        if (width_ <= 0 || height_ <= 0) return false;
        w = width_;
        h = height_;
        std::vector<std::uint8_t> rows(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, Picture());
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
        glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
        if (glGetError() != GL_NO_ERROR) return false;
        // OpenGL's rows run from the bottom up.
        rgba.resize(rows.size());
        const size_t stride = static_cast<size_t>(w) * 4;
        for (int y = 0; y < h; ++y)
            std::memcpy(&rgba[static_cast<size_t>(y) * stride], &rows[static_cast<size_t>(h - 1 - y) * stride], stride);
        for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;  // the window is opaque
        return true;
    }

private:
    // A scissor box in window pixels, from its lower left corner to past its upper right.
    struct ScissorBox {
        GLint x0, y0, x1, y1;
        ScissorBox Within(const ScissorBox& o) const {
            return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
        }
    };

    // Where the frame is drawn: the picture, or the window itself when the
    // driver could not make the picture's framebuffer.
    GLuint Picture() const { return picture_.framebuffer; }

    // Everything; with `keepScene`, the cameras' picture is copied into the
    // scene before the UI goes over it.
    void RenderWhole(const DrawList& list, bool keepScene) {
        glBindFramebuffer(GL_FRAMEBUFFER, Picture());
        glViewport(0, 0, list.width, list.height);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        glDisable(GL_SCISSOR_TEST);
        glDepthMask(GL_TRUE);
        // The window is cleared once: by its first camera, when that clears it whole.
        const auto firstOnWindow =
            std::find_if(list.passes.begin(), list.passes.end(), [](const CameraPass& p) { return !p.target; });
        if (firstOnWindow == list.passes.end() || !firstOnWindow->clearColor || !firstOnWindow->clearDepth) {
            glClearColor(list.clearColor.r, list.clearColor.g, list.clearColor.b, list.clearColor.a);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        }
        glEnable(GL_BLEND);
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        UploadQuads(list);
        for (const CameraPass& pass : list.passes) {
            GlTarget* target = pass.target ? BindTarget(pass.target) : nullptr;
            if (pass.target && !target) continue;
            const int w = target ? pass.target->width() : list.width;
            const int h = target ? pass.target->height() : list.height;
            flip_ = target ? -1.0f : 1.0f;
            DrawMeshes(pass);
            // A software renderer rasterises what it was given when flushed:
            // its threads fill in the Earth and markers while this one sets up
            // the thousands of lines and glyphs over them.
            glFlush();
            glEnable(GL_DEPTH_TEST);
            glDepthFunc(GL_LEQUAL);
            glDepthMask(GL_FALSE);  // lines and texts never hide each other
            DrawBatches(list, pass.firstBatch, pass.firstBatch + pass.batchCount, w, h);
            glDepthMask(GL_TRUE);
            glDisable(GL_DEPTH_TEST);
            if (target) ResolveTarget(*target, w, h);
        }
        flip_ = 1.0f;
        glDisable(GL_SCISSOR_TEST);
        sceneCameras_.reset();
        if (keepScene && MakeScene(list.width, list.height)) {
            Copy(Picture(), scene_.framebuffer, {0, 0, list.width, list.height});
            sceneCameras_ = list.summary.cameras;
        } else if (!list.summary.windowCameras) {
            DeletePicture(scene_);  // the title and the screens over it need none
        }
        glBindFramebuffer(GL_FRAMEBUFFER, Picture());
        DrawBatches(list, list.uiFirstBatch, list.batches.size(), list.width, list.height);
        glDisable(GL_SCISSOR_TEST);
        glBindVertexArray(0);
        glUseProgram(0);
    }

    // The UI again inside each rectangle, over the scene the cameras drew
    // onto the window, or over the window's clear colour when none did.
    void RenderParts(const DrawList& list, const std::vector<Rect>& rects) {
        glBindFramebuffer(GL_FRAMEBUFFER, Picture());
        glViewport(0, 0, list.width, list.height);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        glEnable(GL_BLEND);
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        UploadQuads(list);
        glClearColor(list.clearColor.r, list.clearColor.g, list.clearColor.b, list.clearColor.a);
        for (const Rect& r : rects) {
            partBox_ = ScissorBox{static_cast<GLint>(r.x), static_cast<GLint>(r.y), static_cast<GLint>(r.xMax()),
                                  static_cast<GLint>(r.yMax())};
            if (list.summary.windowCameras) {
                glDisable(GL_SCISSOR_TEST);
                Copy(scene_.framebuffer, Picture(), *partBox_);
                glBindFramebuffer(GL_FRAMEBUFFER, Picture());
            } else {
                glEnable(GL_SCISSOR_TEST);
                glScissor(partBox_->x0, partBox_->y0, partBox_->x1 - partBox_->x0, partBox_->y1 - partBox_->y0);
                glClear(GL_COLOR_BUFFER_BIT);
            }
            DrawBatches(list, list.uiFirstBatch, list.batches.size(), list.width, list.height);
        }
        partBox_.reset();
        glDisable(GL_SCISSOR_TEST);
        glBindVertexArray(0);
        glUseProgram(0);
    }

    // The picture onto the window, whole: what the window showed before the
    // last swap is not kept.
    void ShowPicture() {
        if (!Picture()) return;
        glDisable(GL_SCISSOR_TEST);  // a blit is cut by the scissor too
        Copy(Picture(), 0, {0, 0, width_, height_});
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }

    // The pixels of a box from one framebuffer into the same place of another.
    static void Copy(GLuint from, GLuint to, const ScissorBox& box) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
        glBlitFramebuffer(box.x0, box.y0, box.x1, box.y1, box.x0, box.y0, box.x1, box.y1, GL_COLOR_BUFFER_BIT,
                          GL_NEAREST);
    }

    // A renderbuffer of that format and size, left bound.
    static GLuint MakeRenderbuffer(GLenum format, int w, int h) {
        GLuint buffer = 0;
        glGenRenderbuffers(1, &buffer);
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorage(GL_RENDERBUFFER, format, w, h);
        return buffer;
    }

    // The scene's framebuffer (colour only) at the window's size; false when
    // the driver cannot make one (then a change over the cameras' picture
    // draws everything again).
    bool MakeScene(int w, int h) {
        if (scene_.framebuffer && scene_.width == w && scene_.height == h) return true;
        DeletePicture(scene_);
        scene_.color = MakeRenderbuffer(GL_RGBA8, w, h);
        glGenFramebuffers(1, &scene_.framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, scene_.framebuffer);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, scene_.color);
        const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
        glBindRenderbuffer(GL_RENDERBUFFER, 0);
        if (!complete) {
            DeletePicture(scene_);
            return false;
        }
        scene_.width = w;
        scene_.height = h;
        return true;
    }

    // The picture's framebuffer at the window's size; true when it was made
    // (again) this frame, so that everything is drawn.
    struct GlPicture {
        GLuint framebuffer = 0, color = 0, depth = 0;
        int width = 0, height = 0;
    };
    static void DeletePicture(GlPicture& p) {
        if (p.framebuffer) glDeleteFramebuffers(1, &p.framebuffer);
        if (p.color) glDeleteRenderbuffers(1, &p.color);
        if (p.depth) glDeleteRenderbuffers(1, &p.depth);
        p = GlPicture{};
    }
    bool MakePicture(int w, int h) {
        if (picture_.width == w && picture_.height == h) return false;
        DeletePicture(picture_);
        DeletePicture(scene_);
        sceneCameras_.reset();
        picture_.width = w;
        picture_.height = h;
        if (w <= 0 || h <= 0) return true;
        picture_.color = MakeRenderbuffer(GL_RGBA8, w, h);
        picture_.depth = MakeRenderbuffer(GL_DEPTH_COMPONENT24, w, h);
        glGenFramebuffers(1, &picture_.framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, picture_.framebuffer);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, picture_.color);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, picture_.depth);
        const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
        glBindRenderbuffer(GL_RENDERBUFFER, 0);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        if (!complete) {
            Debug::LogWarning("renderer: no framebuffer for the picture; every frame is drawn whole onto the window");
            const int keptWidth = w, keptHeight = h;
            DeletePicture(picture_);
            picture_.width = keptWidth;
            picture_.height = keptHeight;
        }
        return true;
    }

    void UploadQuads(const DrawList& list) {
        if (list.indices.empty()) return;
        glBindVertexArray(vao_);
        glBindBuffer(GL_ARRAY_BUFFER, vbo_);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.vertices.size() * sizeof(UiVertex)),
                     list.vertices.data(), GL_STREAM_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo_);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.indices.size() * sizeof(std::uint32_t)),
                     list.indices.data(), GL_STREAM_DRAW);
        glBindVertexArray(0);
    }

    void DrawBatches(const DrawList& list, std::size_t first, std::size_t end, int width, int height) {
        if (first >= end || list.indices.empty()) return;
        glUseProgram(lineProgram_);
        glUniform2f(lineScreenUniform_, static_cast<float>(width), static_cast<float>(height));
        glUniform1f(lineFlipUniform_, flip_);
        glUseProgram(glyphProgram_);
        glUniform2f(glyphScreenUniform_, static_cast<float>(width), static_cast<float>(height));
        glUniform1f(glyphFlipUniform_, flip_);
        glUniform1i(glyphTextureUniform_, 0);
        glUseProgram(solidProgram_);
        glUniform2f(solidScreenUniform_, static_cast<float>(width), static_cast<float>(height));
        glUniform1f(solidFlipUniform_, flip_);
        glUseProgram(program_);
        glUniform2f(screenUniform_, static_cast<float>(width), static_cast<float>(height));
        glUniform1f(flipUniform_, flip_);
        glUniform1i(textureUniform_, 0);
        glActiveTexture(GL_TEXTURE0);
        glBindVertexArray(vao_);
        GLuint current = program_;
        for (std::size_t i = first; i < end && i < list.batches.size(); ++i) {
            const DrawBatch& b = list.batches[i];
            if (b.indexCount == 0) continue;
            const bool solid = !b.texture || b.texture == Texture2D::White();
            const GLuint wanted = b.line ? lineProgram_ : b.glyphs ? glyphProgram_ : solid ? solidProgram_ : program_;
            if (wanted != current) {
                current = wanted;
                glUseProgram(current);
            }
            std::optional<ScissorBox> box = partBox_;
            if (b.clipped) {
                if (b.clip.width <= 0 || b.clip.height <= 0) continue;
                const GLint x = static_cast<GLint>(b.clip.x), y = static_cast<GLint>(b.clip.y);
                const ScissorBox clip{x, y, x + static_cast<GLint>(b.clip.width + 0.5f),
                                      y + static_cast<GLint>(b.clip.height + 0.5f)};
                box = box ? box->Within(clip) : clip;
            }
            if (box) {
                if (box->x1 <= box->x0 || box->y1 <= box->y0) continue;
                glEnable(GL_SCISSOR_TEST);
                glScissor(box->x0, box->y0, box->x1 - box->x0, box->y1 - box->y0);
            } else {
                glDisable(GL_SCISSOR_TEST);
            }
            if (b.line) {
                DrawLines(b);
                continue;
            }
            if (!solid) glBindTexture(GL_TEXTURE_2D, TextureFor(*b.texture));
            DrawTriangles(b.firstIndex, b.indexCount);
        }
        glDisable(GL_SCISSOR_TEST);
        glBindVertexArray(0);
    }

    static void DrawTriangles(std::uint32_t firstIndex, std::uint32_t indexCount) {
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(static_cast<size_t>(firstIndex) * sizeof(std::uint32_t)));
    }

    // A software rasteriser sets up every triangle on this thread and fills
    // them in on its own threads only once flushed. So a batch of thousands
    // of lines (a globe's arcs) goes in pieces, each flushed: its threads fill
    // in one piece while this one sets up the next, and the swap waits only
    // for the last. The pieces keep their order, so the blending is the same.
    static void DrawLines(const DrawBatch& b) {
        constexpr std::uint32_t kIndicesPerPiece = 3 * 8000;
        for (std::uint32_t done = 0; done < b.indexCount; done += kIndicesPerPiece) {
            DrawTriangles(b.firstIndex + done, std::min(kIndicesPerPiece, b.indexCount - done));
            glFlush();
        }
    }

    struct GlMesh {
        GLuint vao = 0, vbo = 0, ebo = 0;
        GLsizei indexCount = 0;
        std::uint64_t version = 0;
        std::uint64_t lastFrame = 0;
        std::weak_ptr<Mesh> source;
    };

    static void DeleteMesh(GlMesh& m) {
        if (m.ebo) glDeleteBuffers(1, &m.ebo);
        if (m.vbo) glDeleteBuffers(1, &m.vbo);
        if (m.vao) glDeleteVertexArrays(1, &m.vao);
    }

    // The mesh's buffers, uploaded again when its version changed; a vertex
    // holds position, normal and texture coordinates, eight floats.
    GlMesh* MeshFor(const std::shared_ptr<Mesh>& mesh) {
        if (!mesh->IsValid() || mesh->triangles.empty()) return nullptr;
        GlMesh& g = meshes_[mesh->id()];
        g.lastFrame = frame_;
        g.source = mesh;
        if (!g.vao) {
            glGenVertexArrays(1, &g.vao);
            glGenBuffers(1, &g.vbo);
            glGenBuffers(1, &g.ebo);
            glBindVertexArray(g.vao);
            glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
            const GLsizei stride = 8 * sizeof(float);
            for (GLuint i = 0; i < 3; ++i) {
                glEnableVertexAttribArray(i);
                glVertexAttribPointer(i, i == 2 ? 2 : 3, GL_FLOAT, GL_FALSE, stride,
                                      reinterpret_cast<void*>(static_cast<size_t>(i == 0 ? 0 : i == 1 ? 3 : 6) * sizeof(float)));
            }
            glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
            const GLsizei instanceStride = sizeof(MeshInstance);
            for (GLuint i = 0; i < 5; ++i) {
                glEnableVertexAttribArray(3 + i);
                const size_t offset = i < 4 ? offsetof(MeshInstance, model) + i * 4 * sizeof(float)
                                            : offsetof(MeshInstance, color);
                glVertexAttribPointer(3 + i, 4, GL_FLOAT, GL_FALSE, instanceStride, reinterpret_cast<void*>(offset));
                glVertexAttribDivisor(3 + i, 1);
            }
            glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ebo);
            glBindVertexArray(0);
        }
        if (g.version != mesh->version()) {
            std::vector<float> data;
            data.reserve(mesh->vertices.size() * 8);
            for (size_t i = 0; i < mesh->vertices.size(); ++i) {
                const Vector3 p = mesh->vertices[i];
                const Vector3 n = mesh->normals.empty() ? Vector3{0, 0, -1} : mesh->normals[i];
                const Vector2 t = mesh->uv.empty() ? Vector2{} : mesh->uv[i];
                data.insert(data.end(), {p.x, p.y, p.z, n.x, n.y, n.z, t.x, t.y});
            }
            glBindVertexArray(g.vao);
            glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(), GL_STATIC_DRAW);
            glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh->triangles.size() * sizeof(std::uint32_t)),
                         mesh->triangles.data(), GL_STATIC_DRAW);
            glBindVertexArray(0);
            g.indexCount = static_cast<GLsizei>(mesh->triangles.size());
            g.version = mesh->version();
        }
        return &g;
    }

    void DrawMeshDraws(const CameraPass& pass, const std::vector<MeshDraw>& draws) {
        for (const MeshDraw& d : draws) {
            if (!d.mesh || !d.material || d.instances.empty()) continue;
            GlMesh* g = MeshFor(d.mesh);
            if (!g) continue;
            if (d.indexCount == 0 || d.firstIndex > static_cast<std::uint32_t>(g->indexCount) ||
                d.indexCount > static_cast<std::uint32_t>(g->indexCount) - d.firstIndex)
                continue;
            const Material& m = *d.material;
            if (m.shading == Material::Shading::Water) {
                UseWater(pass, m);
            } else {
                UseMesh(pass);
                glUniform1i(litUniform_, m.lit ? 1 : 0);
                const Vector2 offset = m.mainTextureOffset();
                glUniform2f(uvOffsetUniform_, offset.x, offset.y);
                glActiveTexture(GL_TEXTURE0);
                glBindTexture(GL_TEXTURE_2D, TextureFor(m.mainTexture ? *m.mainTexture : *Texture2D::White()));
                const auto edge = m.GetTexture(EdgeShading::Texture);
                glUniform1i(edgedUniform_, edge ? 1 : 0);
                if (edge) {
                    const Color from = m.GetColor(EdgeShading::From), to = m.GetColor(EdgeShading::To);
                    glUniform3f(edgeFromUniform_, from.r, from.g, from.b);
                    glUniform3f(edgeToUniform_, to.r, to.g, to.b);
                    glActiveTexture(GL_TEXTURE1);
                    glBindTexture(GL_TEXTURE_2D, TextureFor(*edge));
                    glActiveTexture(GL_TEXTURE0);
                }
            }
            if (m.cullBackFaces) {
                glEnable(GL_CULL_FACE);
                // Drawn upside down into a render texture, or mirrored, the front faces turn the other way.
                glFrontFace((flip_ < 0) != pass.invertCulling ? GL_CCW : GL_CW);
            } else {
                glDisable(GL_CULL_FACE);
            }
            glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(d.instances.size() * sizeof(MeshInstance)),
                         d.instances.data(), GL_STREAM_DRAW);
            glBindVertexArray(g->vao);
            glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(d.indexCount), GL_UNSIGNED_INT,
                                    reinterpret_cast<void*>(static_cast<size_t>(d.firstIndex) * sizeof(std::uint32_t)),
                                    static_cast<GLsizei>(d.instances.size()));
            glBindVertexArray(0);
        }
    }

    void UseMesh(const CameraPass& pass) {
        if (programInUse_ == meshProgram_) return;
        programInUse_ = meshProgram_;
        glUseProgram(meshProgram_);
        glUniformMatrix4fv(viewProjectionUniform_, 1, GL_FALSE, pass.viewProjection.m);
        glUniform1f(meshFlipUniform_, flip_);
        glUniform1i(meshTextureUniform_, 0);
        glUniform1i(edgeTextureUniform_, 1);
        glUniform3f(towardsLightUniform_, pass.towardsLight.x, pass.towardsLight.y, pass.towardsLight.z);
        glUniform3f(lightColorUniform_, pass.lightColor.r, pass.lightColor.g, pass.lightColor.b);
        glUniform3f(ambientUniform_, pass.ambient.r, pass.ambient.g, pass.ambient.b);
    }

    // The water's mode: what the global keywords ask for, as far as the
    // material's detail level and its pictures allow.
    static int WaterMode(const Material& m) {
        int mode = Shader::IsKeywordEnabled(WaterShading::RefractionKeyword)   ? 2
                   : Shader::IsKeywordEnabled(WaterShading::ReflectionKeyword) ? 1
                                                                              : 0;
        if (m.maximumLOD >= 0 && m.maximumLOD < 300) mode = 0;
        if (m.maximumLOD >= 0 && m.maximumLOD < 500) mode = std::min(mode, 1);
        if (!m.GetTexture(WaterShading::ReflectionTexture)) mode = 0;
        if (mode == 2 && !m.GetTexture(WaterShading::RefractionTexture)) mode = 1;
        return mode;
    }

    void UseWater(const CameraPass& pass, const Material& m) {
        auto u = [&](const char* name) { return waterUniforms_[name]; };
        if (programInUse_ != waterProgram_) {
            programInUse_ = waterProgram_;
            glUseProgram(waterProgram_);
            glUniformMatrix4fv(u("uViewProjection"), 1, GL_FALSE, pass.viewProjection.m);
            glUniform1f(u("uFlipY"), flip_);
            glUniform3f(u("uEye"), pass.eye.x, pass.eye.y, pass.eye.z);
            glUniform3f(u("uLightColor"), pass.lightColor.r, pass.lightColor.g, pass.lightColor.b);
            glUniform3f(u("uAmbient"), pass.ambient.r, pass.ambient.g, pass.ambient.b);
            glUniform1i(u("uWaves"), 0);
            glUniform1i(u("uReflection"), 1);
            glUniform1i(u("uRefraction"), 2);
        }
        const Color scale = m.GetColor(WaterShading::WaveScaleVector), offset = m.GetColor(WaterShading::WaveOffset);
        glUniform4f(u("uWaveScale4"), scale.r, scale.g, scale.b, scale.a);
        glUniform4f(u("uWaveOffset"), offset.r, offset.g, offset.b, offset.a);
        // The sun's direction as the material was given it, else the pass's light.
        Vector3 sun = -pass.towardsLight;
        if (m.HasProperty(WaterShading::SunDirection)) {
            const Color d = m.GetColor(WaterShading::SunDirection);
            sun = Vector3::Normalize({d.r, d.g, d.b});
        }
        glUniform3f(u("uSun"), sun.x, sun.y, sun.z);
        const int mode = WaterMode(m);
        glUniform1i(u("uMode"), mode);
        // The water's sun glint, unless switched off for every water at once.
        glUniform1f(u("uGlint"), Shader::IsKeywordEnabled(WaterShading::GlintOffKeyword) ? 0.0f : 1.0f);
        const auto waves = m.GetTexture(WaterShading::WaveTexture);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, TextureFor(waves ? *waves : *Texture2D::White()));
        glActiveTexture(GL_TEXTURE1);
        const auto reflection = m.GetTexture(WaterShading::ReflectionTexture);
        glBindTexture(GL_TEXTURE_2D, TextureFor(mode > 0 && reflection ? *reflection : *Texture2D::White()));
        glActiveTexture(GL_TEXTURE2);
        const auto refraction = m.GetTexture(WaterShading::RefractionTexture);
        glBindTexture(GL_TEXTURE_2D, TextureFor(mode > 1 && refraction ? *refraction : *Texture2D::White()));
        glActiveTexture(GL_TEXTURE0);
    }

    void DrawMeshes(const CameraPass& pass) {
        GLbitfield clear = 0;
        if (pass.clearColor) {
            glClearColor(pass.background.r, pass.background.g, pass.background.b, pass.background.a);
            clear |= GL_COLOR_BUFFER_BIT;
        }
        if (pass.clearDepth) clear |= GL_DEPTH_BUFFER_BIT;
        if (clear) glClear(clear);
        if (pass.opaque.empty() && pass.transparent.empty()) return;
        programInUse_ = 0;
        glActiveTexture(GL_TEXTURE0);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LESS);
        glDepthMask(GL_TRUE);
        DrawMeshDraws(pass, pass.opaque);
        glDepthMask(GL_FALSE);
        DrawMeshDraws(pass, pass.transparent);
        glDisable(GL_CULL_FACE);
        glDepthMask(GL_TRUE);
        glDisable(GL_DEPTH_TEST);
        glUseProgram(0);
        programInUse_ = 0;
    }

    // A render texture's buffers: the texture it shows, and, when it is drawn
    // with several samples per pixel, a framebuffer of those samples that is
    // resolved into the texture after each pass.
    struct GlTarget {
        GLuint framebuffer = 0, texture = 0, depth = 0;
        GLuint msFramebuffer = 0, msColor = 0, msDepth = 0;
        std::uint64_t version = 0;
        std::uint64_t lastFrame = 0;
        std::weak_ptr<Texture2D> source;
    };

    static void DeleteTarget(GlTarget& t) {
        if (t.msFramebuffer) glDeleteFramebuffers(1, &t.msFramebuffer);
        if (t.msColor) glDeleteRenderbuffers(1, &t.msColor);
        if (t.msDepth) glDeleteRenderbuffers(1, &t.msDepth);
        if (t.framebuffer) glDeleteFramebuffers(1, &t.framebuffer);
        if (t.depth) glDeleteRenderbuffers(1, &t.depth);
        if (t.texture) glDeleteTextures(1, &t.texture);
        t = GlTarget{};
    }

    bool MakeTarget(GlTarget& t, const RenderTexture& rt) {
        const GLsizei w = rt.width(), h = rt.height();
        glGenTextures(1, &t.texture);
        glBindTexture(GL_TEXTURE_2D, t.texture);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glGenFramebuffers(1, &t.framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, t.framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.texture, 0);
        GLint maxSamples = 1;
        glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
        const GLsizei samples = std::min<GLsizei>(std::max(rt.antiAliasing, 1), std::max(maxSamples, 1));
        if (samples <= 1) {
            glGenRenderbuffers(1, &t.depth);
            glBindRenderbuffer(GL_RENDERBUFFER, t.depth);
            glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, w, h);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, t.depth);
        } else {
            glGenFramebuffers(1, &t.msFramebuffer);
            glBindFramebuffer(GL_FRAMEBUFFER, t.msFramebuffer);
            glGenRenderbuffers(1, &t.msColor);
            glBindRenderbuffer(GL_RENDERBUFFER, t.msColor);
            glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, w, h);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, t.msColor);
            glGenRenderbuffers(1, &t.msDepth);
            glBindRenderbuffer(GL_RENDERBUFFER, t.msDepth);
            glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, w, h);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, t.msDepth);
        }
        const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
        glBindRenderbuffer(GL_RENDERBUFFER, 0);
        return complete;
    }

    // Binds the texture's framebuffer for drawing, made again when its size
    // changed; nullptr (with a log line) when the driver cannot make one.
    GlTarget* BindTarget(const std::shared_ptr<RenderTexture>& rt) {
        GlTarget& t = targets_[rt->id()];
        t.lastFrame = frame_;
        t.source = rt;
        if (t.version != rt->version() || !t.framebuffer) {
            DeleteTarget(t);
            t.source = rt;
            t.lastFrame = frame_;
            t.version = rt->version();
            if (!MakeTarget(t, *rt)) {
                Debug::LogError("renderer: a render texture's framebuffer cannot be made");
                DeleteTarget(t);
                targets_.erase(rt->id());
                glBindFramebuffer(GL_FRAMEBUFFER, Picture());
                return nullptr;
            }
        }
        glBindFramebuffer(GL_FRAMEBUFFER, t.msFramebuffer ? t.msFramebuffer : t.framebuffer);
        glViewport(0, 0, rt->width(), rt->height());
        return &t;
    }

    // Resolves the samples into the texture, and goes back to the picture.
    void ResolveTarget(const GlTarget& t, int w, int h) {
        if (t.msFramebuffer) {
            glBindFramebuffer(GL_READ_FRAMEBUFFER, t.msFramebuffer);
            glBindFramebuffer(GL_DRAW_FRAMEBUFFER, t.framebuffer);
            glBlitFramebuffer(0, 0, w, h, 0, 0, w, h, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        }
        glBindFramebuffer(GL_FRAMEBUFFER, Picture());
        glViewport(0, 0, width_, height_);
    }

    struct GlTexture {
        GLuint name = 0;
        std::uint64_t version = 0;
        std::uint64_t lastFrame = 0;
    };

    GLuint TextureFor(const Texture2D& t) {
        if (auto it = targets_.find(t.id()); it != targets_.end()) {
            it->second.lastFrame = frame_;
            glBindTexture(GL_TEXTURE_2D, it->second.texture);
            return it->second.texture;
        }
        GlTexture& g = textures_[t.id()];
        g.lastFrame = frame_;
        if (!g.name) {
            glGenTextures(1, &g.name);
            glBindTexture(GL_TEXTURE_2D, g.name);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        }
        glBindTexture(GL_TEXTURE_2D, g.name);
        if (g.version != t.version()) {
            const GLint wrap = t.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
            const GLint filter = t.smooth ? GL_LINEAR : GL_NEAREST;
            const GLint smoothMipmaps = t.nearestMipmap ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR;
            const GLint minFilter = t.mipmaps ? (t.smooth ? smoothMipmaps : GL_NEAREST_MIPMAP_NEAREST) : filter;
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
            glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
            if (t.loaded()) {
                glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t.width(), t.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                             t.pixels().data());
            } else {
                // A picture still in its file goes in band by band, never held whole beside the copy here.
                glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t.width(), t.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                             nullptr);
                t.ReadRows([&t](int firstRow, int rowCount, const std::uint8_t* rgba) {
                    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstRow, t.width(), rowCount, GL_RGBA, GL_UNSIGNED_BYTE,
                                    rgba);
                });
            }
            if (t.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
            g.version = t.version();
            t.DropDecodedPixels();  // the driver holds them now
        }
        return g.name;
    }

    // Drops the GL copies of textures not drawn for ten seconds, and of meshes
    // that are gone; one drawn again is uploaded again.
    void PurgeTextures() {
        ++frame_;
        for (auto it = meshes_.begin(); it != meshes_.end();) {
            if (it->second.source.expired() || frame_ - it->second.lastFrame > 300) {
                DeleteMesh(it->second);
                it = meshes_.erase(it);
            } else {
                ++it;
            }
        }
        for (auto it = targets_.begin(); it != targets_.end();) {
            if (it->second.source.expired() || frame_ - it->second.lastFrame > 300) {
                DeleteTarget(it->second);
                it = targets_.erase(it);
            } else {
                ++it;
            }
        }
        for (auto it = textures_.begin(); it != textures_.end();) {
            if (frame_ - it->second.lastFrame > 300) {
                glDeleteTextures(1, &it->second.name);
                it = textures_.erase(it);
            } else {
                ++it;
            }
        }
    }

    GLuint program_ = 0, lineProgram_ = 0, glyphProgram_ = 0, solidProgram_ = 0, vao_ = 0, vbo_ = 0, ebo_ = 0;
    GLint solidScreenUniform_ = -1, solidFlipUniform_ = -1;
    GLint lineScreenUniform_ = -1, lineFlipUniform_ = -1;
    GLint glyphScreenUniform_ = -1, glyphFlipUniform_ = -1, glyphTextureUniform_ = -1;
    GLint screenUniform_ = -1, textureUniform_ = -1;
    GLuint meshProgram_ = 0, waterProgram_ = 0, instanceVbo_ = 0, programInUse_ = 0;
    GLint uvOffsetUniform_ = -1;
    std::map<std::string, GLint> waterUniforms_;
    GLint viewProjectionUniform_ = -1, meshTextureUniform_ = -1, litUniform_ = -1, towardsLightUniform_ = -1,
          edgedUniform_ = -1, edgeFromUniform_ = -1, edgeToUniform_ = -1, edgeTextureUniform_ = -1,
          lightColorUniform_ = -1, ambientUniform_ = -1;
    std::map<std::uint64_t, GlTexture> textures_;
    std::map<std::uint64_t, GlMesh> meshes_;
    std::map<std::uint64_t, GlTarget> targets_;
    float flip_ = 1.0f;
    GLint flipUniform_ = -1, meshFlipUniform_ = -1;
    GlPicture picture_;
    std::optional<FrameSummary> shown_;  // of the frame the picture holds
    GlPicture scene_;
    std::optional<std::uint64_t> sceneCameras_;  // the cameras' digest of the picture the scene holds
    std::optional<ScissorBox> partBox_;          // the part of the window a frame drawn in parts draws now
    bool changed_ = true;
    bool showAgain_ = false;
    int width_ = 0, height_ = 0;
    std::uint64_t frame_ = 0;
};

}  // namespace

std::unique_ptr<RenderBackend> MakeGlRenderBackend() {
    auto backend = std::make_unique<GlRenderBackend>();
    if (!backend->Init()) {
        Debug::LogError("renderer: OpenGL objects could not be made");
        return nullptr;
    }
    return backend;
}

}  // namespace engine::sdl
