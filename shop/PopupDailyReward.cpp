/*
 * Takes the daily gift from a closed box to a payout. CallStart copies the current entry into Type
 * and numberReward, which feed both the picture and GetReward, so what is shown is what is paid.
 * Opening the box starts a delayed step that reveals the reward with its claim and double buttons.
 * The saved day index advances inside the payment's own commit, so a refused payout leaves the
 * same entry for the next try.
 */
#include "shop/PopupDailyReward.h"

#include "core/Modules.h"
#include "core/SaveID.h"
#include "menus/PageMenu.h"
#include "menus/SoundController.h"
#include "menus/UIButton.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/store/PrefStore.h"
#include "platform/tween/ClipAnimator.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "play/LocalText.h"
#include "services/AdMobManager.h"
#include "shop/DailyPayment.h"
#include "shop/ShopPurchase.h"

namespace {
void Show(const vp::Handle<UIButton>& b, bool on) {
  if (UIButton* u = b.Get()) u->gameObject()->SetActive(on);
}
}  // namespace

void PopupDailyReward::Serialize(vp::Fields& f) {
  f("imgItemReward", imgItemReward)("txtItemReward", txtItemReward)("spinBg", spinBg)("btnClaim", btnClaim)(
      "btnX2Bonus", btnX2Bonus)("btnGift", btnGift)("btnExit", btnExit)("btnCalendar", btnCalendar)(
      "Popup_Calendar", Popup_Calendar)("txtMessage", txtMessage)("audioShowItem", audioShowItem)(
      "GiftAnimation", GiftAnimation)("animator", animator);
}

void PopupDailyReward::Awake() {
  // The latest pop-up to wake takes the slot, unlike a first-come rule, so OnDestroy must check
  // that it still owns the slot before clearing it.
  Instance = this;
  Listen("CallStart", [this](const vp::MessageArg&) { CallStart(); });
}

void PopupDailyReward::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

int PopupDailyReward::day_reward() const {
  const int v = vp::PrefStore::Get().GetInt(SaveID::Day_Reward, 0);
  return v >= 0 && v < DailyRewardModel::kDays ? v : 0;  // a tampered index restarts the cycle
}

void PopupDailyReward::set_day_reward(int v) const {
  vp::PrefStore::Get().SetInt(SaveID::Day_Reward, v);
}

void PopupDailyReward::CallStart() {
  if (UIButton* b = btnGift.Get()) b->SetUpEvent([this] { ActionShowGift(); });
  if (UIButton* b = btnX2Bonus.Get()) b->SetUpEvent([this] { ActionX2Bonus(); });
  if (UIButton* b = btnClaim.Get()) b->SetUpEvent([this] { ActionClaim(); });
  if (UIButton* b = btnExit.Get())
    b->SetUpEvent([this] {
      SoundController::PlayFX("click");
      gameObject()->SetActive(false);
    });
  if (UIButton* b = btnCalendar.Get())
    b->SetUpEvent([this] {
      SoundController::PlayFX("click");
      gameObject()->SetActive(false);
      if (PageMenu* menu = PageMenu::Instance) menu->OpenPopup(Popup_Calendar);
    });
  if (vp::ClipAnimator* gift = GiftAnimation.Get()) {
    gift->onClipComplete = [this](const std::string& clip) {
      // Reacts to the opening clip alone, then switches to the clip that holds the box open.
      // Without the name test, the end of another clip would open the box too.
      if (clip == "unlock")
        if (vp::ClipAnimator* g = GiftAnimation.Get()) g->Play("unlocked");
    };
    gift->Play("idle");
  }
  // Kept off until ActionShowGift turns it on, so the reveal does not start while the box is still
  // closed.
  if (vp::ClipAnimator* a = animator.Get()) a->SetEnabled(false);
  // day_reward stays within 0 to 6 and the list holds seven entries, so the index needs no further
  // check.
  const InfoDailyReward& e = DailyRewardModel::Get().infoDailyReward[static_cast<size_t>(day_reward())];
  Type = e.Type;
  numberReward = e.number;
  SetItemShow();
  // Cleared so that a pop-up shown again can be opened again.
  opening_ = false;
  if (vp::Text* t = txtMessage.Get()) t->text = "";
  vp::PrefStore::Get().SetString(SaveID::Reward, SaveID::False);  // offered once per pending reward
}

