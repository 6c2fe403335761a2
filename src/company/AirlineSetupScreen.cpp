/*
 * Builds the airline setup page, resets the player's livery and emblem, and takes the name and
 * colours entered there. Build wires the name field to OnNameEdited and the confirm button to
 * Confirm, while Start puts the company, the sliders and the model into the same white state.
 * Update watches the press button: a press on a stepper starts HoldRepeat, which calls StepChannel
 * until OnStepperUp ends it. The shared heldButton tells StepChannel which slider to move and in
 * which direction. Confirm runs ValidateSetup and then sends the message that ends the setup.
 */
#include "company/AirlineSetupScreen.h"

#include "actions/company/SetAirlineName.h"
#include "actions/company/SetEmblem.h"
#include "actions/company/SetLiveryColour.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/InputField.h"
#include "engine/Resources.h"
#include "engine/Selectable.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "state/GameConstants.h"
#include "state/GameManager.h"
#include "state/MessageIds.h"
#include "state/SoundIds.h"
#include "ui/DialogFrame.h"
#include "ui/ModelOrbitControl.h"
#include "ui/Theme.h"
#include "ui/TypedText.h"
#include "ui/UiKit.h"

using engine::GameObject;
using engine::Input;

namespace {

constexpr int Player = GameConstants::PlayerCompany;

GameObject* Build() {
    GameObject* sheet = nullptr;
    auto* screen = LiveryScreen::BuildPage<AirlineSetupScreen>("AirlineSetupScreen", sheet);
    screen->nameField = DialogFrame::Entry(*sheet, "NameField", {Theme::Margin, 124}, {560, 52}, "");
    screen->nameField->SetCharacterLimit(TypedText::MaxChars);
    screen->nameField->onEndEdit.AddListener(*screen, [screen](const std::string& text) { screen->OnNameEdited(text); });
    // The button is looked up under the name it has on the shared page; the rename comes after, or
    // this lookup would miss it.
    engine::Transform* action = sheet->transform().Find("ActionButton");
    action->gameObject().SetName("ConfirmButton");
    action->gameObject().GetComponent<engine::Button>()->onClick.AddListener(*screen, [screen] { screen->Confirm(); });
    return &screen->gameObject();
}

}  // namespace

void AirlineSetupScreen::RegisterPrefab() { engine::Resources::RegisterPrefab(std::string(PrefabPath), Build); }

const engine::MessageTable& AirlineSetupScreen::Messages() const {
    static const engine::MessageTable table = engine::MessageTable::For<AirlineSetupScreen>()
                                                  .Include(LiveryScreen::Messages())
                                                  .On("HoldRepeat", &AirlineSetupScreen::HoldRepeat);
    return table;
}

// The name is judged first, so a setup with both a bad name and no emblem reports the name.
actions::Verdict AirlineSetupScreen::ValidateSetup(const GameManager& gm, const std::string& name, bool chosen) {
    if (actions::Verdict naming = SetAirlineName{name}.Check(gm); !naming.ok()) return naming;
    if (!chosen) return actions::Verdict::Refuse(MessageId::EmblemMissing);
    return actions::Verdict::Ok();
}

void AirlineSetupScreen::Start() {
    if (!manager) FindManager();
    if (!manager) return;
    // The selection is cleared before TogglePart(0) below, so the toggle starts from a known
    // state.
    partSelected.fill(false);
    LoadTexts(TablePrefix);
    if (auto* hint = dynamic_cast<engine::Text*>(nameField->placeholder())) hint->SetText(table.Get("name_hint"));
    nameField->SetTextWithoutNotify(manager->companyNames[Player]);
    // Every part white and no emblem.
    actions::Perform(*manager, SetLiveryColour{SetLiveryColour::AllParts, SetLiveryColour::White});
    actions::Perform(*manager, SetEmblem{GameConstants::NoLogo});
    // 255 on the three channels matches the white just stored; setting it without notice keeps the
    // slider listeners out of the reset.
    for (engine::Slider* s : channelSliders) s->SetValueWithoutNotify(255);
    ShowModel();
    ShowLogo();
    TogglePart(0);
    RefreshChannelLabels();
    // Set last, because OnNameEdited ignores edits until the page is ready.
    started = true;
}

void AirlineSetupScreen::Update() {
    if (Input::GetButtonDown(Input::kPressButton)) {
        GameObject* selected = engine::EventSystem::currentSelectedGameObject();
        for (int j = 0; j < 3 && selected; ++j) {
            // Gives the index that heldButton stores: for j = 1 the minus button gives 1 and the
            // plus button 4, and -1 means try the next pair.
            const int held = selected == &minusButtons[static_cast<size_t>(j)]->gameObject()  ? j
                             : selected == &plusButtons[static_cast<size_t>(j)]->gameObject() ? 3 + j
                                                                                               : -1;
            if (held < 0) continue;
            // A disabled stepper ends the search without starting a repeat.
            if (!(held < 3 ? minusButtons : plusButtons)[static_cast<size_t>(j)]->enabled()) break;
            heldButton = held;
            StartCoroutine(HoldRepeat(), "HoldRepeat");
            break;
        }
    }
    // The release counts wherever the pointer is by then, so sliding off a stepper cannot leave it
    // repeating.
    if (Input::GetButtonUp(Input::kPressButton)) OnStepperUp();
}

void AirlineSetupScreen::OnStepperUp() {
    StopCoroutine("HoldRepeat");
    heldButton = -1;
    holding = false;
}

// Steps at once, then after 0.5 s, then at 0.05 s intervals: a short tap moves the channel by one,
// a long hold runs on. The coroutine is started and stopped under the name "HoldRepeat", so the
// strings must agree.
engine::Coroutine AirlineSetupScreen::HoldRepeat() {
    holding = true;
    repeatInterval = FirstRepeatSeconds;
    for (;;) {
        if (!holding) co_return;
        if (manager) manager->PlaySound(SoundId::Step);
        StepChannel();
        co_await engine::WaitForSeconds{repeatInterval};
        repeatInterval = RepeatSeconds;
    }
}

void AirlineSetupScreen::StepChannel() {
    if (heldButton < 0) return;
    // The remainder picks the channel and the half picks the sign: 4 gives channel 1 and +1, 2
    // gives channel 2 and -1.
    engine::Slider* s = channelSliders[static_cast<size_t>(heldButton % 3)];
    s->SetValue(s->value() + (heldButton >= 3 ? 1.0f : -1.0f));  // the slider keeps 0 to 255
}

// A refused name stays in the field, and Confirm checks it again.
void AirlineSetupScreen::OnNameEdited(const std::string& text) {
    if (!started || !manager) return;
    if (const auto done = actions::Perform(*manager, SetAirlineName{text}); !done.ok()) ShowRefusal(2, done.verdict);
}

void AirlineSetupScreen::Confirm() {
    if (!manager) return;
    manager->PlaySound(SoundId::Press);
    const std::string& name = nameField->text();
    if (const actions::Verdict refused = ValidateSetup(*manager, name, logoChosen); !refused.ok()) {
        ShowRefusal(2, refused);
        return;
    }
    // Stores exactly the text that was just checked, whether or not an earlier edit had stored it.
    actions::Perform(*manager, SetAirlineName{name});
    if (GameObject* view = modelView.get())
        if (auto* orbit = view->GetComponent<ModelOrbitControl>()) orbit->SetEnabled(false);
    if (GameObject* root = GameObject::FindWithTag(InterfaceRootTag))
        root->SendMessage(SetupFinishedMessage, engine::SendMessageOptions::DontRequireReceiver);
}
