#include "ui/ListKit.h"

#include <charconv>

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Selectable.h"
#include "ui/DialogFrame.h"
#include "ui/Theme.h"
#include "ui/UiKit.h"

using engine::GameObject;

GameObject* ListKit::Screen(const std::string& name, int sortingOrder) {
    GameObject* root = GameObject::CreateUI(name);
    root->AddComponent<engine::Canvas>()->SetSortingOrder(sortingOrder);
    UiKit::Face(*UiKit::Node(*root, "Shade"), Theme::Shade, 0)->SetRaycastTarget(true);
    return root;
}

GameObject* ListKit::Sheet(GameObject& screen, float width, float inset) {
    GameObject* sheet = UiKit::Node(screen, "Window");
    sheet->rectTransform()->SetAnchors({0.5f, 0}, {0.5f, 1});
    sheet->rectTransform()->SetSizeDelta({width, -inset});
    UiKit::Face(*sheet, Theme::Paper, Theme::RadiusLarge)->SetRaycastTarget(true);
    return sheet;
}

engine::Text* ListKit::Heading(GameObject& sheet, float height, float rightInset) {
    GameObject* title = UiKit::Node(sheet, "Title");
    title->rectTransform()->SetAnchors({0, 1}, {1, 1});
    title->rectTransform()->SetPivot({0, 1});
    title->rectTransform()->SetOffsetMin({Theme::Margin, -Theme::Gap - height});
    title->rectTransform()->SetOffsetMax({-rightInset, -Theme::Gap});
    engine::Text* text = UiKit::Label(*title, "Text", "", Theme::HeadingSize, Theme::Heading, engine::TextAnchor::MiddleLeft);
    text->SetFontStyle(engine::FontStyle::Bold);
    return text;
}

engine::Button* ListKit::CornerButton(GameObject& sheet, const std::string& name, const std::string& caption,
                                      engine::Color face, engine::Vector2 position, engine::Vector2 size) {
    engine::Button* b = UiKit::ColouredButton(sheet, name, caption, Theme::BodySize, face);
    b->gameObject().rectTransform()->Place({1, 1}, {1, 1}, position, size);
    return b;
}

ListKit::TopBar ListKit::Top(GameObject& sheet, const std::string& helpName, engine::Vector2 closeSize, float y,
                             float headingHeight, float headingRightInset) {
    TopBar bar{};
    bar.heading = Heading(sheet, headingHeight, headingRightInset);
    bar.close = CornerButton(sheet, "CloseButton", "", Theme::SecondaryFace, {-Theme::Margin, y}, closeSize);
    bar.close->gameObject().AddComponent<DialogFrame::WayOutMark>();
    bar.help = CornerButton(sheet, helpName, "?", Theme::Teal, {-Theme::Margin - closeSize.x - Theme::Gap, y},
                            {closeSize.y + 8, closeSize.y});
    DialogFrame::Answers(sheet, {}, {bar.close});
    return bar;
}

engine::Button* ListKit::HeadButton(GameObject& parent, const std::string& name, float x, float width) {
    engine::Button* b = UiKit::Button(parent, name, "", Theme::SmallSize);
    b->gameObject().rectTransform()->Place({0, 0.5f}, {0, 0.5f}, {x, 0}, {width, 40});
    static_cast<engine::Image*>(b->targetGraphic())->SetCornerRadius(Theme::RadiusSmall);
    return b;
}

void ListKit::SortLook(engine::Button& button, engine::Text* caption, bool active) {
    UiKit::PaintChosen(&button, active);
    if (caption && caption != UiKit::Caption(button)) caption->SetColor(active ? Theme::OnDark : Theme::Ink);
}

GameObject* ListKit::Row(engine::Transform& parent, const std::string& name, float width, float height) {
    GameObject* row = GameObject::CreateUI(name, &parent);
    row->rectTransform()->Place({0.5f, 1}, {0.5f, 1}, {0, 0}, {width, height});
    engine::Image* face = UiKit::Face(*row, Theme::White, Theme::RadiusSmall / 2);
    face->SetRaycastTarget(true);
    row->AddComponent<engine::Button>()->SetTargetGraphic(face);
    return row;
}

engine::Text* ListKit::Cell(GameObject& row, const std::string& name, float x, float width, engine::TextAnchor align) {
    engine::Text* t = UiKit::Label(row, name, "", Theme::SmallSize, Theme::Ink, align);
    t->rectTransform()->SetAnchors({0, 0}, {0, 1});
    t->rectTransform()->SetPivot({0, 0.5f});
    t->rectTransform()->SetAnchoredPosition({x, 0});
    t->rectTransform()->SetSizeDelta({width, 0});
    t->SetVerticalOverflow(engine::VerticalWrapMode::Truncate);
    return t;
}

std::function<void(GameObject&, bool)> ListKit::RowLook(engine::Color normal, engine::Color touched) {
    return [normal, touched](GameObject& row, bool isTouched) {
        if (auto* face = row.GetComponent<engine::Image>()) face->SetColor(isTouched ? touched : normal);
    };
}

int ListKit::TagNumber(const GameObject& object) {
    const std::string& tag = object.tag();
    int number = -1;
    const auto [end, error] = std::from_chars(tag.data(), tag.data() + tag.size(), number);
    return error == std::errc() && end == tag.data() + tag.size() ? number : -1;
}
