/*
 * Builds a showcase canvas in code and can hold down one of its buttons. Build works from back to
 * front: background, header, text card, graph card and buttons, then the graph lines on a canvas
 * of their own. The lines are placed from the world corners of an empty frame inside the graph
 * card, so that frame must be laid out before they are made. PressFirstButton finds its button by
 * the names given in Build, so both must change together.
 */
#include "engine/UiDemo.h"

#include <cmath>
#include <vector>

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/LineKit.h"
#include "engine/RectTransform.h"
#include "engine/Render.h"
#include "engine/Selectable.h"
#include "engine/Text.h"
#include "engine/UiHarness.h"

namespace engine {

namespace {

const Color kInk{0.13f, 0.15f, 0.2f, 1};
const Color kCard{0.94f, 0.95f, 0.97f, 1};
const Color kDarkCard{0.12f, 0.14f, 0.19f, 1};
const Color kBlue{0.16f, 0.38f, 0.66f, 1};
const Color kGreen{0.18f, 0.56f, 0.36f, 1};
const Color kYellow{1.0f, 0.84f, 0.2f, 1};

// One point serves as both of Place's leading arguments, and pos is an offset from that point of
// the parent. The header, with {0.5, 1} and {0, -60}, is placed 60 units down from the top middle.
Image* Panel(Transform& parent, const char* name, Vector2 anchor, Vector2 pos, Vector2 size, Color c, float radius) {
    GameObject* o = GameObject::CreateUI(name, &parent);
    o->rectTransform()->Place(anchor, anchor, pos, size);
    auto* img = o->AddComponent<Image>();
    img->SetColor(c);
    img->SetCornerRadius(radius);
    return img;
}

// The text stretches over its whole parent, less the inset. Callers that need another rectangle
// change it afterwards through the returned Text or by finding the object by name.
Text* Label(Transform& parent, const char* name, const char* text, int size, Color c, TextAnchor align,
            float inset = 0) {
    GameObject* o = GameObject::CreateUI(name, &parent);
    o->rectTransform()->Stretch(inset);
    auto* t = o->AddComponent<Text>();
    t->SetText(text);
    t->SetFontSize(size);
    t->SetColor(c);
    t->SetAlignment(align);
    return t;
}

// Image and Button sit on the same object, with the caption as a child. Only the pressed colour is
// set; the others keep ColorBlock's defaults.
Button* DemoButton(Transform& parent, const char* name, const char* caption, Vector2 pos) {
    Image* img = Panel(parent, name, {0.5f, 0.5f}, pos, {300, 72}, kGreen, 14);
    auto* b = img->gameObject().AddComponent<Button>();
    ColorBlock colors;
    colors.pressed = {0.62f, 0.62f, 0.62f, 1};
    b->SetColors(colors);
    Label(img->transform(), "Label", caption, 26, Color::white(), TextAnchor::MiddleCenter);
    return b;
}

}  // namespace

GameObject* UiDemo::Build() {
    GameObject* root = GameObject::CreateUI("Demo");
    root->AddComponent<Canvas>();
    Transform& r = root->transform();

    GameObject* bg = GameObject::CreateUI("Background", &r);
    bg->rectTransform()->Stretch();
    auto* bgImage = bg->AddComponent<Image>();
    bgImage->SetColor({0.15f, 0.19f, 0.27f, 1});
    bgImage->SetGradient({0.05f, 0.06f, 0.09f, 1});
    // The background fills the canvas, so it is taken out of pointer hits.
    bgImage->SetRaycastTarget(false);

    Image* header = Panel(r, "Header", {0.5f, 1}, {0, -60}, {1200, 84}, kBlue, 18);
    Label(header->transform(), "Title", "Velmora", 40, Color::white(), TextAnchor::MiddleLeft, 0)
        ->SetFontStyle(FontStyle::Bold);
    // Looks the title up by the name given just above. Only the left edge moves in, by 32 units;
    // the note below does the same at the right edge. Both rectangles span the header, and their
    // opposite alignments keep the texts apart.
    header->transform().Find("Title")->gameObject().rectTransform()->SetOffsetMin({32, 0});
    Label(header->transform(), "Note", "Engine demo: the game's screens are not built yet", 20, {0.86f, 0.91f, 1, 1},
          TextAnchor::MiddleRight, 0)
        ->gameObject()
        .rectTransform()
        ->SetOffsetMax({-32, 0});

    Image* texts = Panel(r, "TextCard", {0.5f, 0.5f}, {-310, 30}, {580, 330}, kCard, 22);
    Transform& tc = texts->transform();
    GameObject* large = GameObject::CreateUI("Large", &tc);
    // The card is 580 wide, and 28 units of margin on each side leave 524 for the texts. Going
    // down, each starts 16 units below the last: 24 + 60 + 16 = 100, then 100 + 40 + 16 = 156.
    // Changing one height means moving those below it.
    large->rectTransform()->Place({0, 1}, {0, 1}, {28, -24}, {524, 60});
    auto* largeText = large->AddComponent<Text>();
    largeText->SetText("Large text 40");
    largeText->SetFontSize(40);
    largeText->SetFontStyle(FontStyle::Bold);
    largeText->SetColor(kInk);
    GameObject* medium = GameObject::CreateUI("Medium", &tc);
    medium->rectTransform()->Place({0, 1}, {0, 1}, {28, -100}, {524, 40});
    auto* mediumText = medium->AddComponent<Text>();
    mediumText->SetText("Medium text at 24 units");
    mediumText->SetFontSize(24);
    mediumText->SetColor(kInk);
    GameObject* small = GameObject::CreateUI("Small", &tc);
    small->rectTransform()->Place({0, 1}, {0, 1}, {28, -156}, {524, 80});
    auto* smallText = small->AddComponent<Text>();
    smallText->SetText(
        "Small text at 14 units wraps at the edge of its rectangle: routes, fares and fleets, "
        "month by month from January 1960.");
    smallText->SetFontSize(14);
    smallText->SetColor({0.3f, 0.33f, 0.4f, 1});

    Image* barBack = Panel(tc, "Progress", {0.5f, 0}, {0, 40}, {524, 22}, {0.82f, 0.85f, 0.9f, 1}, 11);
    // The fill has the same size as its track, so the fill amount is the share of the track
    // covered: 0.62 of 524 is about 325 units.
    Image* bar = Panel(barBack->transform(), "Fill", {0.5f, 0.5f}, {0, 0}, {524, 22}, kBlue, 11);
    bar->SetType(Image::Type::Filled);
    bar->SetFillAmount(0.62f);

    Image* graph = Panel(r, "GraphCard", {0.5f, 0.5f}, {310, 30}, {580, 330}, kDarkCard, 22);
    Label(graph->transform(), "Caption", "Company value", 20, {0.8f, 0.84f, 0.92f, 1}, TextAnchor::UpperLeft, 0)
        ->gameObject()
        .rectTransform()
        ->Place({0, 1}, {0, 1}, {28, -20}, {400, 30});
    // A texture drawn in code: four colour blocks over two rows, shown without smoothing.
    auto swatch = std::make_shared<Texture2D>(4, 2);
    const Color blocks[8] = {kYellow, Color::white(), kBlue, kGreen, kGreen, kBlue, Color::white(), kYellow};
    // The list runs row by row: i = 5 gives column 1, row 1, a blue block. The 64 by 32 panel
    // below shows each pixel as a 16 by 16 square.
    for (int i = 0; i < 8; ++i) swatch->SetPixel(i % 4, i / 4, blocks[i]);
    swatch->smooth = false;
    swatch->Apply();
    Image* legend = Panel(graph->transform(), "Legend", {1, 1}, {-60, -34}, {64, 32}, Color::white(), 0);
    legend->SetSprite(Sprite::FromTexture("legend", swatch));
    // This object has no graphic; it only provides the rectangle in which the graph is drawn.
    GameObject* frame = GameObject::CreateUI("GraphFrame", &graph->transform());
    frame->rectTransform()->Place({0.5f, 0}, {0.5f, 0}, {0, 28}, {520, 230});

    Button* pressed = DemoButton(r, "PressedButton", "Pressed", {-170, -225});
    DemoButton(r, "Button", "Not pressed", {170, -225});
    (void)pressed;

    // The graph: two axes and one series, on a line canvas of its own above the cards.
    GameObject* lines = LineKit::CreateCanvas("DemoLines", 1);
    lines->transform().SetParent(&r);  // goes with the demo
    lines->rectTransform()->Stretch();
    // Corners 0 and 2 are diagonally opposite, so their difference gives the width and height.
    // They are read once, so the points below do not follow a later move of the frame.
    const auto c = frame->rectTransform()->GetWorldCorners();
    const float x0 = c[0].x, y0 = c[0].y, w = c[2].x - c[0].x, h = c[2].y - c[0].y;
    // The corners are already in scaled world units, so line widths must be scaled to match: at a
    // factor of 2, an axis is 5 wide.
    const float s = Canvas::ScaleFactor();
    LineKit::MakeLine("AxisY", {{x0, y0}, {x0, y0 + h}}, 2.5f * s, lines)->Draw();
    LineKit::MakeLine("AxisX", {{x0, y0}, {x0 + w, y0}}, 2.5f * s, lines)->Draw();
    std::vector<Vector2> points;
    const int n = 24;
    for (int i = 0; i < n; ++i) {
        // Dividing by n - 1 makes t run from 0 to exactly 1. The points then span 0.03 to 0.98 of
        // the width, and the height stays between 0.03 and 0.87 because the sine adds at most 0.12
        // either way, so the series stays inside the frame.
        const float t = static_cast<float>(i) / static_cast<float>(n - 1);
        const float v = 0.15f + 0.6f * t + 0.12f * std::sin(t * 9.0f);
        points.push_back({x0 + w * (0.03f + 0.95f * t), y0 + h * v});
    }
    // Starts at 1 because each segment joins a point to the one before it: 24 points give 23
    // segments.
    for (int i = 1; i < n; ++i) {
        Line2D* seg = LineKit::MakeLine("Series", {points[static_cast<size_t>(i - 1)], points[static_cast<size_t>(i)]},
                                        3.0f * s, lines);
        seg->SetColor(kYellow);
        seg->Draw();
    }
    return root;
}

// The move is queued before the press so that the press lands on the button. No release is queued,
// which keeps it held, and nothing happens when the demo is not there.
void UiDemo::PressFirstButton() {
    GameObject* b = UiHarness::Find("Demo/PressedButton");
    if (!b) return;
    Input::QueuePointerMove(UiHarness::CenterOf(*b));
    Input::QueuePointerButton(0, true);
}

}  // namespace engine
