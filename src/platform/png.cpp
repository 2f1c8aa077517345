/*
 * Turns raw pixels into a PNG image in memory and writes byte buffers to disk. EncodePng puts a
 * filter byte before each row, wraps the rows as a zlib stream of stored blocks and frames the
 * result with PutChunk. Adler-32 covers the bytes carried inside the zlib stream, CRC-32 covers
 * each chunk. PutU32 writes big-endian, as PNG and the zlib trailer need; the stored block lengths
 * are little-endian.
 */
#include "platform/png.h"

#include <array>
#include <fstream>

#include "platform/log.h"

namespace plat {
namespace {

// Built once, at the first call; an entry holds the eight bit steps for one byte value, so Crc32
// can go a byte at a time.
const std::array<uint32_t, 256>& CrcTable() {
  static const std::array<uint32_t, 256> table = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t n = 0; n < 256; ++n) {
      uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  return table;
}

void PutU32(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(uint8_t(v >> 24));
  out.push_back(uint8_t(v >> 16));
  out.push_back(uint8_t(v >> 8));
  out.push_back(uint8_t(v));
}

void PutChunk(std::vector<uint8_t>& out, const char type[4], const std::vector<uint8_t>& data) {
  PutU32(out, uint32_t(data.size()));
  size_t typeAt = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  // Taken only after both inserts, since growth of the vector would leave an earlier span
  // dangling. The length field is left out of the sum.
  uint32_t crc = Crc32(std::span(out).subspan(typeAt, 4 + data.size()));
  PutU32(out, crc);
}

}  // namespace

// Inverting on entry and on exit lets a result be passed back as `crc` to carry on over the next
// piece.
uint32_t Crc32(std::span<const uint8_t> bytes, uint32_t crc) {
  const auto& t = CrcTable();
  crc = ~crc;
  for (uint8_t b : bytes) crc = t[(crc ^ b) & 0xFF] ^ (crc >> 8);
  return ~crc;
}

uint32_t Adler32(std::span<const uint8_t> bytes, uint32_t adler) {
  uint32_t a = adler & 0xFFFF, b = adler >> 16;
  for (uint8_t v : bytes) {
    a = (a + v) % 65521;
    b = (b + a) % 65521;
  }
  return (b << 16) | a;
}

std::vector<uint8_t> EncodePng(int width, int height, int channels, std::span<const uint8_t> pixels) {
  if (width <= 0 || height <= 0 || (channels != 3 && channels != 4) ||
      pixels.size() != size_t(width) * size_t(height) * size_t(channels)) {
    Log::Error("PNG not written: " + std::to_string(width) + "x" + std::to_string(height) + "x" +
               std::to_string(channels) + " does not match " + std::to_string(pixels.size()) + " bytes");
    return {};
  }
  const size_t rowBytes = size_t(width) * size_t(channels);
  std::vector<uint8_t> raw;
  raw.reserve((rowBytes + 1) * size_t(height));
  for (int y = 0; y < height; ++y) {
    raw.push_back(0);  // filter: none
    auto row = pixels.subspan(size_t(y) * rowBytes, rowBytes);
    raw.insert(raw.end(), row.begin(), row.end());
  }

  std::vector<uint8_t> z{0x78, 0x01};
  constexpr size_t kMaxStored = 65535;
  size_t at = 0;
  do {
    // A stored block's length has 16 bits, so 70000 raw bytes become two blocks: 65535 with flag
    // 0, then 4465 (0x1171) with flag 1, its length written as 71 11 and the complement as 8E EE.
    size_t len = std::min(kMaxStored, raw.size() - at);
    bool last = at + len == raw.size();
    z.push_back(last ? 1 : 0);
    z.push_back(uint8_t(len));
    z.push_back(uint8_t(len >> 8));
    z.push_back(uint8_t(~len));
    z.push_back(uint8_t(~len >> 8));
    z.insert(z.end(), raw.begin() + long(at), raw.begin() + long(at + len));
    at += len;
  } while (at < raw.size());
  // Sums the raw rows with their filter bytes, not the block headers.
  PutU32(z, Adler32(raw));

  std::vector<uint8_t> out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<uint8_t> ihdr;
  PutU32(ihdr, uint32_t(width));
  PutU32(ihdr, uint32_t(height));
  ihdr.push_back(8);                      // bit depth
  ihdr.push_back(channels == 4 ? 6 : 2);  // colour type: RGBA or RGB
  ihdr.push_back(0);                      // deflate
  ihdr.push_back(0);                      // adaptive filtering
  ihdr.push_back(0);                      // no interlace
  PutChunk(out, "IHDR", ihdr);
  PutChunk(out, "IDAT", z);
  PutChunk(out, "IEND", {});
  return out;
}

bool WriteFileBytes(const std::filesystem::path& file, std::span<const uint8_t> bytes) {
  std::error_code ec;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  std::ofstream f(file, std::ios::binary | std::ios::trunc);
  if (f) f.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  if (!f) {
    Log::Error("Could not write " + file.string());
    return false;
  }
  return true;
}

}  // namespace plat
