// The livery on a model's materials: matching by name, the painters' rules
// (a part with a negative component, the emblem with and without a number),
// and the emblems themselves.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/MeshRenderer.h"
#include "engine/Render.h"
#include "engine/Resources.h"
#include "state/GameManager.h"
#include "state/StateTest.h"
#include "ui/EmblemArt.h"
#include "ui/Livery.h"

using engine::Color;
using engine::GameObject;
using engine::Material;

namespace {

// Paints company colours and emblems onto small models built here and reads the material colours
// back. The fixture supplies a started game, the registered emblem art and a colour table whose
// entries for company 2 can be told apart. Livery::Match collects a model's materials by name and
// Livery::Paint then works on that result, so Match comes first; PaintTree and PaintBlank take the
// game object itself. The last test leaves models aside and examines the emblem designs and
// sprites.
class LiveryTest : public StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        gm = &Start();
        EmblemArt::Register();
        // Red is ten times the part number, so a painted colour shows which table entry it came
        // from: part 7 comes back with red 70/255.
        for (int k = 0; k < 8; ++k) gm->companyClassTable[2][static_cast<size_t>(k)] = {10 * k, 100, 255};
        // Must follow the loop, which has just written {30, 100, 255} here. Divided by 255 the new
        // entry gives red -0.2 and green 0.4, the values the painter cases expect.
        gm->companyClassTable[2][3] = {-51, 102, 0};  // a part with a negative component
    }

    // A model whose root renderer holds the nine livery materials (each grey,
    // the emblem half see-through) and one of its own.
    GameObject* Model(const std::string& name = "Model") {
        GameObject* model = GameObject::Create(name);
        auto* renderer = model->AddComponent<engine::MeshRenderer>();
        renderer->SetMesh(std::make_shared<engine::Mesh>());
        std::vector<std::shared_ptr<Material>> materials;
        // The order of MaterialNames fixes the slots the tests index by: 0 to 7 are the parts, 8
        // is the emblem and 9 is the extra material added after the loop.
        for (std::string_view n : Livery::MaterialNames) {
            auto m = std::make_shared<Material>(std::string(n));
            // A start colour that differs from the painted results in its alpha of 0.5, so a
            // material that was skipped can be told from one that was painted.
            m->color = {0.5f, 0.5f, 0.5f, 0.5f};
            materials.push_back(m);
        }
        // This one does not get the grey. It keeps the material's default white, which is what the
        // painter test expects to find in slot 9.
        materials.push_back(std::make_shared<Material>("Glass"));
        renderer->SetSharedMaterials(materials);
        return model;
    }

    // Reads through materials(), the renderer's own copies, because those are what Match hands to
    // the painter. The index is a slot in the order Model() filled and is not range-checked.
    static Color ColourOf(GameObject& model, int index) {
        return model.GetComponent<engine::MeshRenderer>()->materials()[static_cast<size_t>(index)]->color;
    }

    GameManager* gm = nullptr;
};

TEST_F(LiveryTest, MatchFindsTheRenderersOwnMaterialsByExactNameTheLaterOfANameWinning) {
    GameObject* model = Model();
    auto* renderer = model->GetComponent<engine::MeshRenderer>();
    auto materials = renderer->sharedMaterials();
    auto second = std::make_shared<Material>("LiveryTail");
    // Model() fills slots 0 to 9, so this duplicate lands in slot 10 and the lower-case name in
    // slot 11.
    materials.push_back(second);
    materials.push_back(std::make_shared<Material>("liverytail"));  // names are compared exactly
    // The list taken above is a copy, so the two additions reach the renderer only when it is set
    // again.
    renderer->SetSharedMaterials(materials);

    const Livery::Materials found = Livery::Match(*model);
    // The name alone cannot tell the two "LiveryTail" materials apart, since both pass this loop
    // at part 3. The identity checks after it settle which one was found.
    for (int k = 0; k < 8; ++k) {
        ASSERT_TRUE(found.parts[static_cast<size_t>(k)]) << k;
        EXPECT_EQ(found.parts[static_cast<size_t>(k)]->name, Livery::MaterialNames[static_cast<size_t>(k)]);
    }
    EXPECT_EQ(found.parts[3], renderer->materials()[10]);  // the later "LiveryTail"
    EXPECT_NE(found.parts[3], second);                      // the renderer's own copy, not the shared one
    ASSERT_TRUE(found.logo);
    EXPECT_EQ(found.logo->name, "LiveryLogo");

    // No renderer, nothing found.
    const Livery::Materials none = Livery::Match(*GameObject::Create("Empty"));
    EXPECT_FALSE(none.logo);
    EXPECT_FALSE(none.parts[0]);
}

