/*
 * Plays the opening of a level gift and then has it paid. Activating the popup starts the sound
 * and the animation, and the end of either the animation or the fallback delay leads to
 * ClosePageGift. PageAchievement decides what the gift is and whether it is still owed.
 */
#include "menus/PageGift.h"

#include "core/Modules.h"
#include "menus/PageAchievement.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/tween/ClipAnimator.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

void PageGift::Serialize(vp::Fields& f) {
  f("ItemReward", ItemReward)("GiftAnimation", GiftAnimation)("audioShowItem", audioShowItem);
}

void PageGift::OnEnable() {
  if (!audioShowItem.empty())
    if (auto clip = vp::Audio::LoadClip(audioShowItem))
      vp::Audio::PlayFlat(clip, static_cast<float>(Modules::soundSetting));
  vp::ClipAnimator* anim = GiftAnimation.Get();
  // Play's result tells whether the clip started; only if it did not does the timer below take
  // over.
  if (anim && anim->Play("unlock", [this] { ClosePageGift(); })) return;
  // Without the opening animation the gift is paid after a moment all the same.
  vp::Tweens::DelayedCall(1.0f, [this] { ClosePageGift(); }).SetTarget(this);
}

void PageGift::OnDestroy() {
  // The delayed call captures this popup, so it must not outlive it.
  vp::Tweens::Kill(this);
}

void PageGift::SetItemReward(const std::string& sprite, int number) {
  vp::GameObject* item = ItemReward.Get();
  if (!item) return;
  if (auto* img = item->GetComponent<vp::Image>()) img->sprite = vp::SpriteRef(sprite);
  if (auto* t = item->GetComponentInChildren<vp::Text>(true)) t->text = "x" + std::to_string(number);
}

void PageGift::ClosePageGift() {
  // An end arriving after the popup was closed is ignored, so nothing is paid for it.
  if (!gameObject()->activeSelf()) return;
  if (PageAchievement::Instance) PageAchievement::Instance->RewardComplete();
  gameObject()->SetActive(false);
}
