/*
 * Shows the player's level and experience, pays task rewards and offers a gift when a new level is
 * reached. Experience gained through PayTask or GetRewardValue is saved first; CheckLevelState
 * then redraws the bar and has CheckGift compare the level with the stored one. Two stored numbers
 * drive the gift: oldLevel is the last level a gift was offered for, giftPaid the last one paid.
 * Pressing the gift button only opens the popup, which calls RewardComplete to pay when it closes.
 */
#include "menus/PageAchievement.h"

#include <algorithm>

#include "core/DataManager.h"
#include "core/Modules.h"
#include "core/SaveID.h"
#include "core/SaveLoad.h"
#include "core/SaveLoadData.h"
#include "menus/Achievements.h"
#include "menus/LabelTextFont.h"
#include "menus/LoadingSceneManager.h"
#include "menus/PageGift.h"
#include "menus/PageMenu.h"
#include "menus/SoundController.h"
#include "menus/TaskListControll.h"
#include "menus/UIButton.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/store/PrefStore.h"
#include "platform/tween/ClipAnimator.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "services/FirebaseManager.h"

int PageAchievement::oldLevel() {
  return vp::PrefStore::Get().GetInt(SaveID::OldLevelAchvKey, 0);
}

void PageAchievement::SetOldLevel(int level) {
  vp::PrefStore& s = vp::PrefStore::Get();
  s.SetInt(SaveID::OldLevelAchvKey, level);
  s.Save();
}

int PageAchievement::giftPaid() {
  return vp::PrefStore::Get().GetInt(kGiftPaidKey, 0);
}

void PageAchievement::Serialize(vp::Fields& f) {
  f("textLevel", textLevel)("textExp", textExp)("lineLevel", lineLevel)("btnExit", btnExit)(
      "btnPurchase", btnPurchase)("Popup_Gift", Popup_Gift)("btnGift", btnGift)("taskList", taskList)(
      "sprMagnet", sprMagnet)("sprProtect", sprProtect)("sprX2Banana", sprX2Banana)("sprReborn", sprReborn)(
      "sprBanana", sprBanana);
}

void PageAchievement::Awake() {
  // The first page to wake keeps Instance, and OnDestroy clears it only for that same page, so a
  // second copy going away cannot wipe it.
  if (!Instance) Instance = this;
  Listen(LabelTextFont::kMessage, [this](const vp::MessageArg&) { SetLevelText(); });
}

void PageAchievement::OnDestroy() {
  if (Instance == this) Instance = nullptr;
  // The bar's tweens have this page as their target and one callback captures it, so they must end
  // with it.
  vp::Tweens::Kill(this);
}

void PageAchievement::Start() {
  Open();
}

void PageAchievement::Open() {
  // Open runs at each showing, but the buttons get their handlers only once.
  if (!wired_) {
    wired_ = true;
    if (UIButton* b = btnExit.Get()) b->SetUpEvent([this] { ButHomeClick(); });
    if (UIButton* b = btnPurchase.Get()) b->SetUpEvent([this] { ButPurchaseClick(); });
    if (UIButton* b = btnGift.Get()) b->SetUpEvent([this] { ButGiftClick(); });
  }
  if (PageGift* g = Popup_Gift.Get()) g->gameObject()->SetActive(false);
  DataManager* dm = DataManager::Instance;
  // A gift offered in an earlier launch and not yet opened is still waiting.
  if (dm && giftPaid() < oldLevel() && oldLevel() == Achievements::GetLevelNow()) dm->BonusAchivement = true;
  // With 3 offered, 2 paid and the level at 3, the gift is still waiting and the button shows.
  // CheckLevelState below can also switch it on, for a level reached since.
  if (UIButton* b = btnGift.Get()) b->gameObject()->SetActive(dm && dm->BonusAchivement);
  CheckLevelState();
  if (TaskListControll* l = taskList.Get()) l->UpdateList();
}

void PageAchievement::ButHomeClick() {
  gameObject()->SetActive(false);
  SoundController::PlayFX("click");
}

