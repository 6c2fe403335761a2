/*
 * Builds the emblem picker's window and runs its grid of reused buttons. Start leads to
 * BuildLater, which makes the buttons, fills the first rows and places them a frame later; from
 * then on Update watches the content's offset and OnScroll refills the slots. The buttons' object
 * names are the shared state: FillRow writes them, PositionButtons works out the place from them
 * and Pick the emblem. A pick and the close button both end in Close, which tells the opener and
 * destroys the picker.
 */
#include "company/EmblemPickerScreen.h"

#include <charconv>
#include <cmath>
#include <string>

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Selectable.h"
#include "engine/Text.h"
#include "state/GameManager.h"
#include "state/SoundIds.h"
#include "ui/DialogFrame.h"
#include "ui/Livery.h"
#include "ui/LocalisedText.h"
#include "ui/PooledRows.h"
#include "ui/Theme.h"
#include "ui/UiKit.h"

using engine::GameObject;

namespace {

constexpr float TemplateSide = 56;
constexpr float Cell = TemplateSide + 8;
// Seven rows of 64 make 448. A view halfway between rows touches eight, which the ten slots still
// cover with two to spare.
constexpr float ViewHeight = 7 * Cell;
constexpr engine::Vector2 SheetSize{EmblemPickerScreen::Columns * Cell + 2 * Theme::Margin + 16,
                                    ViewHeight + 100 + Theme::ButtonHeight + 2 * Theme::Margin};

GameObject* Build() {
    DialogFrame::Frame frame = DialogFrame::Window("EmblemPicker", SheetSize);
    auto* picker = frame.root->AddComponent<EmblemPickerScreen>();
    picker->titleText = frame.heading;
    GameObject* holder = UiKit::Node(*frame.sheet, "Grid");
    holder->rectTransform()->Place({0.5f, 1}, {0.5f, 1}, {0, -84}, {SheetSize.x - 2 * Theme::Margin, ViewHeight});
    PooledRows view;
    view.MakeScrollView(*holder, {0, 0}, {0, 0});
    view.viewport->gameObject().GetComponent<engine::Image>()->SetColor(Theme::Well);
    view.content->SetSizeDelta({0, ViewHeight});
    picker->content = view.content;
    picker->viewport = view.viewport;

    engine::Button* close = DialogFrame::WayOut(*frame.sheet, "CloseButton");
    LocalisedText::Attach(UiKit::Caption(*close), "EmblemPicker", "close");
    close->onClick.AddListener(*picker, [picker] { picker->OnCloseButton(); });
    DialogFrame::Answers(*frame.root, {}, {close});
    return frame.root;
}

// One emblem button: a light cell with the emblem's picture over it.
GameObject* MakeCell(engine::Transform& parent) {
    // The name 0 marks a cell that has not been filled: PositionButtons skips it and Pick stores
    // nothing for it.
    GameObject* cell = GameObject::CreateUI("0", &parent);
    cell->rectTransform()->Place({0, 1}, {0, 1}, {0, 0}, {TemplateSide, TemplateSide});
    engine::Image* face = UiKit::Face(*cell, Theme::White, Theme::RadiusSmall / 2);
    face->SetRaycastTarget(true);
    cell->AddComponent<engine::Button>()->SetTargetGraphic(face);
    GameObject* image = UiKit::Node(*cell, std::string(EmblemPickerScreen::ImageChildName));
    image->rectTransform()->Stretch(4);
    UiKit::Face(*image, Theme::White, 0);
    return cell;
}

// The whole name must be a number: 17 gives 17, while an empty name, 17b or a value too large for
// int gives 0, which is no emblem's name.
int NumberOf(const GameObject& button) {
    const std::string& name = button.name();
    int m = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), m);
    return error == std::errc() && end == name.data() + name.size() ? m : 0;
}

}  // namespace

void EmblemPickerScreen::RegisterPrefab() { engine::Resources::RegisterPrefab(std::string(PrefabPath), Build); }

const engine::MessageTable& EmblemPickerScreen::Messages() const {
    static const engine::MessageTable table =
        engine::MessageTable::For<EmblemPickerScreen>()
            .Include(ScreenBase::Messages())
            .On(std::string(TitleMessage), &EmblemPickerScreen::SetTitle)
            .On("BuildLater", &EmblemPickerScreen::BuildLater);
    return table;
}

void EmblemPickerScreen::Start() {
    // Rounds up: (199 + 14) / 15 = 14 rows, the last of which holds only emblems 195 to 198.
    rowCount = (EmblemCount + Columns - 1) / Columns;
    StartCoroutine(BuildLater(), "BuildLater");
}

void EmblemPickerScreen::Update() {
    // Until BuildLater has finished, the button arrays may be empty and cellSize, by which
    // OnScroll divides, may be 0.
    if (!built) return;
    if (content->anchoredPosition().y != lastScroll) OnScroll();
}

void EmblemPickerScreen::SetOpener(GameObject* object) { opener = object ? object->handle() : engine::Handle<GameObject>{}; }

