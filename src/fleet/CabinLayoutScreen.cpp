#include "fleet/CabinLayoutScreen.h"

#include <cmath>
#include <string>

#include <fmt/format.h>

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Selectable.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "fleet/AircraftOptionsScreen.h"
#include "fleet/AircraftOrderPanel.h"
#include "fleet/AircraftPurchaseScreen.h"
#include "fleet/AircraftShopScreen.h"
#include "fleet/FleetLayout.h"
#include "fleet/SeatClassScreen.h"
#include "fleet/TypeCardKit.h"
#include "state/GameManager.h"
#include "state/MessageIds.h"
#include "state/NumberFormat.h"
#include "state/SoundIds.h"
#include "ui/ButtonLook.h"
#include "ui/Theme.h"
#include "ui/TutorialHooks.h"
#include "ui/UiKit.h"

using engine::GameObject;
using engine::Vector2;
using Purpose = CabinPlan::Purpose;

namespace {

constexpr float BarY = 140;
constexpr float GroupY = 0;
constexpr float TotalsY = -140;
// The seat icons of each class (economy, business, first): their size, and
// their distance at standard pitch as a multiple of their width.
constexpr Vector2 IconSizes[3] = {{20, 28}, {24, 32}, {28, 36}};
constexpr float IconSpacingFactors[3] = {1.5f, 1.45f, 1.4f};
constexpr float IconRotation = 15.9f;
constexpr engine::Color HandleNormal = Theme::DarkGray;
constexpr engine::Color HandleSelected = Theme::Orange;

engine::Slider* Boundary(GameObject& cabin, const char* name, const char* handleName, engine::Button** handle) {
    GameObject* o = UiKit::Node(cabin, name);
    auto* slider = o->AddComponent<engine::Slider>();
    slider->SetInteractable(false);
    GameObject* handleObject = FleetLayout::At(UiKit::Node(*o, handleName), {0, 0.5f}, {0.5f, 0.5f}, {0, 0},
                                               {CabinLayoutScreen::DividerWidth + 12, 56});
    engine::Image* face = UiKit::Face(*handleObject, HandleNormal, 10);
    face->SetRaycastTarget(true);
    *handle = handleObject->AddComponent<engine::Button>();
    (*handle)->SetTargetGraphic(face);
    slider->SetHandleRect(handleObject->rectTransform());
    return slider;
}

void SetCaption(engine::Button* button, const std::string& text) {
    if (engine::Text* caption = button ? UiKit::Caption(*button) : nullptr) caption->SetText(text);
}

GameObject* BuildCabinScreen() {
    const FleetLayout::Frame frame = FleetLayout::ScreenFrame("CabinLayoutScreen", "CancelButton");
    GameObject* root = frame.root;
    GameObject* sheet = frame.sheet;
    auto* screen = root->AddComponent<CabinLayoutScreen>();
    screen->captionA = frame.heading;
    screen->typeNameText = FleetLayout::Label(*sheet, "TypeName", {-300, 262}, {580, 40}, Theme::BodySize + 4,
                                              Theme::Ink, engine::TextAnchor::MiddleLeft);
    screen->typeNameText->SetFontStyle(engine::FontStyle::Bold);
    engine::Button* cancel = frame.close;
    engine::Button* help = frame.help;
    cancel->onClick.AddListener(*screen, [screen] { screen->OnCancel(); });
    help->onClick.AddListener(*screen, [screen] { screen->OnHelp(); });

    // The cabin seen from the side: the seat plan over the bar, the class labels over both.
    GameObject* cabin = FleetLayout::At(UiKit::Node(*sheet, "Cabin"), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, BarY},
                                        {CabinLayoutScreen::BarWidth, 40});
    FleetLayout::Face(*cabin, "Bar", {0, 0}, {CabinLayoutScreen::BarWidth + 8, 16}, {0.80f, 0.84f, 0.89f, 1}, 8);
    GameObject* plan = FleetLayout::At(UiKit::Node(*cabin, "SeatPlan"), {0, 0.5f}, {0, 0.5f}, {0, 46}, {0, 0});
    const char* classNames[3] = {"Economy", "Business", "First"};
    for (int c = 0; c < 3; ++c) {
        GameObject* row = FleetLayout::At(UiKit::Node(*plan, std::string(classNames[c]) + "Row"), {0, 0.5f},
                                          {0, 0.5f}, {0, 0}, {0, 0});
        screen->rowParents[c] = &row->transform();
        screen->classMarkers[c] =
            &FleetLayout::Label(*cabin, std::string(classNames[c]) + "Marker", {0, 100}, {220, 30}, Theme::BodySize,
                                Theme::Ink)
                 ->gameObject()
                 .transform();
    }
    screen->firstBoundary = Boundary(*cabin, "FirstBoundary", "FirstHandle", &screen->firstHandle);
    screen->secondBoundary = Boundary(*cabin, "SecondBoundary", "SecondHandle", &screen->secondHandle);
    screen->divider = screen->firstHandle->gameObject().rectTransform();
    screen->firstBoundary->onValueChanged.AddListener(*screen, [screen](float) { screen->OnSliderChanged(0); });
    screen->secondBoundary->onValueChanged.AddListener(*screen, [screen](float) { screen->OnSliderChanged(1); });
    const float stepperX = CabinLayoutScreen::BarWidth / 2 + 50;
    screen->minusButton =
        FleetLayout::ButtonAt(*sheet, "MinusButton", "\u2212", {-stepperX, BarY}, {56, 56}, Theme::ButtonSize);
    screen->plusButton = FleetLayout::ButtonAt(*sheet, "PlusButton", "+", {stepperX, BarY}, {56, 56}, Theme::ButtonSize);

