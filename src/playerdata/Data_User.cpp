/*
 * Builds the player's global record, describes its saved form and converts its time texts. Fields
 * is the one table that ties each saved name to its member and allowed values. Times are kept as
 * text and parsed at each call of a getter, with ReadTime supplying the device's present time when
 * the text cannot be read.
 */
#include "playerdata/Data_User.h"

#include <algorithm>

#include "platform/env.h"
#include "platform/log.h"

// The arguments follow the declaration order of the fields. Many neighbours are plain ints, so two
// swapped by mistake still compile. None of the ranges in Fields is applied here.
Data_User::Data_User(const std::string& name, int apple, double honor, int wool, int churu, int counter_apple,
                     int trash_count, int hair_open, int massage_training, int hair_training, int salestand_open,
                     double salestand_cooltime, int dday, int free, const std::string& login_time,
                     const std::string& upload_time, double train_time, int train_reward)
    : UserData_StoreName(name),
      UserData_Apple(apple),
      UserData_Honor(honor),
      UserData_Wool(wool),
      UserData_Churu(churu),
      UserData_Counter_Apple(counter_apple),
      UserData_Trash_Count(trash_count),
      UserData_Hair_Open(hair_open),
      UserData_Massage_Training(massage_training),
      UserData_Hair_Training(hair_training),
      UserData_Hair_Salestand_Open(salestand_open),
      UserData_Hair_Salestand_Cooltime(salestand_cooltime),
      UserData_D_Day(dday),
      UserData_Free_Employee(free),
      UserData_Login_Time(login_time),
      UserData_Upload_Time(upload_time),
      UserData_TrainAdventure_Time(train_time),
      UserData_TrainAdventure_Reward(train_reward) {}

namespace {
// The longest name the shop-name popup lets a player choose.
constexpr size_t kStoreNameMaxBytes =
    size_t(std::max(Data_User::kStoreNameKoreanByteLimit, Data_User::kStoreNameLatinByteLimit));
// What play itself writes: the sale stand's 10-hour build, the train's 6-hour
// trip (a count-down may be saved a step past 0) and its reward 1 to 3.
constexpr double kSalestandBuildSeconds = 36000;
// 6 x 3600 seconds. Fields uses it for both ends of the range, so a count-down saved at -0.5 lies
// inside and 21601 lies outside.
constexpr double kTrainTripSeconds = 21600;
}  // namespace

// The list is built at the first call and shared afterwards. Its order is the order written, and
// its names are the keys in saved data: JsonManager looks up "UserData_Upload_Time" by that text,
// so a rename here must be matched there. The two time texts carry no rule of their own; ReadTime
// deals with bad ones when they are read.
const FieldList<Data_User>& Data_User::Fields() {
  static const FieldList<Data_User> fields = {
      {"UserData_StoreName", &Data_User::UserData_StoreName, true, {.maxBytes = kStoreNameMaxBytes, .printable = true}},
      {"UserData_Apple", &Data_User::UserData_Apple, true, kNotNegative},
      {"UserData_Honor", &Data_User::UserData_Honor, true, kNotNegative},
      {"UserData_Wool", &Data_User::UserData_Wool, true, kNotNegative},
      {"UserData_Churu", &Data_User::UserData_Churu, true, kNotNegative},
      {"UserData_Counter_Apple", &Data_User::UserData_Counter_Apple, true, kNotNegative},
      {"UserData_Trash_Count", &Data_User::UserData_Trash_Count, true, kNotNegative},
      {"UserData_Hair_Open", &Data_User::UserData_Hair_Open, true, kFlag},
      {"UserData_Massage_Training", &Data_User::UserData_Massage_Training, true, kFlag},
      {"UserData_Hair_Training", &Data_User::UserData_Hair_Training, true, kFlag},
      {"UserData_Hair_Salestand_Open", &Data_User::UserData_Hair_Salestand_Open, true, {0, 2}},
      {"UserData_Hair_Salestand_Cooltime",
       &Data_User::UserData_Hair_Salestand_Cooltime,
       true,
       {-kSalestandBuildSeconds, kSalestandBuildSeconds}},
      {"UserData_D_Day", &Data_User::UserData_D_Day, true, kNotNegative},
      {"UserData_Free_Employee", &Data_User::UserData_Free_Employee, true, kFlag},
      {"UserData_Login_Time", &Data_User::UserData_Login_Time, true},
      {"UserData_Upload_Time", &Data_User::UserData_Upload_Time, true},
      {"UserData_TrainAdventure_Time",
       &Data_User::UserData_TrainAdventure_Time,
       true,
       {-kTrainTripSeconds, kTrainTripSeconds}},
      {"UserData_TrainAdventure_Reward", &Data_User::UserData_TrainAdventure_Reward, true, {0, 3}},
  };
  return fields;
}

// The Env is needed only when parsing fails. The bad text is not corrected, so each further read
// logs again and returns a later "now" until one of the setters replaces it.
plat::DateTime Data_User::ReadTime(const std::string& text, const std::string& field) {
  if (auto t = plat::DateTime::Parse(text)) return *t;
  plat::DateTime now = plat::Env::Current().device.Now();
  plat::Log::Error(field + " \"" + text + "\" is not a date-time; " + now.ToString() + " (now) is used");
  return now;
}

plat::DateTime Data_User::Get_Login_Time() const { return ReadTime(UserData_Login_Time, "UserData_Login_Time"); }
plat::DateTime Data_User::Get_Upload_Time() const { return ReadTime(UserData_Upload_Time, "UserData_Upload_Time"); }
// Stores the text form of the time, which the getter parses again through ReadTime.
void Data_User::Set_Login_Time(plat::DateTime time) { UserData_Login_Time = time.ToString(); }
void Data_User::Set_Upload_Time(plat::DateTime time) { UserData_Upload_Time = time.ToString(); }
