// The cameras' share of a frame: the scene's meshes, lines, world texts and
// particles as each camera sees them. Everything here is arithmetic on the
// scene tree, so headless runs build the same passes that the OpenGL backend
// draws.
#include <algorithm>
#include <cmath>
#include <map>
#include <system_error>
#include <thread>
#include <tuple>
#include <utility>

#include "engine/Camera.h"
#include "engine/CanvasGroup.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Line3D.h"
#include "engine/LineKit.h"
#include "engine/MeshRenderer.h"
#include "engine/ObjectStore.h"
#include "engine/ParticleEmitter.h"
#include "engine/RectTransform.h"
#include "engine/Render.h"
#include "engine/RenderTexture.h"
#include "engine/WorldText.h"

namespace engine {

namespace {

// What the scene holds to be drawn, in tree order, with the alpha of the
// canvas groups above each line and text.
struct SceneItems {
    std::vector<MeshRenderer*> renderers;
    // The behaviours that listen to their renderer's drawing, by renderer (a
    // renderer's are next to each other, in the order of `renderers`).
    std::vector<std::pair<MeshRenderer*, Behaviour*>> listeners;
    std::vector<std::pair<Line3D*, float>> lines;
    std::vector<std::pair<WorldText*, float>> texts;
    std::vector<std::pair<ParticleEmitter*, float>> particles;
    Light* light = nullptr;
};

void Visit(Transform& t, float alpha, SceneItems& items) {
    GameObject& go = t.gameObject();
    if (!go.activeSelf() || go.isDestroyed()) return;
    for (const auto& c : go.components())
        if (c->kind() == Component::Kind::CanvasGroup) {
            const auto* group = static_cast<const CanvasGroup*>(c.get());
            if (group->enabled()) alpha *= group->alpha();
        }
    for (const auto& c : go.components()) {
        Component* component = c.get();
        if (component->isDestroyRequested()) continue;
        switch (component->kind()) {
            case Component::Kind::MeshRenderer:
                if (auto* r = static_cast<MeshRenderer*>(component); r->enabled() && r->mesh() && !r->sharedMaterials().empty()) {
                    items.renderers.push_back(r);
                    for (const auto& other : go.components())
                        if (Behaviour* b = other->asBehaviour(); b && b->listensToRendering() && !other->isDestroyRequested())
                            items.listeners.emplace_back(r, b);
                }
                break;
            case Component::Kind::Line3D:
                if (auto* line = static_cast<Line3D*>(component); line->drawn() && alpha > 0) items.lines.emplace_back(line, alpha);
                break;
            case Component::Kind::WorldText:
                if (auto* text = static_cast<WorldText*>(component); text->enabled() && !text->text().empty() && alpha > 0)
                    items.texts.emplace_back(text, alpha);
                break;
            case Component::Kind::ParticleEmitter:
                if (auto* e = static_cast<ParticleEmitter*>(component); e->enabled() && !e->particles().empty() && alpha > 0)
                    items.particles.emplace_back(e, alpha);
                break;
            case Component::Kind::Light:
                if (auto* light = static_cast<Light*>(component); light->enabled && !items.light) items.light = light;
                break;
            default:
                break;
        }
    }
    for (int i = 0; i < t.childCount(); ++i) Visit(*t.GetChild(i), alpha, items);
}

SceneItems CollectScene() {
    SceneItems items;
    for (const auto& o : ObjectStore::objects()) {
        Transform& t = o->transform();
        // UI trees are drawn by their canvases.
        if (t.parent() || o->rectTransform()) continue;
        Visit(t, 1, items);
    }
    return items;
}

bool InMask(const Camera& camera, const GameObject& go) {
    return (camera.cullingMask & (1u << static_cast<unsigned>(go.layer()))) != 0;
}

// A point as the camera draws it: window pixels, and the depth buffer's value.
struct Projected {
    Vector2 pixel;
    float depth;
};

class Projector {
public:
    Projector(const Camera& camera)
        : view_(camera.worldToCameraMatrix()), projection_(camera.projectionMatrix()), near_(camera.nearClipPlane),
          width_(static_cast<float>(camera.pixelWidth())), height_(static_cast<float>(camera.pixelHeight())),
          occluderCentre_(view_.MultiplyPoint3x4(camera.occluder.centre)),
          occluderRadius_(camera.occluder.radius) {
        // From inside the sphere it hides nothing that the depth test would.
        if (occluderCentre_.sqrMagnitude() <= occluderRadius_ * occluderRadius_) occluderRadius_ = 0;
    }

