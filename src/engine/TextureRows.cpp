// A texture's pixels handed over a band of rows at a time: a deferred PNG is
// decoded row by row, so a large picture is never held whole on its way to the
// renderer.
#include <png.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "engine/Render.h"

namespace engine {

namespace {

constexpr int BandRows = 64;

// libpng's errors end the read through its jump; a picture that cannot be read
// this way is decoded whole instead, which logs what is wrong with it.
void QuietError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void QuietWarning(png_structp, png_const_charp) {}

// The PNG at path as RGBA bands; false when it cannot be read row by row or
// is not width x height (what was handed over by then is to be handed again).
bool ReadPngBands(const std::string& path, int width, int height, const Texture2D::RowBand& band) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return false;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, QuietError, QuietWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    const std::size_t stride = static_cast<std::size_t>(width) * 4;
    std::vector<png_byte> rows(stride * BandRows);
    volatile bool read = false;  // set after the jump point: volatile keeps it past a jump
    if (info && !setjmp(png_jmpbuf(png))) {
        png_init_io(png, file);
        png_read_info(png, info);
        if (png_get_image_width(png, info) == static_cast<png_uint_32>(width) &&
            png_get_image_height(png, info) == static_cast<png_uint_32>(height) &&
            png_get_interlace_type(png, info) == PNG_INTERLACE_NONE) {
            // Every kind of PNG as 8-bit RGBA, as the whole-picture decoder gives it.
            png_set_expand(png);
            png_set_strip_16(png);
            png_set_gray_to_rgb(png);
            png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
            png_read_update_info(png, info);
            if (png_get_rowbytes(png, info) == stride) {
                for (int y = 0; y < height; y += BandRows) {
                    const int count = std::min(BandRows, height - y);
                    for (int r = 0; r < count; ++r) png_read_row(png, rows.data() + stride * r, nullptr);
                    band(y, count, rows.data());
                }
                read = true;
            }
        }
    }
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(file);
    return read;
}

}  // namespace

void Texture2D::ReadRows(const RowBand& band) const {
    if (pending_ && ReadPngBands(*pending_, width_, height_, band)) return;
    band(0, height_, pixels().data());
}

}  // namespace engine
