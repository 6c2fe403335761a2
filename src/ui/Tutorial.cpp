#include "ui/Tutorial.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "actions/game/LeaveTutorial.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Render.h"
#include "engine/Resources.h"
#include "engine/Selectable.h"
#include "engine/Text.h"
#include "state/GameConstants.h"
#include "state/GameManager.h"
#include "state/GlobalRegistry.h"
#include "state/MessageIds.h"
#include "state/NumberFormat.h"
#include "ui/ButtonLook.h"
#include "ui/CompanyLevelPopup.h"
#include "ui/CompanyStatusBar.h"
#include "ui/DialogFrame.h"
#include "ui/GameHud.h"
#include "ui/ModalKeys.h"
#include "ui/ScreenTexts.h"
#include "ui/SignedShapes.h"
#include "ui/Theme.h"
#include "ui/TutorialHooks.h"
#include "ui/TutorialPictures.h"
#include "ui/UiKit.h"

using engine::GameObject;
using engine::Vector2;

static_assert(Tutorial::SortingOrder > DialogFrame::WindowOrder, "the guide points into dialogs and must stay visible over them");

namespace {

constexpr Vector2 HintSize{800, 160};
constexpr float PictureSide = 112;
// Clear of the HUD's menu bar, which the text box must never hide.
constexpr float HintBottomGap = 92;
constexpr float HintTopGap = 72;
constexpr float PointerMargin = 14;
constexpr Vector2 PointerSize{88, 88};
// The ring's orange line and the white edge either side of it.
constexpr float RingLine = 7;
constexpr float RingEdge = 2;

// The screen as the steps up to `step` leave it.
struct Shown {
    int text = -1;
    int picture = 1;  // the globe until a step shows another
    TutorialHint hint = TutorialHint::Bottom;
    bool hintShown = true;
    bool pointerShown = false;
    bool introShown = true;
    TutorialPoint anchor{0.5f, 0.5f};
    TutorialPoint at{0, 0};
    std::string_view pointAt{};
};

Shown ShownAt(int step) {
    Shown s;
    for (int k = 0; k <= step; ++k) {
        const TutorialStep& t = *TutorialSteps::Step(k);
        if (t.text >= 0) s.text = t.text;
        if (t.picture >= 0) s.picture = t.picture;
        if (t.hint != TutorialHint::Keep) s.hint = t.hint;
        if (t.hintShown) s.hintShown = *t.hintShown;
        if (t.pointerShown) s.pointerShown = *t.pointerShown;
        if (t.introShown) s.introShown = *t.introShown;
        if (t.pointerAnchor) s.anchor = *t.pointerAnchor;
        if (t.pointerAt) s.at = *t.pointerAt;
        if (t.pointerAnchor || t.pointerAt || !t.pointAt.empty()) s.pointAt = t.pointAt;
    }
    return s;
}

// The shown object at a path from a root object, by its rectangle.
engine::RectTransform* Find(std::string_view path) {
    if (path.empty()) return nullptr;
    const size_t slash = path.find('/');
    GameObject* root = GameObject::Find(path.substr(0, slash));
    engine::Transform* t = !root ? nullptr : slash == std::string_view::npos ? &root->transform()
                                                                             : root->transform().Find(path.substr(slash + 1));
    return t && t->gameObject().activeInHierarchy() ? t->gameObject().rectTransform() : nullptr;
}

void SetShown(GameObject* o, bool shown) {
    if (o && o->activeSelf() != shown) o->SetActive(shown);
}

// A ring of one width all round a box of `size` window pixels: a circle
// round a square, a pill round a button, an orange line edged in white so
// that it reads on light sheets and dark plates alike.
std::shared_ptr<engine::Sprite> DrawRing(Vector2 size, float pixelsPerUnit) {
    const int w = std::max(8, static_cast<int>(std::ceil(size.x)));
    const int h = std::max(8, static_cast<int>(std::ceil(size.y)));
    auto texture = std::make_shared<engine::Texture2D>(w, h);
    const float line = RingLine * pixelsPerUnit, edge = RingEdge * pixelsPerUnit;
    const Vector2 half{static_cast<float>(w) / 2 - line / 2 - edge - 1, static_cast<float>(h) / 2 - line / 2 - edge - 1};
    const float round = std::max(0.0f, std::min(half.x, half.y));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Vector2 p{static_cast<float>(x) + 0.5f - static_cast<float>(w) / 2,
                            static_cast<float>(h) / 2 - static_cast<float>(y) - 0.5f};
            const float ring = std::fabs(SignedShapes::Box(p, half, round)) - line / 2;
            engine::Color c = SignedShapes::Over(Theme::White, SignedShapes::Cover(ring - edge, 1), engine::Color::clear());
            c = SignedShapes::Over(Theme::Orange, SignedShapes::Cover(ring, 1), c);
            texture->SetPixel(x, y, c);
        }
    texture->Apply();
    return engine::Sprite::FromTexture(std::string(Tutorial::PointerSprite), texture);
}

}  // namespace