void PopupDailyReward::SetItemShow() {
  if (vp::Image* img = imgItemReward.Get())
    img->sprite = vp::SpriteRef(DailyRewardModel::Get().Picture(Type));
  if (vp::Text* t = txtItemReward.Get()) t->text = "x" + std::to_string(numberReward);
}

void PopupDailyReward::ActionShowGift() {
  if (opening_) return;  // the gift opens once
  SoundController::PlayOneShot(audioShowItem);
  opening_ = true;
  if (vp::ClipAnimator* gift = GiftAnimation.Get()) gift->Play("unlock");
  if (vp::ClipAnimator* a = animator.Get()) {
    a->SetEnabled(true);
    a->Play("Open");
  }
  // The callback holds a handle instead of `this`, because the pop-up may be gone 1.2 s later; Get
  // then gives null and nothing runs.
  vp::Handle<PopupDailyReward> self(this);
  vp::Tweens::DelayedCall(1.2f,
                          [self] {  // real time: the menu may run with the game slowed
                            if (PopupDailyReward* p = self.Get()) p->SetCallWhenAnimatorFinish();
                          })
      .SetTarget(this);
}

void PopupDailyReward::SetCallWhenAnimatorFinish() {
  // The box stays, burst open ("unlocked"), behind the reward.
  Show(btnX2Bonus, true);
  Show(btnClaim, true);
  // Switched off before the tweens below begin, which leaves the movement of the reward to them.
  if (vp::ClipAnimator* a = animator.Get()) a->SetEnabled(false);
  if (vp::Image* img = imgItemReward.Get()) {
    img->gameObject()->SetActive(true);
    // It pops out of the opened box.
    img->transform().SetLocalScale({0.3f, 0.3f});
    // This one changes scale and the next changes rotation, so both can run on the same picture.
    // The wobble and the background's spin repeat without end until GetReward kills them.
    vp::DOScale(img->transform(), 1, 0.35f).SetEase(vp::Ease::OutBack).SetTarget(this);
    vp::DOPunchRotation(img->transform(), 10, 1, 5, 1).SetLoops(-1, vp::LoopType::Yoyo).SetTarget(this);
  }
  if (vp::GameObject* bg = spinBg.Get()) {
    bg->SetActive(true);
    // A full turn at constant speed ends at the angle where it began, so the repeat shows no jump.
    vp::DOLocalRotate(bg->transform(), 360, 1, vp::RotateMode::FastBeyond360)
        .SetEase(vp::Ease::Linear)
        .SetLoops(-1)
        .SetTarget(this);
  }
}

// Pays the plain reward; GetReward closes the pop-up if the payment goes through.
void PopupDailyReward::ActionClaim() {
  SoundController::PlayFX("click");
  GetReward(1);
}

void PopupDailyReward::ActionX2Bonus() {
  SoundController::PlayFX("click");
  // The ad manager pays the doubled reward (GetReward(2)) when the video does.
  Modules::typeRewardVideo = type_RewardAds::dailyreward;
  if (AdMobManager::Instance) AdMobManager::Instance->showRewardVideo();
}

bool PopupDailyReward::GetReward(int add) {
  // The index wraps after the seventh entry: 2 leads to 3, while 6 leads back to 0.
  const int next = day_reward() + 1 > DailyRewardModel::kDays - 1 ? 0 : day_reward() + 1;
  const bool paid =
      DailyPayment::Pay(DailyPayment::kGiftMark, {Type, numberReward}, add, {}, {{SaveID::Day_Reward, next}});
  if (!paid) {
    // Already paid for today (a clock set back) or the save was refused: say so, pay nothing.
    if (vp::Text* t = txtMessage.Get())
      t->text = DailyPayment::CanPay(DailyPayment::kGiftMark) ? ShopPurchase::FailText()
                                                              : LocalText::Get("DAILY_ALREADY");
    return false;
  }
  if (PageMenu* menu = PageMenu::Instance) menu->UpdateCoin();
  // Stops the endless tweens before the pop-up is hidden. A refusal returns earlier, so the pop-up
  // stays open with its message and the player can try again.
  vp::Tweens::Kill(this);
  gameObject()->SetActive(false);
  return true;
}
