// A texture read from a file lets go of its decoded pixels once a renderer
// holds its own copy, and reads them again when they are asked for; a file not
// decoded yet is handed over in bands of rows, never held whole.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>

#include "engine/Application.h"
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

// Every band in order, each row once, as the whole decode gives it.
std::vector<std::uint8_t> ReadInBands(const Texture2D& texture, int& bands) {
    std::vector<std::uint8_t> read(static_cast<std::size_t>(texture.width()) * texture.height() * 4);
    const std::size_t stride = static_cast<std::size_t>(texture.width()) * 4;
    int nextRow = 0;
    bands = 0;
    texture.ReadRows([&](int firstRow, int rowCount, const std::uint8_t* rgba) {
        EXPECT_EQ(firstRow, nextRow);
        std::memcpy(read.data() + stride * static_cast<std::size_t>(firstRow), rgba,
                    stride * static_cast<std::size_t>(rowCount));
        nextRow = firstRow + rowCount;
        ++bands;
    });
    EXPECT_EQ(nextRow, texture.height());
    return read;
}

TEST_F(TextureTest, AFileNotDecodedYetIsHandedOverInBandsThatMakeTheWholePicture) {
    // The globe's Earth (RGB, no alpha in the file) and a small RGBA file.
    for (const std::string& file :
         {Application::assetsPath() + "/textures/earth_plain.png", WriteFile()}) {
        auto deferred = Texture2D::LoadPngDeferred(file);
        ASSERT_TRUE(deferred) << file;
        int bands = 0;
        const std::vector<std::uint8_t> read = ReadInBands(*deferred, bands);
        EXPECT_FALSE(deferred->loaded()) << file;  // nothing kept: the file is read again when asked
        EXPECT_EQ(bands, (deferred->height() + 63) / 64) << file;
        EXPECT_TRUE(read == Texture2D::LoadPng(file)->pixels()) << file;
    }
}

TEST_F(TextureTest, ABrokenFileIsHandedOverWholeAsItsDecodeGivesIt) {
    const std::string file = WriteFile();
    auto deferred = Texture2D::LoadPngDeferred(file);
    ASSERT_TRUE(deferred);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << "\x89PNG\r\n\x1a\n broken";
    int bands = 0;
    const std::vector<std::uint8_t> read = ReadInBands(*deferred, bands);
    EXPECT_EQ(bands, 1);
    EXPECT_EQ(deferred->GetPixel(0, 0), (Color{1, 0, 1, 1}));  // the decode's magenta, with its log line
    EXPECT_TRUE(read == deferred->pixels());
}

}  // namespace
