#include "fleet/SeatClassScreen.h"

#include <algorithm>
#include <initializer_list>
#include <string>

#include <fmt/format.h>

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Render.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Selectable.h"
#include "engine/Text.h"
#include "fleet/CabinLayoutScreen.h"
#include "fleet/FleetLayout.h"
#include "fleet/TypeCardKit.h"
#include "state/CabinMaths.h"
#include "state/GameManager.h"
#include "state/SoundIds.h"
#include "ui/ButtonLook.h"
#include "ui/Theme.h"
#include "ui/UiKit.h"

using engine::Color;
using engine::GameObject;
using engine::Vector2;

namespace {

constexpr int SeatWidth = 96;
constexpr int SeatHeight = 112;
// The second seat stands behind the first along a line 26 degrees above the level.
constexpr float Cos26 = 0.8987941f;
constexpr float Sin26 = 0.4383712f;

Color Mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1.0f};
}

// A rectangle with corners rounded by r pixels.
void Fill(engine::Texture2D& t, int x0, int y0, int x1, int y1, int r, Color c) {
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const int dx = std::max({x0 + r - x, 0, x - (x1 - 1 - r)});
            const int dy = std::max({y0 + r - y, 0, y - (y1 - 1 - r)});
            if (dx * dx + dy * dy <= r * r) t.SetPixel(x, y, c);
        }
}

// A seat seen from the side, facing the front of the cabin (left), the richer
// the higher its service level: a headrest from level 2, an armrest from 3, a
// leg rest at 4. Rows run down.
std::shared_ptr<engine::Sprite> DrawSeat(int seatClass, int level) {
    auto t = std::make_shared<engine::Texture2D>(SeatWidth, SeatHeight);
    for (int y = 0; y < SeatHeight; ++y)
        for (int x = 0; x < SeatWidth; ++x) t->SetPixel(x, y, engine::Color::clear());
    const Color base = Mix(Theme::Rim, TypeCardKit::ClassColour(seatClass), 0.45f + 0.13f * static_cast<float>(level));
    const Color trim = Theme::DarkGray;
    Fill(*t, 58, 10, 76, 88, 8, base);   // back
    Fill(*t, 16, 70, 76, 90, 8, base);   // cushion
    Fill(*t, 42, 88, 50, 104, 0, trim);  // leg
    Fill(*t, 28, 102, 64, 110, 3, trim);
    if (level >= 2) Fill(*t, 54, 2, 80, 20, 7, base);
    if (level >= 3) Fill(*t, 30, 56, 70, 63, 3, trim);
    if (level >= 4) Fill(*t, 2, 74, 20, 100, 6, base);
    t->Apply();
    return engine::Sprite::FromTexture(fmt::format("Seat{}_{}", seatClass + 1, level), t);
}

engine::Button* SmallButton(GameObject& parent, const char* name, const char* glyph, Vector2 at) {
    return FleetLayout::ButtonAt(parent, name, glyph, at, {56, 56}, Theme::ButtonSize);
}

}  // namespace

std::string SeatClassScreen::SeatSprite(int seatClass, int level) {
    return fmt::format("{}{}_{}", SeatSpritePath, seatClass + 1, level);
}

void SeatClassScreen::RegisterSprites() {
    for (int c = 0; c < CabinMaths::Classes; ++c)
        for (int level = 0; level <= 4; ++level)
            engine::Resources::RegisterSprite(SeatSprite(c, level), [c, level] { return DrawSeat(c, level); });
}

