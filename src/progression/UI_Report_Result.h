#pragma once
// The card that flies in when a report is earned, and flies out when kept.
#include <memory>
#include <string>
#include <vector>

#include "platform/object.h"
#include "platform/tween.h"

struct Data_Report;

class UI_Report_Result : public plat::Behaviour {
 public:
  static constexpr const char* kPopup = "UI-Popup_Report_Result";
  static constexpr const char* kReviewPopup = "UI-Popup_Review";
  static constexpr int kReviewCard = 36;  // keeping the card at this list position asks for a review

  std::shared_ptr<Data_Report> data_report;  // set before each Open_Report_Result
  std::vector<std::string> Report_grade;     // frame sprites by grade
  plat::GameObject* Report_Card = nullptr;   // what flies: the frame with the picture on it
  plat::GameObject* Report_Icon = nullptr;
  plat::GameObject* Report_Image_Background = nullptr;
  plat::GameObject* Report_Content = nullptr;
  plat::GameObject* Report_Background = nullptr;
  plat::GameObject* Report_Content_Background = nullptr;
  plat::GameObject* Report_Btns = nullptr;
  plat::GameObject* Report_Get = nullptr;
  plat::GameObject* Report_Share = nullptr;
  plat::GameObject* Report_Effect = nullptr;

  void Open_Report_Result();
  void Confirm_Report_Result();
  void Share_Report_Result();
  void Report_Arrived_Scale();
  void Report_Effect_Active();
  void Active_Btns();
  void Close_Report();

 private:
  // The card's path: from `from` to `to` with the ease's curve, scaling and turning on the way.
  struct Flight {
    plat::Vec3 from, to;
    float scaleFrom, scaleTo, turnFrom, turnTo;
  };
  plat::TweenPtr Fly(const Flight& flight, double seconds, double (*ease)(double), std::function<void()> done);
  void Stop_Card();
  std::vector<plat::TweenPtr> tweens_;
  bool keeping_ = false;
};
