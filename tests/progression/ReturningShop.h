#pragma once
// A returning player's shop with nothing on screen, for the book, dictionary
// and skill screens' tests.
#include <gtest/gtest.h>

#include <string>

#include "platform/popup.h"
#include "support/GameFixture.h"

class ReturningShop : public GameFixture {
 protected:
  void SetUp() override {
    ASSERT_TRUE(BootReturningPlayer());
    Close_All();
  }
  void Close_All() {
    for (const std::string& name : rt.popups().VisibleNames()) rt.popups().Hide(name);
    RunFor(0.1);
  }
};