Tutorial* Tutorial::instance() { return GlobalRegistry::Get<Tutorial>(GlobalRegistry::tutorial); }

void Tutorial::Awake() {
    FindManager();
    labelTable = ScreenTexts::Load(TablePrefix, manager ? manager->language : 0);
    GlobalRegistry::tutorial = handle<engine::Behaviour>();
}

void Tutorial::Start() {
    // The opening panel offers the tutorial, or after a scene visit goes on with it.
    if (introTitle && manager)
        introTitle->SetText(labelTable.Get(manager->tutorialStep == 0 ? "intro_title" : "resume_title"));
    if (introChoices && manager)
        if (engine::Transform* start = introChoices->transform().Find("StartButton"))
            if (auto* b = start->gameObject().GetComponent<engine::Button>())
                UiKit::Caption(*b)->SetText(labelTable.Get(manager->tutorialStep == 0 ? "start" : "resume"));
}

void Tutorial::OnDestroy() {
    if (GlobalRegistry::tutorial.get() == this) GlobalRegistry::tutorial.reset();
}

void Tutorial::Update() {
    FollowPointerTarget();
    // Escape is the Leave button's, at every step: the screens the guide is
    // over never see it, so a press cannot close the one it leads through.
    if (DialogFrame::KeyPressed(*this) == DialogFrame::Key::Cancel) AskQuit();
}

void Tutorial::Advance() { TutorialHooks::OnEvent(manager, TutorialEvent::Next); }

void Tutorial::ResumeStep() {
    SetShown(introChoices, false);
    SetShown(introPanel, false);
    ShowStep();
}

void Tutorial::ShowStep() {
    if (!manager || !manager->tutorialActive) return;
    const int step = manager->tutorialStep;
    const TutorialStep* t = TutorialSteps::Step(step);
    if (!t) return;
    if (t->finish) {
        Finish();
        return;
    }
    GameManager& gm = *manager;
    shownStep_ = step;
    if (step >= TutorialSteps::Count) return;
    // Which aircraft the purchase screen suggests decides the inserted texts,
    // and the target airport stays the one first chosen.
    ChooseTextSet();
    if (t->pickTarget) gm.tutorialTarget = TutorialSteps::PickTargetAirport(gm, gm.tutorialTarget);

    const Shown s = ShownAt(step);
    SetShown(introPanel, s.introShown);
    SetHintVisible(s.hintShown);
    if (s.hint == TutorialHint::Top)
        PlaceHintTop();
    else
        PlaceHintBottom();
    if (s.text >= 0) SetStepText(s.text);
    SetPicture(s.picture);
    if (nextButton) SetShown(&nextButton->gameObject(), TutorialSteps::Waits(gm, TutorialEvent::Next));
    if (pointer) {
        SetShown(&pointer->gameObject(), s.pointerShown);
        pointer->SetAnchors({s.anchor.x, s.anchor.y});
        pointer->SetAnchoredPosition({s.at.x, s.at.y});
        pointer->SetSizeDelta(PointerSize);
    }
    FollowPointerTarget();
    if (GameHud* hud = GameHud::instance()) hud->ApplyTutorialLocks();

    if (t->camera == TutorialCamera::Home || t->camera == TutorialCamera::Target) {
        const int airport =
            t->camera == TutorialCamera::Home ? gm.companyHomeAirport[GameConstants::PlayerCompany] : gm.tutorialTarget;
        GlobalRegistry::Send(GlobalRegistry::mapCamera, GameHud::CameraZoomTo, 6.0f);
        GlobalRegistry::Send(GlobalRegistry::mapCamera, "TurnToAirport", airport);
    }
    if (t->refreshAirportView) GlobalRegistry::Send(GlobalRegistry::mapView, "RefreshAll");
    if (engine::RectTransform* unlock = Find(t->unlock))
        ButtonLook::Enable(unlock->gameObject().GetComponent<engine::Button>());
    // The welcome's second page is left at once for the third.
    if (t->passOn) gm.tutorialStep = step + 1;
}

