#pragma once
// The endless result: distance, time and bananas of the run, the best distance before it, a
// record badge when this run beat it (a tie is no record), banking and the leaderboard.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace vp {
class Text;
}

class FormEndlessComplete : public vp::Component {
 public:
  vp::Handle<vp::GameObject> containHigh, containGet, containAd, bannerNative;
  vp::Handle<vp::Text> textScore, textTime, txtHighScore, txtCoinColecct;
  vp::Handle<vp::GameObject> btnReplay, btnHome;

  void Serialize(vp::Fields& f) override;
  void Awake() override;
  void CallStart();
  void ButReplayClick();
  void ButHomeClick();
  bool banked() const { return banked_; }

  // Entry `index` of the numbered texts with "[?]" replaced by `value` ("" when there is none).
  static std::string NumberedText(size_t index, const std::string& value);

 private:
  bool banked_ = false;
  bool resultSent_ = false;
};
