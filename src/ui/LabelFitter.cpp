#include "ui/LabelFitter.h"

#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "ui/UiKit.h"

using engine::Vector2;

void LabelFitter::Configure(float fraction, float border, engine::Color fillColour, engine::Color outerColour,
                            engine::Color innerColour, Vector2 size, Vector2 position) {
    innerWidth = size.x - 2 * border;
    innerHeight = size.y - 2 * border;
    const Vector2 innerSize{innerWidth, innerHeight};
    if (outer) outer->rectTransform()->Place({0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
    if (inner) inner->rectTransform()->Place({0.5f, 0.5f}, {0.5f, 0.5f}, position, innerSize);
    if (mask) mask->Place({0.5f, 0.5f}, {0, 0.5f}, {position.x - innerWidth / 2, position.y}, innerSize);
    if (fill) fill->rectTransform()->Place({0, 0.5f}, {0, 0.5f}, {0, 0}, innerSize);
    if (outer) outer->SetColor(outerColour);
    if (inner) inner->SetColor(innerColour);
    if (fill) fill->SetColor(fillColour);
    SetFraction(fraction);
}

void LabelFitter::SetFraction(float fraction) {
    if (mask) mask->SetSizeDelta({engine::math::Clamp01(fraction) * innerWidth, innerHeight});
    if (fill) fill->rectTransform()->SetAnchoredPosition({0, 0});
}

LabelFitter* LabelFitter::Build(engine::GameObject& parent) {
    auto* gauge = parent.AddComponent<LabelFitter>();
    gauge->outer = UiKit::Face(*UiKit::Node(parent, "Outer"), engine::Color::white(), 0);
    gauge->inner = UiKit::Face(*UiKit::Node(parent, "Inner"), engine::Color::white(), 0);
    engine::GameObject* mask = UiKit::Node(parent, "Mask");
    mask->AddComponent<engine::Mask>();
    gauge->mask = mask->rectTransform();
    gauge->fill = UiKit::Face(*UiKit::Node(*mask, "Fill"), engine::Color::white(), 0);
    return gauge;
}
