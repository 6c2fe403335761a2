/*
 * Holds what the livery pages share: the sheet's controls, the model view, part selection, colour
 * sliders and emblem. Part buttons choose which of eight parts the three sliders paint; a slider
 * move goes through the SetLiveryColour action and is then shown on the model's materials. The
 * model arrives some frames after the page, so its materials are matched in a coroutine and stay
 * null until then. A derived page must have its manager before loading texts or the model, and
 * must set started before slider moves are stored.
 */
#include "company/LiveryScreen.h"

#include <fmt/format.h>

#include "actions/company/SetLiveryColour.h"
#include "company/EmblemPickerScreen.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Mesh.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Selectable.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "state/GameConstants.h"
#include "state/GameManager.h"
#include "state/SoundIds.h"
#include "ui/ButtonLook.h"
#include "ui/DialogFrame.h"
#include "ui/Livery.h"
#include "ui/ModelViewport.h"
#include "ui/ScreenTexts.h"
#include "ui/Theme.h"
#include "ui/UiKit.h"

using engine::GameObject;

namespace {

constexpr engine::Vector2 SheetSize = LiveryScreen::SheetSize;
constexpr float RightX = 620;
constexpr float RightWidth = SheetSize.x - RightX - Theme::Margin;
// Four buttons to a row leave three gaps between them.
constexpr float PartWidth = (RightWidth - 3 * Theme::Gap) / 4;
constexpr float SliderWidth = 300;
constexpr float ChannelTop = 252;
constexpr float ChannelStep = 58;
constexpr float LogoSide = 120;
constexpr int Player = GameConstants::PlayerCompany;

}  // namespace

// Hands back two objects: root is the whole window, the returned sheet is the panel that controls
// are added to.
GameObject* LiveryScreen::OpenSheet(const std::string& name, GameObject*& root) {
    DialogFrame::Frame frame = DialogFrame::Window(name, SheetSize);
    root = frame.root;
    return frame.sheet;
}

