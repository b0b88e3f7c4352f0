#pragma once
// The question the first launch asks before any analytics are recorded: agree or not. It stays
// away once answered; the settings page shows the answer and changes it.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

class UIButton;

class BoxConsent : public vp::Component {
 public:
  vp::Handle<UIButton> btnAgree, btnDecline;

  void Serialize(vp::Fields& f) override;
  void Awake() override;
  void Start() override;
  void CallStart();
  void ButAgreeClick();
  void ButDeclineClick();

 private:
  void Answer(bool agreed);
};
