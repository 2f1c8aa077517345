#pragma once
// The five business staff, who work on their own once hired: the counter staff
// collects dropped items, the promotion staff brings guests in, the service
// staff starts services, the cleaning staff cleans trash, the wig staff is seen
// at work while wigs are crafted. Three of them alternate work and rest phases.
#include <functional>
#include <string>
#include <vector>

#include "platform/coroutine.h"
#include "platform/object.h"
#include "platform/singleton.h"
#include "tables/BusinessRole.h"
#include "tables/Json_Staff_Business.h"

class BusinessManager : public plat::SceneSingleton<BusinessManager> {
 public:
  enum class Cleaning { Wait = 0, Move = 1, Cleaning = 2, Complete = 3 };
  static constexpr int kCounter = business_role::kCounter, kPromote = business_role::kPromote,
                       kService = business_role::kService, kCleaning = business_role::kCleaning,
                       kWig = business_role::kWig;
  static constexpr int kHired = 2;
  static constexpr float kCounterSeconds = 10;
  static constexpr float kServiceGapSeconds = 5;
  static constexpr float kReport50Seconds = 10;
  static constexpr int kPromoteGuest = 2;
  static constexpr int kReportCounter = 23, kReportMarketing = 43, kReportTeam = 42, kReportTrueCriminal = 50,
                       kReportCleaning = 15, kReportBook = 38;
  static constexpr int kHairSeats = 4;
  static constexpr double kFinishSoon = double(0.1f);

  plat::GameObject* Business_Staff_Counter = nullptr;
  plat::GameObject* Business_Staff_Promote = nullptr;
  plat::GameObject* Business_Staff_Promote_Effect = nullptr;
  plat::GameObject* Business_Staff_Service = nullptr;
  std::vector<plat::GameObject*> Business_Staff_Service_RandomPosition;
  float Business_Staff_Report_50_Time = 0;
  bool Business_Staff_Service_isMove = false;
  plat::GameObject* Business_Staff_Cleaning = nullptr;
  plat::GameObject* Business_Staff_Cleaning_Effect = nullptr;
  Cleaning Business_Staff_Cleaning_Status = Cleaning::Wait;
  plat::GameObject* Target_Trash = nullptr;
  std::vector<plat::Vec3> Business_Staff_Cleaning_RandomPosition;
  std::vector<plat::Vec3> Business_Staff_Cleaning_Rest_RandomPosition;
  plat::GameObject* Business_Staff_Wig = nullptr;
  std::vector<std::string> Sprite_Popup_BusinessStaff;
  plat::Vec3 Service_Rest_Position{12.8f, -3.5f, 0};  // in the rest room
  float business_counter_time = 0;
  float business_Service_time = 0;
  float Cleaning_Rest_Time = 0;

  void Start() override;
  void FixedUpdate() override;

  void Check_OfflineTime();
  void BusinessStaff_Counter(float dt);
  void BusinessStaff_Promote(float dt);
  void BusinessStaff_Service(float dt);
  void BusinessStaff_Cleaning(float dt);
  void BusinessStaff_Wig();
  void BusinessStaff_ReciveService();
  void BusinessStaff_Service_Rest();
  void Cleaning_Prepare();
  void NonCleaning_Prepare();

  // Asked several times on every step: inline.
  static Data_Staff_Business* Row(int position) {
    auto* table = Json_Staff_Business::instance;
    if (!table || position < 0 || position >= int(table->List_Business_Staff.size())) return nullptr;
    return table->List_Business_Staff[size_t(position)].get();
  }

 private:
  // The work and rest phases of one role: its work and rest actions, what ends a work phase that runs
  // out, what follows a phase entered with nothing left (may be null), and whether the work
  // countdown runs before the work action. Fixed per role, so the step calls them directly.
  template <auto work, auto rest, auto end_of_work, auto switched_at_once, bool subtract_first>
  void Run_Phases(Data_Staff_Business& row, float dt);
  static void Switch_To_Rest(Data_Staff_Business& row);
  static void Switch_To_Work(Data_Staff_Business& row);
  // The role's row while its member is hired (null otherwise); the member is in the shop exactly then.
  Data_Staff_Business* Show_If_Hired(int position, plat::GameObject* staff);

  void Counter_Work(float dt);
  void Counter_Rest(float dt);
  void Counter_Reset();
  void Counter_Collect();      // the work phase's every ten seconds
  void Counter_Report_Roll();  // the rest phase's every ten seconds
  void Service_Work(float dt);
  void Service_Rest(float dt);
  void Service_End();
  void Cleaning_Work(float dt);
  void Cleaning_Rest(float dt);
  void Cleaning_End();
  void Active_Promote_Effect();
  void Active_Promote_Effect_2();
  void GetReport_Marketing();
  void GetRand_Report_TrueCriminal();

  // The look a staff member was last given; only this manager sets it.
  struct WorkingLook {
    const plat::GameObject* staff = nullptr;
    bool on = false;
  };
  void Working(WorkingLook& look, plat::GameObject* staff, bool on);
  WorkingLook counterLook_, serviceLook_, cleaningLook_, wigLook_;

  void Move_To(plat::GameObject* staff, plat::Vec3 to, std::function<void()> arrival);
  static void Face(plat::GameObject* staff, plat::Vec3 target);
  static void Stop_Moves(plat::GameObject* staff);
  plat::Co Cleaing();
  plat::Co NonCleaning();
};