    for (int c = 0; c < 3; ++c) {
        GameObject& g = *FleetLayout::Panel(*sheet, std::string(classNames[c]) + "Group", {0, GroupY}, {360, 150},
                                            Theme::White, Theme::RadiusMedium);
        screen->classGroups[c] = &g;
        engine::Image* mark = FleetLayout::Face(g, "SeatMark", {-150, 44}, {18, 18}, TypeCardKit::ClassColour(c), 9);
        screen->classSeatMarks[c] = &mark->gameObject();
        FleetLayout::Label(g, "Name", {20, 44}, {300, 34}, Theme::BodySize + 2, Theme::Ink,
                           engine::TextAnchor::MiddleLeft)
            ->SetFontStyle(engine::FontStyle::Bold);
        screen->classSeatTexts[c] =
            FleetLayout::Label(g, "Seats", {0, 8}, {330, 30}, Theme::BodySize, Theme::Ink, engine::TextAnchor::MiddleLeft);
        engine::Button* open = FleetLayout::ButtonAt(g, "SetUpButton", "", {0, -44}, {320, 48}, 22);
        open->onClick.AddListener(*screen, [screen, c] { screen->OpenSeatClass(c); });
    }

    // The totals: seats, comfort and the cost of the purpose.
    screen->captionB =
        FleetLayout::Label(*sheet, "SeatsCaption", {-400, TotalsY}, {300, 30}, Theme::SmallSize, Theme::Ink);
    screen->totalSeatsText = FleetLayout::Label(*sheet, "TotalSeats", {-400, TotalsY - 36}, {300, 44},
                                                Theme::HeadingSize - 4, Theme::Teal);
    screen->captionC =
        FleetLayout::Label(*sheet, "ComfortCaption", {0, TotalsY}, {300, 30}, Theme::SmallSize, Theme::Ink);
    screen->comfortText =
        FleetLayout::Label(*sheet, "Comfort", {0, TotalsY - 36}, {300, 44}, Theme::HeadingSize - 4, Theme::Teal);
    FleetLayout::Label(*sheet, "CostCaption", {400, TotalsY}, {360, 30}, Theme::SmallSize, Theme::Ink);
    screen->costText =
        FleetLayout::Label(*sheet, "Cost", {400, TotalsY - 36}, {360, 44}, Theme::HeadingSize - 4, Theme::Teal);
    for (engine::Text* t : {screen->totalSeatsText, screen->comfortText, screen->costText})
        t->SetFontStyle(engine::FontStyle::Bold);

    engine::Button* back = FleetLayout::WayBackAt(*sheet, "BackButton", {-400, -288}, {300, 64});
    engine::Button* confirm = FleetLayout::ButtonAt(*sheet, "ConfirmButton", "", {400, -288}, {300, 64});
    screen->confirmCaption = UiKit::Caption(*confirm);
    back->onClick.AddListener(*screen, [screen] { screen->OnBack(); });
    confirm->onClick.AddListener(*screen, [screen] { screen->OnConfirm(); });
    screen->lockedButtonA = back;
    screen->lockedButtonB = cancel;

