#pragma once
// Steps the three end-of-run screens share.
#include <functional>

#include "platform/core/Object.h"

namespace vp {
class GameObject;
}

class EndFormSteps {
 public:
  // Wires a button's click.
  static void Wire(const vp::Handle<vp::GameObject>& button, std::function<void()> fn);
  // The store button's badge (its first child): shown when some upgrade is affordable.
  static void ShopBadge(const vp::Handle<vp::GameObject>& btnStore);
  // Shows the first `count` star slots' stars of `containStar` (each slot's first child) and hides the rest.
  static void ShowStars(const vp::Handle<vp::GameObject>& containStar, int count);
  // Interstitial through the data manager's 60-second gate.
  static void AdsInter();
  static void SaveData();
  static void SaveDataMission();
};
