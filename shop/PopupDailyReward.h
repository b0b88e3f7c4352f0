#pragma once
// The menu's gift pop-up: a closed gift that opens on a tap to show today's entry of the seven
// cycling gifts, claimed once or doubled by a rewarded video. Paid at most once per date.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "shop/DailyRewardModel.h"

namespace vp {
class ClipAnimator;
class Image;
class Text;
}  // namespace vp
class UIButton;

class PopupDailyReward : public vp::Component {
 public:
  vp::Handle<vp::Image> imgItemReward;
  vp::Handle<vp::Text> txtItemReward;  // the amount under the reward picture
  vp::Handle<vp::GameObject> spinBg;
  vp::Handle<UIButton> btnClaim, btnX2Bonus, btnGift, btnExit, btnCalendar;
  vp::Handle<vp::GameObject> Popup_Calendar;
  vp::Handle<vp::Text> txtMessage;
  std::string audioShowItem;
  // The gift box's clips ("idle" looping, "unlock" once, then "unlocked" looping) and the pop-up's
  // own clip ("Open"), which runs only while the box opens.
  vp::Handle<vp::ClipAnimator> GiftAnimation, animator;

  void Serialize(vp::Fields& f) override;
  void Awake() override;
  void OnDestroy() override;
  void CallStart();
  void ActionShowGift();
  void ActionClaim();
  void ActionX2Bonus();
  // Pays today's entry `add` times and closes; false (and nothing paid) when today was paid.
  bool GetReward(int add);
  int day_reward() const;
  void set_day_reward(int v) const;

  static inline PopupDailyReward* Instance = nullptr;

 private:
  void SetItemShow();
  void SetCallWhenAnimatorFinish();
  TYPEITEM_REWARD Type = TYPEITEM_REWARD::Banana;
  int numberReward = 0;
  bool opening_ = false;
};
