#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/Image.h"
#include "engine/Render.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "engine/UiHarness.h"
#include "ui/MessagePopup.h"
#include "ui/Theme.h"

// What the headless screen tests ask of the object tree: is it shown, press
// it, do its texts fit their boxes, which message window is open.
namespace screenprobe {

// The object at `path` is there, active, and not destroyed this frame.
inline bool Shown(const std::string& path) {
    const engine::GameObject* o = engine::UiHarness::Find(path);
    return o && o->activeInHierarchy() && !o->isDestroyed();
}

// Clicks the object at `path`, which must be shown, and steps a frame.
inline void Click(const std::string& path) {
    ASSERT_TRUE(Shown(path)) << path;
    ASSERT_TRUE(engine::UiHarness::Click(path)) << path;
    engine::UiHarness::Step();
}

// Every text shown under the object fits its rectangle: its lines, wrapped
// at the rectangle's width, are no taller than the rectangle (and one that
// does not wrap is no wider), at the size it is drawn: a best-fit text at the
// size it shrank to. Headless, texts are measured in the null font's widths.
inline void ExpectTextInsideBoxes(const engine::GameObject& root) {
    if (!root.activeInHierarchy()) return;
    if (const auto* text = root.GetComponent<engine::Text>(); text && text->enabled() && !text->text().empty()) {
        const engine::Vector2 box = root.rectTransform()->size();
        engine::Vector2 extent{text->preferredWidth(), text->preferredHeight()};
        if (text->resizeTextForBestFit()) {
            const float ppu = engine::Canvas::ScaleFactor();
            const engine::TextLayout drawn = text->Layout(ppu);
            extent = {drawn.width / ppu, drawn.height / ppu};
        }
        if (text->horizontalOverflow() == engine::HorizontalWrapMode::Overflow) {
            EXPECT_LE(extent.x, box.x + 1) << root.name() << ": " << text->text();
        }
        EXPECT_LE(extent.y, box.y + 1) << root.name() << ": " << text->text();
    }
    for (int i = 0; i < root.transform().childCount(); ++i)
        ExpectTextInsideBoxes(root.transform().GetChild(i)->gameObject());
}

// Every text shown under the root is drawn at the theme's smallest size or
// larger (a best-fit text at the size it shrank to): a text with no room
// wraps or ends in an ellipsis rather than shrink out of reading. Texts on a
// canvas of their own (a chart's) are sized in that canvas's units.
inline void ExpectNoTextBelowSmallest(const engine::GameObject& root);

namespace detail {

inline float GroupAlpha(const engine::GameObject& o) {
    float alpha = 1;
    for (const engine::Transform* t = &o.transform(); t; t = t->parent())
        if (const auto* g = t->gameObject().GetComponent<engine::CanvasGroup>(); g && g->enabled()) alpha *= g->alpha();
    return alpha;
}

// A text on a canvas nested in the screen (a chart's labels) is placed in
// that canvas's own units.
inline bool OnCanvasOfItsOwn(const engine::GameObject& o, const engine::GameObject& root) {
    for (const engine::Transform* t = o.transform().parent(); t && t != &root.transform(); t = t->parent())
        if (t->gameObject().GetComponent<engine::Canvas>()) return true;
    return false;
}

inline bool Covers(const engine::GameObject& o, engine::Vector3 point) {
    const auto corners = o.rectTransform()->GetWorldCorners();
    return point.x >= corners[0].x && point.x <= corners[2].x && point.y >= corners[0].y && point.y <= corners[2].y;
}

inline engine::Color Over(engine::Color top, engine::Color under) {
    const float a = top.a;
    return {top.r * a + under.r * (1 - a), top.g * a + under.g * (1 - a), top.b * a + under.b * (1 - a), 1};
}

}  // namespace detail

// Every text shown under the root reads against the faces drawn under its
// middle: a contrast of at least 4.5 (3 for large type: 24 units, or 19 in
// bold), measured from the colours of the theme the faces and the text were
// given. A text over something that is not a plain face (the world, a
// picture, a gradient) is not measured, nor one drawn fully transparent.
inline void ExpectReadableText(const engine::GameObject& root) {
    std::vector<const engine::GameObject*> order;
    auto collect = [&order](auto&& self, const engine::GameObject& o) -> void {
        if (!o.activeInHierarchy()) return;
        order.push_back(&o);
        for (int i = 0; i < o.transform().childCount(); ++i) self(self, o.transform().GetChild(i)->gameObject());
    };
    collect(collect, root);
    for (size_t i = 0; i < order.size(); ++i) {
        const auto* text = order[i]->GetComponent<engine::Text>();
        if (!text || !text->enabled() || text->text().empty()) continue;
        engine::Color ink = text->color();
        ink.a *= detail::GroupAlpha(*order[i]);
        if (ink.a < 0.05f || detail::OnCanvasOfItsOwn(*order[i], root)) continue;
        const auto corners = order[i]->rectTransform()->GetWorldCorners();
        const engine::Vector3 middle{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2, 0};
        std::optional<engine::Color> face;
        for (size_t j = 0; j < i; ++j) {
            const engine::GameObject& o = *order[j];
            const auto* graphic = o.GetComponent<engine::Graphic>();
            if (!graphic || !graphic->enabled() || dynamic_cast<const engine::Text*>(graphic)) continue;
            if (!detail::Covers(o, middle)) continue;
            engine::Color c = graphic->color() * graphic->stateTint();
            c.a *= detail::GroupAlpha(o);
            const auto* image = dynamic_cast<const engine::Image*>(graphic);
            const bool plain = image && !image->hasGradient() && image->type() == engine::Image::Type::Simple &&
                               (!image->sprite() || (image->sprite()->texture && image->sprite()->texture->width() == 1 &&
                                                     image->sprite()->texture->height() == 1));
            if (image && image->sprite() && plain) c = c * image->sprite()->texture->GetPixel(0, 0);
            if (c.a <= 0.01f) continue;
            if (!plain) {
                face.reset();
            } else if (c.a >= 0.99f) {
                face = c.WithAlpha(1);
            } else if (face) {
                face = detail::Over(c, *face);
            }
        }
        if (!face) continue;
        const engine::Color seen = detail::Over(ink, *face);
        const bool bold = text->fontStyle() == engine::FontStyle::Bold;
        const bool large = text->fontSize() >= 24 || (bold && text->fontSize() >= 19);
        EXPECT_GE(Theme::Contrast(seen, *face), large ? 3.0f : 4.5f)
            << order[i]->name() << " \"" << text->text() << "\" (size " << text->fontSize() << ")";
    }
}

inline void ExpectNoTextBelowSmallest(const engine::GameObject& root) {
    auto visit = [&root](auto&& self, const engine::GameObject& o) -> void {
        if (!o.activeInHierarchy()) return;
        const auto* text = o.GetComponent<engine::Text>();
        if (text && text->enabled() && !text->text().empty() && !detail::OnCanvasOfItsOwn(o, root)) {
            const int drawn = text->resizeTextForBestFit() ? text->Layout(engine::Canvas::ScaleFactor()).fontSize
                                                           : text->fontSize();
            EXPECT_GE(drawn, Theme::SmallestSize) << o.name() << " \"" << text->text() << "\"";
        }
        for (int i = 0; i < o.transform().childCount(); ++i) self(self, o.transform().GetChild(i)->gameObject());
    };
    visit(visit, root);
}

// The id of the message window open now (the first opened), or -1.
inline int MessageShown() {
    for (auto* o : engine::GameObject::FindGameObjectsWithTag("Untagged"))
        if (o->name() == "Window" && !o->isDestroyed())
            if (auto* p = o->GetComponent<MessagePopup>()) return p->messageId;
    return -1;
}

}  // namespace screenprobe