void PageAchievement::ButPurchaseClick() {
  Modules::tabIAPBuyCoin = false;
  vp::Engine& e = vp::Engine::Get();
  Modules::oldScene = e.activeScene() ? e.activeScene()->name() : std::string();
  SoundController::PlayFX("click");
  if (LoadingSceneManager::HasScene(SCENE_TYPE::Shop))
    LoadingSceneManager::LoadingShopFromAddCoin(PAGE_SHOP::Pack);
  else if (PageMenu::Instance)
    PageMenu::Instance->ShowPopup_buyCoin();
}

// Pays nothing itself: activating the popup starts its animation, whose end leads to
// RewardComplete. Until then giftPaid stays below the offered level, which is how Open recognises
// an unopened gift after a restart.
void PageAchievement::ButGiftClick() {
  if (DataManager::Instance) DataManager::Instance->BonusAchivement = false;
  SoundController::PlayFX("click");
  if (PageGift* g = Popup_Gift.Get()) g->gameObject()->SetActive(true);
  if (UIButton* b = btnGift.Get()) b->gameObject()->SetActive(false);
}

float PageAchievement::LevelFraction() {
  const auto [lo, hi] = Achievements::GetRangeExpLevelNow();
  if (hi <= lo) return 1;  // the last level: the bar stays full
  // For a range of 100 to 250 and 160 experience this is 60 / 150 = 0.4. The casts prevent an
  // integer division, which would give 0.
  return std::clamp(static_cast<float>(Modules::expPlayer - lo) / static_cast<float>(hi - lo), 0.0f, 1.0f);
}

void PageAchievement::CheckLevelState() {
  const int level = Achievements::GetLevelNow();
  const auto [lo, hi] = Achievements::GetRangeExpLevelNow();
  const int e = Modules::expPlayer;
  const float fraction = LevelFraction();
  if (vp::Image* bar = lineLevel.Get()) {
    // Ends a run still in progress, so that two tweens do not pull the fill at once.
    vp::Tweens::Kill(this);
    // The tweens outlive this call, so they hold the handle and test it at each use instead of
    // keeping the raw image pointer.
    vp::Handle<vp::Image> h = lineLevel;
    auto get = [h] { return h ? h->fillAmount : 0.0f; };
    auto set = [h](float v) {
      if (h) h->fillAmount = v;
    };
    // Experience just at the start of a level: the bar first runs to full in one second and then
    // drops to 0, so that the finished level is seen. The fraction is 0 here, because e is not
    // above lo.
    if (lo >= e && hi > lo) {
      vp::Tweens::To(get, set, 1, 1)
          .OnComplete([h, get, set, fraction, this] {
            if (h) h->fillAmount = 0;
            vp::Tweens::To(get, set, fraction, fraction * 1.5f).SetTarget(this);
          })
          .SetTarget(this);
    } else {
      // The time grows with the fraction: 0.4 takes 0.6 s and a full bar 1.5 s, while a tiny
      // fraction still gets 0.05 s.
      vp::Tweens::To(get, set, fraction, std::max(0.05f, fraction * 1.5f)).SetTarget(this);
    }
    (void)bar;
  }
  CheckGift(level);
  if (vp::Text* t = textExp.Get()) t->text = std::to_string(e - lo) + "/" + std::to_string(hi - lo);
  SetLevelText();
}

void PageAchievement::SetLevelText() {
  // "Player level 3": the stage title ("Level [?]") reads as a stage in some languages.
  if (vp::Text* t = textLevel.Get()) {
    // Apply has to come first, as the number is appended to the text it leaves.
    LabelTextFont::Apply(t, 52, "", "Player level");
    t->text += " " + std::to_string(Achievements::GetLevelNow());
  }
}

