/*
 * Checks the table of pictures against itself, against the sprites made from it and against the
 * pictures embedded in the program. The tests walk the table or look a name up, with LevelPicture
 * choosing between the normal and the alternative set, and then hand the entry to
 * CreateCatalogueSprite, which loads its sheet. Table and embedded pictures are matched in both
 * directions: each embedded picture must have an entry, and each entry an embedded picture that
 * decodes to the expected size.
 */
#include "render/bitmap_catalogue.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/bmp_decoder.h"
#include "render/pixel_format.h"
#include "render/sprite.h"
#include "resources/embedded_pictures.h"

namespace {

TEST(BitmapCatalogue, NamesEveryPictureOnceAndTheIconLast) {
    size_t count = 0;
    const CataloguePicture* pictures = CataloguePictures(&count);
    std::set<std::string> names;
    for (size_t i = 0; i < count; ++i) {
        // insert reports false in `second` when the name is already in the set, so a duplicate is
        // named in the failure.
        EXPECT_TRUE(names.insert(pictures[i].name).second) << pictures[i].name;
        // Compares addresses: the lookup must return the table's own entry, not a copy or another
        // entry of the same name.
        EXPECT_EQ(FindCataloguePicture(pictures[i].name), &pictures[i]);
        EXPECT_GT(pictures[i].owners, 0) << pictures[i].name;
    }
    EXPECT_EQ(names.size(), 167u) << "166 pictures and the icon";
    // Stops here on an empty table, since count - 1 would wrap round to a huge index.
    ASSERT_GT(count, 0u);
    EXPECT_STREQ(pictures[count - 1].name, "TSICON");
    // Names are matched with their case, and a null name finds nothing.
    EXPECT_EQ(FindCataloguePicture("ship"), nullptr);
    EXPECT_EQ(FindCataloguePicture(nullptr), nullptr);
}

TEST(BitmapCatalogue, AlternativeSetReplacesTheCraftTheDebrisAndTheMeteor) {
    // `name` is the picture a level asks for and `loaded` the one it must get. With the
    // alternative set both shields share one single-frame picture, and the meteor changes its
    // frame size, its grid and even its key. BLOWUP and METEORTAIL have no substitute and stay as
    // they are.
    struct {
        const char* name;
        bool altSprites;
        const char* loaded;
        int32_t frameWidth, frameHeight, columns, rows;
        uint16_t key;
    } const cases[] = {
        {"SHIP", false, "SHIP", 38, 29, 2, 1, kKeyBlack},
        {"SHIP", true, "ALTCRAFT", 38, 29, 2, 1, kKeyBlack},
        {"SHIPLANDING", true, "ALTCRAFTLANDING", 52, 37, 2, 1, kKeyBlack},
        {"SHIPSHIELD", false, "SHIPSHIELD", 66, 66, 6, 5, kKeyBlack},
        {"SHIPSHIELD", true, "ALTCRAFTSHIELD", 66, 66, 1, 1, kKeyBlack},
        {"SHIELDLANDING", true, "ALTCRAFTSHIELD", 66, 66, 1, 1, kKeyBlack},
        {"LARGEDEBRIS", true, "ALTCRAFTLD", 98, 69, 1, 1, kKeyBlack},
        {"MEDIUMDEBRIS", true, "ALTCRAFTMD", 51, 26, 1, 1, kKeyBlack},
        {"SMALLDEBRIS", true, "ALTCRAFTSD", 10, 12, 1, 1, kKeyBlack},
        {"METEOR", false, "METEOR", 30, 35, 8, 6, kKeyBlack},
        {"METEOR", true, "ALTCRAFTMETEOR", 27, 45, 1, 1, kKeyGreen},
        {"BLOWUP", true, "BLOWUP", 150, 150, 8, 7, kKeyBlack},
        {"METEORTAIL", true, "METEORTAIL", 30, 195, 24, 2, kKeyBlack},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.altSprites ? " with" : " without"));
        const CataloguePicture* picture = LevelPicture(c.name, c.altSprites);
        // The checks below read through the pointer, so a missing entry ends the test.
        ASSERT_NE(picture, nullptr);
        EXPECT_STREQ(picture->name, c.loaded);
        EXPECT_EQ(picture->frameWidth, c.frameWidth);
        EXPECT_EQ(picture->frameHeight, c.frameHeight);
        EXPECT_EQ(picture->columns, c.columns);
        EXPECT_EQ(picture->rows, c.rows);
        EXPECT_EQ(picture->colorKey, c.key);
    }
    EXPECT_EQ(LevelPicture("NO SUCH PICTURE", true), nullptr);
}

