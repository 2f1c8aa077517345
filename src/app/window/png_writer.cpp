/*
 * Encodes an RGB buffer as a PNG in memory: libpng hands its output to Append piece by piece,
 * which gathers it in the vector that is returned.
 */
#include "app/window/png_writer.h"

#include <png.h>

#include <csetjmp>

#include "platform/log.h"

namespace snugwin {
namespace {

void Append(png_structp png, png_bytep data, png_size_t length) {
  auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + length);
}

void NoFlush(png_structp) {}

}  // namespace

std::vector<uint8_t> EncodeCompressedPng(int width, int height, std::span<const uint8_t> rgb) {
  // The buffer must fit exactly: 2 x 2 pixels need 12 bytes. Widening to size_t comes before the
  // multiplication, which could overflow an int.
  if (width <= 0 || height <= 0 || rgb.size() != size_t(width) * size_t(height) * 3) return {};
  std::vector<uint8_t> out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (!png) return {};
  png_infop info = png_create_info_struct(png);
  // An error in the libpng calls below jumps back here with a non-zero result, so this point must
  // be set before them. A missing info struct takes the same way out.
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, info ? &info : nullptr);
    plat::Log::Error("PNG: the picture could not be encoded");
    return {};
  }
  png_set_write_fn(png, &out, Append, NoFlush);
  png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_compression_level(png, 6);
  png_write_info(png, info);
  for (int y = 0; y < height; ++y)
    png_write_row(png, const_cast<png_bytep>(rgb.data() + size_t(y) * size_t(width) * 3));
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return out;
}

}  // namespace snugwin
