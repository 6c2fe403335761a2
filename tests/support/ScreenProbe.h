#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "engine/UiHarness.h"
#include "ui/MessagePopup.h"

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

// The id of the message window open now (the first opened), or -1.
inline int MessageShown() {
    for (auto* o : engine::GameObject::FindGameObjectsWithTag("Untagged"))
        if (o->name() == "Window" && !o->isDestroyed())
            if (auto* p = o->GetComponent<MessagePopup>()) return p->messageId;
    return -1;
}

}  // namespace screenprobe
