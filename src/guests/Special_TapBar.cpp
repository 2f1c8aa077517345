/*
 * Keeps a running hit count and redraws the wake-up bar from it on every hit. Hit leaves the count
 * standing even when it reports the guest driven out, so Reset has to come before the next round.
 */
#include "guests/Special_TapBar.h"

#include <algorithm>

#include "core/SoundManager.h"
#include "platform/random.h"
#include "shop/Data_MassageTable.h"
#include "shop/MassageManager.h"
#include "shop/ReportManager.h"

void Special_TapBar::Reset() {
  Tap_Count = 0;
  if (Tap_Bar && Tap_Bar->image) Tap_Bar->image->SetFill(0);
  Hide();
}

bool Special_TapBar::Hit(int by, const EffectBox* effect) {
  SoundManager::Play(kSoundSwatter);
  if (Tap_Canvas) Tap_Canvas->SetActive(true);
  Tap_Count += by;
  if (effect && Tap_Effect) {
    Tap_Effect->position = {plat::Random::Range(effect->minX, effect->maxX),
                            plat::Random::Range(effect->minY, effect->maxY), 0};
    Tap_Effect->SetActive(false);  // restarts its animation
    Tap_Effect->SetActive(true);
  }
  if (Tap_Bar && Tap_Bar->image) Tap_Bar->image->SetFill(Fill());
  if (Tap_Count < kHitsToDriveOut) return false;
  Hide();
  return true;
}

void Special_TapBar::Hide() {
  if (Tap_Canvas) Tap_Canvas->SetActive(false);
}

// The count can pass twenty because a blow adds four: 19 + 4 = 23 would give 1.15, which is held
// at 1.
float Special_TapBar::Fill() const { return std::min(1.0f, float(Tap_Count) / float(kHitsToDriveOut)); }
