/*
 * Turns rectangles and lines into textured, coloured quads, and tests whether a point falls on a
 * graphic. A mesh is a flat list of quads cut into parts: SetTexture opens a part, and quads added
 * later belong to it until another part opens. Image::Populate therefore picks its texture first,
 * then works out the rectangle, texture coordinates and colours, and adds at most two quads.
 */
#include "engine/Graphic.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Render.h"

namespace engine {

void MeshBuilder::SetTexture(std::shared_ptr<Texture2D> texture) {
    if (!parts_.empty() && parts_.back().texture == texture) return;
    // The last part has no quads yet, so it takes the new texture instead of staying behind as an
    // empty part.
    if (!parts_.empty() && parts_.back().firstQuad == quads_.size()) {
        parts_.back().texture = std::move(texture);
        return;
    }
    parts_.push_back({std::move(texture), quads_.size()});
}

void MeshBuilder::AddRect(const Rect& r, const Rect& uv, Color bottom, Color top, float radius, const Rect* shape,
                          bool snap) {
    if (parts_.empty()) SetTexture(Texture2D::White());
    const Rect& s = shape ? *shape : r;
    const Vector2 c = s.center();
    // A zero half size marks the quad as not rounded. Otherwise the rounding is measured from
    // `shape`, so a partly filled bar is cut as a piece of the full one.
    const Vector2 half = radius > 0 ? s.size() * 0.5f : Vector2{};
    const Vector2 pos[4] = {{r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}};
    // v runs down the texture: the rectangle's top edge takes uv.y.
    const Vector2 tex[4] = {{uv.xMin(), uv.yMax()}, {uv.xMin(), uv.yMin()}, {uv.xMax(), uv.yMin()}, {uv.xMax(), uv.yMax()}};
    const Color col[4] = {bottom, top, top, bottom};
    Quad q;
    q.snap = snap;
    for (int i = 0; i < 4; ++i) q.v[i] = {pos[i], tex[i], col[i], pos[i] - c, half, radius > 0 ? radius : 0};
    quads_.push_back(q);
}

void MeshBuilder::AddQuad(const Vector2 (&corners)[4], Color color) {
    if (parts_.empty()) SetTexture(Texture2D::White());
    Quad q;
    // The corners share one texture point, so the texture adds no variation across the quad.
    for (int i = 0; i < 4; ++i) q.v[i] = {corners[i], {0.5f, 0.5f}, color, {}, {}, 0};
    quads_.push_back(q);
}

void MeshBuilder::AddQuad(const Vector2 (&corners)[4], const Vector2 (&shape)[4], Vector2 halfSize, float radius,
                          Color color) {
    // The plain overload opens a part if needed and pushes the quad; the rounding is then written
    // into that last quad.
    AddQuad(corners, color);
    Quad& q = quads_.back();
    for (int i = 0; i < 4; ++i) {
        q.v[i].local = shape[i];
        q.v[i].halfSize = halfSize;
        q.v[i].radius = radius;
    }
}

bool Graphic::HitTest(Vector2 p) const {
    const RectTransform* rt = gameObject().rectTransform();
    return rt && rt->rect().Contains(p);
}

void Image::Populate(MeshBuilder& mesh) {
    if (!rectTransform()) return;
    const Rect full = rectTransform()->rect();
    Rect r = full;
    Rect uv{0, 0, 1, 1};
    if (sprite_ && sprite_->texture) {
        const float tw = static_cast<float>(sprite_->texture->width());
        const float th = static_cast<float>(sprite_->texture->height());
        uv = {sprite_->rect.x / tw, sprite_->rect.y / th, sprite_->rect.width / tw, sprite_->rect.height / th};
        mesh.SetTexture(sprite_->texture);
    } else {
        mesh.SetTexture(Texture2D::White());
    }
    Color bottom = gradientBottom_ ? *gradientBottom_ : color_;
    Color top = color_;
    if (type_ == Type::Filled) {
        if (fillAmount_ <= 0) return;
        const float f = fillAmount_;
        if (fillMethod_ == FillMethod::Horizontal) {
            // Rectangle and texture width shrink by the same fraction, so the sprite is cropped,
            // not squeezed: 200 units at 0.25 become 50, showing a quarter of it.
            const float w = full.width * f;
            const float uw = uv.width * f;
            if (fillOrigin_ == 0) {
                r = {full.x, full.y, w, full.height};
                uv = {uv.x, uv.y, uw, uv.height};
            } else {
                r = {full.xMax() - w, full.y, w, full.height};
                uv = {uv.xMax() - uw, uv.y, uw, uv.height};
            }
        } else {
            const float h = full.height * f;
            const float uh = uv.height * f;
            // The colour the full gradient has at the cut, so filling uncovers the gradient
            // instead of compressing it. At 0.25 from the bottom, the top edge is a quarter of the
            // way to `top`; filled from the top, the bottom edge is three quarters of the way.
            const Color mid = Color::Lerp(bottom, top, f);
            if (fillOrigin_ == 0) {
                r = {full.x, full.y, full.width, h};
                uv = {uv.x, uv.yMax() - uh, uv.width, uh};  // v runs down: the bottom part of the sprite
                top = mid;
            } else {
                r = {full.x, full.yMax() - h, full.width, h};
                uv = {uv.x, uv.y, uv.width, uh};
                bottom = Color::Lerp(bottom, top, 1 - f);
            }
        }
    }
    // The strict comparisons keep the inner rectangle's size positive; a smaller image is drawn
    // without its outline.
    if (outlineWidth_ > 0 && type_ == Type::Simple && r.width > 2 * outlineWidth_ && r.height > 2 * outlineWidth_) {
        mesh.AddRect(r, uv, outlineColour_, outlineColour_, cornerRadius_, &full);
        const float w = outlineWidth_;
        const Rect inside{r.x + w, r.y + w, r.width - 2 * w, r.height - 2 * w};
        const Rect insideUv{uv.x + uv.width * w / r.width, uv.y + uv.height * w / r.height,
                            uv.width * inside.width / r.width, uv.height * inside.height / r.height};
        // Added after the outline's rectangle to lie over it. With width 2, a 100 by 40 image of
        // radius 8 gets a 96 by 36 inside of radius 6, so both curves share their centres.
        mesh.AddRect(inside, insideUv, bottom, top, std::max(0.0f, cornerRadius_ - w), &inside);
        return;
    }
    mesh.AddRect(r, uv, bottom, top, cornerRadius_, &full);
}

}  // namespace engine
