/*
 * Checks where LoadBitmapSurface finds a picture, what size it returns and how CopyBitmapToSurface
 * stretches an area. The tests write small BMP files into scratch directories and load them by
 * name. Together they fix the order of search: the embedded picture first, then the user's
 * directory, then the data directory. A picture that cannot be found, decoded or given a surface
 * comes back as null.
 */
#include "render/bitmap_loader.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/atomic_write.h"
#include "resources/embedded_pictures.h"
#include "support/scratch_dirs.h"

namespace {

namespace fs = std::filesystem;

// Writes a 5-6-5 BMP of w x h whose pixel (x, y) is `pixel(x, y)`.
template <typename PixelFn>
void WriteBmp(const std::string& path, int32_t w, int32_t h, PixelFn pixel) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 16, SDL_PIXELFORMAT_RGB565);
    for (int32_t y = 0; y < h; ++y) {
        for (int32_t x = 0; x < w; ++x) {
            // The row offset is added in bytes, before the cast to 16-bit words, because the pitch
            // counts bytes and may include padding.
            reinterpret_cast<uint16_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch)[x] =
                pixel(x, y);
        }
    }
    // SDL_SaveBMP does not create directories, so the file's parent is made first.
    fs::create_directories(fs::path(path).parent_path());
    ASSERT_EQ(SDL_SaveBMP(s, path.c_str()), 0);
    SDL_FreeSurface(s);
}

class BitmapLoaderTest : public testing::Test {
protected:
    // Must stay declared before root_, which refers into it: members are initialised in the order
    // of declaration.
    ScratchDirs dirs_{"loader"};
    const fs::path& root_ = dirs_.Root();
};

TEST_F(BitmapLoaderTest, AFileInTheUserDirWinsOverTheDataDir) {
    WriteBmp((root_ / "data" / "TESTPIC.bmp").string(), 4, 2, [](int, int) { return 0x001F; });
    // A size of 0 by 0 keeps the picture's own size, here 4x2.
    auto fromData = LoadBitmapSurface("TESTPIC", 0, 0);
    ASSERT_NE(fromData, nullptr);
    EXPECT_EQ(fromData->Width(), 4);
    EXPECT_EQ(fromData->Height(), 2);
    EXPECT_EQ(fromData->Pixels()[0], 0x001F);

    // Written without an extension, while the data file has .bmp, so both forms of file name are
    // covered. The data file is still there, and the red pixel proves which one was taken.
    WriteBmp((root_ / "home" / "TESTPIC").string(), 4, 2, [](int, int) { return 0xF800; });
    auto fromHome = LoadBitmapSurface("TESTPIC", 0, 0);
    ASSERT_NE(fromHome, nullptr);
    EXPECT_EQ(fromHome->Pixels()[0], 0xF800);
}

TEST_F(BitmapLoaderTest, PicturesAreScaledToTheSizeAsked) {
    // Four 1-pixel columns: red, green, blue, white; stretched to 8x3.
    const uint16_t colours[] = {0xF800, 0x07E0, 0x001F, 0xFFFF};
    WriteBmp((root_ / "home" / "STRIPES.bmp").string(), 4, 1,
             [&](int x, int) { return colours[x]; });
    auto wide = LoadBitmapSurface("STRIPES", 8, 3);
    ASSERT_NE(wide, nullptr);
    EXPECT_EQ(wide->Width(), 8);
    EXPECT_EQ(wide->Height(), 3);
    for (int32_t y = 0; y < 3; ++y) {
        for (int32_t x = 0; x < 8; ++x) {
            // Each source column fills two and no colours are blended: x = 5 takes colours[5 / 2],
            // the blue one. The single source row is repeated three times.
            EXPECT_EQ(wide->Pixels()[y * 8 + x], colours[x / 2]) << x << "," << y;
        }
    }
    // Halving the width keeps columns 0 and 2 and drops the others, with no averaging.
    auto narrow = LoadBitmapSurface("STRIPES", 2, 1);
    ASSERT_NE(narrow, nullptr);
    EXPECT_EQ(narrow->Pixels()[0], 0xF800);
    EXPECT_EQ(narrow->Pixels()[1], 0x001F);
}

