// Writes a raw RGB raster (rows from the top) as a PNG file. The Earth
// textures are encoded here with stb_image_write rather than in Node: stb's
// deflate is plain portable C with no processor-dependent paths, so the same
// raster gives the same PNG bytes on every machine, while Node's bundled zlib
// may compress differently from one release or processor to the next.
//
//   write_png <width> <height> <raw rgb file> <png file>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: write_png <width> <height> <raw rgb file> <png file>\n");
        return 2;
    }
    const long width = std::strtol(argv[1], nullptr, 10), height = std::strtol(argv[2], nullptr, 10);
    std::ifstream in(argv[3], std::ios::binary);
    const std::vector<unsigned char> rgb((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (width <= 0 || height <= 0 || rgb.size() != static_cast<size_t>(width * height * 3)) {
        std::fprintf(stderr, "write_png: %s is not a %ld x %ld RGB raster\n", argv[3], width, height);
        return 1;
    }
    stbi_write_png_compression_level = 9;
    if (!stbi_write_png(argv[4], static_cast<int>(width), static_cast<int>(height), 3, rgb.data(),
                        static_cast<int>(width * 3))) {
        std::fprintf(stderr, "write_png: %s could not be written\n", argv[4]);
        return 1;
    }
    return 0;
}
