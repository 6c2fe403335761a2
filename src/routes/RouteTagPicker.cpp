/*
 * Lays five round colour buttons in a row on a plate and passes the number of the pressed one to
 * the caller's function.
 */
#include "routes/RouteTagPicker.h"

#include <fmt/format.h>

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Selectable.h"
#include "ui/Theme.h"
#include "ui/UiKit.h"

engine::GameObject* RouteTagPicker::Build(engine::GameObject& parent, engine::Behaviour& owner,
                                          std::function<void(int)> choose) {
    engine::GameObject* picker = UiKit::Node(parent, "TagPicker");
    UiKit::Face(*picker, Theme::Plate, Theme::RadiusMedium)->SetRaycastTarget(true);
    for (int v = 1; v <= 5; ++v) {
        engine::Button* b = UiKit::Button(*picker, fmt::format("Tag{}", v), "", Theme::SmallSize);
        b->gameObject().rectTransform()->Place({0, 0.5f}, {0, 0.5f}, {8 + 40.0f * static_cast<float>(v - 1), 0}, {36, 36});
        auto* face = static_cast<engine::Image*>(b->targetGraphic());
        face->SetColor(Theme::TagColours[v - 1]);
        // Half of the 36-unit button, so the face is a circle.
        face->SetCornerRadius(18);
        // Both captures are copies, because the click comes after Build has returned.
        b->onClick.AddListener(owner, [choose, v] { choose(v); });
    }
    return picker;
}
