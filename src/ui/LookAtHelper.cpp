#include "ui/LookAtHelper.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "ui/Theme.h"
#include "ui/UiKit.h"

namespace {

engine::GameObject* BuildArrow() {
    engine::GameObject* root = engine::GameObject::CreateUI("WindArrow");
    root->rectTransform()->Place({0, 1}, {0.5f, 0.5f}, {0, 0}, {96, 96});
    UiKit::Face(*root, Theme::Plate, 48);
    engine::GameObject* arrow = UiKit::Node(*root, std::string(LookAtHelper::ArrowChildName));
    UiKit::Label(*arrow, "Glyph", "\xe2\x86\x91", Theme::HeadingSize + 16, Theme::OnDark)  // an upward arrow
        ->SetFontStyle(engine::FontStyle::Bold);
    return root;
}

const bool registered = (LookAtHelper::RegisterPrefab(), true);

}  // namespace

void LookAtHelper::RegisterPrefab() { engine::Resources::RegisterPrefab(std::string(ArrowPrefabPath), BuildArrow); }

void LookAtHelper::Start() {
    if (auto prefab = engine::Resources::LoadPrefab(arrowPrefab)) {
        engine::GameObject* instance = engine::Instantiate(*prefab, &transform());
        if (auto* rt = instance->rectTransform()) rt->SetAnchoredPosition({65, -65});
        arrow = instance->transform().Find(ArrowChildName);
    }
    const engine::Vector3 w = wind ? wind() : engine::Vector3{};
    heading =
        w.sqrMagnitude() > 0 ? engine::Quaternion::LookRotation(w, engine::Vector3::up()).eulerAngles().y : NoWind;
}

void LookAtHelper::Update() {
    if (heading == NoWind || !arrow) return;
    const engine::Transform* flown = aircraft.get();
    float z = heading - (flown ? flown->eulerAngles().y : 0.0f);
    if (z < 0) z += 360;
    arrow->SetLocalEulerAngles({0, 0, z});
}