    screen->seatClassPanel = SeatClassScreen::Build(*sheet);
    screen->seatClassPanel->SetActive(false);
    return root;
}

}  // namespace

void CabinLayoutScreen::RegisterPrefab() { engine::Resources::RegisterPrefab(std::string(PrefabPath), BuildCabinScreen); }

CabinPlan::Boundaries CabinLayoutScreen::Boundaries() const {
    return {firstBoundary ? firstBoundary->value() : 0.0f, secondBoundary ? secondBoundary->value() : 0.0f};
}

void CabinLayoutScreen::Start() {
    if (!manager) return;
    textTable = FleetLayout::LoadTexts(TablePrefix, manager);
    const Purpose purpose = CabinPlan::PurposeOf(*manager);
    captionA->SetText(textTable.Get("title"));
    captionB->SetText(textTable.Get("seats_caption"));
    captionC->SetText(textTable.Get("comfort_caption"));
    confirmCaption->SetText(textTable.Get(purpose == Purpose::Refit ? "confirm_refit" : "confirm"));
    SetCaption(lockedButtonA, textTable.Get("back"));
    const char* costKeys[3] = {"cost_purchase", "cost_lease", "cost_refit"};
    if (engine::Transform* caption = transform().Find("Sheet/CostCaption"))
        caption->gameObject().GetComponent<engine::Text>()->SetText(textTable.Get(costKeys[static_cast<int>(purpose)]));
    const int32_t classes = CabinPlan::Classes(*manager);
    if (manager->aircraftTypes.Contains(manager->selection.aircraftType))
        typeNameText->SetText(manager->aircraftTypes[static_cast<std::size_t>(manager->selection.aircraftType)].name);
    for (int c = 0; c < 3; ++c) {
        if (engine::Transform* name = classGroups[c]->transform().Find("Name"))
            name->gameObject().GetComponent<engine::Text>()->SetText(textTable.Get(fmt::format("class_{}", c)));
        classMarkers[c]->gameObject().GetComponent<engine::Text>()->SetText(textTable.Get(fmt::format("class_{}", c)));
        if (engine::Transform* open = classGroups[c]->transform().Find("SetUpButton"))
            SetCaption(open->gameObject().GetComponent<engine::Button>(), textTable.Get("set_up"));
    }

    barWidth = BarWidth;
    dividerWidth = DividerWidth;
    gap = dividerWidth / (barWidth + dividerWidth * 0.5f);

    if (classes <= 2) {
        for (engine::GameObject* o : {&classSeatTexts[2]->gameObject(), classGroups[2], classSeatMarks[2],
                                      &classMarkers[2]->gameObject(), &firstBoundary->gameObject()})
            o->SetActive(false);
    }
    if (classes <= 1) {
        for (engine::GameObject* o : {&classSeatTexts[1]->gameObject(), classGroups[1], classSeatMarks[1],
                                      &classMarkers[1]->gameObject(), &secondBoundary->gameObject()})
            o->SetActive(false);
        classMarkers[0]->SetLocalPosition({0, 100, 0});
    }
    if (classes < 1) classGroups[0]->SetActive(false);
    // The groups of the classes there are, centred under the cabin, economy at the back (right).
    for (int c = 0; c < classes && c < 3; ++c) {
        const float x = 400.0f * (static_cast<float>(classes - 1) / 2.0f - static_cast<float>(c));
        classGroups[c]->rectTransform()->SetAnchoredPosition({x, GroupY});
    }

    CabinPlan::NormaliseBuffers(*manager);
    selectedBoundary = CabinPlan::InitialSelection(classes);
    usableFraction = classes == 3 ? 1.0f - gap : 1.0f;
    const CabinPlan::Boundaries b = CabinPlan::InitialBoundaries(classes, manager->cabin.shares, gap);
    firstBoundary->SetValueWithoutNotify(b.s1);
    secondBoundary->SetValueWithoutNotify(b.s2);

    for (int c = 0; c < 3; ++c) seatSpacing[c] = c < classes ? IconSizes[c].x * IconSpacingFactors[c] : 0.0f;
    rowEnd = {barWidth - seatSpacing[0], 0, 0};
    rowStart = {0, 0, 0};

    BuildSeatIcons();
    Refresh();
    ShowSelectedHandle();
    PlaceSeatIcons();
    ready = true;
    if (manager->tutorialActive) {
        ButtonLook::Disable(lockedButtonA);
        ButtonLook::Disable(lockedButtonB);
    }
}

