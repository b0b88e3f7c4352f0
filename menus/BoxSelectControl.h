#pragma once
// The control-scheme chooser of the settings page: scheme 1 or 2, stored at once.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

class UIButton;

class BoxSelectControl : public vp::Component {
 public:
  vp::Handle<vp::GameObject> Mode_1, Mode_2;  // child 2 of each covers it while not chosen
  vp::Handle<UIButton> btnSellect_1, btnSellect_2, btnExit;
  std::string sprOn, sprOff;                 // sprites
  int selectedEntry = -1, selectEntry = -1;  // numbered texts of "Selected" and "Select"

  void Serialize(vp::Fields& f) override;
  void Awake() override;
  void CallStart();
  void SelectMode_1();
  void SelectMode_2();
  void CloseBox();

 private:
  void Show(int mode);
};
