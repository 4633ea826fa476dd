/*
 * Encodes small patterned textures to PNG and decodes them again, with and without alpha, then
 * feeds the decoder cut, foreign and forged bytes that it has to refuse with PngDecodeException.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <string>
#include <vector>

#include "Engine/Png.h"
#include "Engine/Texture.h"

namespace {

using Engine::Color32;
using Engine::DecodePng;
using Engine::EncodeToPNG;
using Engine::PngDecodeException;
using Engine::Texture2D;

// Gives each channel its own formula, so that swapped channels, axes or rows show up: pixel (2, 1)
// is (80, 60, 3, 155). Up to 5 by 5, the largest size used here, no channel wraps.
Texture2D Patterned(int width, int height) {
    Texture2D texture(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            texture.SetPixel(
                x, y,
                Color32(static_cast<std::uint8_t>(x * 40), static_cast<std::uint8_t>(y * 60),
                        static_cast<std::uint8_t>(x + y), static_cast<std::uint8_t>(255 - x * 50)));
    return texture;
}

TEST(PngTest, EveryPixelAndTheSizeSurviveARoundTrip) {
    const Texture2D texture = Patterned(3, 2);
    const auto png = EncodeToPNG(texture);
    // Guards the index below; eight bytes is the length of the PNG signature, whose second byte is
    // 'P'.
    ASSERT_GE(png.size(), 8u);
    EXPECT_EQ(png[1], 'P');
    auto decoded = DecodePng(png);
    ASSERT_NE(decoded, nullptr);
    EXPECT_EQ(decoded->Width(), 3);
    EXPECT_EQ(decoded->Height(), 2);
    EXPECT_EQ(decoded->GetPixels32(), texture.GetPixels32());
}

TEST(PngTest, WithoutAlphaTheColoursStayAndEveryPixelIsOpaque) {
    const Texture2D texture = Patterned(4, 3);
    auto decoded = DecodePng(EncodeToPNG(texture, false));
    ASSERT_EQ(decoded->GetPixels32().size(), texture.GetPixels32().size());
    for (std::size_t i = 0; i < texture.GetPixels32().size(); ++i) {
        const Color32 want = texture.GetPixels32()[i];
        EXPECT_EQ(decoded->GetPixels32()[i], Color32(want.r, want.g, want.b, 255));
    }
}

TEST(PngTest, BytesThatAreNoCompletePngAreRefused) {
    const auto good = EncodeToPNG(Patterned(5, 5));
    const std::vector<std::vector<std::uint8_t>> bad{
        {},
        {'n', 'o', 't', ' ', 'p', 'n', 'g'},
        std::vector<std::uint8_t>(good.begin(), good.begin() + 8),                // signature only
        std::vector<std::uint8_t>(good.begin(), good.begin() + good.size() / 2),  // cut in the data
    };
    for (const auto& bytes : bad) EXPECT_THROW(DecodePng(bytes), PngDecodeException) << bytes.size();
}

TEST(PngTest, AnImageClaimingAHugeSizeIsRefusedBeforeItsPixelsAreMade) {
    auto png = EncodeToPNG(Texture2D(1, 1));
    // The header chunk: length (4), "IHDR" (4), width (4), height (4) ... then its CRC over type and data.
    const std::size_t ihdr = 8;
    const std::uint32_t huge = 100000;
    // PNG integers are big-endian: 100000 becomes the bytes 00 01 86 A0 at offsets 16 to 19.
    for (int i = 0; i < 4; ++i) png[ihdr + 8 + i] = static_cast<std::uint8_t>(huge >> (24 - 8 * i));
    // The 17 bytes are the type (4) and the header data (13). Without a fresh CRC the decoder
    // could refuse the file for its checksum, and the claimed size would go untested.
    const uLong crc = crc32(0L, png.data() + ihdr + 4, 17);
    for (int i = 0; i < 4; ++i) png[ihdr + 21 + i] = static_cast<std::uint8_t>(crc >> (24 - 8 * i));
    EXPECT_THROW(DecodePng(png), PngDecodeException);
}

}  // namespace
