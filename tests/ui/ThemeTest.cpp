/*
 * Checks a table of text and background colours from the theme against the least contrast each
 * pair needs to stay legible, then two known points of the contrast scale itself. A new pairing of
 * theme colours is covered once it has a row in the table.
 */
#include <gtest/gtest.h>

#include "ui/Theme.h"

namespace {

TEST(ThemeTest, TextReadsOnEveryFaceItIsPutOn) {
    struct Pair {
        // Printed when the pair fails, so it should name the place where the colours meet.
        const char* what;
        engine::Color text, face;
        float least;  // 4.5 for body text, 3 for large bold captions
    };
    const Pair pairs[] = {
        {"ink on paper", Theme::Ink, Theme::Paper, 4.5f},
        {"a caption on a button", Theme::ButtonCaption, Theme::ButtonFace, 4.5f},
        {"a greyed caption on a greyed button", Theme::DisabledCaption, Theme::DisabledFace, 4.5f},
        {"text on a plate", Theme::OnDark, Theme::Plate, 4.5f},
        {"text on an error plate", Theme::OnDark, Theme::ErrorPlate, 4.5f},
        {"text on teal", Theme::OnDark, Theme::Teal, 4.5f},
        {"a good figure on paper", Theme::Good, Theme::Paper, 4.5f},
        {"a bad figure on paper", Theme::Bad, Theme::Paper, 4.5f},
        {"a bold caption on sky blue", Theme::OnDark, Theme::SkyBlue, 3.0f},
        {"ink on a chosen face", Theme::Ink, Theme::Selected, 4.5f},
        {"a caption on a chosen face", Theme::ButtonCaption, Theme::Selected, 4.5f},
        {"ink in an empty frame", Theme::Ink, Theme::Well, 4.5f},
        {"a gain on a statement's plate", Theme::LineGain, Theme::Plate, 4.5f},
        {"a loss or a fall on a report's plate", Theme::LossOnDark, Theme::Plate, 4.5f},
        {"a rise on a report's plate", Theme::Lime, Theme::Plate, 4.5f},
        {"a chosen tab's caption", Theme::OnDark, Theme::ChosenFace, 4.5f},
        {"a tab's caption", Theme::Ink, Theme::ChoiceFace, 4.5f},
        {"a way back's caption", Theme::OnDark, Theme::SecondaryFace, 4.5f},
        {"a destructive caption", Theme::OnDark, Theme::DestructiveFace, 4.5f},
    };
    // EXPECT rather than ASSERT, so one run reports each pair that falls short.
    for (const Pair& p : pairs) EXPECT_GE(Theme::Contrast(p.text, p.face), p.least) << p.what;
    // The scale itself: black on white is 21, a colour on itself 1.
    EXPECT_NEAR(Theme::Contrast(engine::Color::black(), engine::Color::white()), 21.0f, 0.01f);
    // With relative luminance from 0 to 1 the ratio is (lighter + 0.05) / (darker + 0.05): 1.05 /
    // 0.05 = 21 above, and equal colours cancel to 1 here.
    EXPECT_NEAR(Theme::Contrast(Theme::Teal, Theme::Teal), 1.0f, 1e-6f);
}

}  // namespace