    Vector3 ToView(Vector3 world) const { return view_.MultiplyPoint3x4(world); }
    float nearPlane() const { return near_; }
    // Whether the ray from the eye to a point of view space meets the
    // occluding sphere before the point. The points behind a sphere form a
    // convex set, so a segment whose two ends are hidden is hidden whole.
    bool Occluded(Vector3 v) const {
        if (occluderRadius_ <= 0) return false;
        const float distance = v.magnitude();
        if (distance <= 1e-6f) return false;
        const float along = Vector3::Dot(v, occluderCentre_) / distance;
        const float disc = along * along - (occluderCentre_.sqrMagnitude() - occluderRadius_ * occluderRadius_);
        return along > 0 && disc > 0 && along - std::sqrt(disc) < distance;
    }
    // Whether the occluding sphere hides a whole ball of view space: the ball
    // lies inside the cone of the sphere's outline, and no nearer to the eye
    // than the outline, past which every ray in the cone has met the sphere.
    bool Hides(Vector3 centre, float radius) const {
        if (occluderRadius_ <= 0) return false;
        const float distance = centre.magnitude(), toOccluder = occluderCentre_.magnitude();
        const float outline = std::sqrt(toOccluder * toOccluder - occluderRadius_ * occluderRadius_);
        if (distance - radius < outline) return false;
        const float cosine = std::clamp(Vector3::Dot(centre, occluderCentre_) / (distance * toOccluder), -1.0f, 1.0f);
        return std::acos(cosine) + std::asin(radius / distance) <= std::asin(occluderRadius_ / toOccluder);
    }
    // A point of view space at or beyond the near plane.
    Projected FromView(Vector3 v) const {
        float clip[4];
        projection_.Transform(v, clip);
        const float w = clip[3] > 1e-12f ? clip[3] : 1e-12f;
        return {{(clip[0] / w + 1) * 0.5f * width_, (clip[1] / w + 1) * 0.5f * height_}, clip[2] / w};
    }

private:
    Matrix4x4 view_, projection_;
    float near_, width_, height_;
    Vector3 occluderCentre_;  // view space
    float occluderRadius_;
};

// The points of a line in view space, whether each is occluded, where each
// falls on the window, and the points of one strip; kept from line to line so
// that a frame of thousands of lines allocates them once.
struct LineScratch {
    std::vector<Vector3> view;
    std::vector<char> occluded;
    std::vector<Projected> projected;
    std::vector<Projected> strip;
};

// A turn sharper than this (the cosine between two segments) ends one strip
// and starts the next at the same point, each with its own rounded end.
constexpr float kSharpTurn = 0.5f;

// The current overlay batch, or a new one when it draws with another texture
// or is not of the same kind (lines or texts' glyphs).
DrawBatch& OverlayBatch(DrawList& list, std::size_t firstBatch, const std::shared_ptr<Texture2D>& texture, bool line) {
    if (list.batches.size() == firstBatch || list.batches.back().texture != texture || list.batches.back().line != line) {
        DrawBatch b;
        b.texture = texture;
        b.depthTest = true;
        b.line = line;
        b.glyphs = !line;
        b.firstIndex = static_cast<std::uint32_t>(list.indices.size());
        list.batches.push_back(b);
    }
    return list.batches.back();
}

// Adds a quad to the current overlay batch.
void AddOverlayQuad(DrawList& list, std::size_t firstBatch, const std::shared_ptr<Texture2D>& texture, bool line,
                    const UiVertex (&corners)[4]) {
    DrawBatch& batch = OverlayBatch(list, firstBatch, texture, line);
    const auto base = static_cast<std::uint32_t>(list.vertices.size());
    for (const UiVertex& v : corners) list.vertices.push_back(v);
    for (std::uint32_t k : {0u, 1u, 2u, 0u, 2u, 3u}) list.indices.push_back(base + k);
    batch.indexCount += 6;
}

Vector2 Across(Vector2 direction) { return {-direction.y, direction.x}; }

// One joined strip through window points (at least two, none on the one
// before it), drawn as the rounded line of `width` pixels: two corners a
// point, the ends reaching out as far as a segment's capsule does. The
// rounded-rectangle cut sees the whole strip as one long capsule, its `along`
// coordinate running along the points: across it that is the distance from
// the middle of the line, and at the two ends the rounded caps.
void AddStrip(DrawList& list, std::size_t firstBatch, const Projected* points, std::size_t count, float width,
              Color c) {
    const float half = width / 2, reach = half + 0.5f;  // the smoothed edge fades out half a pixel past the line
    float length = 0;
    for (std::size_t k = 1; k < count; ++k) length += (points[k].pixel - points[k - 1].pixel).magnitude();
    const Vector2 halfSize{length / 2 + half, half};
    const auto base = static_cast<std::uint32_t>(list.vertices.size());
    float along = -length / 2;
    for (std::size_t k = 0; k < count; ++k) {
        const Vector2 here = points[k].pixel;
        const Vector2 in = k > 0 ? (here - points[k - 1].pixel) / (here - points[k - 1].pixel).magnitude() : Vector2{};
        const Vector2 out = k + 1 < count ? (points[k + 1].pixel - here) / (points[k + 1].pixel - here).magnitude()
                                          : Vector2{};
        if (k > 0) along += (here - points[k - 1].pixel).magnitude();
        Vector2 centre = here, side;
        float x = along;
        if (k == 0) {
            centre = here - out * reach;
            x = -length / 2 - reach;
            side = Across(out) * reach;
        } else if (k + 1 == count) {
            centre = here + in * reach;
            x = length / 2 + reach;
            side = Across(in) * reach;
        } else {
            // The corners of a joint lie on its bisector, as far out as keeps
            // both segments' edges `reach` from their middles.
            const Vector2 n = Across(in) + Across(out);
            const Vector2 bisector = n / n.magnitude();
            const float cosine = bisector.x * -in.y + bisector.y * in.x;
            side = bisector * (reach / cosine);
        }
        const Vector2 corners[2] = {centre - side, centre + side};
        for (int s = 0; s < 2; ++s)
            list.vertices.push_back({corners[s].x, corners[s].y, 0.5f, 0.5f, c.r, c.g, c.b, c.a, x,
                                     s == 0 ? -reach : reach, halfSize.x, halfSize.y, half, points[k].depth});
    }
    DrawBatch& batch = OverlayBatch(list, firstBatch, Texture2D::White(), true);
    for (std::uint32_t k = 0; k + 1 < count; ++k)
        for (std::uint32_t corner : {0u, 1u, 3u, 0u, 3u, 2u}) list.indices.push_back(base + 2 * k + corner);
    batch.indexCount += static_cast<std::uint32_t>(6 * (count - 1));
}

// A segment cut where it reaches behind the camera, drawn as its own capsule.
void AddCutSegment(DrawList& list, std::size_t firstBatch, const Projector& p, Vector3 from, Vector3 to, float width,
                   Color c) {
    const float near = p.nearPlane();
    if (from.z < near && to.z < near) return;
    if (from.z < near) from = Vector3::Lerp(from, to, (near - from.z) / (to.z - from.z));
    if (to.z < near) to = Vector3::Lerp(to, from, (near - to.z) / (from.z - to.z));
    const Projected pa = p.FromView(from), pb = p.FromView(to);
    // The smoothed edge fades out half a pixel past the capsule (see the
    // rounded-rectangle cut of the renderer); a wider quad would only
    // rasterise pixels of no cover, which costs a software renderer dearly
    // on thousands of thin arcs.
    SegmentCapsule quad;
    if (!quad.Build(pa.pixel, pb.pixel, width, 0.5f)) return;
    UiVertex v[4];
    for (int k = 0; k < 4; ++k)
        v[k] = {quad.corners[k].x, quad.corners[k].y, 0.5f, 0.5f, c.r, c.g, c.b, c.a,
                quad.frame[k].x, quad.frame[k].y, quad.halfSize.x, quad.halfSize.y, quad.radius,
                k < 2 ? pa.depth : pb.depth};
    AddOverlayQuad(list, firstBatch, Texture2D::White(), true, v);
}

// A line in front of the camera: each run of its segments that are not wholly
// hidden as joined strips, parted where a point lands on the one before it
// and at sharp turns, where the corners of a joint would reach far out.
void AddStrips(DrawList& list, std::size_t firstBatch, LineScratch& s, float width, Color c) {
    const std::size_t n = s.view.size();
    std::vector<Projected>& strip = s.strip;
    auto add = [&](std::size_t first, std::size_t last) {
        strip.clear();
        for (std::size_t k = first; k <= last; ++k) {
            const Projected& q = s.projected[k];
            if (!strip.empty() && (q.pixel - strip.back().pixel).sqrMagnitude() <= 1e-12f) continue;
            if (strip.size() >= 2) {
                const Vector2 in = strip.back().pixel - strip[strip.size() - 2].pixel;
                const Vector2 out = q.pixel - strip.back().pixel;
                if (in.x * out.x + in.y * out.y < kSharpTurn * in.magnitude() * out.magnitude()) {
                    AddStrip(list, firstBatch, strip.data(), strip.size(), width, c);
                    strip.erase(strip.begin(), strip.end() - 1);
                }
            }
            strip.push_back(q);
        }
        if (strip.size() >= 2) AddStrip(list, firstBatch, strip.data(), strip.size(), width, c);
    };
    std::size_t i = 0;
    while (i + 1 < n) {
        // A segment whose two ends are hidden is hidden whole; one with an end
        // in view is drawn, and the depth test cuts it where the sphere hides it.
        if (s.occluded[i] && s.occluded[i + 1]) {
            ++i;
            continue;
        }
        std::size_t end = i + 1;
        while (end + 1 < n && !(s.occluded[end] && s.occluded[end + 1])) ++end;
        add(i, end);
        i = end;
    }
}

void AddLine(DrawList& list, std::size_t firstBatch, const Projector& p, const Line3D& line, float alpha,
             LineScratch& scratch) {
    const auto& points = line.points();
    if (points.size() < 2) return;
    Color c = line.color();
    c.a *= alpha;
    if (c.a <= 0) return;
    const float width = std::fmax(line.width(), 0.5f);
    std::vector<Vector3>& view = scratch.view;
    std::vector<char>& occluded = scratch.occluded;
    view.resize(points.size());
    occluded.resize(points.size());
    bool cut = false;
    for (std::size_t i = 0; i < points.size(); ++i) {
        view[i] = p.ToView(points[i]);
        occluded[i] = p.Occluded(view[i]);
        cut = cut || view[i].z < p.nearPlane();
    }
    if (!cut) {
        scratch.projected.resize(points.size());
        for (std::size_t i = 0; i < points.size(); ++i) scratch.projected[i] = p.FromView(view[i]);
        AddStrips(list, firstBatch, scratch, width, c);
        return;
    }
    // A line that reaches behind the camera, segment by segment.
    for (std::size_t i = 1; i < view.size(); ++i)
        if (!(occluded[i - 1] && occluded[i])) AddCutSegment(list, firstBatch, p, view[i - 1], view[i], width, c);
}

// Appends one list's overlay batches (begun at its batch 0) to another's at
// `firstBatch`, a batch that carries on the other's last one joining it: the
// list that adding the same lines to `list` itself would have made.
void AppendOverlay(DrawList& list, std::size_t firstBatch, const DrawList& part) {
    const auto base = static_cast<std::uint32_t>(list.vertices.size());
    const auto firstIndex = static_cast<std::uint32_t>(list.indices.size());
    list.vertices.insert(list.vertices.end(), part.vertices.begin(), part.vertices.end());
    for (std::uint32_t i : part.indices) list.indices.push_back(base + i);
    for (const DrawBatch& b : part.batches) {
        if (list.batches.size() > firstBatch && list.batches.back().texture == b.texture &&
            list.batches.back().line == b.line) {
            list.batches.back().indexCount += b.indexCount;
            continue;
        }
        list.batches.push_back(b);
        list.batches.back().firstIndex += firstIndex;
    }
}

// A camera's lines, in order. Thousands of them (a globe's arcs) are
// projected and extruded on a few threads, each into a list of its own,
// joined in order: the same list as one thread makes, in a fraction of the
// frame.
void AddLines(DrawList& list, std::size_t firstBatch, const Projector& p,
              const std::vector<std::pair<Line3D*, float>>& lines, LineScratch& scratch) {
    // Not thread-safe itself: only the main thread builds frames.
    constexpr std::size_t kLinesPerThread = 500, kMaxThreads = 4;
    const std::size_t parts = std::min(kMaxThreads, lines.size() / kLinesPerThread);
    if (parts < 2) {
        for (const auto& [line, alpha] : lines) AddLine(list, firstBatch, p, *line, alpha, scratch);
        return;
    }
    // Kept from frame to frame, with their room, as the frame's own list is.
    static std::vector<DrawList> made(kMaxThreads);
    static std::vector<LineScratch> scratches(kMaxThreads);
    auto make = [&](std::size_t part) {
        DrawList& own = made[part];
        own.Clear();
        const std::size_t begin = lines.size() * part / parts, end = lines.size() * (part + 1) / parts;
        for (std::size_t i = begin; i < end; ++i) AddLine(own, 0, p, *lines[i].first, lines[i].second, scratches[part]);
    };
    std::vector<std::thread> helpers;
    for (std::size_t part = 1; part < parts; ++part) {
        try {
            helpers.emplace_back(make, part);
        } catch (const std::system_error&) {  // no thread to be had: this one does it
            make(part);
        }
    }
    make(0);
    for (std::thread& t : helpers) t.join();
    for (std::size_t part = 0; part < parts; ++part) AppendOverlay(list, firstBatch, made[part]);
}

// A glyph of a world text where it lands on the window.
struct PlacedGlyph {
    const AtlasGlyph* glyph;
    Vector2 corners[4];
    float depths[4];
};

void AddText(DrawList& list, std::size_t firstBatch, const Projector& p, const WorldText& text, float alpha,
             std::vector<PlacedGlyph>& placed) {
    const Color c = text.color();
    const float a = c.a * alpha;
    if (a <= 0) return;
    const Transform& t = text.transform();
    const Vector3 origin = t.TransformPoint({0, 0, 0});
    const Vector3 axisX = t.TransformPoint({1, 0, 0}) - origin;
    const Vector3 axisY = t.TransformPoint({0, 1, 0}) - origin;
    // The view is an affine map, so the text's axes can be carried into it once.
    const Vector3 viewOrigin = p.ToView(origin), viewX = p.ToView(origin + axisX) - viewOrigin,
                  viewY = p.ToView(origin + axisY) - viewOrigin;
    const Vector3 viewUp = viewOrigin + viewY;
    if (viewOrigin.z < p.nearPlane() || viewUp.z < p.nearPlane()) return;
    // Window pixels per unit of the text where it stands: the size its glyphs are rasterised at.
    const float ppu = (p.FromView(viewUp).pixel - p.FromView(viewOrigin).pixel).magnitude();
    const float pixelSize = ppu * static_cast<float>(text.fontSize());
    if (pixelSize < 3 || pixelSize > 512) return;  // too small to read, or the camera is in it
    const TextLayout layout = LayoutText(DecodeUtf8(text.text()), text.fontSize(), ppu, text.fontStyle(), 1, -1);
    const int column = static_cast<int>(text.alignment()) % 3;
    const int row = static_cast<int>(text.alignment()) / 3;
    // The block's upper-left corner, in pixels from the origin (y down).
    const float left = column == 0 ? 0 : column == 1 ? -layout.width * 0.5f : -layout.width;
    const float top = row == 0 ? 0 : row == 1 ? -layout.height * 0.5f : -layout.height;
    auto corner = [&](float x, float y) {
        // Pixels right and down from the block's corner, onto the window.
        return p.FromView(viewOrigin + viewX * ((left + x) / ppu) - viewY * ((top + y) / ppu));
    };
    placed.clear();
    for (std::size_t li = 0; li < layout.lines.size(); ++li) {
        const TextLine& line = layout.lines[li];
        const float lineLeft = column == 0 ? 0 : column == 1 ? (layout.width - line.width) * 0.5f : layout.width - line.width;
        const float baseline = static_cast<float>(layout.metrics.ascent) + static_cast<float>(li) * layout.lineHeight;
        for (std::size_t gi = 0; gi < line.glyphs.size(); ++gi) {
            const AtlasGlyph* g = Fonts::Glyph(text.fontStyle(), layout.pixelSize, line.glyphs[gi]);
            if (!g) continue;
            const float x0 = lineLeft + line.x[gi] + static_cast<float>(g->offsetX);
            const float y0 = baseline - static_cast<float>(g->offsetY);
            const float x1 = x0 + static_cast<float>(g->width), y1 = y0 + static_cast<float>(g->height);
            const Projected q[4] = {corner(x0, y1), corner(x0, y0), corner(x1, y0), corner(x1, y1)};
            // Whole pixels keep the glyphs crisp.
            const Vector2 shift{std::round(q[0].pixel.x) - q[0].pixel.x, std::round(q[0].pixel.y) - q[0].pixel.y};
            PlacedGlyph& out = placed.emplace_back();
            out.glyph = g;
            for (int k = 0; k < 4; ++k) {
                out.corners[k] = q[k].pixel + shift;
                out.depths[k] = q[k].depth;
            }
        }
    }
    // The shadow first, beside the glyphs and under them.
    const Shadow* shadow = text.gameObject().GetComponent<Shadow>();
    if (shadow && !shadow->enabled()) shadow = nullptr;
    for (int layer = shadow ? 0 : 1; layer < 2; ++layer) {
        const Color ink = layer == 0 ? shadow->effectColor : c;
        const float inkAlpha = layer == 0 ? shadow->effectColor.a * alpha : a;
        const Vector2 offset = layer == 0 ? shadow->effectDistance : Vector2{};
        for (const PlacedGlyph& g : placed) {
            const Rect& uv = g.glyph->uv;
            const Vector2 uvs[4] = {
                {uv.xMin(), uv.yMax()}, {uv.xMin(), uv.yMin()}, {uv.xMax(), uv.yMin()}, {uv.xMax(), uv.yMax()}};
            UiVertex v[4];
            for (int k = 0; k < 4; ++k) {
                const Vector2 at = g.corners[k] + offset;
                v[k] = {at.x, at.y, uvs[k].x, uvs[k].y, ink.r, ink.g, ink.b, inkAlpha, 0, 0, 0, 0, 0, g.depths[k]};
            }
            AddOverlayQuad(list, firstBatch, g.glyph->page, false, v);
        }
    }
}

// Each particle of an emitter as a disc facing the camera, as large on the
// window as its size in the emitter's units is where it stands.
void AddParticles(DrawList& list, std::size_t firstBatch, const Projector& p, const ParticleEmitter& emitter,
                  float alpha) {
    const Transform& t = emitter.transform();
    const Vector3 scale = t.lossyScale();
    const float unit = std::fmax(std::fabs(scale.x), std::fmax(std::fabs(scale.y), std::fabs(scale.z)));
    for (const ParticleEmitter::Particle& particle : emitter.particles()) {
        Color c = emitter.ColorOf(particle);
        c.a *= alpha;
        const float half = emitter.SizeOf(particle) / 2 * unit;
        if (c.a <= 0 || half <= 0) continue;
        const Vector3 view = p.ToView(t.TransformPoint(particle.position));
        if (view.z - half < p.nearPlane() || p.Occluded(view)) continue;
        const Projected centre = p.FromView(view);
        const float radius = (p.FromView(view + Vector3{half, 0, 0}).pixel - centre.pixel).magnitude();
        if (radius < 0.25f) continue;  // smaller than a pixel can show
        const float reach = radius + 0.5f;  // the smoothed edge
        const Vector2 offsets[4] = {{-reach, -reach}, {-reach, reach}, {reach, reach}, {reach, -reach}};
        UiVertex v[4];
        for (int k = 0; k < 4; ++k)
            v[k] = {centre.pixel.x + offsets[k].x, centre.pixel.y + offsets[k].y, 0.5f, 0.5f, c.r, c.g, c.b, c.a,
                    offsets[k].x, offsets[k].y, radius, radius, radius, centre.depth};
        AddOverlayQuad(list, firstBatch, Texture2D::White(), true, v);
    }
}

// One part of a renderer's mesh with the material of that part.
struct PartDraw {
    MeshRenderer* renderer;
    int part;
    const std::shared_ptr<Material>& material() const { return renderer->sharedMaterials()[static_cast<size_t>(part)]; }
    MeshDraw Draw() const {
        const SubMesh range = renderer->mesh()->GetSubMesh(part);
        return {renderer->mesh(), material(), {}, range.firstIndex, range.indexCount};
    }
    MeshInstance Instance() const { return {renderer->transform().localToWorldMatrix(), renderer->color(part)}; }
};

// The parts grouped by mesh, part and material, in the order first met.
void AddMeshes(std::vector<MeshDraw>& draws, const std::vector<PartDraw>& parts) {
    std::map<std::tuple<std::uint64_t, int, std::uint64_t>, std::size_t> index;
    for (const PartDraw& p : parts) {
        const auto key = std::make_tuple(p.renderer->mesh()->id(), p.part, p.material()->id());
        auto it = index.find(key);
        if (it == index.end()) {
            it = index.emplace(key, draws.size()).first;
            draws.push_back(p.Draw());
        }
        draws[it->second].instances.push_back(p.Instance());
    }
}

}  // namespace

namespace {

// The frame being built: what Camera::Render adds its view to.
struct Building {
    DrawList* list = nullptr;
    const SceneItems* items = nullptr;
    LineScratch* scratch = nullptr;
    std::vector<PlacedGlyph>* glyphs = nullptr;
    Camera* current = nullptr;
    int depth = 0;  // views built inside views
};
Building building;
bool mirrored = false;

// One camera's view, appended to the list: first its listeners hear that the
// camera will draw their renderers (and may draw helper views, which go in
// before this one), then its meshes, lines and texts.
void BuildPass(DrawList& list, Camera& camera, const SceneItems& items, LineScratch& scratch,
               std::vector<PlacedGlyph>& glyphs) {
    const Projector projector(camera);
    std::vector<MeshRenderer*> seen;
    for (MeshRenderer* r : items.renderers) {
        if (!InMask(camera, r->gameObject())) continue;
        const Matrix4x4 model = r->transform().localToWorldMatrix();
        float scale = 0;
        for (int axis = 0; axis < 3; ++axis)
            scale = std::fmax(scale, Vector3{model.at(0, axis), model.at(1, axis), model.at(2, axis)}.magnitude());
        if (projector.Hides(projector.ToView(model.MultiplyPoint3x4({0, 0, 0})), r->mesh()->boundingRadius() * scale))
            continue;
        seen.push_back(r);
    }
    if (!items.listeners.empty() && building.depth < 4) {
        Camera* const outer = building.current;
        ++building.depth;
        for (const auto& [renderer, listener] : items.listeners) {
            if (!listener->isActiveAndEnabled() || std::find(seen.begin(), seen.end(), renderer) == seen.end()) continue;
            building.current = &camera;
            listener->OnWillRenderObject();
        }
        building.current = outer;
        --building.depth;
    }

    CameraPass pass;
    pass.target = camera.targetTexture;
    pass.width = camera.pixelWidth();
    pass.height = camera.pixelHeight();
    pass.viewProjection = camera.projectionMatrix() * camera.worldToCameraMatrix();
    pass.clearColor = camera.clearFlags == Camera::ClearFlags::SolidColor;
    pass.clearDepth = camera.clearFlags != Camera::ClearFlags::Nothing;
    pass.background = camera.backgroundColor;
    pass.invertCulling = mirrored;
    pass.eye = camera.transform().position();
    const Transform& eye = camera.transform();
    if (items.light) {
        pass.towardsLight = -items.light->transform().forward();
        const float k = items.light->intensity;
        pass.lightColor = {items.light->color.r * k, items.light->color.g * k, items.light->color.b * k, 1};
    } else {
        pass.towardsLight = Vector3::Normalize(eye.TransformDirection({-0.5f, 0.6f, -1}));
    }
    pass.ambient = Light::ambientLight();

    std::vector<PartDraw> opaque, transparent;
    for (MeshRenderer* r : seen) {
        const int parts = std::min(r->mesh()->subMeshCount(), static_cast<int>(r->sharedMaterials().size()));
        for (int k = 0; k < parts; ++k) {
            const PartDraw p{r, k};
            if (!p.material() || r->mesh()->GetSubMesh(k).indexCount == 0) continue;
            (p.material()->transparent ? transparent : opaque).push_back(p);
        }
    }
    AddMeshes(pass.opaque, opaque);
    std::stable_partition(pass.opaque.begin(), pass.opaque.end(),
                          [](const MeshDraw& d) { return !d.material->background; });
    // Far to near, one draw per part, so that nearer glass covers farther.
    std::stable_sort(transparent.begin(), transparent.end(), [&](const PartDraw& a, const PartDraw& b) {
        return projector.ToView(a.renderer->transform().position()).z >
               projector.ToView(b.renderer->transform().position()).z;
    });
    for (const PartDraw& p : transparent) {
        pass.transparent.push_back(p.Draw());
        pass.transparent.back().instances.push_back(p.Instance());
    }

    pass.firstBatch = list.batches.size();
    std::vector<std::pair<Line3D*, float>> lines;  // those of the camera's layers
    for (const auto& item : items.lines)
        if (InMask(camera, item.first->gameObject())) lines.push_back(item);
    AddLines(list, pass.firstBatch, projector, lines, scratch);
    for (const auto& [text, alpha] : items.texts)
        if (InMask(camera, text->gameObject())) AddText(list, pass.firstBatch, projector, *text, alpha, glyphs);
    for (const auto& [emitter, alpha] : items.particles)
        if (InMask(camera, emitter->gameObject())) AddParticles(list, pass.firstBatch, projector, *emitter, alpha);
    pass.batchCount = list.batches.size() - pass.firstBatch;
    list.passes.push_back(std::move(pass));
}

}  // namespace

void BuildCameraPasses(DrawList& list) {
    std::vector<Camera*> cameras = Camera::allCameras();
    if (cameras.empty()) return;
    std::stable_partition(cameras.begin(), cameras.end(), [](const Camera* c) { return c->targetTexture != nullptr; });
    const SceneItems items = CollectScene();
    LineScratch scratch;
    std::vector<PlacedGlyph> glyphs;  // of one text
    building = {&list, &items, &scratch, &glyphs, nullptr, 0};
    for (Camera* camera : cameras) BuildPass(list, *camera, items, scratch, glyphs);
    building = {};
}

void Camera::Render() {
    if (!building.list) {
        Debug::LogWarning(fmt::format("camera {}: drawn only while a frame is built", gameObject().name()));
        return;
    }
    BuildPass(*building.list, *this, *building.items, *building.scratch, *building.glyphs);
}

Camera* Camera::current() { return building.current; }

void Renderer::SetInvertCulling(bool on) { mirrored = on; }

bool Renderer::invertCulling() { return mirrored; }

}  // namespace engine
