/*
 * Small stateless helpers for the end-of-run screens: click wiring, the shop badge, the star row,
 * and calls passed on to the data manager. A missing button, container or manager makes the step
 * do nothing, so a form can call them without checking its own links.
 */
#include "play/EndFormSteps.h"

#include <functional>

#include "core/DataManager.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"

void EndFormSteps::Wire(const vp::Handle<vp::GameObject>& button, std::function<void()> fn) {
  if (!button) return;
  if (auto* b = button->GetComponent<vp::Button>()) b->AddListener(std::move(fn));
}

void EndFormSteps::ShopBadge(const vp::Handle<vp::GameObject>& btnStore) {
  if (!btnStore || btnStore->transform().childCount() == 0) return;
  bool affordable = DataManager::Instance && DataManager::Instance->HaveUpgradeOnShop();
  btnStore->transform().GetChild(0)->gameObject()->SetActive(affordable);
}

void EndFormSteps::ShowStars(const vp::Handle<vp::GameObject>& containStar, int count) {
  if (!containStar) return;
  vp::Transform& t = containStar->transform();
  // With three slots and a count of 2, slots 0 and 1 show their star and slot 2 hides it; a count
  // of 0 hides them all.
  for (int i = 0; i < t.childCount(); ++i) {
    vp::Transform* slot = t.GetChild(i);
    if (slot->childCount() > 0) slot->GetChild(0)->gameObject()->SetActive(i < count);
  }
}

void EndFormSteps::AdsInter() {
  if (DataManager::Instance) DataManager::Instance->ShowAdsInter();
}

void EndFormSteps::SaveData() {
  if (DataManager::Instance) DataManager::Instance->SaveData();
}

void EndFormSteps::SaveDataMission() {
  if (DataManager::Instance) DataManager::Instance->SaveDataMission();
}
