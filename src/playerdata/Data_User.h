#pragma once
// The player's single row of global state: shop name, resources, room and
// train state, day counter and the login and upload times.
#include <string>

#include "platform/datetime.h"
#include "platform/masked.h"
#include "tables/TableRecord.h"

class Data_User {
 public:
  // The shop name's byte limits: a name with Korean letters, any other name.
  static constexpr int kStoreNameKoreanByteLimit = 18;
  static constexpr int kStoreNameLatinByteLimit = 12;

  MaskedString UserData_StoreName = "Mirello";
  MaskedInt UserData_Apple = 0;
  MaskedDouble UserData_Honor = 0.0;
  MaskedInt UserData_Wool = 0;
  MaskedInt UserData_Churu = 0;
  MaskedInt UserData_Counter_Apple = 0;
  MaskedInt UserData_Trash_Count = 0;
  MaskedInt UserData_Hair_Open = 0;
  MaskedInt UserData_Massage_Training = 0;
  MaskedInt UserData_Hair_Training = 0;
  MaskedInt UserData_Hair_Salestand_Open = 0;
  MaskedDouble UserData_Hair_Salestand_Cooltime = 0.0;
  MaskedInt UserData_D_Day = 0;
  MaskedInt UserData_Free_Employee = 0;
  MaskedString UserData_Login_Time = "";
  MaskedString UserData_Upload_Time = "";
  MaskedDouble UserData_TrainAdventure_Time = 0.0;
  MaskedInt UserData_TrainAdventure_Reward = 0;

  Data_User() = default;
  Data_User(const std::string& name, int apple, double honor, int wool, int churu, int counter_apple, int trash_count,
            int hair_open, int massage_training, int hair_training, int salestand_open, double salestand_cooltime,
            int dday, int free, const std::string& login_time, const std::string& upload_time, double train_time,
            int train_reward);

  // Every field is part of the saved record, in the order written.
  static const FieldList<Data_User>& Fields();

  // The stored times as UTC date-times; a text that does not parse is logged
  // and read as the device's time now, so day and offline checks go on.
  plat::DateTime Get_Login_Time() const;
  plat::DateTime Get_Upload_Time() const;
  void Set_Login_Time(plat::DateTime time);
  void Set_Upload_Time(plat::DateTime time);

  // One stored time text as a date-time; `field` names it in the log line.
  static plat::DateTime ReadTime(const std::string& text, const std::string& field);
};

// The saved form: the 18 fields as plain values, in declaration order.
using SaveData_User = SaveRecord<Data_User>;
