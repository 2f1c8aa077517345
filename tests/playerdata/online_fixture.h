/*
 * Logs a device in during construction, so a test body can start from a player id. Ownership of
 * the backend moves into env, and the raw pointer kept beside it serves to read and plant records
 * directly.
 */
#pragma once
// A logged-in player on a MemoryBackend, on a virtual clock.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/env.h"
#include "platform/log.h"
#include "platform/memory_backend.h"
#include "platform/runtime.h"

class OnlineFixture : public ::testing::Test {
 protected:
  static plat::DateTime Start() { return plat::DateTime::FromCivil(2024, 5, 1, 12); }

  OnlineFixture() {
    auto be = std::make_unique<plat::MemoryBackend>(Start());
    backend = be.get();
    env.backend = std::move(be);
    env.device.SetBootTime(Start());
    plat::Log::Clear();
    backend->LoginWithCustomID(
        "device-1", true, [this](const plat::LoginResult& r) { player = r.playerId; }, [](const plat::BackendError&) {});
    // The login answers through a callback, so time runs here to let it fill player.
    rt.RunFor(0.2);
  }

  std::string Saved(const std::string& key) {
    // A missing record and an empty one both read as "".
    auto rec = backend->PeekUserData(player, key);
    return rec ? rec->value : "";
  }
  void Poke(const std::string& key, const std::string& value) { ASSERT_TRUE(backend->PokeUserData(player, key, value)); }

  plat::Runtime rt;
  plat::Env env;
  plat::MemoryBackend* backend = nullptr;
  std::string player;
};
