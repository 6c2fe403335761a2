#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/GameObject.h"
#include "engine/UiHarness.h"
#include "ui/MessagePopup.h"

// What the headless screen tests ask of the object tree: is it shown, press
// it, which message window is open.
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

// The id of the message window open now (the first opened), or -1.
inline int MessageShown() {
    for (auto* o : engine::GameObject::FindGameObjectsWithTag("Untagged"))
        if (o->name() == "Window" && !o->isDestroyed())
            if (auto* p = o->GetComponent<MessagePopup>()) return p->messageId;
    return -1;
}

}  // namespace screenprobe