GameObject* SeatClassScreen::Build(GameObject& sheet) {
    GameObject* panel = UiKit::Node(sheet, "SeatClassPanel");
    UiKit::Face(*panel, Theme::Shade, Theme::RadiusLarge)->SetRaycastTarget(true);
    auto* screen = panel->AddComponent<SeatClassScreen>();
    GameObject* card = FleetLayout::At(UiKit::Node(*panel, "Card"), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {780, 580});
    UiKit::Face(*card, Theme::White, Theme::RadiusLarge)->SetRaycastTarget(true);

    // The class: its band, symbol and name.
    screen->classPicture = FleetLayout::Face(*card, "ClassPicture", {0, 250}, {780, 80}, Theme::Teal, Theme::RadiusLarge);
    screen->classImage = FleetLayout::Face(*card, "ClassImage", {-330, 250}, {52, 52}, Theme::White, 26);
    UiKit::Label(screen->classImage->gameObject(), "Letter", "", Theme::ButtonSize, Theme::Ink)
        ->SetFontStyle(engine::FontStyle::Bold);
    screen->classNameText = FleetLayout::Label(*card, "ClassName", {-40, 250}, {500, 48}, Theme::HeadingSize - 4,
                                               Theme::OnDark, engine::TextAnchor::MiddleLeft);
    screen->classNameText->SetFontStyle(engine::FontStyle::Bold);

    // The pitch, with the two seats showing it.
    screen->captionA = FleetLayout::Label(*card, "PitchCaption", {-200, 168}, {320, 30}, Theme::BodySize, Theme::Ink);
    screen->sizeMinusButton = SmallButton(*card, "SizeMinusButton", "\u2212", {-310, 118});
    screen->sizeText = FleetLayout::Label(*card, "Size", {-200, 118}, {150, 50}, Theme::HeadingSize - 6, Theme::Ink);
    screen->sizeText->SetFontStyle(engine::FontStyle::Bold);
    screen->sizePlusButton = SmallButton(*card, "SizePlusButton", "+", {-90, 118});
    for (int k = 0; k < 2; ++k) {
        screen->seatPictures[k] = FleetLayout::Face(*card, k == 0 ? "SeatFront" : "SeatBehind", {60, 10},
                                                    {SeatWidth * 1.1f, SeatHeight * 1.1f}, Theme::White, 0);
        screen->seatPictures[k]->rectTransform()->SetPivot({0, 0});
    }

    // The service level.
    screen->captionB = FleetLayout::Label(*card, "LevelCaption", {-200, 48}, {320, 30}, Theme::BodySize, Theme::Ink);
    screen->levelButtonA = SmallButton(*card, "LevelBackButton", "\u25c0", {-310, 0});
    screen->levelText = FleetLayout::Label(*card, "Level", {-200, 0}, {150, 50}, Theme::HeadingSize - 6, Theme::Ink);
    screen->levelText->SetFontStyle(engine::FontStyle::Bold);
    screen->levelButtonB = SmallButton(*card, "LevelForwardButton", "\u25b6", {-90, 0});

    // The options, light when set on their dark strip.
    screen->captionC = FleetLayout::Label(*card, "OptionsCaption", {0, -62}, {700, 30}, Theme::BodySize, Theme::Ink);
    FleetLayout::Face(*card, "OptionStrip", {0, -150}, {720, 136}, Theme::Plate, Theme::RadiusMedium);
    for (int i = 0; i < 4; ++i) {
        const Vector2 at{-178.0f + 356.0f * static_cast<float>(i % 2), -122.0f - 58.0f * static_cast<float>(i / 2)};
        engine::Button* option = FleetLayout::ButtonAt(*card, fmt::format("Option{}", i), "", at, {340, 48}, 20);
        screen->optionItems[i] = &option->gameObject();
        screen->optionGraphics[i] = option->targetGraphic();
        screen->optionLabels[i] = UiKit::Caption(*option);
        screen->optionLabels[i]->SetColor(Theme::Ink);
        option->onClick.AddListener(*screen, [screen, i] { screen->ToggleOption(i); });
    }
    screen->captionD = FleetLayout::Label(*card, "Note", {-110, -248}, {500, 30}, Theme::SmallSize, Theme::Ink,
                                          engine::TextAnchor::MiddleLeft);

    engine::Button* close = FleetLayout::ButtonAt(*card, "CloseButton", "", {270, -248}, {200, 56});
    close->onClick.AddListener(*screen, [screen] { screen->Close(); });
    screen->levelButtonA->onClick.AddListener(*screen, [screen] { screen->CycleLevel(false); });
    screen->levelButtonB->onClick.AddListener(*screen, [screen] { screen->CycleLevel(true); });
    return panel;
}

void SeatClassScreen::Awake() {
    FindManager();
    textTable = FleetLayout::LoadTexts(CabinLayoutScreen::TablePrefix, manager);
    captionA->SetText(textTable.Get("pitch_caption"));
    captionB->SetText(textTable.Get("level_caption"));
    captionC->SetText(textTable.Get("options_caption"));
    captionD->SetText(textTable.Get("offers_note"));
    for (int i = 0; i < 4; ++i) optionLabels[i]->SetText(textTable.Get(fmt::format("option_{}", i)));
    if (engine::Transform* close = transform().Find("Card/CloseButton"))
        if (engine::Text* caption = UiKit::Caption(*close->gameObject().GetComponent<engine::Button>()))
            caption->SetText(textTable.Get("done"));

    engine::Transform* sheet = transform().parent();
    if (engine::Transform* screen = sheet ? sheet->parent() : nullptr) cabinScreenObject = screen->gameObject().handle();

    const CabinMaths::Offers offers = CabinMaths::OffersOfYear(CabinMaths::GameYear(manager ? manager->currentMonth : 0));
    optionCount = offers.optionCount;
    levelCount = offers.levelCount;
    if (levelCount <= 1) {
        ButtonLook::Disable(levelButtonA);
        ButtonLook::Disable(levelButtonB);
    }
    for (int k = 0; k < 2; ++k) pictureTransforms[k] = &seatPictures[k]->transform();
    pictureStep = 0.4f * seatPictures[0]->rectTransform()->rect().width;
}

void SeatClassScreen::OnEnable() {
    if (!manager) return;
    const int c = std::clamp(manager->cabin.shownClass, 0, CabinMaths::Classes - 1);
    for (int i = optionCount; i < 4; ++i) {
        optionItems[i]->SetActive(false);
        manager->cabin.optionFlags[c][i] = false;
    }
    ShowClass();
    Refresh();
}

