#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace engine {

class Material;
class Mesh;
class RenderTexture;

// An RGBA image with 8 bits per channel, row 0 at the top. The renderer
// uploads it again whenever its version changes. Its pixels are made when
// first read.
class Texture2D {
public:
    Texture2D(int width, int height);
    int width() const { return width_; }
    int height() const { return height_; }
    std::vector<std::uint8_t>& pixels();
    const std::vector<std::uint8_t>& pixels() const;
    void SetPixel(int x, int y, Color c);
    Color GetPixel(int x, int y) const;
    void Apply() { ++version_; }  // after changing the pixels
    std::uint64_t id() const { return id_; }
    std::uint64_t version() const { return version_; }
    bool smooth = true;    // bilinear filtering; false: nearest
    bool mipmaps = false;  // smaller copies for drawing it far smaller than its size (a globe zoomed out)
    // With mipmaps: each pixel reads the one copy nearest its size, not a
    // blend of the two around it; half the texture reads of a software
    // renderer, for a fine pattern where the step between copies does not show.
    bool nearestMipmap = false;
    bool repeat = false;   // coordinates past 0..1 wrap round (a tiled or scrolled picture); false: edges stretch

    // A 1 x 1 white texture, the one solid and rounded images draw with.
    static const std::shared_ptr<Texture2D>& White();
    // A PNG file, or nullptr when it cannot be read or is not a PNG.
    static std::shared_ptr<Texture2D> LoadPng(const std::string& path);
    static std::shared_ptr<Texture2D> FromPngBytes(const std::vector<std::uint8_t>& bytes);
    // The width and height a PNG's header gives, read without decoding it;
    // nothing when the bytes do not begin as a PNG.
    struct Size {
        int width = 0, height = 0;
    };
    static std::optional<Size> PngSize(std::string_view bytes);
    // A PNG file whose size is read now and whose pixels are decoded when first
    // asked for (by a renderer that draws it), so that headless runs never
    // decode it; nullptr when the file is not a PNG that can be read. A file
    // that fails later decodes as one magenta pixel per pixel, with a log line.
    static std::shared_ptr<Texture2D> LoadPngDeferred(const std::string& path);
    bool WritePng(const std::string& path) const;
    // False while a deferred PNG has not been decoded (or is to be decoded again).
    bool loaded() const { return !pending_; }
    // A renderer that holds its own copy of the pixels lets go of the ones
    // decoded from a deferred PNG (the globe's Earth is 32 MB of them): they
    // are decoded again from the file when asked for. Pixels asked for to be
    // changed are the texture's own from then on and stay.
    void DropDecodedPixels() const;
    // Hands the pixels over in bands of rows, top row first: band(firstRow,
    // rowCount, rgba) with rowCount rows of width * 4 bytes. A deferred PNG not
    // decoded yet is decoded band by band and never held whole (a renderer
    // copying the globe's Earth needs its 32 MB only once); it stays deferred.
    using RowBand = std::function<void(int firstRow, int rowCount, const std::uint8_t* rgba)>;
    void ReadRows(const RowBand& band) const;
    // The PNG file's bytes; empty when it cannot be encoded.
    std::string EncodePng() const;

protected:
    // A new size, every pixel transparent again.
    void Resize(int width, int height);

private:
    void Decode() const;
    int width_, height_;
    mutable std::vector<std::uint8_t> pixels_;
    mutable std::unique_ptr<std::string> pending_;  // the file still to decode
    std::string file_;                              // the deferred PNG's file
    mutable bool fileCopy_ = false;                 // the pixels are the file's, unchanged
    std::uint64_t id_;
    std::uint64_t version_ = 1;
};

// A region of a texture, drawn by an Image.
struct Sprite {
    std::string name;
    std::shared_ptr<Texture2D> texture;
    Rect rect;  // in texture pixels, y down from the top row
    static std::shared_ptr<Sprite> FromTexture(std::string name, std::shared_ptr<Texture2D> texture);
};

// One corner of a drawn triangle, in window pixels. Rounded rectangles carry
// their own rectangle (half size and corner radius, in pixels, around the
// rectangle's centre) so that the shader can cut the corners. What a camera
// draws over its meshes (lines, world texts) carries its depth as well: -1 at
// the near plane, 1 at the far one.
struct UiVertex {
    float x, y;
    float u, v;
    float r, g, b, a;
    float localX, localY;
    float halfWidth, halfHeight;
    float radius;
    float depth = 0;
};

struct DrawBatch {
    std::shared_ptr<Texture2D> texture;
    bool clipped = false;
    Rect clip;  // window pixels, origin at the lower left
    bool depthTest = false;  // hidden behind nearer meshes (a camera's lines and texts)
    // A camera's lines: solid colour, cut by the rounded rectangle of each
    // vertex, one colour and rectangle for the three corners of a triangle.
    bool line = false;
    // Glyphs (a camera's world texts, the UI's texts): the glyphs' texture
    // times the colour, one colour a quad, nothing cut.
    bool glyphs = false;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
};

