#pragma once
// PNG files compressed by libpng, for screen captures and test pictures.
#include <cstdint>
#include <span>
#include <vector>

namespace snugwin {

// `rgb`: rows top to bottom, 3 bytes a pixel. Empty when the sizes do not
// match the buffer or the encoder fails.
std::vector<uint8_t> EncodeCompressedPng(int width, int height, std::span<const uint8_t> rgb);

}  // namespace snugwin
