#pragma once
// The test fixture's booted game (MemoryBackend, virtual clock), opened up for benchmarks.
#include "support/GameFixture.h"

class BenchGame : public GameFixture {
 public:
  void TestBody() override {}
  using GameFixture::AdvanceServerTime;
  using GameFixture::BootReturningPlayer;
  using GameFixture::rt;
  using GameFixture::RunUntilMainStarted;
};
