/*
 * Hands a file to the current environment's share sheet, or, when there is none, logs it and
 * reports "Failed" through a timer after the call has returned.
 */
#include "platform/share.h"

#include "platform/env.h"
#include "platform/log.h"
#include "platform/runtime.h"

namespace plat {

void Share::ShareFile(const std::filesystem::path& file, const std::string& subject, const std::string& text,
                      ShareSheet::OnResult onResult) {
  if (Env::HasCurrent() && Env::Current().share) {
    Env::Current().share->Open({file, subject, text}, std::move(onResult));
    return;
  }
  Log::Error("Share: no share sheet on this machine");
  // A current Runtime is needed here just when a callback was given.
  if (onResult) Runtime::Current().Schedule(0, [onResult = std::move(onResult)] { onResult("Failed", ""); });
}

std::filesystem::path Share::CaptureFile() { return Env::Current().device.temporaryCachePath / "shared img.png"; }

}  // namespace plat
