// A texture read from a file lets go of its decoded pixels once a renderer
// holds its own copy, and reads them again when they are asked for.
#include <gtest/gtest.h>

#include "engine/Render.h"
#include "support/EngineTest.h"
#include "support/TempDataFolder.h"

using namespace engine;

namespace {

class TextureTest : public EngineTest {
protected:
    // A 3 x 2 PNG with one pixel of its own, written into the test's folder.
    std::string WriteFile() {
        Texture2D source(3, 2);
        source.SetPixel(2, 1, Color{1, 0, 0, 1});
        const std::string file = (folder.path() / "small.png").string();
        EXPECT_TRUE(source.WritePng(file));
        return file;
    }
    TempDataFolder folder{"velmora-texture"};
};

TEST_F(TextureTest, DroppedPixelsOfAFileAreReadAgainTheSame) {
    auto texture = Texture2D::LoadPngDeferred(WriteFile());
    ASSERT_TRUE(texture);
    const Texture2D& read = *texture;
    const Color red = read.GetPixel(2, 1);
    ASSERT_EQ(red, (Color{1, 0, 0, 1}));
    read.DropDecodedPixels();
    EXPECT_FALSE(read.loaded());
    EXPECT_EQ(read.GetPixel(2, 1), red);
    EXPECT_EQ(read.GetPixel(0, 0), Color::clear());
    EXPECT_EQ(read.pixels().size(), 3u * 2u * 4u);
}

TEST_F(TextureTest, PixelsChangedAfterTheFileWasReadAreKept) {
    auto texture = Texture2D::LoadPngDeferred(WriteFile());
    ASSERT_TRUE(texture);
    texture->SetPixel(0, 0, Color{0, 0, 1, 1});
    texture->Apply();
    texture->DropDecodedPixels();
    EXPECT_TRUE(texture->loaded());
    EXPECT_EQ(texture->GetPixel(0, 0), (Color{0, 0, 1, 1}));
}

}  // namespace
