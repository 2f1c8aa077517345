#pragma once
// A returning player whose rest room has its first cushion bought, with one
// massage and one hair staff member hired and tired.
#include <gtest/gtest.h>

#include "shop/Data_Rest_Cushion.h"
#include "shop/RestManager.h"
#include "support/GameFixture.h"
#include "tables/Json_Rest_Cushion.h"
#include "tables/Json_Rest_Object.h"
#include "tables/Json_Staff_Hair.h"
#include "tables/Json_Staff_Massage.h"

class RestRoomFixture : public GameFixture {
 protected:
  void SetUp() override {
    ASSERT_TRUE(BootReturningPlayer());
    ASSERT_TRUE(RestManager::instance);
    ASSERT_EQ(RestManager::instance->List_Cushions.size(), 3u);
    Own_Cushion(0);
    Hire_Massage(0, /*lv*/ 1, /*tired*/ 10, /*hp*/ 20);
    Hire_Hair(0, 1, 10, 20);
  }
  // A pause long enough that the game starts again from the title.
  void Restart_After(double seconds) {
    Pause(seconds);
    RunFor(1.0);
    ASSERT_TRUE(RunUntilMainStarted());
  }
  Data_Rest_Cushion* Cushion(int n) { return RestManager::instance->Cushion(n); }
  Data_Cushion& Row(int n) { return *Json_Rest_Cushion::instance->List_Cushions[size_t(n)]; }
  Data_Staff_Massage& Massage(int row) { return *Json_Staff_Massage::instance->List_Massage_Staff[size_t(row)]; }
  Data_Staff_Hair& Hair(int row) { return *Json_Staff_Hair::instance->List_Staff_Hair[size_t(row)]; }
  List<Data_RestObject>& Category(int n) { return *Json_Rest_Object::instance->Lists()[size_t(n)]; }
  // Owned in the table (as the facility screen records it) and bought in the room.
  void Own_Cushion(int n) {
    Category(n).front()->Restroom_get = 1;
    Category(n).front()->Restroom_set = 1;
    Json_Rest_Object::instance->Save_Json_RestroomObject();
    RestManager::instance->Restroom_Cushion_Buy(n);
  }
  void Hire_Massage(int row, int lv, int tired, int hp, int look = 0) {
    Data_Staff_Massage& s = Massage(row);
    s.Staff_Massage_get = 1;
    s.Staff_Massage_type = look;
    s.Staff_Massage_lv = lv;
    s.Staff_Massage_tired = tired;
    s.Staff_Massage_hp = hp;
    s.Staff_Massage_work = 0;
    Json_Staff_Massage::instance->Save_Json_Staff_Massage();
  }
  void Hire_Hair(int row, int lv, int tired, int hp, int look = 0) {
    Data_Staff_Hair& s = Hair(row);
    s.Staff_Hair_get = 1;
    s.Staff_Hair_type = look;
    s.Staff_Hair_lv = lv;
    s.Staff_Hair_tired = tired;
    s.Staff_Hair_hp = hp;
    s.Staff_Hair_work = 0;
    Json_Staff_Hair::instance->Save_Json_Staff_Hair();
  }
};
