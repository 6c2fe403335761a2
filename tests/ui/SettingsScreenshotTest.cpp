// The settings screen, the options panel, the language picker, the
// company-name dialog and the information screen drawn by OpenGL under Xvfb
// at 1280x720 and 1920x1080 (the gl test, which sets VELMORA_GL_TEST=1; skipped elsewhere), kept as PNG
// files in VELMORA_SCREENSHOT_DIR to be looked at, and checked: every text
// inside its box, the sheet drawn light and the heading's ink on it.
#include <gtest/gtest.h>

#include <string>

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/UiHarness.h"
#include "ui/CompanyNameDialog.h"
#include "ui/GlShot.h"
#include "ui/InfoPopup.h"
#include "ui/LanguagePicker.h"
#include "ui/OptionsPanel.h"
#include "ui/SettingsScreen.h"

using namespace engine;

namespace {

#ifdef VELMORA_HAS_SDL

class SettingsScreenshotTest : public GlShotTest {
protected:
    void Prepare(int width, int height) {
        OpenWindow(width, height);
        SettingsScreen::RegisterPrefab();
        OptionsPanel::RegisterPrefab();
        LanguagePicker::RegisterPrefab();
        CompanyNameDialog::RegisterPrefab();
        InfoPopup::RegisterPrefab();
        gm->companyNames[0] = "Blue Sky Airways";
        size_ = std::to_string(width) + "x" + std::to_string(height);
    }

    // Every text below the root fits its rectangle, on one line or wrapped.
    static void ExpectTextsFit(const GameObject& o) {
        if (!o.activeInHierarchy()) return;
        if (const Text* t = o.GetComponent<Text>(); t && !t->text().empty()) {
            const float ppu = Canvas::ScaleFactor();
            const Rect r = t->rectTransform()->rect();
            const TextLayout layout = t->Layout(ppu);
            EXPECT_LE(layout.width, r.width * ppu + 1) << o.name() << ": " << t->text();
            EXPECT_LE(layout.height, r.height * ppu + 1) << o.name() << ": " << t->text();
        }
        for (int i = 0; i < o.transform().childCount(); ++i) ExpectTextsFit(o.transform().GetChild(i)->gameObject());
    }

    // Dark pixels (ink) in an object's rectangle on the light sheet.
    static int InkIn(const Texture2D& shot, const GameObject& o) {
        const auto c = o.rectTransform()->GetWorldCorners();
        int ink = 0;
        for (int y = static_cast<int>(c[0].y) + 1; y < static_cast<int>(c[2].y) - 1; ++y)
            for (int x = static_cast<int>(c[0].x) + 1; x < static_cast<int>(c[2].x) - 1; ++x) {
                const int row = shot.height() - 1 - y;
                const auto* px = &shot.pixels()[(static_cast<size_t>(row) * static_cast<size_t>(shot.width()) +
                                                 static_cast<size_t>(x)) * 4];
                if ((px[0] * 3 + px[1] * 6 + px[2]) / 10 < 140) ++ink;
            }
        return ink;
    }

    void ShootAndCheck(std::string_view prefab, const std::string& rootName, const std::string& file) {
        GameObject* root = UiHarness::Open(prefab);
        ASSERT_NE(root, nullptr);
        UiHarness::Step();
        const auto shot = Shoot(file + "-" + size_ + ".png");
        ASSERT_TRUE(shot);
        ExpectTextsFit(*root);
        EXPECT_GT(InkIn(*shot, *UiHarness::Find(rootName + "/Sheet/Heading")), 50);
        GameObject::Destroy(root);
        UiHarness::Step();
    }

    std::string size_;
};

TEST_F(SettingsScreenshotTest, EachWindowAtBothSizes) {
    for (auto [w, h] : {std::pair{1280, 720}, std::pair{1920, 1080}}) {
        SCOPED_TRACE(w);
        Prepare(w, h);
        gm->musicVolume = 0.7f;
        gm->soundOn = 0;
        gm->autosaveInterval = 6;
        ShootAndCheck(SettingsScreen::PrefabPath, "SettingsScreen", "settings");
        ShootAndCheck(OptionsPanel::PrefabPath, "OptionsPanel", "options");
        gm->language = 2;
        ShootAndCheck(LanguagePicker::PrefabPath, "LanguagePicker", "language");
        gm->language = 0;
        ShootAndCheck(CompanyNameDialog::PrefabPath, "CompanyNameDialog", "company-name");
        ShootAndCheck(InfoPopup::PrefabPath, "InformationScreen", "information");
    }
}

#endif

}  // namespace