void CabinLayoutScreen::BuildSeatIcons() {
    const int32_t classes = CabinPlan::Classes(*manager);
    for (int c = 0; c < classes && c < 3; ++c)
        for (int j = 0; j < IconsPerClass; ++j) {
            GameObject* icon = GameObject::CreateUI(fmt::format("Seat{}", j), rowParents[c]);
            icon->rectTransform()->Place({0, 0.5f}, {0.5f, 0.5f}, {0, 0}, IconSizes[c]);
            UiKit::Face(*icon, TypeCardKit::ClassColour(c), 6);
            icon->transform().SetLocalScale({1, 1, 1});
            icon->transform().SetLocalEulerAngles({0, 0, IconRotation});
            icon->transform().SetLocalPosition({0, 0, 0});
            seatIcons[c][j] = &icon->transform();
        }
}

void CabinLayoutScreen::PlaceSeatIcons() {
    const int32_t classes = CabinPlan::Classes(*manager);
    for (int c = 0; c < classes && c < 3; ++c) {
        const float s = static_cast<float>(CabinMaths::StandardPitch(c));
        const float p = static_cast<float>(manager->cabin.seatPitch[c]);
        for (int j = 0; j < IconsPerClass; ++j)
            seatIcons[c][j]->SetLocalPosition(
                {static_cast<float>(j) * seatSpacing[c] * ((p - s) * 0.6f / s + 1.0f), 0, 0});
    }
    LayoutRows();
}

void CabinLayoutScreen::LayoutRows() {
    const int32_t classes = CabinPlan::Classes(*manager);
    const CabinPlan::Boundaries b = Boundaries();
    const float w = barWidth, d = dividerWidth;
    if (classes == 3) {
        rowStart[2] = 0;
        rowStart[1] = w * b.s1 + d * 0.2f;
        rowStart[0] = w * b.s2 + d * 0.2f;
        rowEnd[2] = rowStart[1] - d * 1.4f;
        rowEnd[1] = rowStart[0] - d * 1.2f;
    } else if (classes == 2) {
        rowStart[1] = 0;
        rowStart[0] = w * b.s2 + d * 0.2f;
        rowEnd[1] = rowStart[0] - d * 1.2f;
    } else if (classes == 1) {
        rowStart[0] = 0;
    }
    for (int c = 0; c < classes && c < 3; ++c) {
        rowParents[c]->SetLocalPosition({rowStart[c], 0, 0});
        for (engine::Transform* icon : seatIcons[c])
            if (icon) icon->gameObject().SetActive(icon->localPosition().x + rowStart[c] < rowEnd[c]);
    }
}

void CabinLayoutScreen::PlaceMarkers() {
    const int32_t classes = CabinPlan::Classes(*manager);
    const auto& share = manager->cabin.shares;
    const float w = barWidth;
    auto place = [this](int c, float x) { classMarkers[c]->SetLocalPosition({x, 100, 0}); };
    if (classes == 2) {
        place(0, w * (share[0] * 0.5f + share[1] - 0.5f));
        place(1, w * (share[1] * 0.5f - 0.5f));
    } else if (classes == 3) {
        place(0, w * (share[0] * 0.5f + share[1] + share[2] - 0.5f));
        place(1, w * (share[1] * 0.5f + share[2] - 0.5f));
        place(2, w * (share[2] * 0.5f - 0.5f));
    }
}

