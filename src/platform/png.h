#pragma once
// A small PNG writer: 8-bit RGB or RGBA, filter none, deflate "stored" blocks.
// Larger files than a real compressor would make, but no dependency.
#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

namespace plat {

uint32_t Crc32(std::span<const uint8_t> bytes, uint32_t crc = 0);
uint32_t Adler32(std::span<const uint8_t> bytes, uint32_t adler = 1);

// `pixels` holds rows top to bottom, `channels` (3 or 4) bytes per pixel.
// Empty when the sizes do not match the buffer.
std::vector<uint8_t> EncodePng(int width, int height, int channels, std::span<const uint8_t> pixels);

// Writes the file whole; false (and a log line) when it cannot.
bool WriteFileBytes(const std::filesystem::path& file, std::span<const uint8_t> bytes);

}  // namespace plat
