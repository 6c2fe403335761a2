// libFuzzer target for the pictures a server sends: whatever the bytes, the
// cache either refuses them or writes a PNG it encoded itself, of the size
// the file declared and no larger than the panels take, that reads back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include <spdlog/spdlog.h>

#include "engine/Debug.h"
#include "engine/Render.h"
#include "persistence/RemoteImageCache.h"

namespace {

void Check(bool holds) {
    if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Debug::logger().set_level(spdlog::level::off);  // every refusal is logged
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::string png = RemoteImageCache::ReencodePicture(bytes, "fuzz.png");
    if (png.empty()) return 0;
    const auto declared = engine::Texture2D::PngSize(bytes);
    Check(declared.has_value());
    Check(declared->width <= RemoteImageCache::MaximumPictureSize && declared->height <= RemoteImageCache::MaximumPictureSize);
    const auto again = engine::Texture2D::FromPngBytes(std::vector<std::uint8_t>(png.begin(), png.end()));
    Check(again && again->width() == declared->width && again->height() == declared->height);
    return 0;
}
