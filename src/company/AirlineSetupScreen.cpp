#include "company/AirlineSetupScreen.h"

#include <cmath>

#include <fmt/format.h>

#include "company/EmblemPickerScreen.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/InputField.h"
#include "engine/Mesh.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Selectable.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "state/GameConstants.h"
#include "state/GameManager.h"
#include "ui/ButtonLook.h"
#include "ui/DialogFrame.h"
#include "ui/Livery.h"
#include "ui/ModelOrbitControl.h"
#include "ui/ModelViewport.h"
#include "ui/ScreenTexts.h"
#include "ui/Theme.h"
#include "ui/TypedText.h"
#include "ui/UiKit.h"

using engine::GameObject;
using engine::Input;

namespace {

constexpr engine::Vector2 SheetSize{1200, 680};
constexpr float RightX = 620;
constexpr float RightWidth = SheetSize.x - RightX - Theme::Margin;
constexpr float PartWidth = (RightWidth - 3 * Theme::Gap) / 4;
constexpr float SliderWidth = 300;
constexpr float ChannelTop = 252;
constexpr float ChannelStep = 58;
constexpr float LogoSide = 120;
constexpr int Player = GameConstants::PlayerCompany;

GameObject* Build() {
    DialogFrame::Frame frame = DialogFrame::Window("AirlineSetupScreen", SheetSize);
    auto* screen = frame.root->AddComponent<AirlineSetupScreen>();
    GameObject& sheet = *frame.sheet;
    screen->heading = frame.heading;

    screen->captions[0] = DialogFrame::Label(sheet, "NameCaption", {Theme::Margin, 84}, {560, 36}, Theme::BodySize, Theme::Ink);
    screen->nameField = DialogFrame::Entry(sheet, "NameField", {Theme::Margin, 124}, {560, 52}, "");
    screen->nameField->SetCharacterLimit(TypedText::MaxChars);
    screen->nameField->onEndEdit.AddListener(*screen, [screen](const std::string& text) { screen->OnNameEdited(text); });

    // The model, in a frame of its own on the left.
    GameObject* frameNode = UiKit::Node(sheet, "ModelFrame");
    frameNode->rectTransform()->Place({0, 1}, {0, 1}, {Theme::Margin, -196}, {560, 460});
    UiKit::Face(*frameNode, Theme::Well, Theme::RadiusSmall);

    screen->captions[1] = DialogFrame::Label(sheet, "LiveryCaption", {RightX, 84}, {RightWidth, 36}, Theme::BodySize, Theme::Ink);
    for (int k = 0; k < 8; ++k) {
        const float x = RightX + static_cast<float>(k % 4) * (PartWidth + Theme::Gap);
        const float y = 124 + static_cast<float>(k / 4) * (Theme::RowHeight + Theme::Gap);
        engine::Button* b = DialogFrame::Choice(sheet, fmt::format("Part{}", k), {x, y}, PartWidth);
        b->onClick.AddListener(*screen, [screen, k] { screen->TogglePart(k); });
        screen->partButtons[static_cast<size_t>(k)] = b;
    }
    static constexpr const char* channels[] = {"Red", "Green", "Blue"};
    for (int j = 0; j < 3; ++j) {
        const float y = ChannelTop + ChannelStep * static_cast<float>(j);
        DialogFrame::Label(sheet, fmt::format("{}Name", channels[j]), {RightX, y}, {44, Theme::RowHeight}, Theme::BodySize,
                           Theme::Ink)
            ->SetText(std::string(1, channels[j][0]));
        engine::Button* minus = DialogFrame::Action(sheet, fmt::format("{}Minus", channels[j]), {RightX + 48, y},
                                                    {Theme::RowHeight, Theme::RowHeight}, Theme::Teal);
        UiKit::Caption(*minus)->SetText("\u2212");
        engine::Slider* slider = DialogFrame::Slider(sheet, fmt::format("{}Slider", channels[j]),
                                                     {RightX + 104, y}, SliderWidth, 255);
        engine::Button* plus = DialogFrame::Action(sheet, fmt::format("{}Plus", channels[j]),
                                                   {RightX + 132 + SliderWidth, y}, {Theme::RowHeight, Theme::RowHeight},
                                                   Theme::Teal);
        UiKit::Caption(*plus)->SetText("+");
        engine::Text* value = DialogFrame::Label(sheet, fmt::format("{}Value", channels[j]),
                                                 {RightX + 188 + SliderWidth, y}, {64, Theme::RowHeight}, Theme::BodySize,
                                                 Theme::Ink);
        value->SetAlignment(engine::TextAnchor::MiddleRight);
        slider->onValueChanged.AddListener(*screen, [screen](float v) { screen->OnSliderChanged(v); });
        screen->minusButtons[static_cast<size_t>(j)] = minus;
        screen->plusButtons[static_cast<size_t>(j)] = plus;
        screen->channelSliders[static_cast<size_t>(j)] = slider;
        screen->channelLabels[static_cast<size_t>(j)] = value;
    }

    screen->captions[2] = DialogFrame::Label(sheet, "EmblemCaption", {RightX, 440}, {RightWidth, 36}, Theme::BodySize, Theme::Ink);
    engine::Button* logo = UiKit::Button(sheet, "LogoButton", "", Theme::SmallSize);
    logo->gameObject().rectTransform()->Place({0, 1}, {0, 1}, {RightX, -480}, {LogoSide, LogoSide});
    static_cast<engine::Image*>(logo->targetGraphic())->SetColor(Theme::Well);
    GameObject* picture = UiKit::Node(logo->gameObject(), "Emblem");
    picture->rectTransform()->Stretch(8);
    UiKit::Face(*picture, Theme::White, 0)->SetColor({1, 1, 1, 0});
    logo->onClick.AddListener(*screen, [screen] { screen->OpenEmblemPicker(); });
    screen->logoButton = logo;

    engine::Button* confirm = DialogFrame::Action(sheet, "ConfirmButton",
                                                  {SheetSize.x - Theme::Margin - 280, SheetSize.y - Theme::Margin - Theme::ButtonHeight},
                                                  {280, Theme::ButtonHeight}, Theme::SkyBlue);
    screen->confirmCaption = UiKit::Caption(*confirm);
    confirm->onClick.AddListener(*screen, [screen] { screen->Confirm(); });
    return frame.root;
}

}  // namespace

