#pragma once
// The day's special sale on the menu: one banana pack with the lucky charm, for two hours from
// its first showing that day. The countdown runs while the pop-up is open and is carried across
// closing by the seconds left and the closing time (same clock rules as the wheel: a closing time
// in the future or unreadable counts no time; the seconds left are held to 0..7200).
#include <string>

#include "core/Enums.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/tween/RoutineHandle.h"

namespace vp {
class Text;
}
class UIButton;

class SaleSpecial : public vp::Component {
 public:
  static constexpr float kCountdown = 7200;

  vp::Handle<UIButton> btnX, btnBuy;
  vp::Handle<vp::Text> txtPrice, txtTimeCDSpecial;
  TypeNormalPack type = TypeNormalPack::Medium;
  std::string productID;
  float timeScpecialCountdown = 0;

  void Serialize(vp::Fields& f) override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

  void CheckActive();
  void ReloadCost();
  bool UpdateData(const std::string& productName);
  static bool canCD();
  static int timesCD();
  void CountDownTimeSpecialtStart(float t);
  static std::string UpdateLevelTimer_Hms(float seconds);
  void ActionBuy();
  void ActionBtnX();
  std::string Name() const;

 private:
  vp::RoutineHandle countdown_, retry_;
};