// One instanced draw: a part of a mesh with a material at many places, each
// with its own colour.
struct MeshInstance {
    Matrix4x4 model;
    Color color;
};
struct MeshDraw {
    std::shared_ptr<Mesh> mesh;
    std::shared_ptr<Material> material;
    std::vector<MeshInstance> instances;
    std::uint32_t firstIndex = 0;  // the part of the mesh's triangle list
    std::uint32_t indexCount = 0;
};

// What one camera draws: its meshes (the opaque ones, then the transparent
// ones far to near), then its lines, world texts and particles (a range of the
// list's batches, drawn over the meshes with the depth test). With a target it
// draws into that texture, whose pixels the overlay's corners count in.
struct CameraPass {
    std::shared_ptr<RenderTexture> target;
    int width = 0, height = 0;  // of the target, or of the window
    Matrix4x4 viewProjection;
    bool clearColor = true;
    bool clearDepth = true;
    Color background;
    Vector3 towardsLight{0, 0, -1};  // world direction to the light
    Color lightColor = Color::white();
    Color ambient;
    Vector3 eye;  // the camera's place
    // Drawn mirrored (a reflection): the faces that show turn the other way.
    bool invertCulling = false;
    std::vector<MeshDraw> opaque;
    std::vector<MeshDraw> transparent;
    std::size_t firstBatch = 0;
    std::size_t batchCount = 0;
};

// One graphic of the UI as a frame draws it: which one, a digest of what it
// draws (its corners, textures and clip) and the window pixels it can touch
// (origin at the lower left).
struct DrawnGraphic {
    const void* graphic = nullptr;
    std::uint64_t digest = 0;
    Rect bounds;
};

// What a renderer keeps of a frame it drew, to tell what the next one changes.
struct FrameSummary {
    int width = 0, height = 0;
    Color clearColor;
    std::uint64_t cameras = 0;     // a digest of every camera's pass
    bool windowCameras = false;    // a camera draws onto the window, under the UI
    std::vector<DrawnGraphic> ui;  // in drawing order
};

// Where a frame differs from one drawn before it: everywhere, or in the
// rectangles (window pixels, origin at the lower left), or nowhere. Outside the
// rectangles the two frames draw the same pixels: the UI that changed, moved,
// came or went lies inside them, and everything the cameras draw is as it was.
struct FrameDamage {
    bool everything = false;
    std::vector<Rect> rects;
    bool nothing() const { return !everything && rects.empty(); }
};
FrameDamage CompareFrames(const FrameSummary& before, const FrameSummary& after);

// Everything one frame draws, in order: the cameras' passes (those into a
// target texture first, so that the others and the UI can show it), then the
// UI canvases from batch uiFirstBatch on.
struct DrawList {
    int width = 0, height = 0;
    Color clearColor{0.08f, 0.09f, 0.11f, 1};
    std::vector<UiVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<DrawBatch> batches;
    std::vector<CameraPass> passes;
    std::size_t uiFirstBatch = 0;
    FrameSummary summary;
    void Clear();
};

// Engine internal: appends every camera's pass to the list (SceneRender.cpp).
void BuildCameraPasses(DrawList& list);

// Where frames go: the null renderer of headless runs, or the OpenGL one.
class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    virtual void Render(const DrawList& list) = 0;
    // False when the last Render left the picture as it was last shown, so
    // that the window may go on showing it without being sent it again.
    virtual bool PictureChanged() const { return true; }
    // The window lost what it showed (it was uncovered): the next frame is
    // shown again, changed or not.
    virtual void ShowAgain() {}
    // The last frame as RGBA rows from the top; false when there are no pixels.
    virtual bool ReadPixels(std::vector<std::uint8_t>& rgba, int& width, int& height) {
        (void)rgba, (void)width, (void)height;
        return false;
    }
};

class Renderer {
public:
    static void SetBackend(std::unique_ptr<RenderBackend> backend);  // nullptr: the null renderer
    static RenderBackend& backend();
    // Builds the draw list of every active root canvas, in drawing order.
    static const DrawList& BuildFrame();
    static const DrawList& lastFrame();
    // Builds and draws one frame.
    static void RenderFrame();
    // Writes the last drawn frame as a PNG; false when the backend has no pixels or the file cannot be written.
    static bool SaveScreenshot(const std::string& path);
    static void SetClearColor(Color c);
    // Render textures are drawn into (headless too, though nothing fills them).
    static bool supportsRenderTextures() { return true; }
    // A camera's depth as a texture is not made: the cameras draw colour only.
    static bool supportsDepthTextures() { return false; }
    // Whether the views built from now on are mirrored (Camera::Render of a
    // reflection sets it around its helper's view).
    static void SetInvertCulling(bool on);
    static bool invertCulling();
};

}  // namespace engine
