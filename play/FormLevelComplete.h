#pragma once
// The level-complete screen: the run's stars appear one by one in real time, then the run's
// bananas and 20 per star are banked (once, whatever happens to the screen); best stars, the
// next level's unlock, the rate flag and the game-services reports are recorded when it opens.
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/tween/RoutineHandle.h"

namespace vp {
class Text;
}

class FormLevelComplete : public vp::Component {
 public:
  static constexpr int kBananasPerStar = 20;
  static constexpr float kStarStep = 0.5f;

  vp::Handle<vp::GameObject> containStar, containAd, bannerNative;
  vp::Handle<vp::Text> txtTotalBanana;
  vp::Handle<vp::GameObject> btnStore, btnChapter, btnHome;

  void Serialize(vp::Fields& f) override;
  void Awake() override;
  void OnDestroy() override;
  void CallStart();

  void ButStoreClick();
  void ButChapterClick();
  void ButHomeClick();

  bool banked() const { return banked_; }
  int countStar() const { return countStar_; }
  int maxStar() const { return maxStar_; }

 private:
  void ShowStar(int index);
  void Bank();

  int maxStar_ = 3;
  int countStar_ = 0;
  int runCoins_ = 0;
  bool started_ = false;
  bool banked_ = false;
  vp::RoutineHandle sequence_;
};
