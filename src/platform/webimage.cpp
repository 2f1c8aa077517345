/*
 * Answers picture requests from a folder of files instead of the network. Get schedules the work
 * after the set latency; Fetch then maps the address to a file with MirrorFile, checks its size,
 * reads it and has PngSize confirm the header. Each refusal returns an answer with ok false and a
 * reason.
 */
#include "platform/webimage.h"

#include <algorithm>
#include <cctype>
#include <fstream>

#include "platform/runtime.h"

namespace plat {

namespace {
constexpr const char* kScheme = "https://";

// Refusing "." and ".." and allowing no slash, back-slash or colon keeps each part a plain name,
// so the joined path stays below the root.
bool SafePart(const std::string& part) {
  if (part.empty() || part == "." || part == "..") return false;
  for (unsigned char c : part)
    if (!(std::isalnum(c) || c == '.' || c == '-' || c == '_')) return false;
  return true;
}
}  // namespace

bool PngSize(const std::vector<uint8_t>& bytes, int& width, int& height) {
  static const uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  // The 24 bytes are the signature (8), the first chunk's length (4) and type (4), then width and
  // height (4 each). Only these are checked, not the picture data after them.
  if (bytes.size() < 24 || !std::equal(kSignature, kSignature + 8, bytes.begin())) return false;
  if (!std::equal(bytes.begin() + 12, bytes.begin() + 16, "IHDR")) return false;
  auto be32 = [&](size_t at) {
    return (uint32_t(bytes[at]) << 24) | (uint32_t(bytes[at + 1]) << 16) | (uint32_t(bytes[at + 2]) << 8) |
           uint32_t(bytes[at + 3]);
  };
  // PNG stores numbers with the highest byte first: 00 00 01 00 is 256. The limit below also keeps
  // both values within an int.
  uint32_t w = be32(16), h = be32(20);
  if (w == 0 || h == 0 || w > 0x7FFFFFFF || h > 0x7FFFFFFF) return false;
  width = int(w), height = int(h);
  return true;
}

WebImageStandin::WebImageStandin(std::filesystem::path root, double latencySeconds)
    : root_(std::move(root)), latency_(latencySeconds) {}

std::filesystem::path WebImageStandin::MirrorFile(const std::string& url) const {
  if (root_.empty() || url.rfind(kScheme, 0) != 0) return {};
  std::string rest = url.substr(std::char_traits<char>::length(kScheme));
  rest = rest.substr(0, rest.find_first_of("?#"));
  std::filesystem::path file = root_;
  size_t start = 0;
  int parts = 0;
  // The "<=" gives a trailing slash one more round with an empty part, which SafePart refuses;
  // "host/" therefore has no file.
  while (start <= rest.size()) {
    size_t slash = rest.find('/', start);
    std::string part = rest.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    if (!SafePart(part)) return {};
    file /= part;
    ++parts;
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return parts >= 2 ? file : std::filesystem::path();  // a host and a file at least
}

WebImageAnswer WebImageStandin::Fetch(const std::string& url, size_t maxBytes) const {
  WebImageAnswer a;
  std::filesystem::path file = MirrorFile(url);
  if (file.empty()) {
    a.error = "not a picture address this device can fetch";
    return a;
  }
  std::error_code ec;
  auto size = std::filesystem::file_size(file, ec);
  if (ec || !std::filesystem::is_regular_file(file, ec)) {
    a.error = "HTTP/1.1 404 Not Found";
    return a;
  }
  // Checked before reading, so a file past the limit is never loaded into memory.
  if (size > maxBytes) {
    a.error =
        "the picture has " + std::to_string(size) + " bytes, more than the " + std::to_string(maxBytes) + " allowed";
    return a;
  }
  std::ifstream in(file, std::ios::binary);
  a.image.bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (!PngSize(a.image.bytes, a.image.width, a.image.height)) {
    a.image = {};
    a.error = "the answer is not a PNG picture";
    return a;
  }
  a.ok = true;
  return a;
}

void WebImageStandin::Get(const std::string& url, size_t maxBytes, Done done) {
  // The scheduled call holds only a weak pointer to alive_, which goes away with this object. It
  // must be tested before `this` is used; once expired, `done` is not called.
  std::weak_ptr<int> alive = alive_;
  Runtime::Current().Schedule(latency_, [this, alive, url, maxBytes, done = std::move(done)] {
    if (alive.expired()) return;
    WebImageAnswer a = Fetch(url, maxBytes);
    if (done) done(a);
  });
}

}  // namespace plat
