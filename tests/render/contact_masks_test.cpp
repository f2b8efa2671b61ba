// The pictures the game's contact tests read, pinned pixel for pixel: a repaint may change
// every colour of them but must leave each opaque pixel where it is, or play changes (a
// rock that touched the ground would no longer, a photon would hit a pixel sooner).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "render/bitmap_catalogue.h"
#include "render/pixel_format.h"
#include "render/sprite.h"

namespace {

// Which pixels of a sheet are opaque, as the contact test sees them (every word but the
// key), in a few bytes: their number, and a 64-bit FNV-1a hash of one byte a pixel (1
// opaque, 0 clear), row by row from the top.
struct Mask {
    uint32_t opaque = 0;
    uint64_t hash = 0;
};

Mask MaskOf(const platform::Surface& sheet, uint16_t key) {
    Mask mask;
    mask.hash = 0xCBF29CE484222325ull;
    const uint16_t* words = sheet.Pixels();
    for (int32_t i = 0; i < sheet.Width() * sheet.Height(); ++i) {
        const bool opaque = words[i] != key;
        mask.opaque += opaque;
        mask.hash = (mask.hash ^ (opaque ? 1u : 0u)) * 0x100000001B3ull;
    }
    return mask;
}

std::string Hex(uint64_t value) {
    char text[24];
    std::snprintf(text, sizeof text, "0x%016llX", static_cast<unsigned long long>(value));
    return text;
}

struct Pinned {
    const char* name;
    uint32_t opaque;
    uint64_t hash;
};

// Every picture the game hands to the contact test, with the mask it has always had. The
// planet surfaces: an obstacle that touches the ground hurts nobody. The craft and its
// shields, flying and with the gear out: what the obstacles and powerups meet. The
// obstacles that hit the craft or the shield. The powerups the craft picks up. And the
// alternative set the third cheat code loads in place of the craft, the debris and the
// meteor.
constexpr Pinned kPinned[] = {
    {"PLANETSCAPE1", 23427, 0x1814FAFE5C1F710Cull},
    {"PLANETSCAPE2", 30252, 0x50EA43A7A5048C49ull},
    {"PLANETSCAPE3", 36569, 0x6D06B72D809D0518ull},
    {"PLANETSCAPE4", 54257, 0x4A66AACBA7D3DDD6ull},
    {"PLANETSCAPE5", 72086, 0xAF2C843B3588C517ull},
    {"SHIP", 1128, 0xA0B7A6A4CA9F3285ull},
    {"SHIPLANDING", 1456, 0xA8756ED857C1D63Dull},
    {"SHIPSHIELD", 13624, 0x2FD7D96B5A27248Dull},
    {"SHIELDLANDING", 13624, 0x2FD7D96B5A27248Dull},
    {"LARGEDEBRIS", 174472, 0x64B7DBAE5BB26939ull},
    {"MEDIUMDEBRIS", 33930, 0x72B0ED85016DF4D7ull},
    {"SMALLDEBRIS", 5202, 0xD3AA29F33B9552D7ull},
    {"METEOR", 19888, 0xB6D0627985BF343Dull},
    {"DEADMINE", 752, 0xC4AC0F21052BE6A9ull},
    {"PHOTONTURRET", 203223, 0xABA4C456D705D488ull},
    {"PHOTON", 5120, 0x016B00A13B1E8199ull},
    {"POWERUP_TIME", 1664, 0x452C238BCEE23A65ull},
    {"POWERUP_DOWN", 1664, 0x452C238BCEE23A65ull},
    {"POWERUP_NUKE", 1664, 0x452C238BCEE23A65ull},
    {"POWERUP_RAND", 1664, 0x452C238BCEE23A65ull},
    {"POWERUP_RAD", 1664, 0x452C238BCEE23A65ull},
    {"POWERUP_GRAVITY", 1664, 0x452C238BCEE23A65ull},
    {"POWERUP_HEALTH", 1664, 0x452C238BCEE23A65ull},
    {"POWERUP_ENERGY", 1664, 0x452C238BCEE23A65ull},
    {"POWERUP_X2", 1664, 0x452C238BCEE23A65ull},
    {"POWERUP_X3", 1664, 0x452C238BCEE23A65ull},
    {"ALTCRAFT", 1028, 0x0C18061724B701E9ull},
    {"ALTCRAFTLANDING", 1256, 0xDC06AA4A9817EC6Dull},
    {"ALTCRAFTSHIELD", 524, 0xEC09B2009A5AC2A9ull},
    {"ALTCRAFTLD", 2715, 0x0892D76B28676DF0ull},
    {"ALTCRAFTMD", 865, 0x652BF628E2D75D98ull},
    {"ALTCRAFTSD", 68, 0xD629993A476460D1ull},
    {"ALTCRAFTMETEOR", 650, 0x0DCEC7BCE0BF8AFDull},
};

TEST(ContactMasks, EveryPictureTheContactTestReadsKeepsItsOpaquePixels) {
    auto target = platform::Surface::Create(800, 600);
    for (const Pinned& pinned : kPinned) {
        SCOPED_TRACE(pinned.name);
        const CataloguePicture* picture = FindCataloguePicture(pinned.name);
        ASSERT_NE(picture, nullptr);
        std::unique_ptr<Sprite> sprite(CreateCatalogueSprite(picture, target.get()));
        ASSERT_NE(sprite, nullptr);
        ASSERT_NE(sprite->sheet, nullptr);
        const Mask mask = MaskOf(*sprite->sheet, picture->colorKey);
        EXPECT_TRUE(mask.opaque == pinned.opaque && mask.hash == pinned.hash)
            << pinned.name << " has " << mask.opaque << " opaque pixels, mask "
            << Hex(mask.hash) << "; pinned: " << pinned.opaque << ", " << Hex(pinned.hash);
    }
}

// The pinning itself: one pixel moved, or one more opaque, changes the mask.
TEST(ContactMasks, OnePixelMovedChangesTheMask) {
    auto sheet = platform::Surface::Create(8, 4);
    uint16_t* words = sheet->MutablePixels();
    for (int32_t i = 0; i < 32; ++i) {
        words[i] = i % 3 == 0 ? 0x1234 : kKeyBlack;
    }
    const Mask before = MaskOf(*sheet, kKeyBlack);
    words[9] = kKeyBlack;  // one opaque pixel moved one place to the right
    words[10] = 0x1234;
    const Mask moved = MaskOf(*sheet, kKeyBlack);
    EXPECT_EQ(moved.opaque, before.opaque);
    EXPECT_NE(moved.hash, before.hash);
    words[11] = 0x4321;  // and one more
    EXPECT_EQ(MaskOf(*sheet, kKeyBlack).opaque, before.opaque + 1);
    words[11] = kKeyBlack;
    words[10] = 0xFFFF;  // another colour where a pixel is opaque changes nothing
    const Mask recoloured = MaskOf(*sheet, kKeyBlack);
    EXPECT_EQ(recoloured.hash, moved.hash);
}

}  // namespace
