/*
 * Creates the objects a UI test clicks and draws. A canvas is the root; panels and buttons are
 * placed from the centre of their parent, and a button is a panel with a Button component and a
 * stretched child holding its text. Siblings made later lie on top, so the order of the calls
 * decides what covers what.
 */
#pragma once

#include <string>

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Selectable.h"
#include "engine/Text.h"

// Small builders for UI tests: a screen canvas, a panel, a button with a label.
namespace uitest {

inline engine::GameObject* MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
    engine::GameObject* o = engine::GameObject::CreateUI(name);
    o->AddComponent<engine::Canvas>()->SetSortingOrder(sortingOrder);
    return o;
}

inline engine::Image* MakePanel(engine::GameObject* parent, const std::string& name, engine::Vector2 position,
                                engine::Vector2 size, engine::Color color = engine::Color::white()) {
    engine::GameObject* o = engine::GameObject::CreateUI(name, &parent->transform());
    o->rectTransform()->Place({0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
    auto* image = o->AddComponent<engine::Image>();
    image->SetColor(color);
    return image;
}

inline engine::Button* MakeButton(engine::GameObject* parent, const std::string& name, engine::Vector2 position,
                                  engine::Vector2 size = {200, 60}, int* clicks = nullptr) {
    engine::Image* image = MakePanel(parent, name, position, size);
    auto* button = image->gameObject().AddComponent<engine::Button>();
    engine::GameObject* label = engine::GameObject::CreateUI("Label", &image->transform());
    label->rectTransform()->Stretch();
    label->AddComponent<engine::Text>()->SetText(name);
    // The listener keeps the bare pointer, so the counter must outlive every click on the button.
    // With null no listener is added.
    if (clicks) button->onClick.AddListener([clicks] { ++*clicks; });
    return button;
}

}  // namespace uitest
