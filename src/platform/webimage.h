#pragma once
// Pictures fetched by address (other players' avatars). The caller gives a
// size limit; the answer comes later on the loop, never inside the call, and
// an answer due after the fetcher is gone is dropped.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace plat {

struct WebImage {
  std::vector<uint8_t> bytes;  // the PNG file as downloaded
  int width = 0, height = 0;
};

struct WebImageAnswer {
  bool ok = false;
  std::string error;  // why not, for the log
  WebImage image;
};

class WebImages {
 public:
  using Done = std::function<void(const WebImageAnswer&)>;
  virtual ~WebImages() = default;
  virtual void Get(const std::string& url, size_t maxBytes, Done done) = 0;
};

// The width and height of a PNG file; false when the bytes are not one.
bool PngSize(const std::vector<uint8_t>& bytes, int& width, int& height);

// The stand-in: no network. An https address is read from a local mirror,
// "https://host/a/b.png" from ROOT/host/a/b.png. Any other address, a part of
// the path that could leave the mirror, a missing file, a file past the limit
// or one that is not a PNG is answered with an error.
class WebImageStandin : public WebImages {
 public:
  explicit WebImageStandin(std::filesystem::path root, double latencySeconds = 0.05);
  void Get(const std::string& url, size_t maxBytes, Done done) override;
  // The mirror file an address is read from; empty when it has none.
  std::filesystem::path MirrorFile(const std::string& url) const;

 private:
  WebImageAnswer Fetch(const std::string& url, size_t maxBytes) const;
  std::filesystem::path root_;
  double latency_;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace plat
