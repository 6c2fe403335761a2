/*
 * Shows a distance by converting the stored kilometres afresh at each refresh, so rounding never
 * builds up. Attach and Set store the figure and end in Refresh; RefreshAll reaches labels by
 * their tag.
 */
#include "ui/DistanceLabel.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Text.h"
#include "state/GameManager.h"
#include "state/NumberFormat.h"

// Worked out in double: 100 km is 62.137 miles, giving 62, and 1 km gives 1. The factor is below
// one, so the result fits the type.
int32_t DistanceLabel::ToMiles(int32_t km) {
    const double miles = static_cast<double>(km) * MilesPerKm;
    const double below = std::floor(miles);
    const double rest = miles - below;
    const bool up = rest > 0.5 || (rest == 0.5 && std::fmod(below, 2.0) != 0);
    return static_cast<int32_t>(up ? below + 1 : below);
}

std::string DistanceLabel::Format(int32_t km, int32_t unit) {
    // A unit other than 1 is written as kilometres.
    if (unit == 1) return NumberFormat::FormatInt(ToMiles(km)) + std::string(MilesSuffix);
    return NumberFormat::FormatInt(km) + std::string(KmSuffix);
}

void DistanceLabel::Set(int32_t km) {
    kilometres = km;
    Refresh();
}

void DistanceLabel::Refresh() {
    if (!text) text = GetComponent<engine::Text>();
    if (!text) return;
    const GameManager* gm = GameManager::instance();
    // Without a GameManager the unit falls back to kilometres.
    text->SetText(Format(kilometres, gm ? gm->optionValuePrimary : 0));
}

void DistanceLabel::RefreshAll() {
    for (engine::GameObject* o : engine::GameObject::FindGameObjectsWithTag(Tag))
        if (auto* label = o->GetComponent<DistanceLabel>()) label->Refresh();
}

DistanceLabel* DistanceLabel::Attach(engine::Text& text, int32_t km) {
    engine::GameObject& o = text.gameObject();
    o.SetTag(std::string(Tag));
    auto* label = o.AddComponent<DistanceLabel>();
    // Set before the refresh, which would otherwise look for a Text itself.
    label->text = &text;
    label->Set(km);
    return label;
}
