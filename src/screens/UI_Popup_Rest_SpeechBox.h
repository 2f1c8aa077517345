#pragma once
// What a resting staff member says when their bubble is tapped: one of their
// three rest lines; closing it drops an honor pickup from the cushion.
#include <string>

#include "screens/UI_Staff_Card.h"

class Data_Rest_Cushion;

class UI_Popup_Rest_SpeechBox : public UI_Staff_Card {
 public:
  static constexpr const char* kPopup = "UI-Popup_Rest_SpeechBox";
  static constexpr int kAchievementSpeech = 9;
  static constexpr int kDailySpeech = 6;
  static constexpr int kRestLines = 3;

  Data_Rest_Cushion* data_cushion = nullptr;

  void Show_Speech();
  void Hide_Popup();
  std::string Get_Massage_Content() const;
  std::string Get_Hair_Content() const;

 private:
  bool dropped_ = false;
};