void Tutorial::ChooseTextSet() {
    if (!manager) return;
    const int32_t type = manager->tutorialPending;
    if (type == TutorialSteps::SuggestedType || type == TutorialSteps::LaterSuggestedType ||
        !manager->aircraftTypes.Contains(type)) {
        const char* set = type != TutorialSteps::SuggestedType ? "second" : "first";
        for (size_t k = 0; k < textArgs.size(); ++k)
            textArgs[k] = labelTable.Get(fmt::format("{}_{}", set, static_cast<char>('a' + k)));
        return;
    }
    // Any other type the purchase screen suggests, from its own figures: the
    // range to the hundred kilometres, as the written-out texts give it.
    const AircraftType& t = manager->aircraftTypes[static_cast<std::size_t>(type)];
    textArgs = {t.name, TextTable::Insert(labelTable.Get("type_seats"), {NumberFormat::FormatInt(t.seats)}),
                TextTable::Insert(labelTable.Get("type_range"), {NumberFormat::FormatInt((t.range + 50) / 100 * 100)})};
}

std::string Tutorial::PointedPath() const {
    if (!manager || shownStep_ < 0) return {};
    std::string path(ShownAt(shownStep_).pointAt);
    if (const size_t type = path.find("{0}"); type != std::string::npos)
        path.replace(type, 3, std::to_string(manager->tutorialPending));
    return path;
}

engine::RectTransform* Tutorial::PointedObject() const { return Find(PointedPath()); }

void Tutorial::FollowPointerTarget() {
    if (!manager || !pointer || !pointer->gameObject().activeSelf() || shownStep_ < 0) return;
    const Shown s = ShownAt(shownStep_);
    auto* ring = pointer->gameObject().GetComponent<engine::Image>();
    if (s.pointAt.empty()) {
        pointer->SetAnchors({s.anchor.x, s.anchor.y});
        pointer->SetAnchoredPosition({s.at.x, s.at.y});
        pointer->SetSizeDelta(PointerSize);
        if (ring) ring->SetEnabled(true);
        DrawRingToSize();
        return;
    }
    // A ring only around what the step names: none while it is not on screen
    // (a screen still opening, or one the player has left).
    engine::RectTransform* box = PointedObject();
    if (ring) ring->SetEnabled(box != nullptr);
    if (!box) return;
    // Around the button the hint names, wherever this layout puts it.
    const auto corners = box->GetWorldCorners();
    engine::Transform& root = transform();
    const engine::Vector3 low = root.InverseTransformPoint(corners[0]);
    const engine::Vector3 high = root.InverseTransformPoint(corners[2]);
    pointer->SetAnchors({0.5f, 0.5f});
    pointer->SetAnchoredPosition({(low.x + high.x) / 2, (low.y + high.y) / 2});
    pointer->SetSizeDelta({std::max(std::fabs(high.x - low.x) + 2 * PointerMargin, PointerSize.x),
                           std::max(std::fabs(high.y - low.y) + 2 * PointerMargin, PointerSize.y)});
    DrawRingToSize();
    // The text box never hides what it names: it goes to the other edge when
    // its own place would cover the button.
    const engine::Rect area = gameObject().rectTransform() ? gameObject().rectTransform()->rect() : engine::Rect{};
    auto covers = [&](TutorialHint place) {
        const float top = place == TutorialHint::Top ? area.yMax() - HintTopGap : area.yMin() + HintBottomGap + HintSize.y;
        const float bottom = top - HintSize.y;
        return std::min(low.y, high.y) < top && std::max(low.y, high.y) > bottom &&
               std::min(low.x, high.x) < HintSize.x / 2 && std::max(low.x, high.x) > -HintSize.x / 2;
    };
    const TutorialHint other = s.hint == TutorialHint::Top ? TutorialHint::Bottom : TutorialHint::Top;
    const TutorialHint place = covers(s.hint) && !covers(other) ? other : s.hint;
    if (place == TutorialHint::Top)
        PlaceHintTop();
    else
        PlaceHintBottom();
}

