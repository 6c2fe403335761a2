#include <epoxy/gl.h>

#include <cstring>
#include <map>
#include <string>

#include "engine/Debug.h"
#include "engine/sdl/SdlBackends.h"

namespace engine::sdl {

namespace {

const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aLocal;
layout(location = 4) in vec2 aHalf;
layout(location = 5) in float aRadius;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
out vec2 vLocal;
out vec2 vHalf;
out float vRadius;
void main() {
    vUv = aUv;
    vColor = aColor;
    vLocal = aLocal;
    vHalf = aHalf;
    vRadius = aRadius;
    gl_Position = vec4(aPos / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Rounded rectangles are cut by their signed distance, with a one-pixel soft edge.
const char* kFragmentShader = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
in vec2 vLocal;
in vec2 vHalf;
in float vRadius;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
    float cover = 1.0;
    if (vRadius > 0.0) {
        float r = min(vRadius, min(vHalf.x, vHalf.y));
        vec2 q = abs(vLocal) - (vHalf - vec2(r));
        float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
        cover = clamp(0.5 - d, 0.0, 1.0);
    }
    vec4 c = texture(uTexture, vUv) * vColor;
    fragColor = vec4(c.rgb, c.a * cover);
}
)";

GLuint Compile(GLenum kind, const char* source) {
    GLuint s = glCreateShader(kind);
    glShaderSource(s, 1, &source, nullptr);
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

class GlRenderBackend : public RenderBackend {
public:
    bool Init() {
        const GLuint vs = Compile(GL_VERTEX_SHADER, kVertexShader);
        const GLuint fs = Compile(GL_FRAGMENT_SHADER, kFragmentShader);
        if (!vs || !fs) return false;
        program_ = glCreateProgram();
        glAttachShader(program_, vs);
        glAttachShader(program_, fs);
        glLinkProgram(program_);
        glDeleteShader(vs);
        glDeleteShader(fs);
        GLint ok = 0;
        glGetProgramiv(program_, GL_LINK_STATUS, &ok);
        if (!ok) {
            Debug::LogError("renderer: shader program does not link");
            return false;
        }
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
        glBindVertexArray(0);
        return glGetError() == GL_NO_ERROR;
    }

    ~GlRenderBackend() override {
        for (auto& [id, t] : textures_) glDeleteTextures(1, &t.name);
        if (ebo_) glDeleteBuffers(1, &ebo_);
        if (vbo_) glDeleteBuffers(1, &vbo_);
        if (vao_) glDeleteVertexArrays(1, &vao_);
        if (program_) glDeleteProgram(program_);
    }

    void Render(const DrawList& list) override {
        width_ = list.width;
        height_ = list.height;
        glViewport(0, 0, list.width, list.height);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        glDisable(GL_SCISSOR_TEST);
        glClearColor(list.clearColor.r, list.clearColor.g, list.clearColor.b, list.clearColor.a);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        PurgeTextures();
        if (list.indices.empty()) return;
        glEnable(GL_BLEND);
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glUseProgram(program_);
        glUniform2f(screenUniform_, static_cast<float>(list.width), static_cast<float>(list.height));
        glUniform1i(textureUniform_, 0);
        glActiveTexture(GL_TEXTURE0);
        glBindVertexArray(vao_);
        glBindBuffer(GL_ARRAY_BUFFER, vbo_);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.vertices.size() * sizeof(UiVertex)),
                     list.vertices.data(), GL_STREAM_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo_);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.indices.size() * sizeof(std::uint32_t)),
                     list.indices.data(), GL_STREAM_DRAW);
        for (const DrawBatch& b : list.batches) {
            if (b.indexCount == 0) continue;
            if (b.clipped) {
                if (b.clip.width <= 0 || b.clip.height <= 0) continue;
                glEnable(GL_SCISSOR_TEST);
                glScissor(static_cast<GLint>(b.clip.x), static_cast<GLint>(b.clip.y),
                          static_cast<GLsizei>(b.clip.width + 0.5f), static_cast<GLsizei>(b.clip.height + 0.5f));
            } else {
                glDisable(GL_SCISSOR_TEST);
            }
            glBindTexture(GL_TEXTURE_2D, TextureFor(b.texture ? *b.texture : *Texture2D::White()));
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(b.indexCount), GL_UNSIGNED_INT,
                           reinterpret_cast<void*>(static_cast<size_t>(b.firstIndex) * sizeof(std::uint32_t)));
        }
        glDisable(GL_SCISSOR_TEST);
        glBindVertexArray(0);
        glUseProgram(0);
    }

    bool ReadPixels(std::vector<std::uint8_t>& rgba, int& w, int& h) override {
        if (width_ <= 0 || height_ <= 0) return false;
        w = width_;
        h = height_;
        std::vector<std::uint8_t> rows(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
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
    struct GlTexture {
        GLuint name = 0;
        std::uint64_t version = 0;
        std::uint64_t lastFrame = 0;
    };

    GLuint TextureFor(const Texture2D& t) {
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
            const GLint filter = t.smooth ? GL_LINEAR : GL_NEAREST;
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
            glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t.width(), t.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                         t.pixels().data());
            g.version = t.version();
        }
        return g.name;
    }

    // Drops the GL copies of textures not drawn for ten seconds; one drawn again is uploaded again.
    void PurgeTextures() {
        ++frame_;
        for (auto it = textures_.begin(); it != textures_.end();) {
            if (frame_ - it->second.lastFrame > 300) {
                glDeleteTextures(1, &it->second.name);
                it = textures_.erase(it);
            } else {
                ++it;
            }
        }
    }

    GLuint program_ = 0, vao_ = 0, vbo_ = 0, ebo_ = 0;
    GLint screenUniform_ = -1, textureUniform_ = -1;
    std::map<std::uint64_t, GlTexture> textures_;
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
