#pragma once
// One row of the achievement list: the task's icon, title, description, rewards, progress in
// five segments and its reward button.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace vp {
class Image;
class Text;
}  // namespace vp
class UIButton;

class TaskControll : public vp::Component {
 public:
  int idTask = 0;
  vp::Handle<vp::Text> textTitle, textNote, coinReward, expReward;
  vp::Handle<vp::Image> iconTask;
  vp::Handle<vp::GameObject> maskDisable, beforeFinish, btnRewarded, process;
  vp::Handle<UIButton> btnReward;
  vp::Handle<vp::GameObject> list;  // the TaskListControll that owns the row

  void Serialize(vp::Fields& f) override;
  void Setup(int id);
  void SetInit();
  void CallStart();
  void SetProcess(int num, int max);
  void ButRewardClick();
  // Segments shown (tests).
  int segmentsShown() const;

 private:
  bool canSetProcess = false;
};