void Tutorial::DrawRingToSize() {
    auto* ring = pointer ? pointer->gameObject().GetComponent<engine::Image>() : nullptr;
    if (!ring) return;
    // Drawn again only when the ring's size in the window changes.
    const float scale = engine::Canvas::ScaleFactor();
    const Vector2 size = pointer->sizeDelta() * scale;
    if (ring->sprite() && std::fabs(size.x - ringPixels_.x) < 0.5f && std::fabs(size.y - ringPixels_.y) < 0.5f) return;
    ringPixels_ = size;
    ring->SetSprite(DrawRing(size, scale));
}

void Tutorial::SetHintVisible(bool show) {
    if (hintPanel) SetShown(&hintPanel->gameObject(), show);
}

void Tutorial::PlaceHintTop() {
    if (!hintPanel) return;
    hintPanel->SetAnchors({0.5f, 1});
    hintPanel->SetPivot({0.5f, 1});
    hintPanel->SetAnchoredPosition({0, -HintTopGap});
}

void Tutorial::PlaceHintBottom() {
    if (!hintPanel) return;
    hintPanel->SetAnchors({0.5f, 0});
    hintPanel->SetPivot({0.5f, 0});
    hintPanel->SetAnchoredPosition({0, HintBottomGap});
}

std::string Tutorial::StepText(int text) const {
    const std::string& pattern = labelTable.Get(fmt::format("step_{}", text));
    if (pattern.empty()) {
        const std::string& number = labelTable.Get("step_number");
        return TextTable::Insert(number.empty() ? "Step {0}" : number, {std::to_string(shownStep_ < 0 ? text : shownStep_)});
    }
    TutorialSteps::TextArguments a;
    a.inserted = textArgs;
    if (manager) {
        const int home = manager->companyHomeAirport[GameConstants::PlayerCompany];
        const int target = manager->tutorialTarget;
        if (home >= 0 && home < GameConstants::AirportSlots) a.homeName = manager->airports[home].name;
        if (target >= 0 && target < GameConstants::AirportSlots) a.targetName = manager->airports[target].name;
    }
    const std::vector<std::string> args = TutorialSteps::ArgumentsOf(text, a);
    switch (args.size()) {
        case 0: return pattern;
        case 1: return TextTable::Insert(pattern, {args[0]});
        case 2: return TextTable::Insert(pattern, {args[0], args[1]});
        default: return TextTable::Insert(pattern, {args[0], args[1], args[2]});
    }
}

void Tutorial::SetStepText(int text) {
    if (stepText) stepText->SetText(StepText(text));
}

void Tutorial::SetPicture(int number) {
    if (!picture || number < 0 || number >= TutorialPictures::Count) return;
    picture->SetSprite(engine::Resources::LoadSprite(TutorialPictures::PathOf(number)));
}