void AirlineSetupScreen::RegisterPrefab() { engine::Resources::RegisterPrefab(std::string(PrefabPath), Build); }

const engine::MessageTable& AirlineSetupScreen::Messages() const {
    static const engine::MessageTable table = engine::MessageTable::For<AirlineSetupScreen>()
                                                  .Include(PanelBase::Messages())
                                                  .On(std::string(EmblemPickerScreen::ClosedMessage), &AirlineSetupScreen::ShowLogo)
                                                  .On("HoldRepeat", &AirlineSetupScreen::HoldRepeat)
                                                  .On("FindModel", &AirlineSetupScreen::FindModel);
    return table;
}

bool AirlineSetupScreen::IsNameAllowed(std::string_view name) { return TypedText::HasNoSeparatorChar(name); }

int AirlineSetupScreen::ValidateSetup(std::string_view name, bool chosen) {
    if (name.empty()) return EmptyNameMessage;
    if (!IsNameAllowed(name)) return TypedText::SeparatorMessage;
    if (!chosen) return NoEmblemMessage;
    return 0;
}

void AirlineSetupScreen::ResetPlayerLivery(GameManager& gm) {
    for (auto& part : gm.companyClassTable[Player]) part = {255, 255, 255};
    gm.companyLogo[Player] = -1;
}

