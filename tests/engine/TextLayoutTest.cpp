#include <gtest/gtest.h>

#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/Font.h"
#include "engine/Image.h"
#include "engine/Render.h"
#include "engine/Screen.h"
#include "engine/Text.h"
#include "support/EngineTest.h"
#include "UiSupport.h"

using namespace engine;

namespace {

class TextLayoutTest : public EngineTest {
protected:
    Text* MakeLabel(const std::string& s, Vector2 size, int fontSize = 20) {
        GameObject* canvas = uitest::MakeCanvas();
        GameObject* o = GameObject::CreateUI("Label", &canvas->transform());
        o->rectTransform()->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, size);
        auto* t = o->AddComponent<Text>();
        t->SetText(s);
        t->SetFontSize(fontSize);
        return t;
    }
    static std::string Line(const TextLayout& l, size_t i) { return EncodeUtf8(l.lines.at(i).glyphs); }
};

// The headless metrics at 20 px: "a" 12, space 6, ascent 19, descent 5, line 24.
TEST_F(TextLayoutTest, WrapsAtSpacesAndBreaksOnlyWordsTooWideForALine) {
    Text* t = MakeLabel("aaaa aaaa aaaa", {110, 200});  // two words (102) fit, three do not
    TextLayout l = t->Layout(1);
    ASSERT_EQ(l.lines.size(), 2u);
    EXPECT_EQ(Line(l, 0), "aaaa aaaa");
    EXPECT_EQ(Line(l, 1), "aaaa");
    EXPECT_FLOAT_EQ(l.lines[0].width, 102);
    EXPECT_FLOAT_EQ(l.height, 24 + 19 + 5);

    t->SetText("aaaaaaaaaaaa\nb");  // 144 wide: broken after 9 letters; the newline always breaks
    l = t->Layout(1);
    ASSERT_EQ(l.lines.size(), 3u);
    EXPECT_EQ(Line(l, 0), "aaaaaaaaa");
    EXPECT_EQ(Line(l, 1), "aaa");
    EXPECT_EQ(Line(l, 2), "b");

    t->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
    EXPECT_EQ(t->Layout(1).lines.size(), 2u);
    EXPECT_FLOAT_EQ(t->preferredWidth(), 144);
}

// However long, an unbroken word is broken at the box's width, each line with
// as many letters as fit (the cost grows with the length, not its square).
TEST_F(TextLayoutTest, AnUnbrokenWordOfSixteenThousandLettersBreaksAtTheBoxWidth) {
    const std::string word(16 * 1024, 'a');
    Text* t = MakeLabel(word, {110, 200});  // nine letters (108) a line
    const TextLayout l = t->Layout(1);
    ASSERT_EQ(l.lines.size(), (word.size() + 8) / 9);
    std::string joined;
    for (size_t i = 0; i < l.lines.size(); ++i) {
        EXPECT_EQ(l.lines[i].glyphs.size(), i + 1 < l.lines.size() ? 9u : word.size() % 9) << i;
        EXPECT_LE(l.lines[i].width, 110) << i;
        joined += Line(l, i);
    }
    EXPECT_EQ(joined, word);
}

TEST_F(TextLayoutTest, BestFitTakesTheLargestSizeThatFitsAndTruncateDropsLines) {
    Text* t = MakeLabel("aaaa aaaa aaaa aaaa", {240, 60});
    t->SetBestFit(true, 8, 40);
    const TextLayout l = t->Layout(1);
    EXPECT_LE(l.height, 60.5f);
    // One size larger would not fit.
    Text* bigger = MakeLabel("aaaa aaaa aaaa aaaa", {240, 60}, l.fontSize + 1);
    EXPECT_GT(bigger->Layout(1).height, 60.5f);
    EXPECT_GT(l.fontSize, 8);

    Text* tall = MakeLabel("a a a a", {12, 50});  // four lines of 24, only two fit in 50
    tall->SetVerticalOverflow(VerticalWrapMode::Truncate);
    EXPECT_EQ(tall->Layout(1).lines.size(), 2u);
    tall->SetVerticalOverflow(VerticalWrapMode::Overflow);
    EXPECT_EQ(tall->Layout(1).lines.size(), 4u);
    EXPECT_FLOAT_EQ(tall->preferredHeight(), 3 * 24 + 24);
}

