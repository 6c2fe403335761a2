/*
 * Turns the canvas tree into a flat list of vertices, indices and batches, hands it to a
 * replaceable backend, and holds the textures the list refers to. BuildFrame drives this: camera
 * passes come first, then a depth-first walk carries alpha, clip and input flags down the tree,
 * and the quads of what draws are appended in drawing order. It also digests the emitted data, so
 * that frames can be compared by a short summary. Frame, backend and clear colour live in one
 * shared state, and the list a caller receives is overwritten by the next build.
 */
#include <atomic>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/Debug.h"
#include "engine/File.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/Mesh.h"
#include "engine/RectTransform.h"
#include "engine/Render.h"
#include "engine/RenderTexture.h"
#include "engine/Screen.h"
#include "engine/UiTree.h"

#include <stb_image.h>
#include <stb_image_write.h>

namespace engine {

namespace {

// Pictures are decoded on workers too: every texture, on any thread, takes its own id.
std::atomic<std::uint64_t> nextTextureId{0};

// Drops the list. It keeps the backend pointer from being null, so a frame can be built and
// rendered before any backend is set.
class NullRenderBackend : public RenderBackend {
public:
    void Render(const DrawList&) override {}
};

struct RendererState {
    std::unique_ptr<RenderBackend> backend = std::make_unique<NullRenderBackend>();
    DrawList frame;
    Color clear{0.08f, 0.09f, 0.11f, 1};
};

// The state is made on first use, so it does not depend on the order in which static objects of
// other files are set up.
RendererState& R() {
    static RendererState state;
    return state;
}

// The upright box around the four corners. For a rotated rectangle it is larger than the rectangle
// itself: a 10 by 10 square turned by 45 degrees gives a box about 14.1 wide.
Rect WorldBounds(const RectTransform& rt) {
    const auto c = rt.GetWorldCorners();
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const auto& v : c) {
        x0 = std::min(x0, v.x), x1 = std::max(x1, v.x);
        y0 = std::min(y0, v.y), y1 = std::max(y1, v.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// The inherited values are passed by copy, so what an object changes reaches its children but not
// its siblings. An inactive or destroyed object ends the walk for its whole subtree.
void Visit(Transform& t, float alpha, bool clipped, Rect clip, bool blocks, bool interactable,
           std::vector<VisibleGraphic>& out) {
    GameObject& go = t.gameObject();
    if (!go.activeSelf() || go.isDestroyed()) return;
    bool drawGraphic = true;
    for (const auto& c : go.components()) {
        if (auto* group = dynamic_cast<CanvasGroup*>(c.get()); group && group->enabled()) {
            // Nested groups multiply: 0.5 inside 0.5 draws at 0.25. The two input flags can be
            // turned off on the way down, but not on again.
            alpha *= group->alpha();
            blocks = blocks && group->blocksRaycasts();
            interactable = interactable && group->interactable();
        }
    }
    Mask* mask = go.GetComponent<Mask>();
    if (mask && !mask->enabled()) mask = nullptr;
    // A hidden mask's graphic is still listed, marked as not drawn: BuildFrame passes over it, yet
    // HitsGraphic can test it.
    if (mask && !mask->showMaskGraphic()) drawGraphic = false;
    if (auto* g = go.GetComponent<Graphic>(); g && g->enabled() && go.rectTransform()) {
        VisibleGraphic v{g, alpha, clipped, clip, blocks, interactable, drawGraphic, {}, {}, {}};
        // Three transformed points give the whole map in the plane: local (x, y) lies at origin +
        // axisX * x + axisY * y. BuildFrame places vertices with it and HitsGraphic inverts it.
        const Vector3 o = t.TransformPoint({0, 0, 0});
        const Vector3 ax = t.TransformPoint({1, 0, 0}) - o;
        const Vector3 ay = t.TransformPoint({0, 1, 0}) - o;
        v.origin = {o.x, o.y};
        v.axisX = {ax.x, ax.y};
        v.axisY = {ay.x, ay.y};
        out.push_back(v);
    }
    // This comes after the object's own graphic was listed, so a mask clips its descendants and
    // not itself. A nested mask can only narrow the clip it inherits.
    if (mask && go.rectTransform()) {
        const Rect bounds = WorldBounds(*go.rectTransform());
        clip = clipped ? Rect::Intersect(clip, bounds) : bounds;
        clipped = true;
    }
    for (int i = 0; i < t.childCount(); ++i) Visit(*t.GetChild(i), alpha, clipped, clip, blocks, interactable, out);
}

// A digest of what a frame draws, from its values, their bytes taken in four
// lanes of words (so that a long vertex list hashes at memory speed).
class Digest {
public:
    // 45 bytes, for example, go in as one block of 32 over the four lanes, one word of 8 into lane
    // 0, and the last 5 bytes padded with zeros into lane 1.
    void Bytes(const void* data, std::size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        std::size_t n = size;
        for (; n >= 32; n -= 32, p += 32)
            for (int lane = 0; lane < 4; ++lane) Mix(lane, Word(p + 8 * lane));
        for (; n >= 8; n -= 8, p += 8) Mix(0, Word(p));
        std::uint64_t rest = 0;
        if (n > 0) std::memcpy(&rest, p, n);  // an empty list may have no data at all
        // The size is mixed in because the padding would otherwise make a short tail equal to the
        // same tail with zero bytes after it.
        Mix(1, rest ^ (static_cast<std::uint64_t>(size) << 40));
    }
    template <class T>
    void Value(const T& v) {
        // Padding bytes have no fixed value, so a type that has them could digest differently for
        // equal contents. Floats are let through, with the effect that 0 and -0 differ.
        static_assert(std::has_unique_object_representations_v<T> || std::is_floating_point_v<T>);
        Bytes(&v, sizeof v);
    }
    void Add(Color c) { Bytes(&c, sizeof c); }
    void Add(const Rect& r) { Bytes(&r, sizeof r); }
    void Add(const Texture2D* t) {
        // Pixels are not read: the id and version stand for them. Ids are counted from 1, so 0 is
        // free to mean no texture.
        Value(t ? t->id() : 0);
        Value(t ? t->version() : 0);
    }
    std::uint64_t value() const {
        std::uint64_t h = 0x243f6a8885a308d3ull;
        for (const std::uint64_t lane : lanes_) h = (h ^ lane) * 0x9e3779b97f4a7c15ull, h ^= h >> 31;
        return h;
    }

private:
    static std::uint64_t Word(const unsigned char* p) {
        std::uint64_t w = 0;
        std::memcpy(&w, p, 8);
        return w;
    }
    void Mix(int lane, std::uint64_t w) {
        std::uint64_t& h = lanes_[static_cast<std::size_t>(lane)];
        // The multiplier is odd, so the step can be undone: from the same state, two different
        // words always lead to two different states.
        h = (h ^ w) * 0xff51afd7ed558ccdull;
        h ^= h >> 29;
    }
    std::array<std::uint64_t, 4> lanes_{1, 2, 3, 4};
};

// What the cameras draw: their passes and the lines and texts over them (the
// list's vertices, indices and batches before the UI's).
std::uint64_t CamerasDigest(const DrawList& list, std::size_t uiFirstVertex, std::size_t uiFirstIndex) {
    Digest d;
    for (const CameraPass& pass : list.passes) {
        d.Add(pass.target.get());
        d.Value(pass.width);
        d.Value(pass.height);
        d.Bytes(pass.viewProjection.m, sizeof pass.viewProjection.m);
        d.Value(pass.clearColor);
        d.Value(pass.clearDepth);
        d.Add(pass.background);
        d.Bytes(&pass.towardsLight, sizeof pass.towardsLight);
        d.Add(pass.lightColor);
        d.Add(pass.ambient);
        for (const auto* draws : {&pass.opaque, &pass.transparent}) {
            // The count marks where each list ends, so a draw that moves from opaque to
            // transparent changes the digest.
            d.Value(draws->size());
            for (const MeshDraw& draw : *draws) {
                d.Value(draw.mesh ? draw.mesh->id() : 0);
                d.Value(draw.mesh ? draw.mesh->version() : 0);
                if (const Material* m = draw.material.get()) {
                    d.Value(m->id());
                    d.Add(m->color);
                    d.Add(m->mainTexture.get());
                    d.Value(m->lit);
                    d.Value(m->transparent);
                    d.Value(m->cullBackFaces);
                }
                d.Value(draw.firstIndex);
                d.Value(draw.indexCount);
                d.Bytes(draw.instances.data(), draw.instances.size() * sizeof(MeshInstance));
            }
        }
        d.Value(pass.firstBatch);
        d.Value(pass.batchCount);
    }
    for (std::size_t b = 0; b < list.uiFirstBatch; ++b) {
        const DrawBatch& batch = list.batches[b];
        d.Add(batch.texture.get());
        d.Value(batch.clipped);
        d.Add(batch.clip);
        d.Value(batch.depthTest);
        d.Value(batch.line);
        d.Value(batch.glyphs);
        d.Value(batch.firstIndex);
        d.Value(batch.indexCount);
    }
    d.Bytes(list.vertices.data(), uiFirstVertex * sizeof(UiVertex));
    d.Bytes(list.indices.data(), uiFirstIndex * sizeof(std::uint32_t));
    return d.value();
}

}  // namespace

// ---- textures ----

Texture2D::Texture2D(int width, int height)
    : width_(width > 0 ? width : 1), height_(height > 0 ? height : 1), id_(++nextTextureId) {}

// The old contents are dropped, a file not yet decoded included. The next access to the pixels
// finds them empty and fills them with zeros at the new size.
void Texture2D::Resize(int width, int height) {
    width_ = width > 0 ? width : 1;
    height_ = height > 0 ? height : 1;
    pixels_.clear();
    pending_.reset();
    file_.clear();
    fileCopy_ = false;
    ++version_;
}

// The caller may write through this reference, so the pixels no longer count as a copy of the file
// and DropDecodedPixels will keep them. Reading through the const overload leaves them droppable.
std::vector<std::uint8_t>& Texture2D::pixels() {
    Decode();
    fileCopy_ = false;
    return pixels_;
}

const std::vector<std::uint8_t>& Texture2D::pixels() const {
    Decode();
    return pixels_;
}

// Reads just the picture's size. The pixels wait for the first access, when Decode takes the path
// from pending_, while file_ keeps it for decoding again after a drop.
std::shared_ptr<Texture2D> Texture2D::LoadPngDeferred(const std::string& path) {
    int w = 0, h = 0, n = 0;
    // The product is taken in 64 bits, as two int sides could overflow. The limit is 2^28 pixels,
    // or 1 GiB at four bytes each: 16384 x 16384 just passes.
    if (!stbi_info(path.c_str(), &w, &h, &n) || w <= 0 || h <= 0 || static_cast<long long>(w) * h > (1LL << 28))
        return nullptr;
    auto t = std::make_shared<Texture2D>(1, 1);
    t->width_ = w;
    t->height_ = h;
    t->pending_ = std::make_unique<std::string>(path);
    t->file_ = path;
    return t;
}

// Frees pixels that can be had again from the file and puts the texture back into its waiting
// state. Pixels handed out for writing, or never read from a file, stay.
void Texture2D::DropDecodedPixels() const {
    if (!fileCopy_) return;
    std::vector<std::uint8_t>().swap(pixels_);  // the memory too, not only the size
    pending_ = std::make_unique<std::string>(file_);
    fileCopy_ = false;
}

void Texture2D::Decode() const {
    if (!pending_) {
        if (pixels_.empty()) pixels_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4, 0);
        return;
    }
    // The pending path is taken away before the attempt, so a file that fails is tried and logged
    // once and not at every access.
    const std::string path = std::move(*pending_);
    pending_.reset();
    // Decoded straight into its place: a large picture is held once, not
    // once more beside the decoder's.
    auto decoded = LoadPng(path);
    // Callers may have used the size since the header was read, so a file that now holds a picture
    // of another size is treated as a failure.
    if (decoded && decoded->width() == width_ && decoded->height() == height_) {
        pixels_ = std::move(decoded->pixels_);
        fileCopy_ = true;
        return;
    }
    Debug::LogError("texture " + path + " could not be decoded");
    pixels_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4, 0);
    // Red, blue and alpha are set and green stays 0: opaque magenta, which is easy to spot on
    // screen.
    for (size_t i = 0; i < pixels_.size(); i += 4) pixels_[i] = pixels_[i + 2] = pixels_[i + 3] = 255;
}

void Texture2D::SetPixel(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    auto* p = &pixels()[(static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4];
    const float ch[4] = {c.r, c.g, c.b, c.a};
    // Clamped first, then rounded to the nearest byte: 0.5 gives 127.5 and is stored as 128, and
    // 1.7 is stored as 255.
    for (int i = 0; i < 4; ++i) p[i] = static_cast<std::uint8_t>(std::lround(math::Clamp01(ch[i]) * 255.0f));
}

Color Texture2D::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::clear();
    const auto* p = &pixels()[(static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4];
    return Color::FromBytes(p[0], p[1], p[2], p[3]);
}

// One white pixel shared by all callers. Writing to it would change it for each of them.
const std::shared_ptr<Texture2D>& Texture2D::White() {
    static const std::shared_ptr<Texture2D> white = [] {
        auto t = std::make_shared<Texture2D>(1, 1);
        t->SetPixel(0, 0, Color::white());
        return t;
    }();
    return white;
}

std::optional<Texture2D::Size> Texture2D::PngSize(std::string_view bytes) {
    // The signature, then the header chunk: its length (13) and type, width and height.
    constexpr std::string_view signature{"\x89PNG\r\n\x1a\n", 8};
    // The length is given because the text starts with zero bytes, at which a plain literal would
    // end.
    constexpr std::string_view header{"\0\0\0\x0dIHDR", 8};
    if (bytes.size() < 24 || bytes.substr(0, 8) != signature || bytes.substr(8, 8) != header) return std::nullopt;
    const auto word = [&](size_t at) {
        std::uint32_t v = 0;
        // The most significant byte comes first: 00 00 01 00 is 256. The cast keeps bytes above
        // 0x7f from being extended with their sign.
        for (size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<std::uint8_t>(bytes[at + i]);
        return v;
    };
    const std::uint32_t w = word(16), h = word(20);
    // A PNG's sides are 1 to 2^31 - 1 pixels.
    if (w == 0 || h == 0 || w > 0x7fffffffu || h > 0x7fffffffu) return std::nullopt;
    return Size{static_cast<int>(w), static_cast<int>(h)};
}

std::shared_ptr<Texture2D> Texture2D::FromPngBytes(const std::vector<std::uint8_t>& bytes) {
    if (bytes.empty() || bytes.size() > 0x7fffffff) return nullptr;
    // The decoder reads other formats too; a file that claims to be a PNG must be one.
    if (!PngSize(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()))) return nullptr;
    int w = 0, h = 0, n = 0;
    // The last argument asks for four channels whatever the file holds, which is why the copy
    // below can count on 4 bytes a pixel.
    stbi_uc* data = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &n, 4);
    if (!data) return nullptr;
    auto t = std::make_shared<Texture2D>(w, h);
    t->pixels_.assign(data, data + static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    stbi_image_free(data);
    return t;
}

std::shared_ptr<Texture2D> Texture2D::LoadPng(const std::string& path) {
    const auto text = File::ReadAllText(path);
    if (!text) return nullptr;
    return FromPngBytes(std::vector<std::uint8_t>(text->begin(), text->end()));
}

bool Texture2D::WritePng(const std::string& path) const {
    return stbi_write_png(path.c_str(), width_, height_, 4, pixels().data(), width_ * 4) != 0;
}

// The encoder hands over its output through the callback, which appends to the string. An empty
// string means failure.
std::string Texture2D::EncodePng() const {
    std::string bytes;
    auto append = [](void* target, void* data, int size) {
        static_cast<std::string*>(target)->append(static_cast<const char*>(data), static_cast<size_t>(size));
    };
    if (stbi_write_png_to_func(append, &bytes, width_, height_, 4, pixels().data(), width_ * 4) == 0) return {};
    return bytes;
}

std::shared_ptr<Sprite> Sprite::FromTexture(std::string name, std::shared_ptr<Texture2D> texture) {
    auto s = std::make_shared<Sprite>();
    s->name = std::move(name);
    // The size is read before the texture is moved away on the next line. The texture must not be
    // null.
    s->rect = Rect(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height()));
    s->texture = std::move(texture);
    return s;
}

void DrawList::Clear() {
    vertices.clear();
    indices.clear();
    batches.clear();
    passes.clear();
    uiFirstBatch = 0;
    summary.ui.clear();
}

// ---- the tree ----

std::vector<VisibleGraphic> CollectVisibleGraphics() {
    std::vector<VisibleGraphic> out;
    for (Canvas* c : Canvas::RootsInDrawOrder()) Visit(c->transform(), 1, false, {}, true, true, out);
    return out;
}

bool HitsGraphic(const VisibleGraphic& g, Vector2 p) {
    if (g.clipped && !g.clip.Contains(p)) return false;
    // Back to local units through the inverse of the 2 x 2 map.
    const float det = g.axisX.x * g.axisY.y - g.axisY.x * g.axisX.y;
    // An object scaled to nothing has no inverse and cannot be hit.
    if (std::fabs(det) < 1e-12f) return false;
    const Vector2 d = p - g.origin;
    // With axes (2, 0) and (0, 2) and d = (10, 6), det is 4 and the local point is (20 / 4, 12 /
    // 4) = (5, 3).
    const Vector2 local{(d.x * g.axisY.y - d.y * g.axisY.x) / det, (g.axisX.x * d.y - g.axisX.y * d.x) / det};
    return g.graphic->HitTest(local);
}

// ---- the renderer ----

void Renderer::SetBackend(std::unique_ptr<RenderBackend> backend) {
    R().backend = backend ? std::move(backend) : std::make_unique<NullRenderBackend>();
}

RenderBackend& Renderer::backend() { return *R().backend; }

void Renderer::SetClearColor(Color c) { R().clear = c; }

const DrawList& Renderer::lastFrame() { return R().frame; }

const DrawList& Renderer::BuildFrame() {
    DrawList& list = R().frame;
    list.Clear();
    list.width = Screen::width();
    list.height = Screen::height();
    list.clearColor = R().clear;
    BuildCameraPasses(list);
    // Batches before this index belong to the cameras. The merge test below uses it to keep UI
    // quads out of them.
    list.uiFirstBatch = list.batches.size();
    FrameSummary& summary = list.summary;
    summary.width = list.width;
    summary.height = list.height;
    summary.clearColor = list.clearColor;
    // Taken before any UI geometry is appended, while the list's sizes still mark the end of the
    // cameras' part.
    summary.cameras = CamerasDigest(list, list.vertices.size(), list.indices.size());
    summary.windowCameras =
        std::any_of(list.passes.begin(), list.passes.end(), [](const CameraPass& p) { return !p.target; });
    for (const VisibleGraphic& v : CollectVisibleGraphics()) {
        if (!v.drawn || v.alpha <= 0) continue;
        const std::size_t firstVertex = list.vertices.size();
        Digest drawn;
        // Window pixels per local unit, measured along the x axis. The shape values in each vertex
        // are scaled by it, so they arrive in pixels.
        const float ppu = v.axisX.magnitude();
        MeshBuilder mesh(ppu);
        v.graphic->Populate(mesh);
        const auto& quads = mesh.quads();
        const auto& parts = mesh.parts();
        const Color tint = v.graphic->stateTint();
        for (size_t p = 0; p < parts.size(); ++p) {
            const size_t first = parts[p].firstQuad;
            // A part ends where the next begins: with parts starting at 0 and 3 and 5 quads in
            // all, they cover 0 to 2 and 3 to 4. An empty part has to be skipped before
            // quads[first] is read.
            const size_t last = p + 1 < parts.size() ? parts[p + 1].firstQuad : quads.size();
            if (first >= last) continue;
            // Text's quads (snapped to whole pixels, one colour each) draw as
            // glyphs: the texture's coverage times the colour.
            const bool glyphs = quads[first].snap;
            // Just the last batch is tried, since joining an earlier one would change the drawing
            // order. The clip rectangle matters only when clipping is on.
            const bool sameBatch = list.batches.size() > list.uiFirstBatch &&
                                   list.batches.back().texture == parts[p].texture &&
                                   list.batches.back().glyphs == glyphs && list.batches.back().clipped == v.clipped &&
                                   (!v.clipped || list.batches.back().clip == v.clip);
            if (!sameBatch) {
                DrawBatch b;
                b.texture = parts[p].texture;
                b.glyphs = glyphs;
                b.clipped = v.clipped;
                b.clip = v.clip;
                b.firstIndex = static_cast<std::uint32_t>(list.indices.size());
                list.batches.push_back(b);
            }
            drawn.Add(parts[p].texture.get());
            drawn.Value(glyphs);
            drawn.Value(last - first);
            for (size_t q = first; q < last; ++q) {
                const auto& quad = quads[q];
                const auto base = static_cast<std::uint32_t>(list.vertices.size());
                Vector2 pos[4];
                for (int i = 0; i < 4; ++i) {
                    const Vector2 l = quad.v[i].position;
                    pos[i] = v.origin + v.axisX * l.x + v.axisY * l.y;
                }
                if (quad.snap) {  // whole pixels keep glyphs crisp
                    // All four corners move by the first corner's shift, which keeps the quad's
                    // size: corners at 10.3 and 18.3 become 10 and 18.
                    const Vector2 shift{std::round(pos[0].x) - pos[0].x, std::round(pos[0].y) - pos[0].y};
                    for (auto& p4 : pos) p4 += shift;
                }
                for (int i = 0; i < 4; ++i) {
                    const auto& s = quad.v[i];
                    const Color c = s.color * tint;
                    list.vertices.push_back({pos[i].x, pos[i].y, s.uv.x, s.uv.y, c.r, c.g, c.b, c.a * v.alpha,
                                             s.local.x * ppu, s.local.y * ppu, s.halfSize.x * ppu, s.halfSize.y * ppu,
                                             s.radius * ppu});
                }
                // Two triangles sharing the diagonal from corner 0 to corner 2. The base counts
                // from the start of the whole list, the cameras' vertices included.
                for (std::uint32_t k : {0u, 1u, 2u, 0u, 2u, 3u}) list.indices.push_back(base + k);
                list.batches.back().indexCount += 6;
            }
        }
        if (list.vertices.size() == firstVertex) continue;
        // Where it can draw: its corners' box, inside its clip.
        float x0 = list.vertices[firstVertex].x, x1 = x0, y0 = list.vertices[firstVertex].y, y1 = y0;
        for (std::size_t k = firstVertex; k < list.vertices.size(); ++k) {
            x0 = std::min(x0, list.vertices[k].x), x1 = std::max(x1, list.vertices[k].x);
            y0 = std::min(y0, list.vertices[k].y), y1 = std::max(y1, list.vertices[k].y);
        }
        Rect bounds{x0, y0, x1 - x0, y1 - y0};
        if (v.clipped) bounds = Rect::Intersect(bounds, v.clip);
        // The clip is digested by itself because it can change what is seen while the vertices
        // stay the same.
        drawn.Value(v.clipped);
        drawn.Add(v.clip);
        drawn.Bytes(list.vertices.data() + firstVertex, (list.vertices.size() - firstVertex) * sizeof(UiVertex));
        summary.ui.push_back({v.graphic, drawn.value(), bounds});
    }
    return list;
}

void Renderer::RenderFrame() { R().backend->Render(BuildFrame()); }

// Returns false without a log entry when the backend has no pixels to give; a failed write is
// logged as well.
bool Renderer::SaveScreenshot(const std::string& path) {
    std::vector<std::uint8_t> rgba;
    int w = 0, h = 0;
    if (!R().backend->ReadPixels(rgba, w, h) || w <= 0 || h <= 0) return false;
    if (stbi_write_png(path.c_str(), w, h, 4, rgba.data(), w * 4) == 0) {
        Debug::LogError("screenshot could not be written to " + path);
        return false;
    }
    return true;
}

}  // namespace engine