void EmblemPickerScreen::SetTitle(const std::string& text) {
    if (titleText) titleText->SetText(text);
}

// The order matters: filling needs the buttons, and placing needs the names that filling writes.
// Setting built last keeps Update out until all three are done.
engine::Coroutine EmblemPickerScreen::BuildLater() {
    co_await engine::NextFrame{};
    BuildGrid();
    FillInitialRows();
    PositionButtons();
    built = true;
}

void EmblemPickerScreen::BuildGrid() {
    firstRow = 0;
    cellSize = static_cast<int>(Cell);
    for (size_t i = 0; i < buttons.size(); ++i) {
        GameObject* copy = MakeCell(content->transform());
        auto* button = copy->GetComponent<engine::Button>();
        // The listener holds the object and not an emblem number, since the button shows other
        // emblems as its row is reused.
        button->onClick.AddListener(*this, [this, copy] { Pick(*copy); });
        buttons[i] = button;
        buttonRects[i] = copy->rectTransform();
    }
}

// For row 13, n runs from 195 to 209, so the first four cells show and the other eleven are
// switched off. A cell switched off keeps its old name, and PositionButtons may still move it,
// unseen.
void EmblemPickerScreen::FillRow(int slot, int row) {
    for (int i = 0; i < Columns; ++i) {
        GameObject& b = buttons[static_cast<size_t>(Columns * slot + i)]->gameObject();
        const int n = Columns * row + i;
        if (row >= rowCount || n >= EmblemCount) {
            b.SetActive(false);
            continue;
        }
        b.SetActive(true);
        if (engine::Transform* image = b.transform().Find(ImageChildName))
            if (auto* picture = image->gameObject().GetComponent<engine::Image>()) picture->SetSprite(Livery::LogoSprite(n));
        b.SetName(std::to_string(n + 1));
    }
}

void EmblemPickerScreen::FillInitialRows() {
    for (int row = firstRow; row < firstRow + Slots; ++row) FillRow(row % Slots, row);
    // One cell more than the rows, so the last row clears the view's bottom edge.
    content->SetSizeDelta({content->sizeDelta().x, static_cast<float>(cellSize * (rowCount + 1))});
    // Offset and lastScroll are reset together, so Update does not take the jump to the top for a
    // scroll.
    content->SetAnchoredPosition({0, 0});
    lastScroll = 0;
}

void EmblemPickerScreen::PositionButtons() {
    const float inset = 4;
    for (engine::RectTransform* rect : buttonRects) {
        const int m = NumberOf(rect->gameObject());
        if (m < 1) continue;
        // Button 17 shows emblem 16: column 16 % 15 = 1 and row 16 / 15 = 1, so it stands at (68,
        // -68).
        rect->SetAnchoredPosition({inset + static_cast<float>(cellSize * ((m - 1) % Columns)),
                                   -inset - static_cast<float>(cellSize * ((m - 1) / Columns))});
    }
}

// With a view of 448 and firstRow 0, row 10 comes in once the offset passes 160 (160 / 64 + 7 =
// 9.5). Row 0 comes back only when the offset falls below 96, so small movements around one point
// do not refill a slot again and again.
void EmblemPickerScreen::OnScroll() {
    const float p = content->anchoredPosition().y;  // how far the grid has moved up
    lastScroll = p;
    const float c = static_cast<float>(cellSize);
    const float top = p / c;
    const float bottom = (p + viewport->rect().height) / c;
    const int before = firstRow;
    // Rows coming in at the bottom take the slots of rows gone off the top, and back.
    while (firstRow + Slots < rowCount && bottom > static_cast<float>(firstRow) + Slots - 0.5f) {
        // Rows firstRow and firstRow + 10 share a slot, so the fill must use firstRow before it is
        // raised; the way back lowers it first for the same reason.
        FillRow(firstRow % Slots, firstRow + Slots);
        ++firstRow;
    }
    // One call moves the window in one direction only, so the second loop cannot undo the first.
    const bool scrolledDown = firstRow != before;
    while (!scrolledDown && firstRow > 0 && top < static_cast<float>(firstRow) + 0.5f) {
        --firstRow;
        FillRow(firstRow % Slots, firstRow);
    }
    if (firstRow != before) PositionButtons();
}

void EmblemPickerScreen::Pick(const GameObject& button) {
    if (manager) {
        const int m = NumberOf(button);
        // The emblem is stored before Close sends its message, since the opener shows the stored
        // emblem in answer to it.
        if (m >= 1 && m <= EmblemCount) actions::Perform(*manager, SetEmblem{m - 1});
    }
    Close();
}

void EmblemPickerScreen::Close() {
    // The handle gives null if the opener is gone by now, and then no message is sent.
    if (GameObject* o = opener.get())
        o->SendMessage(ClosedMessage, engine::SendMessageOptions::DontRequireReceiver);
    if (manager) manager->PlaySound(SoundId::Confirm);
    GameObject::Destroy(&gameObject());
}