void AirlineSetupScreen::Start() {
    if (!manager) FindManager();
    if (!manager) return;
    partSelected.fill(false);
    table = ScreenTexts::Load(TablePrefix, manager->language);
    heading->SetText(table.Get("heading"));
    static constexpr std::string_view captionKeys[] = {"name", "livery", "emblem"};
    for (size_t i = 0; i < captions.size(); ++i) captions[i]->SetText(table.Get(captionKeys[i]));
    for (size_t k = 0; k < partButtons.size(); ++k)
        UiKit::Caption(*partButtons[k])->SetText(table.Get(fmt::format("part_{}", k)));
    confirmCaption->SetText(table.Get("confirm"));
    if (auto* hint = nameField->placeholder() ? dynamic_cast<engine::Text*>(nameField->placeholder()) : nullptr)
        hint->SetText(table.Get("name_hint"));
    nameField->SetTextWithoutNotify(manager->companyNames[Player]);

    ResetPlayerLivery(*manager);
    for (engine::Slider* s : channelSliders) s->SetValueWithoutNotify(255);
    // The model: the showroom's view of one type, in the frame on the left.
    if (engine::Transform* holder = transform().Find("Sheet/ModelFrame")) {
        manager->selectedAircraftType = ModelType;
        if (auto prefab = engine::Resources::LoadPrefab(ModelViewPath))
            if (GameObject* view = engine::Instantiate(*prefab, holder)) modelView = view->handle();
    }
    StartCoroutine(FindModel(), "FindModel");
    ShowLogo();
    TogglePart(0);
    RefreshChannelLabels();
    started = true;
}

// The view places its model when it starts, a frame after this screen.
engine::Coroutine AirlineSetupScreen::FindModel() {
    for (int frame = 0; frame < 3 && !model; ++frame) {
        co_await engine::NextFrame{};
        GameObject* view = modelView.get();
        auto* port = view ? view->GetComponent<ModelViewport>() : nullptr;
        engine::Transform* anchor = port ? port->anchor() : nullptr;
        if (anchor && anchor->childCount() > 0) model = anchor->GetChild(0)->gameObject().handle();
    }
    MatchMaterials();
}

void AirlineSetupScreen::MatchMaterials() {
    GameObject* shown = model.get();
    if (!shown) return;
    Livery::Materials found = Livery::Match(*shown);
    partMaterials = found.parts;
    logoMaterial = found.logo;
    for (size_t k = 0; k < partMaterials.size(); ++k)
        if (partMaterials[k]) partMaterials[k]->color = Livery::PartColour(*manager, Player, static_cast<int>(k));
    ShowLogo();
}

void AirlineSetupScreen::TogglePart(int part) {
    if (!manager || part < 0 || part >= 8) return;
    manager->PlaySound(6);
    const auto k = static_cast<size_t>(part);
    partSelected[k] = !partSelected[k];
    DialogFrame::PaintChoice(partButtons[k], partSelected[k]);
    const int before = anySelected;
    UpdateSelection();
    if (before == 0 && anySelected == 1) {
        updatingSliders = true;
        for (int j = 0; j < 3; ++j)
            channelSliders[static_cast<size_t>(j)]->SetValue(static_cast<float>(manager->companyClassTable[Player][k][static_cast<size_t>(j)]));
        updatingSliders = false;
        RefreshChannelLabels();
    } else if (anySelected == 0) {
        updatingSliders = true;
        for (engine::Slider* s : channelSliders) s->SetValue(0);
        updatingSliders = false;
        RefreshChannelLabels();
    }
}

void AirlineSetupScreen::UpdateSelection() {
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
    if (anySelected == 1) RefreshChannelLabels();
}

void AirlineSetupScreen::RefreshChannelLabels() {
    for (size_t j = 0; j < channelSliders.size(); ++j) {
        const int v = static_cast<int>(channelSliders[j]->value());
        channelLabels[j]->SetText(std::to_string(v));
        if (anySelected != 1) continue;
        if (v > 0) ButtonLook::Enable(minusButtons[j]); else ButtonLook::Disable(minusButtons[j]);
        if (v < 255) ButtonLook::Enable(plusButtons[j]); else ButtonLook::Disable(plusButtons[j]);
    }
}

void AirlineSetupScreen::OnSliderChanged(float) {
    if (!started || updatingSliders || !manager) return;
    for (size_t k = 0; k < partSelected.size(); ++k) {
        if (!partSelected[k]) continue;
        for (size_t j = 0; j < 3; ++j)
            manager->companyClassTable[Player][k][j] = static_cast<int32_t>(channelSliders[j]->value());
    }
    ApplyColours();
    RefreshChannelLabels();
}

