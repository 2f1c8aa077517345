/*
 * Takes the encoder's output apart again and compares each layer with what went in. Chunks splits
 * the bytes after the signature and recomputes the CRCs; one parameterised test then checks
 * framing and header fields, another unwraps the zlib stream down to the raw scanlines. Both lean
 * on the checksum functions as a reference, so a separate test holds those to known values.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "platform/png.h"

using namespace plat;

namespace {

// Reads big-endian: 0, 0, 1, 44 gives 300. The casts come before the shifts because a uint8_t
// promotes to signed int, which a top byte of 128 or more would overflow.
uint32_t U32(const std::vector<uint8_t>& b, size_t at) {
  return uint32_t(b[at]) << 24 | uint32_t(b[at + 1]) << 16 | uint32_t(b[at + 2]) << 8 | b[at + 3];
}

struct Chunk {
  std::string type;
  std::vector<uint8_t> data;
  uint32_t storedCrc;
  uint32_t computedCrc;
};

std::vector<Chunk> Chunks(const std::vector<uint8_t>& png) {
  std::vector<Chunk> out;
  size_t at = 8;
  while (at + 12 <= png.size()) {
    uint32_t len = U32(png, at);
    Chunk c;
    c.type.assign(png.begin() + long(at + 4), png.begin() + long(at + 8));
    c.data.assign(png.begin() + long(at + 8), png.begin() + long(at + 8 + len));
    c.storedCrc = U32(png, at + 8 + len);
    // The CRC covers the type and the data but not the length, hence the start at at + 4 and the 4
    // + len bytes.
    c.computedCrc = Crc32(std::span(png).subspan(at + 4, 4 + len));
    out.push_back(std::move(c));
    at += 12 + len;
  }
  EXPECT_EQ(at, png.size());
  return out;
}

std::vector<uint8_t> Pattern(int w, int h, int channels) {
  std::vector<uint8_t> px(size_t(w * h * channels));
  // 31 is odd, so the byte values repeat only after 256 bytes and neighbouring rows of the test
  // images differ.
  for (size_t i = 0; i < px.size(); ++i) px[i] = uint8_t(i * 31 + 7);
  return px;
}

}  // namespace

TEST(Png, ChecksumsMatchKnownValues) {
  const char* text = "123456789";
  std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(text), std::strlen(text));
  EXPECT_EQ(Crc32(bytes), 0xCBF43926u);
  const char* wiki = "Wikipedia";
  EXPECT_EQ(Adler32(std::span(reinterpret_cast<const uint8_t*>(wiki), std::strlen(wiki))), 0x11E60398u);
}

struct PngCase {
  int width, height, channels;
  uint8_t colourType;
};

class PngLayout : public ::testing::TestWithParam<PngCase> {};

TEST_P(PngLayout, HasSignatureHeaderAndValidChunks) {
  auto c = GetParam();
  auto pixels = Pattern(c.width, c.height, c.channels);
  auto png = EncodePng(c.width, c.height, c.channels, pixels);
  ASSERT_GT(png.size(), 8u);
  const uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  EXPECT_EQ(0, std::memcmp(png.data(), signature, 8));

  auto chunks = Chunks(png);
  ASSERT_EQ(chunks.size(), 3u);
  EXPECT_EQ(chunks[0].type, "IHDR");
  EXPECT_EQ(chunks[1].type, "IDAT");
  EXPECT_EQ(chunks[2].type, "IEND");
  for (auto& ch : chunks) EXPECT_EQ(ch.storedCrc, ch.computedCrc) << ch.type;

  const auto& ihdr = chunks[0].data;
  ASSERT_EQ(ihdr.size(), 13u);
  EXPECT_EQ(U32(ihdr, 0), uint32_t(c.width));
  EXPECT_EQ(U32(ihdr, 4), uint32_t(c.height));
  EXPECT_EQ(ihdr[8], 8);
  EXPECT_EQ(ihdr[9], c.colourType);
  EXPECT_EQ(ihdr[10], 0);
  EXPECT_EQ(ihdr[11], 0);
  EXPECT_EQ(ihdr[12], 0);
}

TEST_P(PngLayout, ImageDataIsTheScanlinesInStoredBlocks) {
  auto c = GetParam();
  auto pixels = Pattern(c.width, c.height, c.channels);
  auto idat = Chunks(EncodePng(c.width, c.height, c.channels, pixels))[1].data;
  ASSERT_GE(idat.size(), 6u);
  EXPECT_EQ((idat[0] * 256 + idat[1]) % 31, 0) << "zlib header check bits";

  std::vector<uint8_t> inflated;
  size_t at = 2;
  bool last = false;
  while (!last) {
    ASSERT_LE(at + 5, idat.size());
    last = idat[at] & 1;
    EXPECT_EQ(idat[at] >> 1, 0) << "stored block type";
    // Block lengths are little-endian, unlike the chunk fields and the closing Adler-32, which U32
    // reads.
    uint16_t len = uint16_t(idat[at + 1] | idat[at + 2] << 8);
    uint16_t nlen = uint16_t(idat[at + 3] | idat[at + 4] << 8);
    EXPECT_EQ(uint16_t(~len), nlen);
    inflated.insert(inflated.end(), idat.begin() + long(at + 5), idat.begin() + long(at + 5 + len));
    at += 5 + len;
  }
  ASSERT_EQ(at + 4, idat.size());
  EXPECT_EQ(U32(idat, at), Adler32(inflated));

  size_t row = size_t(c.width * c.channels);
  // One filter byte precedes each row: 200 by 150 with 3 channels gives 150 * 601 = 90150 bytes,
  // more than the 65535 one stored block can hold.
  ASSERT_EQ(inflated.size(), (row + 1) * size_t(c.height));
  for (int y = 0; y < c.height; ++y) {
    EXPECT_EQ(inflated[size_t(y) * (row + 1)], 0) << "filter byte of row " << y;
    EXPECT_TRUE(std::equal(pixels.begin() + long(size_t(y) * row), pixels.begin() + long(size_t(y + 1) * row),
                           inflated.begin() + long(size_t(y) * (row + 1) + 1)));
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, PngLayout,
                         ::testing::Values(PngCase{1, 1, 3, 2}, PngCase{7, 5, 4, 6},
                                           // over 64 KiB of scanlines: several stored blocks
                                           PngCase{200, 150, 3, 2}));

TEST(Png, RefusesBufferOfWrongSize) {
  std::vector<uint8_t> px(10);
  // This needs 12 bytes and gets 10. In the last call the size does fit, 2 * 2 * 2 = 8, so there
  // the channel count is what is refused.
  EXPECT_TRUE(EncodePng(2, 2, 3, px).empty());
  EXPECT_TRUE(EncodePng(0, 2, 3, {}).empty());
  EXPECT_TRUE(EncodePng(2, 2, 2, std::vector<uint8_t>(8)).empty());
}
