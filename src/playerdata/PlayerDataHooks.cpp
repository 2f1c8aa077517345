/*
 * Keeps one shared set of callbacks, created on first use.
 */
#include "playerdata/PlayerDataHooks.h"

PlayerDataHooks& PlayerDataHooks::Get() {
  static PlayerDataHooks hooks;
  return hooks;
}