TEST_F(BitmapLoaderTest, TheEmbeddedPictureComesFirst) {
    size_t count = 0;
    const EmbeddedPicture* pictures = EmbeddedPictures(&count);
    // A build may have no embedded pictures, and then there is nothing to give precedence to.
    if (count == 0) {
        GTEST_SKIP() << "no pictures embedded in this build";
    }
    const char* name = pictures[0].name;
    platform::Bitmap embedded;
    std::vector<uint8_t> bmp;
    ASSERT_TRUE(UnpackEmbeddedPicture(pictures[0], &bmp));
    ASSERT_TRUE(platform::DecodeBmp(bmp.data(), bmp.size(), &embedded));
    // A rival file of the same name, 2x2 and in one colour, which would show in the size and
    // pixels checked below if it won.
    WriteBmp((root_ / "home" / name).string(), 2, 2, [](int, int) { return 0x1234; });
    auto surface = LoadBitmapSurface(name, 0, 0);
    ASSERT_NE(surface, nullptr);
    EXPECT_EQ(surface->Width(), embedded.width);
    EXPECT_EQ(surface->Height(), embedded.height);
    EXPECT_TRUE(std::equal(embedded.pixels.begin(), embedded.pixels.end(), surface->Pixels()));
}

TEST_F(BitmapLoaderTest, MissingOrDamagedPicturesGiveNothing) {
    EXPECT_EQ(LoadBitmapSurface("NOSUCHPICTURE", 10, 10), nullptr);
    EXPECT_EQ(LoadBitmapSurface(nullptr, 10, 10), nullptr);
    fs::create_directories(root_ / "home");
    // Begins with the BMP signature, so a check of the first two bytes alone would let it through.
    platform::WriteFileAtomically((root_ / "home" / "BROKEN.bmp").string(), "BM not a bitmap", 15);
    EXPECT_EQ(LoadBitmapSurface("BROKEN", 10, 10), nullptr);
    WriteBmp((root_ / "home" / "FINE.bmp").string(), 2, 2, [](int, int) { return 1; });
    // The file is whole this time, so the null comes from the surface that could not be created.
    platform::Surface::FailNextCreates(1);
    EXPECT_EQ(LoadBitmapSurface("FINE", 2, 2), nullptr);
}

TEST(CopyBitmapToSurface, StretchesTheAreaOverTheWholeSurface) {
    platform::Bitmap bitmap;
    bitmap.width = 4;
    bitmap.height = 4;
    for (int32_t i = 0; i < 16; ++i) {
        // Each pixel holds its own index, y * 4 + x, so a copied value tells where it came from.
        bitmap.pixels.push_back(static_cast<uint16_t>(i));
    }
    auto surface = platform::Surface::Create(4, 4);
    EXPECT_EQ(CopyBitmapToSurface(nullptr, &bitmap, 0, 0, 0, 0), platform::kFail);
    EXPECT_EQ(CopyBitmapToSurface(surface.get(), nullptr, 0, 0, 0, 0), platform::kFail);

    // A successful copy must also bring a lost surface back.
    surface->MarkLost();
    // The lower right quarter, doubled.
    ASSERT_EQ(CopyBitmapToSurface(surface.get(), &bitmap, 2, 2, 2, 2), platform::kOk);
    EXPECT_FALSE(surface->IsLost());
    // The area starts at index 2 * 4 + 2 = 10 and holds 10, 11, 14 and 15, each repeated twice
    // across and twice down.
    const uint16_t expected[16] = {10, 10, 11, 11, 10, 10, 11, 11, 14, 14, 15, 15, 14, 14, 15, 15};
    EXPECT_TRUE(std::equal(expected, expected + 16, surface->Pixels()));
}

}  // namespace
