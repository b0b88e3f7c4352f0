#pragma once
// The level-failed screen: the run's bananas are banked at once, the stars the run lit are
// shown (none saved), and the ways out: replay, shop, home, chapter.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace vp {
class Text;
}

class FormLevelFailed : public vp::Component {
 public:
  vp::Handle<vp::GameObject> containStar, containAd, bannerNative;
  vp::Handle<vp::GameObject> btnReplay, btnHome, btnShop, btnChapter;
  vp::Handle<vp::Text> txtTotalBanana;

  void Serialize(vp::Fields& f) override;
  void Awake() override;
  void CallStart();
  void ButReplayClick();
  void ButShopClick();
  void ButHomeClick();
  void ButChapterClick();
  bool banked() const { return banked_; }

 private:
  bool banked_ = false;
};