// Creates the controls and stores pointers to them in the screen; texts come later from LoadTexts.
// Positions given to DialogFrame count y downwards from the top, while Place takes it negative,
// hence -196 and -480 below.
void LiveryScreen::BuildControls(GameObject& sheet, LiveryScreen& screen) {
    if (engine::Transform* h = sheet.transform().Find("Heading"))
        screen.heading = h->gameObject().GetComponentInChildren<engine::Text>();
    screen.captions[0] = DialogFrame::Label(sheet, "NameCaption", {Theme::Margin, 84}, {560, 36}, Theme::BodySize, Theme::Ink);

    // The model, in a frame of its own on the left.
    GameObject* frameNode = UiKit::Node(sheet, "ModelFrame");
    frameNode->rectTransform()->Place({0, 1}, {0, 1}, {Theme::Margin, -196}, {560, 460});
    UiKit::Face(*frameNode, Theme::Well, Theme::RadiusSmall);

    screen.captions[1] = DialogFrame::Label(sheet, "LiveryCaption", {RightX, 84}, {RightWidth, 36}, Theme::BodySize, Theme::Ink);
    for (int k = 0; k < 8; ++k) {
        // Two rows of four: k = 5 gives column 1 (5 % 4) and row 1 (5 / 4).
        const float x = RightX + static_cast<float>(k % 4) * (PartWidth + Theme::Gap);
        const float y = 124 + static_cast<float>(k / 4) * (Theme::RowHeight + Theme::Gap);
        engine::Button* b = DialogFrame::Choice(sheet, fmt::format("Part{}", k), {x, y}, PartWidth);
        b->onClick.AddListener(screen, [s = &screen, k] { s->TogglePart(k); });
        screen.partButtons[static_cast<size_t>(k)] = b;
    }
    // The order matters: index 0, 1, 2 is also the channel index in the stored colours and in the
    // SetLiveryColour action.
    static constexpr const char* channels[] = {"Red", "Green", "Blue"};
    for (int j = 0; j < 3; ++j) {
        const float y = ChannelTop + ChannelStep * static_cast<float>(j);
        DialogFrame::Label(sheet, fmt::format("{}Name", channels[j]), {RightX, y}, {44, Theme::RowHeight}, Theme::BodySize,
                           Theme::Ink)
            ->SetText(std::string(1, channels[j][0]));
        engine::Button* minus = DialogFrame::Action(sheet, fmt::format("{}Minus", channels[j]), {RightX + 48, y},
                                                    {Theme::RowHeight, Theme::RowHeight}, Theme::Teal);
        UiKit::Caption(*minus)->SetText("\u2212");
        engine::Slider* slider = DialogFrame::Slider(sheet, fmt::format("{}Slider", channels[j]), {RightX + 104, y},
                                                     SliderWidth, 255);
        engine::Button* plus = DialogFrame::Action(sheet, fmt::format("{}Plus", channels[j]),
                                                   {RightX + 132 + SliderWidth, y}, {Theme::RowHeight, Theme::RowHeight},
                                                   Theme::Teal);
        UiKit::Caption(*plus)->SetText("+");
        engine::Text* value = DialogFrame::Label(sheet, fmt::format("{}Value", channels[j]), {RightX + 188 + SliderWidth, y},
                                                 {64, Theme::RowHeight}, Theme::BodySize, Theme::Ink);
        value->SetAlignment(engine::TextAnchor::MiddleRight);
        // The value passed along is ignored by the handler, which reads all three sliders to form
        // a whole colour.
        slider->onValueChanged.AddListener(screen, [s = &screen](float v) { s->OnSliderChanged(v); });
        screen.minusButtons[static_cast<size_t>(j)] = minus;
        screen.plusButtons[static_cast<size_t>(j)] = plus;
        screen.channelSliders[static_cast<size_t>(j)] = slider;
        screen.channelLabels[static_cast<size_t>(j)] = value;
    }

    screen.captions[2] = DialogFrame::Label(sheet, "EmblemCaption", {RightX, 440}, {RightWidth, 36}, Theme::BodySize, Theme::Ink);
    engine::Button* logo = UiKit::Button(sheet, "LogoButton", "", Theme::SmallSize);
    logo->gameObject().rectTransform()->Place({0, 1}, {0, 1}, {RightX, -480}, {LogoSide, LogoSide});
    static_cast<engine::Image*>(logo->targetGraphic())->SetColor(Theme::Well);
    GameObject* picture = UiKit::Node(logo->gameObject(), "Emblem");
    picture->rectTransform()->Stretch(8);
    // Starts with alpha 0, so no blank picture covers the button before ShowLogo has an emblem to
    // show.
    UiKit::Face(*picture, Theme::White, 0)->SetColor({1, 1, 1, 0});
    logo->onClick.AddListener(screen, [s = &screen] { s->OpenEmblemPicker(); });
    screen.logoButton = logo;

    // Left without a listener: the derived page finds it by this name and gives it its task.
    engine::Button* action = DialogFrame::Action(sheet, "ActionButton",
                                                 {SheetSize.x - Theme::Margin - 280, SheetSize.y - Theme::Margin - Theme::ButtonHeight},
                                                 {280, Theme::ButtonHeight}, Theme::PrimaryFace);
    screen.actionCaption = UiKit::Caption(*action);
}

const engine::MessageTable& LiveryScreen::Messages() const {
    static const engine::MessageTable table = engine::MessageTable::For<LiveryScreen>()
                                                  .Include(PanelBase::Messages())
                                                  .On(std::string(EmblemPickerScreen::ClosedMessage), &LiveryScreen::ShowLogo)
                                                  .On("FindModel", &LiveryScreen::FindModel);
    return table;
}

