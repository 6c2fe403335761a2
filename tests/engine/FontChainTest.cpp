// The font chain headless: which face draws each glyph of a mixed line, and
// the glyph atlas, which grows as glyphs arrive and keeps within its budget.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Font.h"
#include "engine/Render.h"
#include "engine/Text.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// A face that has the code points of one range, each glyph `size` pixels
// square and as wide, its bitmap all of coverage `ink`; its line is `ascent` high.
class RangeFace : public TextBackend {
public:
    RangeFace(char32_t first, char32_t last, int size, std::uint8_t ink, int ascent)
        : first_(first), last_(last), size_(size), ink_(ink), ascent_(ascent) {}
    FontMetrics Metrics(FontStyle, int) override { return {ascent_, 2, ascent_ + 2}; }
    int Advance(FontStyle, int, char32_t) override { return size_; }
    int Kerning(FontStyle, int, char32_t, char32_t) override { return -1; }
    bool HasGlyph(FontStyle, char32_t c) override { return c >= first_ && c <= last_; }
    bool Rasterize(FontStyle, int, char32_t, GlyphImage& out) override {
        out.width = out.height = size_;
        out.offsetY = size_;
        out.alpha.assign(static_cast<size_t>(size_ * size_), ink_);
        return true;
    }

private:
    char32_t first_, last_;
    int size_;
    std::uint8_t ink_;
    int ascent_;
};

class FontChainTest : public EngineTest {
protected:
    void TearDown() override {
        Fonts::SetBackend(nullptr);
        EngineTest::TearDown();
    }
    // Latin letters from a face with 10-pixel glyphs, CJK ideographs and
    // Hangul from one with 16-pixel glyphs and a taller line.
    static FontChain* InstallLatinAndCjk() {
        std::vector<std::unique_ptr<TextBackend>> faces;
        faces.push_back(std::make_unique<RangeFace>(U' ', U'~', 10, 100, 18));
        faces.push_back(std::make_unique<RangeFace>(U'\u2E80', U'\uD7AF', 16, 200, 24));
        auto chain = std::make_unique<FontChain>(std::move(faces));
        FontChain* raw = chain.get();
        Fonts::SetBackend(std::move(chain));
        return raw;
    }
    // The coverage the glyph's atlas page holds at the middle of its place.
    static int InkAt(const AtlasGlyph& g) {
        const Texture2D& page = *g.page;
        const int x = static_cast<int>((g.uv.x + g.uv.width / 2) * static_cast<float>(page.width()));
        const int y = static_cast<int>((g.uv.y + g.uv.height / 2) * static_cast<float>(page.height()));
        return page.pixels()[(static_cast<size_t>(y) * static_cast<size_t>(page.width()) + static_cast<size_t>(x)) * 4 + 3];
    }
};

TEST_F(FontChainTest, EachGlyphOfAMixedLineComesFromTheFirstFaceThatHasIt) {
    FontChain* chain = InstallLatinAndCjk();
    struct Case {
        char32_t c;
        std::size_t face;
        int advance;
        int ink;
    };
    for (const Case& k : {Case{U'T', 0, 10, 100}, Case{U'\u6771', 1, 16, 200}, Case{U'\uC11C', 1, 16, 200},
                          Case{U'\U0001F600', 0, 10, 100}}) {  // no face has it: the first draws its box
        SCOPED_TRACE(static_cast<int>(k.c));
        EXPECT_EQ(chain->FaceOf(FontStyle::Normal, k.c), k.face);
        EXPECT_EQ(Fonts::Advance(FontStyle::Normal, 20, k.c), k.advance);
        const AtlasGlyph* g = Fonts::Glyph(FontStyle::Normal, 20, k.c);
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(InkAt(*g), k.ink);
    }
    // The line keeps the first face's measures; kerning only within one face.
    EXPECT_EQ(Fonts::Metrics(FontStyle::Normal, 20).ascent, 18);
    EXPECT_EQ(Fonts::Kerning(FontStyle::Normal, 20, U'T', U'o'), -1);
    EXPECT_EQ(Fonts::Kerning(FontStyle::Normal, 20, U'o', U'\u6771'), 0);
    const TextLayout line = LayoutText(U"To \u6771\u4EAC", 20, 1, FontStyle::Normal, 1, -1);
    // Kerned: "To", "o " and the two ideographs; not the space and the first ideograph.
    EXPECT_FLOAT_EQ(line.lines.at(0).width, 10 + 10 + 10 + 16 + 16 - 3);
}

TEST_F(FontChainTest, TheAtlasGrowsAsGlyphsArriveAndStaysWithinItsBudget) {
    std::vector<std::unique_ptr<TextBackend>> faces;
    faces.push_back(std::make_unique<RangeFace>(0, 0x10FFFF, 60, 77, 60));
    Fonts::SetBackend(std::make_unique<FontChain>(std::move(faces)));
    EXPECT_EQ(Fonts::atlasBytes(), 0u);

    const AtlasGlyph* first = Fonts::Glyph(FontStyle::Normal, 60, 0x4E00);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Fonts::atlasBytes(), std::size_t{1024} * 128 * 4);  // one page, as low as it starts
    // 62-pixel cells: 16 to a shelf, 16 shelves to a full page, four full pages in the budget.
    std::size_t most = 0;
    bool emptied = false;
    const AtlasGlyph* beforeEmptying = nullptr;
    for (char32_t c = 0x4E01; c < 0x4E00 + 1500; ++c) {
        const std::size_t before = Fonts::atlasBytes();
        const AtlasGlyph* g = Fonts::Glyph(FontStyle::Normal, 60, c);
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(InkAt(*g), 77);
        if (Fonts::atlasBytes() < before) {
            emptied = true;
            ASSERT_NE(beforeEmptying, nullptr);
            EXPECT_EQ(beforeEmptying->width, 60);  // still there while its text is drawn
        }
        if (!emptied) {
            EXPECT_EQ(InkAt(*first), 77);  // moved with its page each time it grew
            beforeEmptying = g;
        }
        most = std::max(most, Fonts::atlasBytes());
    }
    EXPECT_TRUE(emptied);
    EXPECT_EQ(most, Fonts::AtlasBudgetBytes);
}

}  // namespace
