#include "ui/UiKit.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Selectable.h"
#include "engine/Transform.h"
#include "ui/Theme.h"

using engine::GameObject;

GameObject* UiKit::Node(GameObject& parent, const std::string& name) {
    GameObject* o = GameObject::CreateUI(name, &parent.transform());
    o->rectTransform()->Stretch();
    return o;
}

engine::Text* UiKit::Label(GameObject& parent, const std::string& name, const std::string& text, int size,
                           engine::Color colour, engine::TextAnchor align) {
    auto* t = Node(parent, name)->AddComponent<engine::Text>();
    t->SetText(text);
    t->SetFontSize(size);
    // A text that runs longer in another language is drawn smaller rather
    // than out of its box, down to the theme's smallest size.
    t->SetShrinkToFit(std::min(size, Theme::SmallSize));
    t->SetColor(colour);
    t->SetAlignment(align);
    t->SetRaycastTarget(false);
    return t;
}

engine::Image* UiKit::Face(GameObject& object, engine::Color colour, float radius) {
    auto* image = object.AddComponent<engine::Image>();
    image->SetColor(colour);
    image->SetCornerRadius(radius);
    image->SetRaycastTarget(false);
    return image;
}

engine::Button* UiKit::Button(GameObject& parent, const std::string& name, const std::string& caption, int size) {
    GameObject* o = Node(parent, name);
    engine::Image* face = Face(*o, Theme::ButtonFace, Theme::RadiusMedium);
    face->SetRaycastTarget(true);
    // White on a light sheet would show no edge: the rim draws it.
    face->SetOutline(Theme::Rim, Theme::RimWidth);
    auto* button = o->AddComponent<engine::Button>();
    button->SetTargetGraphic(face);
    Label(*o, "Label", caption, size, Theme::ButtonCaption)->SetFontStyle(engine::FontStyle::Bold);
    return button;
}

engine::Button* UiKit::ColouredButton(GameObject& parent, const std::string& name, const std::string& caption, int size,
                                      engine::Color face) {
    engine::Button* button = Button(parent, name, caption, size);
    auto* image = static_cast<engine::Image*>(button->targetGraphic());
    image->SetColor(face);
    image->SetOutline(face, 0);
    Caption(*button)->SetColor(Theme::OnDark);
    return button;
}

engine::Button* UiKit::Primary(GameObject& parent, const std::string& name, const std::string& caption, int size) {
    return ColouredButton(parent, name, caption, size, Theme::PrimaryFace);
}

engine::Button* UiKit::Secondary(GameObject& parent, const std::string& name, const std::string& caption, int size) {
    return ColouredButton(parent, name, caption, size, Theme::SecondaryFace);
}

engine::Button* UiKit::Destructive(GameObject& parent, const std::string& name, const std::string& caption,
                                   int size) {
    return ColouredButton(parent, name, caption, size, Theme::DestructiveFace);
}

engine::Button* UiKit::Choice(GameObject& parent, const std::string& name, const std::string& caption, int size) {
    engine::Button* button = Button(parent, name, caption, size);
    PaintChosen(button, false);
    return button;
}

void UiKit::PaintChosen(engine::Button* choice, bool chosen) {
    if (!choice) return;
    if (auto* face = dynamic_cast<engine::Image*>(choice->targetGraphic())) {
        face->SetColor(chosen ? Theme::ChosenFace : Theme::ChoiceFace);
        face->SetOutline(chosen ? Theme::ChosenFace : Theme::Rim, Theme::RimWidth);
    }
    if (engine::Text* text = Caption(*choice)) text->SetColor(chosen ? Theme::OnDark : Theme::Ink);
}

engine::Text* UiKit::Caption(engine::Button& button) {
    engine::Transform* label = button.gameObject().transform().Find("Label");
    return label ? label->gameObject().GetComponent<engine::Text>() : nullptr;
}