// Needs the manager for the language, and the controls already built. The caption keys stand in
// the same order as the captions array, and part buttons read part_0 to part_7.
void LiveryScreen::LoadTexts(std::string_view prefix) {
    table = ScreenTexts::Load(prefix, manager->language);
    heading->SetText(table.Get("heading"));
    static constexpr std::string_view captionKeys[] = {"name", "livery", "emblem"};
    for (size_t i = 0; i < captions.size(); ++i) captions[i]->SetText(table.Get(captionKeys[i]));
    for (size_t k = 0; k < partButtons.size(); ++k)
        UiKit::Caption(*partButtons[k])->SetText(table.Get(fmt::format("part_{}", k)));
    actionCaption->SetText(table.Get("action"));
}

// The showroom's view of one type, in the frame on the left.
void LiveryScreen::ShowModel() {
    if (engine::Transform* holder = transform().Find("Sheet/ModelFrame")) {
        // Written before the view is instantiated, so the shared selection already names the type
        // when the view starts.
        manager->selection.aircraftType = ModelType;
        if (auto prefab = engine::Resources::LoadPrefab(ModelViewPath))
            if (GameObject* view = engine::Instantiate(*prefab, holder)) modelView = view->handle();
    }
    StartCoroutine(FindModel(), "FindModel");
}

// The view places its model when it starts, a frame after this screen.
engine::Coroutine LiveryScreen::FindModel() {
    // Waits at most three frames for the view to hold a model, and stops early once one is found.
    // The view is fetched from its handle after each wait, since it may have gone meanwhile. If
    // nothing turns up, MatchMaterials returns without painting.
    for (int frame = 0; frame < 3 && !model; ++frame) {
        co_await engine::NextFrame{};
        GameObject* view = modelView.get();
        auto* port = view ? view->GetComponent<ModelViewport>() : nullptr;
        engine::Transform* anchor = port ? port->anchor() : nullptr;
        if (anchor && anchor->childCount() > 0) model = anchor->GetChild(0)->gameObject().handle();
    }
    MatchMaterials();
}

void LiveryScreen::MatchMaterials() {
    GameObject* shown = model.get();
    if (!shown || !manager) return;
    Livery::Materials found = Livery::Match(*shown);
    partMaterials = found.parts;
    logoMaterial = found.logo;
    // The model comes with its own colours, so the company's stored ones are put on it. A part
    // without a matching material is null and skipped.
    for (size_t k = 0; k < partMaterials.size(); ++k)
        if (partMaterials[k]) partMaterials[k]->color = Livery::PartColour(*manager, Player, static_cast<int>(k));
    // An earlier ShowLogo call could update just the button, because logoMaterial was not known
    // yet; this one paints the model too.
    ShowLogo();
}

void LiveryScreen::TogglePart(int part) {
    if (!manager || part < 0 || part >= 8) return;
    manager->PlaySound(SoundId::Press);
    const auto k = static_cast<size_t>(part);
    partSelected[k] = !partSelected[k];
    DialogFrame::PaintChoice(partButtons[k], partSelected[k]);
    // Kept from before the update, to tell the first part selected from a further one. Only the
    // first loads its stored colour. With part 2 at 10, 20, 30, adding part 5 leaves the sliders
    // there and part 5 in its own colour; moving red to 11 then paints both 11, 20, 30.
    const int before = anySelected;
    UpdateSelection();
    if (before == 0 && anySelected == 1) {
        // Sliders are set one after another, and each change calls OnSliderChanged. Without this
        // flag the first call would store the new red with the old green and blue.
        updatingSliders = true;
        for (size_t j = 0; j < 3; ++j)
            channelSliders[j]->SetValue(static_cast<float>(manager->companyClassTable[Player][k][j]));
        updatingSliders = false;
        // The handler returned early while the flag was set, so labels and steppers are brought up
        // to date here.
        RefreshChannelLabels();
    } else if (anySelected == 0) {
        updatingSliders = true;
        for (engine::Slider* s : channelSliders) s->SetValue(0);
        updatingSliders = false;
        RefreshChannelLabels();
    }
}

