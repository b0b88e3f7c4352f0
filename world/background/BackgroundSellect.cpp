/*
 * Collects the available sets, picks one index and activates that set while deactivating the
 * others. The choice is made once, in Awake.
 */
#include "world/background/BackgroundSellect.h"

#include "core/Modules.h"
#include "platform/core/Fields.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

void BackgroundSellect::Serialize(vp::Fields& f) {
  f("Background", Background);
}

void BackgroundSellect::Awake() {
  SellectBackground();
}

int BackgroundSellect::SetForLevel(int level, int count) {
  if (count <= 0) return -1;
  // The second modulo keeps negative levels in 0 to 9: -3 becomes 7.
  int d = ((level % 10) + 10) % 10;
  int set = (d >= 1 && d <= 4) ? 0 : (d >= 6 ? 1 : 2);
  // With too few sets the index wraps: set 2 of 2 becomes 0.
  return set < count ? set : set % count;
}

void BackgroundSellect::SellectBackground() {
  std::vector<vp::GameObject*> sets;
  for (auto& h : Background)
    if (h) sets.push_back(h.Get());
  // Tests the serialized list, not the collected one, so a list holding only empty handles does
  // not fall back to the children.
  if (Background.empty())
    for (vp::Transform* c : transform().children()) sets.push_back(c->gameObject());
  if (sets.empty()) {
    vp::Log::Error("BackgroundSellect on \"" + gameObject()->name() + "\": no background sets");
    shown_ = -1;
    return;
  }
  if (sets.size() < 3)
    vp::Log::Error("BackgroundSellect on \"" + gameObject()->name() +
                   "\": expected at least three sets, got " + std::to_string(sets.size()));
  int count = static_cast<int>(sets.size());
  shown_ = Modules::runEndless ? vp::Random::Range(0, count) : SetForLevel(Modules::levelRun, count);
  for (int i = 0; i < count; ++i) sets[i]->SetActive(i == shown_);
}