TEST(BitmapCatalogue, EveryEmbeddedPictureIsCatalogued) {
    size_t count = 0;
    const EmbeddedPicture* embedded = EmbeddedPictures(&count);
    for (size_t i = 0; i < count; ++i) {
        // The opposite direction, from each entry to its embedded picture, is checked by
        // EveryEmbeddedPictureIsDrawnToItsGrid.
        EXPECT_NE(FindCataloguePicture(embedded[i].name), nullptr) << embedded[i].name;
    }
}

// Every picture loads as its sprite loads it: to the grid's exact size (the pictures one
// pixel short are scaled), with its key, and showing something.
TEST(BitmapCatalogue, EveryPictureLoadsToItsGridWithItsKey) {
    auto target = platform::Surface::Create(800, 600);
    size_t count = 0;
    const CataloguePicture* pictures = CataloguePictures(&count);
    for (size_t i = 0; i < count; ++i) {
        const CataloguePicture& p = pictures[i];
        SCOPED_TRACE(p.name);
        // The sprite comes back as a plain pointer that the caller owns; the unique_ptr deletes it
        // at the end of each pass.
        std::unique_ptr<Sprite> made(CreateCatalogueSprite(&p, target.get()));
        ASSERT_NE(made, nullptr);
        const Sprite& sprite = *made;
        EXPECT_STREQ(sprite.resourceName, p.name);
        EXPECT_EQ(sprite.frameWidth, p.frameWidth);
        EXPECT_EQ(sprite.frameHeight, p.frameHeight);
        EXPECT_EQ(sprite.columns, p.columns);
        EXPECT_EQ(sprite.rows, p.rows);
        EXPECT_EQ(sprite.target, target.get());
        // A sprite can exist without its sheet. That is recorded and the loop goes on, so one run
        // names every missing picture, where an ASSERT would stop at the first.
        if (sprite.sheet == nullptr) {
            ADD_FAILURE() << "no picture " << p.name;
            continue;
        }
        EXPECT_EQ(sprite.sheet->Width(), p.SheetWidth());
        EXPECT_EQ(sprite.sheet->Height(), p.SheetHeight());
        EXPECT_EQ(sprite.sheet->ColorKey(), p.colorKey);
        const uint16_t* words = sprite.sheet->Pixels();
        size_t opaque = 0;
        // Counts the words that differ from the key. A sheet filled with its key colour would pass
        // all the size checks above and still draw nothing.
        for (int32_t k = 0; k < p.SheetWidth() * p.SheetHeight(); ++k) {
            opaque += words[k] != p.colorKey;
        }
        EXPECT_GT(opaque, 0u) << p.name << " shows nothing";
    }
}

TEST(BitmapCatalogue, NoPictureMakesNoSprite) {
    auto target = platform::Surface::Create(800, 600);
    EXPECT_EQ(CreateCatalogueSprite(nullptr, target.get()), nullptr);
    // LevelPicture gives null for an unknown name, so the two calls can be nested without a check
    // in between.
    EXPECT_EQ(CreateCatalogueSprite(LevelPicture("NO SUCH PICTURE", false), target.get()), nullptr);
}

// The loader scales whatever it finds, so a picture drawn to another size than its grid
// would load without a complaint, stretched. Each is drawn to its grid exactly, but for
// the three drawn narrower: the digits 89 wide for 90, the help debris 88 for 90.
TEST(BitmapCatalogue, EveryEmbeddedPictureIsDrawnToItsGrid) {
    // How many pixels each sheet may fall short of its grid's width; a picture not listed here
    // must match exactly.
    const std::map<std::string, int32_t> narrower = {
        {"DIGITAL", 1}, {"DIGITALR", 1}, {"HELPLD", 2}};
    size_t count = 0;
    const CataloguePicture* pictures = CataloguePictures(&count);
    for (size_t i = 0; i < count; ++i) {
        const CataloguePicture& p = pictures[i];
        SCOPED_TRACE(p.name);
        // Decodes the embedded bytes directly, because the loader would scale the picture and hide
        // a wrong size.
        const EmbeddedPicture* embedded = FindEmbeddedPicture(p.name);
        ASSERT_NE(embedded, nullptr);
        platform::Bitmap bitmap;
        std::vector<uint8_t> bmp;
        ASSERT_TRUE(UnpackEmbeddedPicture(*embedded, &bmp));
        ASSERT_TRUE(platform::DecodeBmp(bmp.data(), bmp.size(), &bitmap));
        const auto shortBy = narrower.find(p.name);
        // For DIGITAL, 90 - 1 = 89 is expected; a name not in the map takes off 0. The height has
        // no such allowance.
        EXPECT_EQ(bitmap.width, p.SheetWidth() - (shortBy != narrower.end() ? shortBy->second : 0));
        EXPECT_EQ(bitmap.height, p.SheetHeight());
    }
}

}  // namespace