void LiveryScreen::UpdateSelection() {
    // A flag, not a count: three selected parts still give 1. Sliders and steppers are usable only
    // while it is 1.
    anySelected = 0;
    for (bool on : partSelected) anySelected |= on ? 1 : 0;
    for (size_t j = 0; j < channelSliders.size(); ++j) {
        engine::Slider* s = channelSliders[j];
        s->SetInteractable(anySelected == 1);
        if (engine::Transform* handle = s->transform().Find("HandleArea/Handle"))
            if (auto* face = handle->gameObject().GetComponent<engine::Image>())
                face->SetColor(anySelected == 1 ? Theme::Teal : Theme::DisabledFace);
        if (anySelected == 0) {
            ButtonLook::Disable(minusButtons[j]);
            ButtonLook::Disable(plusButtons[j]);
        }
    }
    // Steppers are enabled again by slider value, so one at its limit stays disabled.
    if (anySelected == 1) RefreshChannelLabels();
}

void LiveryScreen::RefreshChannelLabels() {
    for (size_t j = 0; j < channelSliders.size(); ++j) {
        const int v = static_cast<int>(channelSliders[j]->value());
        channelLabels[j]->SetText(std::to_string(v));
        // With nothing selected the numbers are still written, but the steppers stay as
        // UpdateSelection disabled them.
        if (anySelected != 1) continue;
        if (v > 0) ButtonLook::Enable(minusButtons[j]); else ButtonLook::Disable(minusButtons[j]);
        if (v < 255) ButtonLook::Enable(plusButtons[j]); else ButtonLook::Disable(plusButtons[j]);
    }
}

void LiveryScreen::OnSliderChanged(float) {
    // Ignores changes made while the page is being set up or by TogglePart itself; what passes is
    // a move by the player or a stepper.
    if (!started || updatingSliders || !manager) return;
    // The action receives the selection flags and the full colour, so all selected parts end up
    // the same even if one channel moved.
    SetLiveryColour paint{partSelected, {}};
    for (size_t j = 0; j < paint.colour.size(); ++j) paint.colour[j] = static_cast<int32_t>(channelSliders[j]->value());
    actions::Perform(*manager, paint);
    ApplyColours();
    RefreshChannelLabels();
}

void LiveryScreen::ApplyColours() {
    // Sliders run from 0 to 255 and materials from 0 to 1: 51 becomes 0.2. This touches the shown
    // model only; storing is the action's work.
    const engine::Color colour{channelSliders[0]->value() / 255.0f, channelSliders[1]->value() / 255.0f,
                               channelSliders[2]->value() / 255.0f, 1};
    for (size_t k = 0; k < partSelected.size(); ++k)
        if (partSelected[k] && partMaterials[k]) partMaterials[k]->color = colour;
}

void LiveryScreen::OpenEmblemPicker() {
    if (manager) manager->PlaySound(SoundId::Select);
    auto prefab = engine::Resources::LoadPrefab(EmblemPickerScreen::PrefabPath);
    if (!prefab) return;
    GameObject* picker = engine::Instantiate(*prefab);
    if (auto* screen = picker ? picker->GetComponent<EmblemPickerScreen>() : nullptr) {
        // Makes this page the picker's opener; ShowLogo is registered for the picker's closing
        // message and refreshes the emblem.
        screen->SetOpener(&gameObject());
        screen->SetTitle(table.Get("picker_title"));
    }
}

void LiveryScreen::ShowLogo() {
    if (!manager) return;
    const int logo = manager->companyLogo[Player];
    // A negative number means no emblem. logoChosen is set here but not cleared when the emblem is
    // negative.
    if (logo >= 0) logoChosen = true;
    if (engine::Transform* picture = logoButton->transform().Find("Emblem"))
        if (auto* image = picture->gameObject().GetComponent<engine::Image>()) {
            image->SetSprite(logo >= 0 ? Livery::LogoSprite(logo) : nullptr);
            image->SetColor({1, 1, 1, logo >= 0 ? 1.0f : 0.0f});
        }
    // Null until the model's materials have been matched; until then only the button shows the
    // emblem.
    if (logoMaterial) Livery::PaintLogo(*logoMaterial, logo, Livery::LogoColour::White, Livery::LogoColour::White);
}