void PageAchievement::CheckGift(int level) {
  if (oldLevel() >= level) return;
  // Stored at the moment of the offer, so the next check at the same level returns above and does
  // not offer again.
  SetOldLevel(level);
  if (UIButton* b = btnGift.Get()) b->gameObject()->SetActive(true);
  if (DataManager::Instance) DataManager::Instance->BonusAchivement = true;
  for (const LevelMonkey& l : Achievements::listLevel)
    if (l.numberLevel == level) {
      // Indexed by the value of typeReward, so the order here must match the enum, and a new
      // reward type needs its sprite added.
      const std::string* spr[] = {&sprMagnet, &sprProtect, &sprX2Banana, &sprReborn, &sprBanana};
      SetItemGift(*spr[static_cast<int>(l.typeReward)], l.numberReward);
      return;
    }
}

void PageAchievement::SetItemGift(const std::string& sprite, int number) {
  if (PageGift* g = Popup_Gift.Get()) g->SetItemReward(sprite, number);
}

// Pays the gift of the current level. Each case raises the count in Modules before its save call,
// which is given no amount. A level without an entry in listLevel pays nothing and stays unmarked.
void PageAchievement::RewardComplete() {
  const int level = Achievements::GetLevelNow();
  if (giftPaid() >= level) return;  // already paid (a second animation end, an old offer)
  for (const LevelMonkey& l : Achievements::listLevel) {
    if (l.numberLevel != level) continue;
    {
      SaveLoadData::Batch batch;
      switch (l.typeReward) {
        case TypeRewardLevel::Magnet:
          Modules::totalMagnet() += l.numberReward;
          SaveLoad::SaveTotalMagnet();
          break;
        case TypeRewardLevel::Protect:
          Modules::totalProtect() += l.numberReward;
          SaveLoad::SaveTotalProtect();
          break;
        case TypeRewardLevel::X2Banana:
          Modules::total2XBanana() += l.numberReward;
          SaveLoad::SaveTotal2XBanana();
          break;
        case TypeRewardLevel::Reborn:
          Modules::totalReborn() += l.numberReward;
          SaveLoad::SaveTotalReborn();
          break;
        case TypeRewardLevel::Banana:
          Modules::totalCoin += l.numberReward;
          SaveLoad::SaveTotalCoin();
          break;
      }
      // Keep the mark in the same batch scope as the reward: it is what the check at the top
      // relies on to refuse a second payment.
      vp::PrefStore::Get().SetInt(kGiftPaidKey, level);
    }
    if (l.typeReward == TypeRewardLevel::Banana) FirebaseManager::LogEventEarnBanana("Achivement");
    if (PageMenu::Instance) PageMenu::Instance->UpdateCoin();
    return;
  }
}

void PageAchievement::GetRewardValue(int coin, int exp) {
  {
    SaveLoadData::Batch batch;
    Modules::totalCoin += coin;
    SaveLoad::SaveTotalCoin();
    Modules::expPlayer += exp;
    SaveLoad::SaveExpPlayer();
  }
  // The added experience may have reached a new level, so the bar and the gift are checked after
  // it is counted.
  CheckLevelState();
  FirebaseManager::LogEventEarnBanana("Achivement");
  if (PageMenu::Instance) PageMenu::Instance->UpdateCoin();
}

void PageAchievement::PayTask(int id) {
  if (id < 0 || static_cast<size_t>(id) >= Achievements::listTask.size()) return;
  // A copy, because GetRewardTask changes the task before the amounts are read below.
  const TaskDetail t = Achievements::listTask[static_cast<size_t>(id)];
  if (t.stateTask != 2) return;
  {
    // The reward and the task's new state reach the disk together: a kill in between can
    // neither lose the reward nor pay it twice.
    SaveLoadData::Batch batch;
    Achievements::GetRewardTask(id);
    Modules::totalCoin += t.bananasReward;
    SaveLoad::SaveTotalCoin();
    Modules::expPlayer += t.expReward;
    SaveLoad::SaveExpPlayer();
  }
  CheckLevelState();
  FirebaseManager::LogEventEarnBanana("Achivement");
  if (PageMenu::Instance) PageMenu::Instance->UpdateCoin();
}