// A word too wide for its line breaks after a hyphen, or anywhere in a
// script written without spaces; a best-fit text never breaks one inside:
// at its smallest size it is cut short with an ellipsis (12 px wide) instead.
TEST_F(TextLayoutTest, LongWordsBreakAtHyphensAndBestFitElidesRatherThanBreakOne) {
    const struct {
        const char* text;
        Vector2 box;
        bool bestFit, oneLine;
        std::vector<std::string> lines;
        bool elided;
    } cases[] = {
        {"aaaa-aaaaaaa", {110, 200}, false, false, {"aaaa-", "aaaaaaa"}, false},
        {"aaaa-aaaaaaa", {110, 200}, true, false, {"aaaa-", "aaaaaaa"}, false},
        {"aaaaaaaaaaaa", {110, 200}, true, false, {"aaaaaaaa\u2026"}, true},
        {"aaaaaaaaaaaa bb", {110, 200}, true, false, {"aaaaaaaa\u2026", "bb"}, true},
        {"aaaa aaaa aaaa", {110, 30}, true, true, {"aaaa aaa\u2026"}, true},
        {"aaaa aaaa aaaa aaaa", {110, 30}, true, false, {"aaaa aaa\u2026"}, true},
        // A whole em each: three to a line at the largest size, 30.
        {"\u65e5\u672c\u8a9e\u65e5\u672c\u8a9e", {110, 200}, true, false, {"\u65e5\u672c\u8a9e", "\u65e5\u672c\u8a9e"},
         false},
    };
    for (const auto& c : cases) {
        Text* t = MakeLabel(c.text, c.box);
        if (c.bestFit) t->SetBestFit(true, 20, 30);
        if (c.oneLine) t->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
        const TextLayout l = t->Layout(1);
        std::vector<std::string> lines;
        for (size_t i = 0; i < l.lines.size(); ++i) lines.push_back(Line(l, i));
        EXPECT_EQ(lines, c.lines) << c.text;
        EXPECT_EQ(l.elided, c.elided) << c.text;
        EXPECT_LE(l.width, c.box.x) << c.text;
        EXPECT_LE(l.height, c.box.y) << c.text;
        if (c.elided) {
            EXPECT_EQ(l.fontSize, 20) << c.text;
        }
    }
}

// One line of 20 px is 24 high: "aaaa" (48 wide at 20 px) in boxes of 24 rows.
TEST_F(TextLayoutTest, ShrinkToFitKeepsTheSizeThatFitsAndShrinksNoFurtherThanItsSmallest) {
    struct Case {
        const char* text;
        float width;
        int size, smallest, drawn;
    } cases[] = {
        {"aaaa", 60, 20, 16, 20},          // fits: its own size
        {"aaaa aaaa", 60, 20, 16, 16},     // two lines at 20; one line of 96 fits nowhere: the smallest
        {"aaaa", 45, 20, 16, 19},          // 45 wide: one line at 19 (44), not at 20 (48)
        {"aaaa", 45, 14, 10, 14},          // a smaller size set later is the largest
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " " + std::to_string(c.size));
        Text* t = MakeLabel(c.text, {c.width, 24});
        t->SetShrinkToFit(c.smallest);
        t->SetFontSize(c.size);
        EXPECT_EQ(t->Layout(1).fontSize, c.drawn);
    }
}

TEST_F(TextLayoutTest, LayoutFollowsTheWindowScaleInWholePixels) {
    Screen::SetSize(2560, 1440);  // two pixels per unit
    Text* t = MakeLabel("aaaa aaaa aaaa", {110, 200});
    const TextLayout l = t->Layout(Canvas::ScaleFactor());
    EXPECT_EQ(l.pixelSize, 40);
    EXPECT_EQ(l.lines.size(), 2u);  // the same breaks as at one pixel per unit
    EXPECT_FLOAT_EQ(t->preferredHeight(), (47 + 37 + 10) / 2.0f);  // 40 px: ascent 37, descent 10, line 47
}

