#pragma once
// A logged-in player on a MemoryBackend and a virtual clock, with helpers to
// read and write the player's saved keys directly, and a resource root that a
// test may fill with its own small tables.
#include <unistd.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/env.h"
#include "platform/json.h"
#include "platform/log.h"
#include "platform/memory_backend.h"
#include "platform/resources.h"
#include "platform/runtime.h"
#include "tables/SaveWatch.h"

class PlayerDataTest : public ::testing::Test {
 protected:
  static inline const plat::DateTime kStart = plat::DateTime::FromCivil(2024, 5, 1, 12, 0, 0);

  plat::Runtime rt;
  plat::Env env;
  plat::MemoryBackend* backend = nullptr;
  std::string player;

  PlayerDataTest() {
    plat::Log::Clear();
    auto be = std::make_unique<plat::MemoryBackend>(kStart);
    backend = be.get();
    env.backend = std::move(be);
    backend->LoginWithCustomID(
        "tester", true, [this](const plat::LoginResult& r) { player = r.playerId; }, nullptr);
    Settle();
  }
  ~PlayerDataTest() override {
    if (!fixtureRoot_.empty()) {
      plat::Resources::SetRoot(shippedRoot_);
      std::filesystem::remove_all(fixtureRoot_);
    }
  }

  template <typename T>
  T* AddTable() {
    return rt.CreateObject(typeid(T).name())->AddComponent<T>();
  }

  // Lets every answer in flight arrive.
  void Settle() { rt.RunFor(0.5); }

  std::optional<plat::Json> Saved(const std::string& key) {
    auto rec = backend->PeekUserData(player, key);
    if (!rec) return std::nullopt;
    return plat::ParseJson(rec->value);
  }
  std::optional<std::string> SavedText(const std::string& key) {
    auto rec = backend->PeekUserData(player, key);
    if (!rec) return std::nullopt;
    return rec->value;
  }
  void Poke(const std::string& key, const std::string& value) {
    ASSERT_TRUE(backend->PokeUserData(player, key, value));
  }
  int Updates() const { return backend->CallCount(plat::BackendCall::UpdateUserData); }
  // Runs `act`, lets the answers arrive, and tells whether it asked for a save
  // of the key that the store now holds (a table saved unchanged writes nothing,
  // yet its save is held all the same).
  bool SaveHeld(const std::string& key, const std::function<void()>& act) {
    auto held = std::make_shared<bool>(false);
    SaveWatch::AfterNextStored(key, [held] { *held = true; });
    act();
    Settle();
    return *held;
  }

  // Serves this text for a resource ("00_Json/JsonData_14_Tutorial") instead of the shipped one.
  void ShipResource(const std::string& path, const std::string& text) {
    if (fixtureRoot_.empty()) {
      shippedRoot_ = plat::Resources::Root();
      fixtureRoot_ = std::filesystem::temp_directory_path() / ("snug_pd_" + std::to_string(::getpid()) + "_" +
                                                               std::to_string(reinterpret_cast<uintptr_t>(this)));
      std::filesystem::create_directories(fixtureRoot_);
      plat::Resources::SetRoot(fixtureRoot_);
    }
    auto file = fixtureRoot_ / (path + ".json");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
  }

 private:
  std::filesystem::path shippedRoot_;
  std::filesystem::path fixtureRoot_;
};
