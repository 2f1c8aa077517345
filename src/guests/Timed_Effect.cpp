/*
 * Restarts its hide timer at every enabling, so an effect shown again gets its full time.
 */
#include "guests/Timed_Effect.h"

void Timed_Effect::OnEnable() {
  StopAllCoroutines();
  StartCoroutine(Play(), "Play");
}

plat::Co Timed_Effect::Play() {
  co_await plat::Wait(seconds);
  ActiveFalse();
}

void Timed_Effect::ActiveFalse() { gameObject()->SetActive(false); }
