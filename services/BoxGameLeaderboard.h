#pragma once
// The game-services leaderboard screen: the best distances of one leaderboard, best first, as
// rank, player and "#,##0m". Row template: child 0 of `rows`, with children "Rank", "Name" and
// "Score" (texts). With no score yet, `emptyNote` is shown instead.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace vp {
class Text;
}
class UIButton;

class BoxGameLeaderboard : public vp::Component {
 public:
  vp::Handle<vp::GameObject> rows, emptyNote;
  vp::Handle<UIButton> btnClose;
  float rowStep = -80;

  void Serialize(vp::Fields& f) override;
  void Awake() override;
  // Opens the screen on one leaderboard ("" : the distance board).
  void Show(const std::string& leaderboardId = "");
  void ButCloseClick();
};