int Tutorial::GetHintObject() const { return manager ? manager->tutorialTarget : 0; }

void Tutorial::AskQuit() { ShowMessage(DialogKind::Question, MessageId::AskLeaveTutorial); }

void Tutorial::OnMessageYes() {
    PanelBase::OnMessageYes();
    if (manager && manager->dialogMessageId == MessageId::AskLeaveTutorial) Finish();
}

void Tutorial::Quit() { Finish(); }

void Tutorial::Finish() {
    if (!manager || !manager->tutorialActive) return;
    actions::Perform(*manager, LeaveTutorial{});
    if (GameHud* hud = GameHud::instance()) hud->SetButtonsInteractable(false);
    if (CompanyStatusBar* bar = CompanyStatusBar::instance()) bar->SetButtonsInteractable(false);
    GlobalRegistry::Send(GlobalRegistry::globeMap, GlobeUnlockMessage);
    if (GlobalRegistry::tutorial.get() == this) GlobalRegistry::tutorial.reset();
    // The game goes on as every month of play begins.
    if (auto prefab = engine::Resources::LoadPrefab(CompanyLevelPopup::PrefabPath)) engine::Instantiate(*prefab);
    GlobalRegistry::Send(GlobalRegistry::mapView, "SetVisible", 0);
    GameObject::Destroy(&gameObject());
}

const engine::MessageTable& Tutorial::Messages() const {
    static const engine::MessageTable table = engine::MessageTable::For<Tutorial>()
                                                  .Include(ScreenBase::Messages())
                                                  .On(std::string(TutorialHooks::ShowStepMessage), &Tutorial::ShowStep)
                                                  .On("ResumeStep", &Tutorial::ResumeStep)
                                                  .On("AskQuit", &Tutorial::AskQuit)
                                                  .On("Quit", &Tutorial::Quit);
    return table;
}

