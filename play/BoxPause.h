#pragma once
// The pause box: resume, quit, and replay (in endless mode: keep the metres reached and leave).
// Its first child holds the level buttons, its second the endless ones; the buttons reach it by
// message ("ButResumeClick", "ButQuitClick", "ButReplaySaveClick").
#include "platform/core/Component.h"

class BoxPause : public vp::Component {
 public:
  void Awake() override;
  void CallStart();
  void ButResumeClick();
  void ButQuitClick();
  void ButReplaySaveClick();
};