// The painters' table: which company, how a negative component is taken, and
// the emblem's colour without and with a number.
TEST_F(LiveryTest, EachPainterStyleTreatsNegativeComponentsAndTheEmblemByItsRule) {
    struct Case {
        const char* painter;
        Livery::Style style;
        Color negativePart;  // part 3 of company 2: (-51, 102, 0)
        Color noLogo;        // emblem material (0.5, 0.5, 0.5, 0.5) with logo -1
        Color withLogo;      // and with logo 5
    };
    // The grey that Model() starts with. A style that expects it for the negative part skips that
    // part altogether, alpha included.
    const Color kept{0.5f, 0.5f, 0.5f, 0.5f};
    const std::vector<Case> cases = {
        {"scene aircraft", Livery::SceneAircraft, kept, {1, 1, 1, 0}, {0.5f, 0.5f, 0.5f, 1}},
        {"landing aircraft", Livery::LandingAircraft, {-0.2f, 0.4f, 0, 1}, {1, 1, 1, 0}, {1, 1, 1, 1}},
        {"model view and badge", Livery::ModelView, {-0.2f, 0.4f, 0, 1}, {0.5f, 0.5f, 0.5f, 0}, {0.5f, 0.5f, 0.5f, 1}},
        {"take-off model", Livery::TakeoffModel, {-0.2f, 0.4f, 0, 1}, {1, 1, 1, 0}, {0.5f, 0.5f, 0.5f, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.painter);
        // The two values take both branches of the emblem rule: -1 means no emblem and uses the
        // "emblems/none" sprite, 5 uses a numbered one.
        for (int logo : {-1, 5}) {
            gm->companyLogo[2] = logo;
            // A fresh model for each pass, since a painted one no longer has the grey that the
            // "kept" and half-grey expectations start from.
            GameObject* model = Model();
            Livery::Materials m = Livery::Match(*model);
            Livery::Paint(m, *gm, 2, c.style);
            EXPECT_EQ(ColourOf(*model, 0), Color(0, 100 / 255.0f, 1, 1));
            EXPECT_EQ(ColourOf(*model, 7), Color(70 / 255.0f, 100 / 255.0f, 1, 1));
            // Part 3 is the one with the negative red. Red and green are compared with a tolerance
            // because they come from a division by 255.
            const Color part = ColourOf(*model, 3);
            EXPECT_NEAR(part.r, c.negativePart.r, 1e-6f);
            EXPECT_NEAR(part.g, c.negativePart.g, 1e-6f);
            // The alpha shows whether the part was painted at all: 1 after painting, 0.5 where the
            // style left it as it was.
            EXPECT_EQ(part.a, c.negativePart.a);
            EXPECT_EQ(ColourOf(*model, 8), logo < 0 ? c.noLogo : c.withLogo) << "logo " << logo;
            const auto expected = engine::Resources::LoadSprite(logo < 0 ? "emblems/none" : "emblems/5");
            ASSERT_TRUE(expected);
            // The emblem must sit under the livery's own texture property, and it must be the same
            // texture object the resource loader returns.
            EXPECT_EQ(m.logo->GetTexture(Livery::LogoTextureProperty), expected->texture);
            EXPECT_EQ(ColourOf(*model, 9), Color::white());  // a material of no livery name is left alone
        }
    }
}

TEST_F(LiveryTest, AMissingEmblemLeavesTheMaterialAloneAndAnUnknownCompanyPaintsNothing) {
    gm->companyLogo[2] = 250;  // no such emblem
    GameObject* model = Model();
    Livery::Materials m = Livery::Match(*model);
    // The capture has to exist before Paint runs, or the message about the missing emblem would
    // not be caught.
    engine::LogCapture log;
    Livery::Paint(m, *gm, 2, Livery::ModelView);
    EXPECT_EQ(ColourOf(*model, 8), Color(0.5f, 0.5f, 0.5f, 0.5f));
    // Neither colour nor texture may change: the material keeps its grey and still has no main
    // texture.
    EXPECT_EQ(m.logo->mainTexture, nullptr);
    EXPECT_TRUE(log.Contains("emblems/250 is missing"));

    GameObject* other = Model();
    Livery::Materials o = Livery::Match(*other);
    // One index too high and one below zero. Both calls act on the same model, so a single check
    // afterwards covers the two of them.
    Livery::Paint(o, *gm, 25, Livery::ModelView);
    Livery::Paint(o, *gm, -1, Livery::ModelView);
    EXPECT_EQ(ColourOf(*other, 0), Color(0.5f, 0.5f, 0.5f, 0.5f));
}

TEST_F(LiveryTest, ATreeIsPaintedBelowItsRootAndTheBlankLookIsWhiteWithoutEmblem) {
    gm->companyLogo[2] = 5;
    GameObject* root = Model("Root");
    GameObject* child = Model("Child");
    child->transform().SetParent(&root->transform());
    GameObject* hidden = Model("Hidden");
    hidden->transform().SetParent(&root->transform());
    // Switched off before the painting. The model hangs below the same root as the child, so its
    // inactive state is what keeps it grey.
    hidden->SetActive(false);
    Livery::PaintTree(*root, *gm, 2, Livery::LandingAircraft);
    EXPECT_EQ(ColourOf(*root, 1), Color(10 / 255.0f, 100 / 255.0f, 1, 1));
    EXPECT_EQ(ColourOf(*child, 1), Color(10 / 255.0f, 100 / 255.0f, 1, 1));
    // Landing aircraft with a numbered emblem turn the emblem material to opaque white, so this
    // also shows that the style reaches the children.
    EXPECT_EQ(ColourOf(*child, 8), Color::white());
    EXPECT_EQ(ColourOf(*hidden, 1), Color(0.5f, 0.5f, 0.5f, 0.5f));  // only active renderers

    GameObject* blank = Model("Blank");
    Livery::PaintBlank(*blank);
    for (int k = 0; k < 8; ++k) EXPECT_EQ(ColourOf(*blank, k), Color::white());
    // White like the parts, but with alpha 0, so no emblem is to be seen.
    EXPECT_EQ(ColourOf(*blank, 8), Color(1, 1, 1, 0));
}

TEST_F(LiveryTest, EveryEmblemIsItsOwnPictureOnATransparentGroundDrawnTheSameEachTime) {
    // A set drops duplicates, so its size equals the emblem count only if no two numbers share
    // shape, glyph and field together. Two emblems may still agree in one or two of these.
    std::set<std::tuple<int, int, int>> designs;
    for (int n = 0; n < EmblemArt::EmblemCount; ++n) {
        const EmblemArt::Design d = EmblemArt::DesignOf(n);
        designs.insert({d.shape, d.glyph, d.field});
        EXPECT_NE(d.field, d.rim) << n;
    }
    EXPECT_EQ(designs.size(), static_cast<size_t>(EmblemArt::EmblemCount));

    // The first number, one in between and the last: 199 is refused further down.
    for (int n : {0, 17, 198}) {
        SCOPED_TRACE(n);
        const auto sprite = engine::Resources::LoadSprite("emblems/" + std::to_string(n));
        ASSERT_TRUE(sprite);
        const engine::Texture2D& t = *sprite->texture;
        ASSERT_EQ(t.width(), EmblemArt::Size);
        EXPECT_EQ(t.GetPixel(0, 0).a, 0);
        EXPECT_EQ(t.GetPixel(EmblemArt::Size - 1, EmblemArt::Size - 1).a, 0);
        // Halfway across and an eighth of the size in from one edge, a point that has to be opaque
        // whatever shape the emblem has.
        EXPECT_EQ(t.GetPixel(EmblemArt::Size / 2, EmblemArt::Size / 8).a, 1);  // inside every shape
        // Draws the emblem a second time and compares the whole picture with the loaded sprite, so
        // a drawing that varied between calls would fail.
        EXPECT_EQ(EmblemArt::Draw(n)->pixels(), t.pixels());
    }
    // The nearest numbers outside the range on either side give null instead of a picture.
    EXPECT_EQ(EmblemArt::Draw(-1), nullptr);
    EXPECT_EQ(EmblemArt::Draw(199), nullptr);
    EXPECT_EQ(engine::Resources::LoadSprite("emblems/199"), nullptr);
    const auto none = engine::Resources::LoadSprite("emblems/none");
    ASSERT_TRUE(none);
    for (int y = 0; y < none->texture->height(); ++y)
        for (int x = 0; x < none->texture->width(); ++x) EXPECT_EQ(none->texture->GetPixel(x, y).a, 0);
}

}  // namespace
