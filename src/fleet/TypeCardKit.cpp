#include "fleet/TypeCardKit.h"

#include <fmt/format.h>

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Selectable.h"
#include "engine/Text.h"
#include "fleet/FleetLayout.h"
#include "state/CabinMaths.h"
#include "state/GameManager.h"
#include "state/NumberFormat.h"
#include "ui/Theme.h"
#include "ui/UiKit.h"

using engine::GameObject;
using engine::Vector2;

namespace {

constexpr const char* PicturePrefix = "aircraft/pictures/";
// Economy, business and first: the colours of their seats in the cabin plan.
constexpr engine::Color ClassColours[3] = {Theme::SkyBlue, Theme::Teal, Theme::Orange};
constexpr const char* MarkLetters[3] = {"E", "B", "F"};
// Mark 0 of a freighter: a box for cargo in place of the economy letter.
constexpr const char* FreightMark = "\u25a0";

}  // namespace

engine::Color TypeCardKit::ClassColour(int c) { return c >= 0 && c < 3 ? ClassColours[c] : Theme::DarkGray; }

GameObject* TypeCardKit::Face(GameObject& card, const std::string& name, bool back) {
    GameObject* face = UiKit::Node(card, name);
    UiKit::Face(*face, Theme::Rim, Theme::RadiusMedium);
    GameObject* inside = UiKit::Node(*face, "Inside");
    inside->rectTransform()->Stretch(2);
    UiKit::Face(*inside, Theme::White, Theme::RadiusMedium - 2);
    if (back) face->transform().SetLocalEulerAngles({0, 180, 0});
    return face;
}

engine::Text* TypeCardKit::Name(GameObject& face, float y) {
    engine::Text* t = FleetLayout::Label(face, "Name", {-16, y}, {228, 36}, 22, Theme::Ink);
    t->SetFontStyle(engine::FontStyle::Bold);
    t->SetBestFit(true, Theme::SmallestSize, 22);
    return t;
}

void TypeCardKit::ClassMarks(GameObject& face, const std::string& name, Vector2 at, GameObject* marks[3]) {
    GameObject* row = FleetLayout::At(UiKit::Node(face, name), {0.5f, 0.5f}, {0.5f, 0.5f}, at, {104, 28});
    for (int c = 0; c < 3; ++c) {
        engine::Image* mark = FleetLayout::Face(*row, MarkLetters[c], {-36.0f + 36.0f * static_cast<float>(c), 0},
                                                {30, 26}, Theme::Teal, 8);
        UiKit::Label(mark->gameObject(), "Letter", MarkLetters[c], Theme::SmallSize, Theme::OnDark)
            ->SetFontStyle(engine::FontStyle::Bold);
        marks[c] = &mark->gameObject();
    }
}

GameObject* TypeCardKit::LongRangeMark(GameObject& face, Vector2 at) {
    engine::Image* mark = FleetLayout::Face(face, "LongRangeMark", at, {112, 26}, Theme::Yellow, 8);
    engine::Text* text = UiKit::Label(mark->gameObject(), "Text", "", Theme::SmallSize, Theme::Ink);
    text->SetFontStyle(engine::FontStyle::Bold);
    text->SetBestFit(true, Theme::SmallestSize, Theme::SmallSize);
    return &mark->gameObject();
}

engine::Text* TypeCardKit::Line(GameObject& face, const std::string& name, float y, int size) {
    return FleetLayout::Label(face, name, {0, y}, {244, 26}, size, Theme::Ink, engine::TextAnchor::MiddleLeft);
}

engine::Button* TypeCardKit::Choose(GameObject& face, const std::string& name, float y) {
    return FleetLayout::ButtonAt(face, name, "", {0, y}, {236, 50}, 24);
}

engine::Button* TypeCardKit::FlipButton(GameObject& face) {
    // The whole face turns the card; the choose button on it takes its own presses.
    engine::Transform* inside = face.transform().Find("Inside");
    auto* image = inside ? inside->gameObject().GetComponent<engine::Image>() : nullptr;
    if (image) image->SetRaycastTarget(true);
    auto* button = face.AddComponent<engine::Button>();
    button->SetTargetGraphic(image);
    FleetLayout::Label(face, "FlipHint", {116, 124}, {32, 32}, Theme::BodySize, Theme::Teal)->SetText("\u21bb");
    return button;
}

engine::Image* TypeCardKit::Picture(GameObject& face, Vector2 at, Vector2 size) {
    return FleetLayout::Face(face, "Picture", at, size, Theme::Well, Theme::RadiusSmall);
}

void TypeCardKit::ShowPicture(engine::Image& picture, const AircraftType& type) {
    auto sprite = engine::Resources::LoadSprite(PicturePrefix + type.name);
    picture.SetColor(sprite ? Theme::White : Theme::Well);
    picture.SetSprite(std::move(sprite));
}

std::string TypeCardKit::Range(const GameManager& gm, const AircraftType& t, const TextTable& texts) {
    const bool miles = gm.optionValuePrimary != 0;
    const std::string distance = NumberFormat::FormatInt(miles ? GameManager::KmToMiles(t.range) : t.range);
    return TextTable::Insert(texts.Get(miles ? "range_miles" : "range_km"), {distance});
}

std::string TypeCardKit::Fuel(const AircraftType& t, const TextTable& texts) {
    return TextTable::Insert(texts.Get("fuel"), {fmt::format("{:.2f}", t.fuelEfficiency)});
}

std::string TypeCardKit::Speed(const AircraftType& t, const TextTable& texts) {
    return TextTable::Insert(texts.Get("speed"), {fmt::format("{:.2f}", t.speed)});
}

std::string TypeCardKit::Seats(const AircraftType& t, const TextTable& texts) {
    return TextTable::Insert(texts.Get("seats"), {NumberFormat::FormatInt(t.seats)});
}

std::string TypeCardKit::Comfort(const GameManager& gm, const AircraftType& t, const TextTable& texts) {
    return TextTable::Insert(texts.Get("comfort"),
                             {std::to_string(CabinMaths::ComfortPercent(t.columnTwentyTwo, gm.currentMonth))});
}

void TypeCardKit::ShowMarks(const AircraftType& t, GameObject* marks[3], GameObject* longRange,
                            const TextTable& texts) {
    if (marks[0])
        if (engine::Transform* letter = marks[0]->transform().Find("Letter"))
            letter->gameObject().GetComponent<engine::Text>()->SetText(t.cabinClasses != 0 ? MarkLetters[0] : FreightMark);
    if (marks[1]) marks[1]->SetActive(t.cabinClasses > 1);
    if (marks[2]) marks[2]->SetActive(t.cabinClasses == 3);
    if (!longRange) return;
    longRange->SetActive(t.range >= LongRange && t.cabinClasses >= 1);
    if (engine::Transform* text = longRange->transform().Find("Text"))
        if (auto* label = text->gameObject().GetComponent<engine::Text>()) label->SetText(texts.Get("long_range"));
}
