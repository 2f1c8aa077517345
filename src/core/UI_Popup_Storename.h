#pragma once
// The shop-name popup: a typed name is cleaned (blanks removed), tested for
// allowed characters, forbidden words and its byte length, and only a name
// that passed can be decided, which stores it in the user record.
#include <array>
#include <string>
#include <vector>

#include "platform/json.h"
#include "platform/object.h"
#include "playerdata/Data_User.h"

class UI_Popup_Storename : public plat::Behaviour {
 public:
  static constexpr const char* kPopup = "UI-Popup_StoreName";
  static constexpr const char* kFilterResource = "00_JSON/Name_Filter";
  static constexpr const char* kBadWordMessage = "나쁜 말은 안되요!";
  static constexpr const char* kTooLongKey = "Popup_Shop_Name_Message_02";
  static constexpr const char* kInvalidKey = "Popup_Shop_Name_Message_03";
  static constexpr int kKoreanByteLimit = Data_User::kStoreNameKoreanByteLimit;
  static constexpr int kLatinByteLimit = Data_User::kStoreNameLatinByteLimit;

  plat::GameObject* name_field = nullptr;
  std::string store_name;
  int name_length = 0;
  bool isKorean = false;
  bool isDecision = false;
  plat::GameObject* Btn_Confirm = nullptr;
  std::array<std::string, 2> Sprite_Confirm;  // 0 normal, 1 passed
  plat::GameObject* Btn_Decision = nullptr;
  std::vector<std::string> filtering;
  plat::Json readJson;

  void Awake() override;
  void Confirm_Name();
  void Decision_StoreName();

  // The name without blanks, or empty when it holds a character outside the
  // allowed set (or is not valid UTF-8).
  static std::string Clean_Name(const std::string& typed);
  static bool Has_Korean(const std::string& cleaned);

 private:
  bool Has_Filtered_Word(const std::string& name) const;
  void Refuse(const std::string& message);
  void Clear_Decision();
  void Set_Field(const std::string& text);
};