void SeatClassScreen::ShowClass() {
    const int c = std::clamp(manager->cabin.shownClass, 0, CabinMaths::Classes - 1);
    classNameText->SetText(textTable.Get(fmt::format("class_{}", c)));
    if (engine::Transform* letter = classImage->transform().Find("Letter"))
        letter->gameObject().GetComponent<engine::Text>()->SetText(textTable.Get(fmt::format("class_letter_{}", c)));
}

void SeatClassScreen::Refresh() {
    if (!manager) return;
    const int c = std::clamp(manager->cabin.shownClass, 0, CabinMaths::Classes - 1);
    const int32_t p = manager->cabin.seatPitch[c];
    const int32_t s = CabinMaths::StandardPitch(c);
    const int32_t level = manager->cabin.serviceLevels[c];

    const engine::Vector3 front = pictureTransforms[0]->localPosition();
    const float along = pictureStep * static_cast<float>(p) / static_cast<float>(s);
    pictureTransforms[1]->SetLocalPosition({front.x + along * Cos26, front.y + along * Sin26, 0});
    const auto seat = engine::Resources::LoadSprite(SeatSprite(c, std::clamp(level, 0, 4)));
    for (engine::Image* picture : seatPictures) picture->SetSprite(seat);
    // The seat behind is drawn first, so the front one covers it.
    pictureTransforms[1]->SetAsFirstSibling();

    if (manager->cabin.seats[c] >= 1)
        for (int i = 0; i < optionCount; ++i) {
            const bool set = manager->cabin.optionFlags[c][i];
            optionGraphics[i]->SetColor(set ? Theme::White : Theme::DisabledFace);
            optionLabels[i]->SetText((set ? "\u2713 " : "") + textTable.Get(fmt::format("option_{}", i)));
        }

    if (p > s) {
        ButtonLook::Enable(sizeMinusButton);
        ButtonLook::Set(sizePlusButton, p < CabinMaths::WidestPitch(c));
    } else {
        ButtonLook::Disable(sizeMinusButton);
        ButtonLook::Enable(sizePlusButton);
    }
    sizeText->SetText(fmt::format("{} {}", p, textTable.Get("pitch_unit")));
    levelText->SetText(fmt::format("{} / {}", level + 1, levelCount));
    if (GameObject* screen = cabinScreenObject.get())
        screen->SendMessage(RefreshMessage, engine::SendMessageOptions::DontRequireReceiver);
}

void SeatClassScreen::Update() {
    if (const int pressed = HoldRepeat::PressedOn(sizeMinusButton, sizePlusButton)) {
        hold.direction = pressed;
        StartCoroutine(HoldRepeatRoutine(), std::string(HoldRoutine));
    }
    if (HoldRepeat::Released()) OnStepperUp();
}

void SeatClassScreen::OnStepperUp() {
    StopCoroutine(HoldRoutine);
    hold.Stop();
}

engine::Coroutine SeatClassScreen::HoldRepeatRoutine() {
    return hold.Run([this] { StepSize(); });
}

void SeatClassScreen::StepSize() {
    if (!manager) return;
    const int c = std::clamp(manager->cabin.shownClass, 0, CabinMaths::Classes - 1);
    int32_t& p = manager->cabin.seatPitch[c];
    if (hold.direction == 1 && p > CabinMaths::StandardPitch(c)) {
        manager->PlaySound(SoundId::Step);
        --p;
    } else if (hold.direction == 2 && p < CabinMaths::WidestPitch(c)) {
        manager->PlaySound(SoundId::Step);
        ++p;
    }
    Refresh();
}

void SeatClassScreen::CycleLevel(bool forward) {
    if (!manager) return;
    manager->PlaySound(SoundId::Toggle);
    const int c = std::clamp(manager->cabin.shownClass, 0, CabinMaths::Classes - 1);
    int32_t& level = manager->cabin.serviceLevels[c];
    level = forward ? (level + 1 >= levelCount ? 0 : level + 1) : (level - 1 < 0 ? levelCount - 1 : level - 1);
    Refresh();
}

void SeatClassScreen::ToggleOption(int option) {
    if (!manager || option < 0 || option >= optionCount) return;
    manager->PlaySound(SoundId::Press);
    const int c = std::clamp(manager->cabin.shownClass, 0, CabinMaths::Classes - 1);
    manager->cabin.optionFlags[c][option] = !manager->cabin.optionFlags[c][option];
    Refresh();
}

void SeatClassScreen::Close() {
    if (manager) manager->PlaySound(SoundId::Close);
    if (GameObject* screen = cabinScreenObject.get())
        screen->SendMessage(ClosedMessage, engine::SendMessageOptions::DontRequireReceiver);
    gameObject().SetActive(false);
}

const engine::MessageTable& SeatClassScreen::Messages() const {
    static const engine::MessageTable table = engine::MessageTable::For<SeatClassScreen>()
                                                  .Include(ScreenBase::Messages())
                                                  .On(std::string(HoldRoutine), &SeatClassScreen::HoldRepeatRoutine)
                                                  .On("Close", &SeatClassScreen::Close);
    return table;
}
