#pragma once
// The settings page of the menu: sound and music switches, and the ways into the language box,
// the credits, the more-games box and the control-scheme chooser, and the analytics answer.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

class UIButton;

class PageSetting : public vp::Component {
 public:
  vp::Handle<vp::GameObject> boxLanguage, boxCredit, boxMoreGame, boxSelectcontrol;
  vp::Handle<UIButton> btnLanguage, btnCredit, btnMoreGame, btnSellectcontrol, btnExit, btnSound, btnMusic,
      btnFps;
  vp::Handle<UIButton> btnAnalytics;  // its mark shows whether analytics may be recorded

  void Serialize(vp::Fields& f) override;
  void Start() override;
  // Each time the page is shown.
  void Open();
  void UpdateStateAudio();

  void ButSoundClick();
  void ButMusicClick();
  void ButFpsClick();
  void ButAnalyticsClick();
  void ButExitClick();

 private:
  void ShowBox(const vp::Handle<vp::GameObject>& box, bool callStart);
  bool wired_ = false;
};