void CabinLayoutScreen::Refresh() {
    if (!manager) return;
    CabinPlan::Refresh(*manager, Boundaries(), gap);
    PlaceMarkers();
    const int32_t classes = CabinPlan::Classes(*manager);
    const auto& seats = manager->cabin.seats;
    for (int c = 0; c < classes && c < 3; ++c) classSeatMarks[c]->SetActive(seats[c] != 0);
    LayoutRows();

    for (int c = 0; c < classes && c < 3; ++c) {
        const int percent = static_cast<int>(manager->cabin.shares[c] * 100.0f + 0.5f);
        classSeatTexts[c]->SetText(
            TextTable::Insert(textTable.Get("class_seats"), {std::to_string(seats[c]), std::to_string(percent)}));
    }
    totalSeatsText->SetText(NumberFormat::FormatInt(seats[0] + seats[1] + seats[2]));
    comfortText->SetText(
        TextTable::Insert(textTable.Get("comfort"), {fmt::format("{:.1f}", manager->order.comfort / 10.0f)}));
    std::string cost = NumberFormat::FormatMoney(manager->order.basePrice);
    if (CabinPlan::PurposeOf(*manager) == Purpose::Lease) cost += " " + textTable.Get("per_month");
    costText->SetText(cost);
    RefreshStepperLooks();
}

void CabinLayoutScreen::OnSliderChanged(int which) {
    if (!ready || !manager) return;
    const CabinPlan::Boundaries b = Boundaries();
    const CabinPlan::Boundaries kept = CabinPlan::KeepApart(CabinPlan::Classes(*manager), which, b, gap);
    // Setting a boundary raises its change again; that pass finds them apart.
    if (kept.s1 != b.s1) firstBoundary->SetValue(kept.s1);
    if (kept.s2 != b.s2) secondBoundary->SetValue(kept.s2);
    Refresh();
}

void CabinLayoutScreen::Update() {
    CheckPress();
    CheckRelease();
}

void CabinLayoutScreen::SelectBoundary(int which) {
    if (manager) manager->PlaySound(SoundId::Step);
    selectedBoundary = which;
    (which == 1 ? firstBoundary : secondBoundary)->SetInteractable(true);
    ShowSelectedHandle();
}

void CabinLayoutScreen::CheckPress() {
    const int handle = HoldRepeat::PressedOn(firstHandle, secondHandle);
    if (handle != 0) SelectBoundary(handle);
    if (const int pressed = HoldRepeat::PressedOn(minusButton, plusButton)) {
        hold.direction = pressed;
        StartCoroutine(HoldRepeatRoutine(), std::string(HoldRoutine));
    }
}

void CabinLayoutScreen::CheckRelease() {
    if (!HoldRepeat::Released()) return;
    OnStepperUp();
    firstBoundary->SetInteractable(false);
    secondBoundary->SetInteractable(false);
}

void CabinLayoutScreen::OnStepperUp() {
    StopCoroutine(HoldRoutine);
    hold.Stop();
}

engine::Coroutine CabinLayoutScreen::HoldRepeatRoutine() {
    return hold.Run([this] {
        if (manager) manager->PlaySound(SoundId::Step);
        StepSlider();
    });
}

void CabinLayoutScreen::StepSlider() {
    engine::Slider* slider = selectedBoundary == 1 ? firstBoundary : selectedBoundary == 2 ? secondBoundary : nullptr;
    if (!slider || hold.direction == 0) return;
    slider->SetValue(slider->value() + (hold.direction == 1 ? -CabinPlan::Step : CabinPlan::Step));
}

void CabinLayoutScreen::ShowSelectedHandle() {
    auto look = [](engine::Button* handle, bool selected) {
        if (auto* image = handle ? dynamic_cast<engine::Image*>(handle->targetGraphic()) : nullptr)
            image->SetColor(selected ? HandleSelected : HandleNormal);
    };
    look(firstHandle, selectedBoundary == 1);
    look(secondHandle, selectedBoundary == 2);
    RefreshStepperLooks();
}

void CabinLayoutScreen::RefreshStepperLooks() {
    if (!manager) return;
    const CabinPlan::Steppers s =
        CabinPlan::StepperStates(selectedBoundary, CabinPlan::Classes(*manager), Boundaries(), gap);
    ButtonLook::Set(minusButton, s.minus);
    ButtonLook::Set(plusButton, s.plus);
}

void CabinLayoutScreen::OpenSeatClass(int seatClass) {
    if (!manager || !seatClassPanel || seatClassPanel->activeSelf()) return;
    manager->PlaySound(SoundId::Select);
    manager->cabin.shownClass = seatClass;
    seatClassPanel->SetActive(true);
}

