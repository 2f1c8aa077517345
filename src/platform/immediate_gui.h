#pragma once
// An immediate-mode interface on scene objects: a component describes its
// buttons, labels and text fields at screen rectangles anew in every pass,
// and the pass reports the clicks and edited texts. The n-th control of a
// kind in a pass keeps the scene object it had in the last pass, so the
// window draws them as any UI and its text entry types into the fields; what
// a pass no longer names is hidden.
//
// Clicks are events: each one gets a pass of its own in which only that
// button answers true (and only while it still has the caption it was clicked
// with), then a plain pass draws the outcome. Rectangles are in reference
// screen pixels (720 x 1280) from the top-left corner, y down.
//
// Object names, for whoever drives it: a button is named by its caption, a
// label "Label " and its text, the k-th text field of a pass "TextField k".
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/object.h"

namespace plat {

struct GuiRect {
  float x = 0, y = 0, width = 0, height = 0;
};

class ImmediateGui {
 public:
  static constexpr int kFontSize = 18;
  explicit ImmediateGui(GameObject& canvas) : canvas_(canvas) {}

  // True in the pass of a click on this button.
  bool Button(const GuiRect& rect, const std::string& text);
  void Label(const GuiRect& rect, const std::string& text);
  // The field's text: `text`, or what was typed into it since.
  std::string TextField(const GuiRect& rect, const std::string& text);

  // Runs the passes for the clicks since the last call, then a plain one.
  template <typename Pass>
  void Run(Pass&& pass) {
    while (!clicks_.empty()) {
      current_ = clicks_.front();
      clicks_.pop_front();
      OnePass(pass);
    }
    current_ = Click{};
    OnePass(pass);
  }

 private:
  struct Click {
    int button = -1;
    std::string caption;
  };
  struct Field {
    ObjRef obj;
    std::string given;  // the text the pass gave last time
  };
  template <typename Pass>
  void OnePass(Pass& pass) {
    buttons_used_ = labels_used_ = fields_used_ = 0;
    pass(*this);
    HideUnused();
  }
  GameObject* Control(ObjRef& slot, const GuiRect& rect, bool boxed);
  static ObjRef& Slot(std::vector<ObjRef>& pool, int index);
  void HideUnused();

  GameObject& canvas_;
  std::vector<ObjRef> buttons_, labels_;
  std::vector<Field> fields_;
  int buttons_used_ = 0, labels_used_ = 0, fields_used_ = 0;
  std::deque<Click> clicks_;
  Click current_;
  // A control's click may come after this interface is gone (its objects outlive it).
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

// A component drawn with the immediate-mode interface: the platform runs its
// OnGUI passes on every step, on a canvas of its own under its object.
class GuiBehaviour : public Behaviour {
 public:
  static constexpr int kCanvasOrder = 20;
  void Awake() override;
  void FixedUpdate() override;
  virtual void OnGUI(ImmediateGui& gui) = 0;

 private:
  std::unique_ptr<ImmediateGui> gui_;
};

}  // namespace plat
