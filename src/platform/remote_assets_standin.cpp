/*
 * Serves labelled content from a source folder by way of a cache folder, with the delays of a real
 * transfer. DownloadDependencies copies a file into the cache over several timers, GetDownloadSize
 * tells whether that is still to be done, and LoadVerified reads the cached copy back only if its
 * digest matches. Timers hold a weak pointer to alive_ and do nothing once the object is gone.
 * Asking for a size or a download needs a current Runtime.
 */
#include "platform/remote_assets_standin.h"

#include <algorithm>
#include <cctype>

#include "platform/files.h"
#include "platform/hashing.h"
#include "platform/log.h"
#include "platform/runtime.h"

namespace plat {
namespace {
constexpr int kTransferSteps = 4;  // a download's progress arrives in this many steps
}

// A label names a file in the folder: letters, digits, '_' and '-' only, so it cannot leave it.
bool RemoteAssetsStandin::SafeLabel(const std::string& label) {
  // The character is taken as unsigned char because std::isalnum is undefined for negative values,
  // which a plain char can hold for bytes above 127.
  return !label.empty() && std::all_of(label.begin(), label.end(),
                                       [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-'; });
}

std::filesystem::path RemoteAssetsStandin::SourceFile(const std::string& label) const {
  return source_ / (label + ".json");
}

// Joins the label as it stands. The methods here pass it through SafeLabel before they touch the
// file.
std::filesystem::path RemoteAssetsStandin::CachedFile(const std::string& label) const {
  return cache_ / (label + ".json");
}

void RemoteAssetsStandin::GetDownloadSize(const std::string& label, std::function<void(int64_t bytes)> done) {
  int64_t bytes = -1;
  std::error_code ec;
  if (!SafeLabel(label)) {
    Log::Error("Remote assets: the label \"" + label + "\" is not a plain name");
  } else if (std::filesystem::is_regular_file(CachedFile(label), ec)) {
    // Being in the cache is enough for 0. The content is not hashed until LoadVerified.
    bytes = 0;
  } else if (auto size = std::filesystem::file_size(SourceFile(label), ec); !ec) {
    bytes = int64_t(size);
  } else {
    Log::Error("Remote assets: no content for the label \"" + label + "\"");
  }
  std::weak_ptr<bool> alive = alive_;
  // A delay of 0 still goes through a timer, so the callback does not run inside this call.
  Runtime::Current().Schedule(0, [alive, bytes, done = std::move(done)] {
    if (!alive.expired() && done) done(bytes);
  });
}

std::shared_ptr<AssetOperation> RemoteAssetsStandin::DownloadDependencies(const std::string& label) {
  auto op = std::make_shared<AssetOperation>();
  std::optional<std::string> content;
  // The source is read whole at the start, so a later change to it does not affect this download.
  // A refused label leaves the content empty and fails like a missing file.
  if (SafeLabel(label)) content = ReadFile(SourceFile(label));
  std::weak_ptr<bool> alive = alive_;
  auto& rt = Runtime::Current();
  // The four timers are set together and report 0.25, 0.5 and 0.75 before the last one writes the
  // file. With no content the first timer fails the operation, and isDone makes the other three
  // return. The caller has the operation before any of them runs, so it can still set completed.
  for (int step = 1; step <= kTransferSteps; ++step) {
    rt.Schedule(step * Runtime::kFixedStep, [this, alive, op, step, label, content] {
      if (alive.expired() || op->isDone) return;
      if (!content) {
        Log::Error("Remote assets: the download of \"" + label + "\" failed");
      } else if (step < kTransferSteps) {
        op->progress = float(step) / kTransferSteps;
        return;
      } else {
        op->succeeded = WriteFileAtomic(CachedFile(label), *content);
        op->progress = 1;
      }
      // Set before the callback, which therefore sees a finished operation. If the write failed,
      // progress is 1 but succeeded is false.
      op->isDone = true;
      if (op->completed) op->completed(*op);
    });
  }
  return op;
}

std::optional<std::string> RemoteAssetsStandin::LoadVerified(const std::string& label, const std::string& sha256) {
  if (!SafeLabel(label)) return std::nullopt;
  if (sha256.empty()) {
    Log::Error("Remote assets: no digest is configured for \"" + label + "\"; its content is not loaded");
    return std::nullopt;
  }
  auto content = ReadFile(CachedFile(label));
  if (!content) {
    Log::Error("Remote assets: \"" + label + "\" is not downloaded");
    return std::nullopt;
  }
  std::string expected = sha256;
  // Lets a digest configured in capitals match as well.
  std::transform(expected.begin(), expected.end(), expected.begin(), [](unsigned char c) { return std::tolower(c); });
  // The hash is taken over the very string that is returned, so the file cannot change between
  // check and use.
  if (Sha256Hex(*content) != expected) {
    Log::Error("Remote assets: the content of \"" + label + "\" does not match its digest; it is not loaded");
    return std::nullopt;
  }
  return content;
}

void RemoteAssetsStandin::ClearCache() {
  std::error_code ec;
  // A cache folder that does not exist is no error to remove_all, so clearing twice logs nothing.
  std::filesystem::remove_all(cache_, ec);
  if (ec) Log::Error("Remote assets: the cache " + cache_.string() + " could not be cleared");
}

}  // namespace plat