// A font whose "A" and "V" kern by -3, every glyph as wide as `advance`,
// counting what it is asked.
class CountingFont : public NullTextBackend {
public:
    explicit CountingFont(int advance) : advance_(advance) {}
    int Advance(FontStyle, int, char32_t) override {
        ++asked;
        return advance_;
    }
    int Kerning(FontStyle, int, char32_t a, char32_t b) override {
        ++asked;
        return a == U'A' && b == U'V' ? -3 : 0;
    }
    int asked = 0;

private:
    int advance_;
};

TEST_F(TextLayoutTest, MeasuresAreAskedOnceAndForgottenWithTheirFont) {
    struct BackToTheNullFont {
        ~BackToTheNullFont() { Fonts::SetBackend(nullptr); }
    } restore;
    auto owned = std::make_unique<CountingFont>(10);
    CountingFont* font = owned.get();
    Fonts::SetBackend(std::move(owned));
    const TextLayout first = LayoutText(U"AVAV", 20, 1, FontStyle::Normal, 1, -1);
    EXPECT_FLOAT_EQ(first.lines.at(0).width, 40 - 3 - 3);
    EXPECT_FLOAT_EQ(first.lines[0].x[3], 30 - 3 - 3);
    const int asked = font->asked;
    EXPECT_EQ(asked, 4);  // two glyphs and two pairs, however often they come
    EXPECT_FLOAT_EQ(LayoutText(U"AVAV", 20, 1, FontStyle::Normal, 1, -1).lines.at(0).width, 34);
    EXPECT_EQ(font->asked, asked);
    // Another size or style is measured anew.
    LayoutText(U"AV", 21, 1, FontStyle::Normal, 1, -1);
    LayoutText(U"AV", 20, 1, FontStyle::Bold, 1, -1);
    EXPECT_GT(font->asked, asked);

    // A new font brings its own widths, not the last one's.
    Fonts::SetBackend(std::make_unique<CountingFont>(7));
    EXPECT_FLOAT_EQ(LayoutText(U"AVAV", 20, 1, FontStyle::Normal, 1, -1).lines.at(0).width, 28 - 3 - 3);
}

TEST_F(TextLayoutTest, DecodesUtf8AndReplacesMalformedBytes) {
    EXPECT_EQ(DecodeUtf8("a\xC3\xA9\xE2\x82\xAC"), std::u32string(U"aé€"));
    EXPECT_EQ(DecodeUtf8("a\xC3"), std::u32string(U"a\uFFFD"));
    EXPECT_EQ(DecodeUtf8("\xED\xA0\x80"), std::u32string(U"\uFFFD\uFFFD\uFFFD"));  // a lone surrogate
    EXPECT_EQ(EncodeUtf8(U"aé€😀"), "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80");
}

TEST_F(TextLayoutTest, DrawListCarriesColoursCornersFillAndGroupAlpha) {
    GameObject* canvas = uitest::MakeCanvas();
    canvas->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    Image* bar = uitest::MakePanel(canvas, "Bar", {0, 0}, {200, 40}, Color(1, 0, 0, 1));
    bar->SetCornerRadius(10);
    bar->SetType(Image::Type::Filled);
    bar->SetFillAmount(0.25f);
    const DrawList& list = Renderer::BuildFrame();
    ASSERT_EQ(list.vertices.size(), 4u);
    const UiVertex& ll = list.vertices[0];
    const UiVertex& ur = list.vertices[2];
    EXPECT_FLOAT_EQ(ll.x, 640 - 100);
    EXPECT_FLOAT_EQ(ur.x, 640 - 100 + 50);  // a quarter filled from the left
    EXPECT_FLOAT_EQ(ll.a, 0.5f);
    EXPECT_FLOAT_EQ(ll.r, 1);
    EXPECT_FLOAT_EQ(ll.radius, 10);
    EXPECT_FLOAT_EQ(ll.halfWidth, 100);  // the corners stay those of the whole bar
    EXPECT_FLOAT_EQ(ll.localX, -100);
    bar->SetFillAmount(0);
    EXPECT_TRUE(Renderer::BuildFrame().vertices.empty());
}

}  // namespace
