// A BMP picture as a file in the user or data dir may hold it. What decodes lies within the
// bounds of a picture we read, with a pixel for every place; nothing else decodes. Read from
// its file, it decodes the same.
#include "fuzz_support.h"
#include "platform/bmp_decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::filesystem::path path = FuzzHome() / "picture.bmp";
    WriteFuzzFile(path, data, size);
    platform::Bitmap fromFile;
    const bool fileDecodes = platform::DecodeBmpFile(path.string(), &fromFile);
    platform::Bitmap bitmap;
    const bool decodes = platform::DecodeBmp(data, size, &bitmap);
    FUZZ_CHECK(fileDecodes == decodes);
    if (!decodes) {
        return 0;
    }
    FUZZ_CHECK(fromFile.width == bitmap.width && fromFile.height == bitmap.height &&
               fromFile.pixels == bitmap.pixels);
    FUZZ_CHECK(platform::BmpHeaderIsReadable(data, size));
    FUZZ_CHECK(bitmap.width >= 1 && bitmap.width <= platform::kMaxBmpSide);
    FUZZ_CHECK(bitmap.height >= 1 && bitmap.height <= platform::kMaxBmpSide);
    FUZZ_CHECK(static_cast<int64_t>(bitmap.width) * bitmap.height <= platform::kMaxBmpPixels);
    FUZZ_CHECK(bitmap.pixels.size() == static_cast<size_t>(bitmap.width) * bitmap.height);
    return 0;
}
