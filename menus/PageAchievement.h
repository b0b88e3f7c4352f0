#pragma once
// The achievement page of the menu: the player level with its experience bar, the task list
// with the rewards of done tasks, and the gift of a newly reached level.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace vp {
class Image;
class Text;
}  // namespace vp
class UIButton;
class PageGift;
class TaskListControll;

class PageAchievement : public vp::Component {
 public:
  static inline PageAchievement* Instance = nullptr;
  // The highest level whose gift was paid, so a gift offered before a kill is still waiting
  // after it and never paid twice.
  static constexpr const char* kGiftPaidKey = "giftPaid_Achv";

  vp::Handle<vp::Text> textLevel, textExp;
  vp::Handle<vp::Image> lineLevel;
  vp::Handle<UIButton> btnExit, btnPurchase;
  vp::Handle<PageGift> Popup_Gift;
  vp::Handle<UIButton> btnGift;
  vp::Handle<TaskListControll> taskList;
  std::string sprMagnet, sprProtect, sprX2Banana, sprReborn, sprBanana;

  static int oldLevel();
  static void SetOldLevel(int level);
  static int giftPaid();

  void Serialize(vp::Fields& f) override;
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  // Each time the page is shown.
  void Open();

  void ButHomeClick();
  void ButPurchaseClick();
  void ButGiftClick();
  void GetRewardValue(int coin, int exp);
  // Takes task `id`'s reward: marks it, opens the next task and pays, in one save.
  void PayTask(int id);
  void CheckLevelState();
  void CheckGift(int level);
  void SetItemGift(const std::string& sprite, int number);
  void RewardComplete();
  // The bar's fraction for the current experience (1 at the last level).
  static float LevelFraction();

 private:
  void SetLevelText();
  bool wired_ = false;
};