void CabinLayoutScreen::OnConfirm() {
    if (!manager) return;
    CabinPlan::PackServiceCodes(*manager);
    switch (CabinPlan::PurposeOf(*manager)) {
        case Purpose::Refit:
            ShowMessage(DialogKind::Question, MessageId::AskFitCabin);
            break;
        case Purpose::Purchase: {
            manager->PlaySound(SoundId::Select);
            FleetLayout::Open(AircraftOptionsScreen::PrefabPath);
            TutorialHooks::OnEvent(manager, TutorialEvent::CabinChosen);
            GameObject::Destroy(&gameObject());
            break;
        }
        case Purpose::Lease:
            manager->PlaySound(SoundId::Select);
            AircraftOrderPanel::OpenOver(gameObject());
            break;
    }
}

void CabinLayoutScreen::OnBack() {
    if (!manager) return;
    manager->PlaySound(SoundId::Confirm);
    switch (CabinPlan::PurposeOf(*manager)) {
        case Purpose::Refit:
            manager->order.refit = false;
            if (manager->cabin.singleAircraft) {
                manager->cabin.singleAircraft = false;
                FleetLayout::Open(AircraftDetailPath);
            } else {
                FleetLayout::Open(FleetListPath);
            }
            break;
        case Purpose::Purchase:
            manager->order.returnToPurchaseList = true;
            FleetLayout::Open(AircraftPurchaseScreen::PrefabPath);
            break;
        case Purpose::Lease:
            FleetLayout::Open(AircraftShopScreen::PrefabPath);
            break;
    }
    GameObject::Destroy(&gameObject());
}

void CabinLayoutScreen::OnCancel() {
    if (!manager || manager->tutorialActive) return;
    ShowMessage(DialogKind::Question, MessageId::AskLeaveUnfinished);
}

void CabinLayoutScreen::OnHelp() { FleetLayout::OpenHelp(manager, HelpTopic); }

void CabinLayoutScreen::OnMessageYes() {
    ScreenBase::OnMessageYes();
    if (!manager) return;
    if (manager->dialogMessageId == MessageId::AskFitCabin) {
        applyMode = manager->cabin.singleAircraft ? 0 : 1;
        Apply();
    } else if (manager->dialogMessageId == MessageId::AskLeaveUnfinished) {
        manager->cabin.singleAircraft = false;
        GameObject::Destroy(&gameObject());
    }
}

void CabinLayoutScreen::Apply() {
    const auto done = actions::Perform(*manager, CabinPlan::Refit(*manager, applyMode == 1));
    if (!done.ok()) {
        ShowRefusal(DialogKind::Error, done.verdict);
        return;
    }
    if (applyMode == 0) {
        if (manager->aircraftTypes.Contains(manager->selection.aircraftType))
            manager->dialogArgument =
                manager->aircraftTypes[static_cast<std::size_t>(manager->selection.aircraftType)].name;
    } else {
        manager->dialogArgument =
            TextTable::Insert(textTable.Get("refit_result"),
                              {NumberFormat::FormatMoney(done.applied.charged), std::to_string(done.applied.count)});
    }
    StartNamedCoroutine(DialogKind::Information, MessageId::RefitComplete, 1);
    BroadcastUi();
}

void CabinLayoutScreen::OnMessageClosed() {
    ScreenBase::OnMessageClosed();
    if (!manager || manager->dialogMessageId != MessageId::RefitComplete) return;
    FleetLayout::Open(manager->cabin.singleAircraft ? AircraftDetailPath : FleetListPath);
    Leave();
}

void CabinLayoutScreen::Leave() {
    manager->order.refit = false;
    manager->cabin.singleAircraft = false;
    GameObject::Destroy(&gameObject());
}

const engine::MessageTable& CabinLayoutScreen::Messages() const {
    static const engine::MessageTable table =
        engine::MessageTable::For<CabinLayoutScreen>()
            .Include(ScreenBase::Messages())
            .On(std::string(SeatClassScreen::RefreshMessage), &CabinLayoutScreen::Refresh)
            .On(std::string(HoldRoutine), &CabinLayoutScreen::HoldRepeatRoutine)
            .On("OnStepperUp", &CabinLayoutScreen::OnStepperUp);
    return table;
}
