#include "ui/SortedAirportList.h"

#include <fmt/format.h>

#include "engine/Animator.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Selectable.h"
#include "engine/Stopwatch.h"
#include "engine/Text.h"
#include "state/GameConstants.h"
#include "state/GameManager.h"
#include "state/GlobalRegistry.h"
#include "state/SoundIds.h"
#include "ui/ListKit.h"
#include "ui/NameCollation.h"
#include "ui/UiKit.h"

using engine::GameObject;

GameObject* SortedAirportList::BuildSheet(GameObject& root, SortedAirportList& view, const std::string& helpName,
                                          const std::string& headsName) {
    SortedAirportList* list = &view;
    GameObject* window = ListKit::Sheet(root, ListWidth + 2 * Theme::Margin, 100);
    view.window = window;
    const ListKit::TopBar top = ListKit::Top(*window, helpName, {180, 48}, -18, 60, 300);
    view.titleLabel = top.heading;
    view.closeLabel = UiKit::Caption(*top.close);
    top.close->onClick.AddListener(view, [list] { list->Close(); });
    top.help->onClick.AddListener(view, [list] { list->ToggleHelp(); });

    GameObject* heads = UiKit::Node(*window, headsName);
    heads->rectTransform()->Place({0, 1}, {0, 1}, {Theme::Margin, -84}, {ListWidth, 44});
    view.list.MakeScrollView(*window, {Theme::Margin, Theme::Margin}, {-Theme::Margin, -136});
    return heads;
}

GameObject* SortedAirportList::BuildPanel(GameObject& window, const std::string& name, engine::Vector2 size) {
    GameObject* panel = UiKit::Node(window, name);
    panel->rectTransform()->Place({1, 1}, {1, 1}, {-Theme::Margin, -76}, size);
    UiKit::Face(*panel, Theme::Plate, Theme::RadiusMedium)->SetRaycastTarget(true);
    return panel;
}

void SortedAirportList::Start() {
    FindManager();
    StartCoroutine(OpenRoutine(), std::string(OpenRoutineName));
    if (helpPanel) helpPanel->SetActive(false);
}

engine::Coroutine SortedAirportList::OpenRoutine() {
    co_await engine::NextFrame{};
    if (!manager) co_return;
    list.rowNamePrefix = std::string(setup_.rowNamePrefix);
    list.source = this;
    list.setRowLook = ListKit::RowLook(Theme::White, setup_.touchedRowFace);
    list.CreateRows(setup_.buildRow, RowGap);
    const Memory memory = Remembered();
    int kind = memory.savedKind;
    if (kind < 1 || kind > setup_.sortKinds) kind = memory.savedKind = 1;
    memory.kind = kind;
    memory.descending = memory.savedDescending;
    Sort(kind);
    // Back at the row the list was left at, as far as the list reaches now.
    list.Layout(memory.firstRow);
    ShowSortLooks();
    LoadTexts();
    list.FillRows();
    if (window) window->rectTransform()->SetAnchoredPosition({0, -30});
    ready = true;
}

void SortedAirportList::Update() {
    if (!ready) return;
    if (GameObject* tapped = list.TrackTouch()) OpenTappedAirport(*tapped);
    list.ScrollCheck();
}

void SortedAirportList::Refresh() {
    if (!ready) return;
    ShowSortLooks();
    LoadTexts();
    list.FillRows();
}

void SortedAirportList::Sort(int kind) {
    const engine::Stopwatch watch = engine::Stopwatch::StartNew();
    const Memory memory = Remembered();
    list.Sort(kind, memory.descending);
    engine::Debug::Log(
        fmt::format("{}: {} listed, sorted in {} ms", setup_.logName, list.shownCount, watch.ElapsedMilliseconds()));
    memory.savedKind = kind;
    memory.savedDescending = memory.descending;
    ShowSortLooks();
}

void SortedAirportList::OnSortButton(const GameObject& button) {
    if (!manager || !ready) return;
    manager->PlaySound(SoundId::Sort);
    const int kind = ListKit::TagNumber(button);
    if (kind < 1 || kind > setup_.sortKinds) {
        engine::Debug::LogWarning(fmt::format("{}: a sort button without a sort kind: {}", setup_.logName, button.tag()));
        return;
    }
    const Memory memory = Remembered();
    memory.kind = kind;
    memory.descending = !memory.descending;
    Sort(kind);
    list.Layout(0);
    list.FillRows();
}

void SortedAirportList::ToggleHelp() {
    if (manager) manager->PlaySound(SoundId::SubPanel);
    if (helpPanel) helpPanel->SetActive(!helpPanel->activeSelf());
}

void SortedAirportList::Close() {
    StopCoroutine(OpenRoutineName);
    if (manager) manager->PlaySound(SoundId::Close);
    RememberFirstRow();
    GameObject::Destroy(&gameObject());
}

void SortedAirportList::RememberFirstRow() {
    if (manager && ready) Remembered().firstRow = list.firstRow;
}

void SortedAirportList::ShowAirportView(GameObject& popup, GameObject* window) {
    if (hideHudForPopup) hideHudForPopup(popup);
    if (engine::Behaviour* mapView = GlobalRegistry::mapView.get())
        mapView->gameObject().SendMessage(MapViewShowMessage, engine::MessageArg(1),
                                          engine::SendMessageOptions::DontRequireReceiver);
    if (window) {
        if (auto* animator = window->GetComponent<engine::Animator>()) animator->SetEnabled(false);
        window->transform().SetLocalScale(engine::Vector3::one());
    }
}

int SortedAirportList::ItemCount() const { return GameConstants::AirportSlots; }

bool SortedAirportList::NameSortsAfter(int a, int b) const {
    return NameCollation::Compare(manager->airports[static_cast<size_t>(a)].name,
                                  manager->airports[static_cast<size_t>(b)].name, manager->language) > 0;
}

const engine::MessageTable& SortedAirportList::Messages() const {
    static const engine::MessageTable table = engine::MessageTable::For<SortedAirportList>()
                                                  .Include(ScreenBase::Messages())
                                                  .On("Refresh", &SortedAirportList::Refresh)
                                                  .On("Close", &SortedAirportList::Close)
                                                  .On("RememberFirstRow", &SortedAirportList::RememberFirstRow)
                                                  .On(std::string(OpenRoutineName), &SortedAirportList::OpenRoutine);
    return table;
}