namespace {

engine::Text* WrappedLabel(GameObject& parent, const std::string& name, int size, engine::TextAnchor align) {
    engine::Text* t = UiKit::Label(parent, name, "", size, Theme::OnDark, align);
    t->SetHorizontalOverflow(engine::HorizontalWrapMode::Wrap);
    t->SetVerticalOverflow(engine::VerticalWrapMode::Truncate);
    return t;
}

GameObject* BuildTutorial() {
    GameObject* root = GameObject::CreateUI("Tutorial");
    root->AddComponent<engine::Canvas>()->SetSortingOrder(Tutorial::SortingOrder);
    root->AddComponent<ModalKeys>()->takesReturn = false;
    auto* tutorial = root->AddComponent<Tutorial>();
    const TextTable texts = ScreenTexts::ForGame(Tutorial::TablePrefix);

    // The opening panel: the world dimmed behind a card that offers the tutorial.
    GameObject* intro = UiKit::Node(*root, "Intro");
    UiKit::Face(*intro, Theme::Shade, 0)->SetRaycastTarget(true);
    tutorial->introPanel = intro;
    GameObject* card = UiKit::Node(*intro, "Card");
    card->rectTransform()->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 90}, {720, 330});
    UiKit::Face(*card, Theme::Plate, Theme::RadiusLarge);
    GameObject* art = UiKit::Node(*card, "Picture");
    art->rectTransform()->Place({0, 1}, {0, 1}, {Theme::Margin, -Theme::Margin}, {PictureSide, PictureSide});
    art->AddComponent<engine::Image>()->SetSprite(engine::Resources::LoadSprite(TutorialPictures::PathOf(2)));
    GameObject* title = UiKit::Node(*card, "Title");
    title->rectTransform()->Place({0, 1}, {0, 1}, {PictureSide + 2 * Theme::Margin, -Theme::Margin}, {540, 56});
    tutorial->introTitle = UiKit::Label(*title, "Text", texts.Get("intro_title"), Theme::HeadingSize, Theme::OnDark,
                                        engine::TextAnchor::MiddleLeft);
    tutorial->introTitle->SetFontStyle(engine::FontStyle::Bold);
    GameObject* body = UiKit::Node(*card, "Body");
    body->rectTransform()->Place({0, 1}, {0, 1}, {PictureSide + 2 * Theme::Margin, -88}, {540, 130});
    WrappedLabel(*body, "Text", Theme::BodySize, engine::TextAnchor::UpperLeft)->SetText(texts.Get("intro_body"));
    GameObject* choices = UiKit::Node(*card, "Choices");
    choices->rectTransform()->Place({0.5f, 0}, {0.5f, 0}, {0, Theme::Margin}, {672, Theme::ButtonHeight});
    tutorial->introChoices = choices;
    engine::Button* start = UiKit::Primary(*choices, "StartButton", texts.Get("start"));
    start->gameObject().rectTransform()->Place({1, 0.5f}, {1, 0.5f}, {0, 0}, {330, Theme::ButtonHeight});
    start->onClick.AddListener(*tutorial, [tutorial] { tutorial->ResumeStep(); });
    engine::Button* skip = UiKit::Secondary(*choices, "SkipButton", texts.Get("skip"));
    skip->gameObject().rectTransform()->Place({0, 0.5f}, {0, 0.5f}, {0, 0}, {320, Theme::ButtonHeight});
    skip->onClick.AddListener(*tutorial, [tutorial] { tutorial->Quit(); });

    // The text box: the picture, the step's text, next and leave.
    GameObject* hint = UiKit::Node(*root, "Hint");
    hint->rectTransform()->Place({0.5f, 0}, {0.5f, 0}, {0, HintBottomGap}, HintSize);
    UiKit::Face(*hint, Theme::Plate, Theme::RadiusLarge)->SetRaycastTarget(true);
    tutorial->hintPanel = hint->rectTransform();
    GameObject* picture = UiKit::Node(*hint, "Picture");
    picture->rectTransform()->Place({0, 0.5f}, {0, 0.5f}, {Theme::Margin, 0}, {PictureSide, PictureSide});
    tutorial->picture = picture->AddComponent<engine::Image>();
    tutorial->picture->SetRaycastTarget(false);
    GameObject* text = UiKit::Node(*hint, "Text");
    text->rectTransform()->Place({0, 1}, {0, 1}, {PictureSide + 2 * Theme::Margin, -Theme::Gap}, {440, HintSize.y - 2 * Theme::Gap});
    tutorial->stepText = WrappedLabel(*text, "Text", Theme::BodySize, engine::TextAnchor::MiddleLeft);
    engine::Button* next = UiKit::Primary(*hint, "NextButton", texts.Get("next"));
    next->gameObject().rectTransform()->Place({1, 0}, {1, 0}, {-Theme::Margin, Theme::Margin}, {150, Theme::ButtonHeight});
    next->onClick.AddListener(*tutorial, [tutorial] { tutorial->Advance(); });
    tutorial->nextButton = next;
    engine::Button* leave = UiKit::Secondary(*hint, "LeaveButton", texts.Get("leave"), Theme::SmallSize);
    leave->gameObject().rectTransform()->Place({1, 1}, {1, 1}, {-Theme::Margin, -Theme::Margin}, {150, 40});
    leave->onClick.AddListener(*tutorial, [tutorial] { tutorial->AskQuit(); });
    hint->SetActive(false);

    GameObject* pointer = UiKit::Node(*root, "Pointer");
    pointer->rectTransform()->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, PointerSize);
    auto* ring = pointer->AddComponent<engine::Image>();
    ring->SetRaycastTarget(false);
    tutorial->pointer = pointer->rectTransform();
    pointer->SetActive(false);
    return root;
}

}  // namespace

void Tutorial::RegisterPrefab() {
    TutorialPictures::Register();
    engine::Resources::RegisterPrefab(std::string(PrefabPath), BuildTutorial);
}
