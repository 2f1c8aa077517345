#pragma once
// One rest-room cushion: seats a tired staff member, works out how long the
// rest takes, completes it and drops honor when the resting member's speech
// popup closes. The rest room's step counts the rests down.
#include <string>
#include <vector>

#include "platform/object.h"
#include "tables/Json_Rest_Cushion.h"
#include "tables/Json_Rest_Object.h"
#include "tables/Json_Staff_Hair.h"
#include "tables/Json_Staff_Massage.h"
#include "tables/ObjectBands.h"

class Data_Rest_Cushion;

// The bubble over a resting member; a tap opens the speech popup.
class Data_Rest_Cushion_Speech : public plat::Behaviour {
 public:
  static constexpr int kSoundSpeech = 34;
  static constexpr const char* kSpeechPopup = "UI-Popup_Rest_SpeechBox";

  Data_Rest_Cushion* data_cushion = nullptr;
  int staff_type = 0;  // 0 massage, 1 hair
  std::shared_ptr<Data_Staff_Massage> staff_massage;
  std::shared_ptr<Data_Staff_Hair> staff_hair;

  void Awake() override;

 private:
  void Press();
  void Release();
};

class Data_Rest_Cushion : public plat::Behaviour {
 public:
  static constexpr double kMinRestSeconds = 300;
  static constexpr double kInstantRestSeconds = 7200;
  // What a countdown that ran out while away, or by the instant rest, is left at.
  static constexpr double kFinishSoon = 0.1;
  static constexpr float kHonorMin = 1, kHonorMax = 4;
  static constexpr int kSoundSeat = 3;
  static constexpr int kSoundOpen = 0;
  static constexpr int kAchievementRest = 8;
  static constexpr int kDailyRest = 5;
  static constexpr int kReportBand = 24;
  static constexpr int kBandMassageLook = 10;
  static constexpr int kBandHairLook = 9;
  static constexpr int kRestReports[] = {2, 3, 7};
  static constexpr int kTutorialRestDone = 170;
  static constexpr const char* kRestChooser = "UI-Popup_Rest_Staff";

  int id = 0;                           // position 0..2, row of the cushion table, source of its honor
  int index = object_band::Cushion(0);  // its category: "Cushion_01" .. "Cushion_03"
  bool isEnable = false;
  bool isEmpty = true;
  plat::GameObject* Cushion = nullptr;
  plat::GameObject* staff = nullptr;
  plat::GameObject* TimeStamp = nullptr;
  plat::GameObject* Rest_Effect = nullptr;  // scene decoration only
  plat::GameObject* TimeText = nullptr;
  plat::GameObject* Speech = nullptr;  // carries a Data_Rest_Cushion_Speech
  int Staff_Id = -1;
  std::string Staff_Type;
  // The art the cushion object shows while it is not bought.
  std::string Unbought_Sprite = "Rest_Cushion";

  void Awake() override;

  void Rest_Staff_Massage(int staff_id);
  void Rest_Staff_Hair(int staff_id);
  double GetRestTime_Massage(int staff_id) const;
  double GetRestTime_Hair(int staff_id) const;
  static float CalcurationRestTime(float fill, int lv);
  void Rest_Decrease();
  // What a cushion row's position says of the member seated there.
  static constexpr int kPositionMassage = 0, kPositionHair = 1;

  // The seated member's rest time follows `row`, this cushion's row as the step just counted it down.
  // Run on every resting step: inline, and the masked word is copied as it is, not unmasked.
  void TimeSync(const Data_Cushion& row) const {
    switch (int(row.Cushion_position)) {
      case kPositionHair:
        if (auto* staff = Json_Staff_Hair::instance) Copy_Time(staff->List_Staff_Hair, &Data_Staff_Hair::Staff_Hair_time, row);
        break;
      case kPositionMassage:
        if (auto* staff = Json_Staff_Massage::instance)
          Copy_Time(staff->List_Massage_Staff, &Data_Staff_Massage::Staff_Massage_time, row);
        break;
      default: break;
    }
  }
  // The bubble speaks for the member seated now: found when it is tapped, not kept up on every step.
  void Point_Bubble(Data_Rest_Cushion_Speech& bubble) const;
  void Rest_Complete();
  void OnSpeech();
  void Initialize_Cushion();
  void Equip_Cushion();
  void Buy_Cushion();
  List<Data_RestObject> Get_CushionData() const;
  void Drop_Honor();
  void GetRand_Report_MirelloBand() const;
  void GetReport_Rest() const;
  void Open_Rest_Staff_Detail() const;
  void Open_Facility_Restroom_Cushion() const;

  // The cushion table's row of this cushion; null without the table. Read on every step: inline.
  Data_Cushion* Row() const {
    auto* table = Json_Rest_Cushion::instance;
    if (!table || id < 0 || id >= int(table->List_Cushions.size())) return nullptr;
    return table->List_Cushions[size_t(id)].get();
  }

 private:
  double Rest_Time(float tired, float hp, int lv) const;
  void Seat(int staff_id, const std::string& type, const std::string& sprite, const std::string& anim);
  void Save_Row() const;
  template <typename Staff>
  void Copy_Time(const List<Staff>& staff, MaskedDouble Staff::*time, const Data_Cushion& row) const {
    if (Staff_Id < 0 || Staff_Id >= int(staff.size())) return;
    if (Staff* member = staff[size_t(Staff_Id)].get()) member->*time = row.Cushion_time;
  }
  // The cushion's row takes the seated member, and the rest counts for the quests.
  void Record_Seat(int staff_id, double t, int position);
  void Press();
  void Release();
};