void AirlineSetupScreen::ApplyColours() {
    const engine::Color colour{channelSliders[0]->value() / 255.0f, channelSliders[1]->value() / 255.0f,
                               channelSliders[2]->value() / 255.0f, 1};
    for (size_t k = 0; k < partSelected.size(); ++k)
        if (partSelected[k] && partMaterials[k]) partMaterials[k]->color = colour;
}

void AirlineSetupScreen::Update() {
    if (Input::GetButtonDown(Input::kPressButton)) {
        GameObject* selected = engine::EventSystem::currentSelectedGameObject();
        for (int j = 0; j < 3 && selected; ++j) {
            const int held = selected == &minusButtons[static_cast<size_t>(j)]->gameObject()  ? j
                             : selected == &plusButtons[static_cast<size_t>(j)]->gameObject() ? 3 + j
                                                                                               : -1;
            if (held < 0) continue;
            if (!(held < 3 ? minusButtons : plusButtons)[static_cast<size_t>(j)]->enabled()) break;
            heldButton = held;
            StartCoroutine(HoldRepeat(), "HoldRepeat");
            break;
        }
    }
    if (Input::GetButtonUp(Input::kPressButton)) OnStepperUp();
}

void AirlineSetupScreen::OnStepperUp() {
    StopCoroutine("HoldRepeat");
    heldButton = -1;
    holding = false;
}

engine::Coroutine AirlineSetupScreen::HoldRepeat() {
    holding = true;
    repeatInterval = FirstRepeatSeconds;
    for (;;) {
        if (!holding) co_return;
        if (manager) manager->PlaySound(18);
        StepChannel();
        co_await engine::WaitForSeconds{repeatInterval};
        repeatInterval = RepeatSeconds;
    }
}

void AirlineSetupScreen::StepChannel() {
    if (heldButton < 0) return;
    engine::Slider* s = channelSliders[static_cast<size_t>(heldButton % 3)];
    s->SetValue(s->value() + (heldButton >= 3 ? 1.0f : -1.0f));  // the slider keeps 0 to 255
}

void AirlineSetupScreen::OpenEmblemPicker() {
    if (manager) manager->PlaySound(15);
    auto prefab = engine::Resources::LoadPrefab(EmblemPickerScreen::PrefabPath);
    if (!prefab) return;
    GameObject* picker = engine::Instantiate(*prefab);
    if (auto* screen = picker ? picker->GetComponent<EmblemPickerScreen>() : nullptr) {
        screen->SetOpener(&gameObject());
        screen->SetTitle(table.Get("picker_title"));
    }
}

void AirlineSetupScreen::ShowLogo() {
    if (!manager) return;
    const int logo = manager->companyLogo[Player];
    if (logo >= 0) logoChosen = true;
    if (engine::Transform* picture = logoButton->transform().Find("Emblem"))
        if (auto* image = picture->gameObject().GetComponent<engine::Image>()) {
            image->SetSprite(logo >= 0 ? Livery::LogoSprite(logo) : nullptr);
            image->SetColor({1, 1, 1, logo >= 0 ? 1.0f : 0.0f});
        }
    if (logoMaterial) Livery::PaintLogo(*logoMaterial, logo, Livery::LogoColour::White, Livery::LogoColour::White);
}

void AirlineSetupScreen::OnNameEdited(const std::string& text) {
    if (!started || !manager) return;
    if (text.empty()) {
        ShowMessage(2, EmptyNameMessage);
    } else if (!IsNameAllowed(text)) {
        ShowMessage(2, TypedText::SeparatorMessage);
    } else {
        manager->companyNames[Player] = text;
    }
}

void AirlineSetupScreen::Confirm() {
    if (!manager) return;
    manager->PlaySound(6);
    const std::string& name = nameField->text();
    if (const int refused = ValidateSetup(name, logoChosen); refused != 0) {
        ShowMessage(2, refused);
        return;
    }
    manager->companyNames[Player] = name;
    if (GameObject* view = modelView.get())
        if (auto* orbit = view->GetComponent<ModelOrbitControl>()) orbit->SetEnabled(false);
    if (GameObject* root = GameObject::FindWithTag(InterfaceRootTag))
        root->SendMessage(SetupFinishedMessage, engine::SendMessageOptions::DontRequireReceiver);
}
