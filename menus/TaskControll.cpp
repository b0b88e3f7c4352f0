/*
 * Fills one achievement row from the record at idTask in Achievements::listTask and passes a
 * reward click on. Setup runs SetInit, which picks the visible parts by the task's state, and then
 * CallStart, which writes numbers, labels and progress. That order matters: SetInit sets
 * canSetProcess, and SetProcess lights no segment without it. After a paid reward the owning list
 * builds its rows anew, so this row does not refresh itself.
 */
#include "menus/TaskControll.h"

#include <array>

#include "menus/Achievements.h"
#include "menus/LabelTextFont.h"
#include "menus/PageAchievement.h"
#include "menus/PageMenu.h"
#include "menus/SoundController.h"
#include "menus/TaskListControll.h"
#include "menus/UIButton.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/tween/ClipAnimator.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace {
// Title entry of each kind with tasks; its description is the next entry.
constexpr std::array<int, Achievements::kKindsWithTasks> kTitleEntry{53, 55, 57, 59, 61, 63, 65,
                                                                     67, 69, 71, 73, 75, 77, 79};
}  // namespace

void TaskControll::Serialize(vp::Fields& f) {
  f("idTask", idTask)("textTitle", textTitle)("textNote", textNote)("coinReward", coinReward)(
      "expReward", expReward)("iconTask", iconTask)("maskDisable", maskDisable)("beforeFinish", beforeFinish)(
      "btnReward", btnReward)("btnRewarded", btnRewarded)("process", process)("list", list);
}

void TaskControll::Setup(int id) {
  idTask = id;
  if (Achievements::listTask.empty()) return;
  // A negative id becomes a huge size_t in the cast, so this one comparison rejects it as well and
  // the sprite stays as it was.
  if (vp::Image* icon = iconTask.Get())
    if (static_cast<size_t>(idTask) < Achievements::listIcon.size())
      icon->sprite = vp::SpriteRef(Achievements::listIcon[static_cast<size_t>(idTask)]);
  SetInit();
  CallStart();
}

void TaskControll::SetInit() {
  // Back to a neutral look first, so a second call cannot leave parts of the previous state
  // showing.
  if (maskDisable) maskDisable->SetActive(false);
  if (beforeFinish) beforeFinish->SetActive(true);
  if (UIButton* b = btnReward.Get()) b->gameObject()->SetActive(false);
  if (btnRewarded) btnRewarded->SetActive(false);
  canSetProcess = false;
  if (idTask < 0 || static_cast<size_t>(idTask) >= Achievements::listTask.size()) return;
  switch (Achievements::listTask[static_cast<size_t>(idTask)].stateTask) {
    case 0:
      if (maskDisable) maskDisable->SetActive(true);
      break;
    case 1:
      canSetProcess = true;
      break;
    case 2:
      if (UIButton* b = btnReward.Get()) {
        b->gameObject()->SetActive(true);
        // SetUpEvent replaces the earlier action, so repeated setups still run one ButRewardClick
        // per click.
        b->SetUpEvent([this] { ButRewardClick(); });
      }
      break;
    default:
      break;
  }
}

void TaskControll::CallStart() {
  if (idTask < 0 || static_cast<size_t>(idTask) >= Achievements::listTask.size()) return;
  const TaskDetail& t = Achievements::listTask[static_cast<size_t>(idTask)];
  if (vp::Text* c = coinReward.Get()) c->text = std::to_string(t.bananasReward);
  if (vp::Text* e = expReward.Get()) e->text = std::to_string(t.expReward);
  const int kind = static_cast<int>(t.typeTask);
  if (kind >= 0 && kind < Achievements::kKindsWithTasks) {
    // Titles and descriptions alternate: kind 0 takes entries 53 and 54, kind 1 takes 55 and 56.
    const int title = kTitleEntry[static_cast<size_t>(kind)];
    LabelTextFont::Apply(textTitle.Get(), title, std::to_string(t.numberLevel), EnumName(t.typeTask));
    LabelTextFont::Apply(textNote.Get(), title + 1, std::to_string(t.numberNeed), "");
  }
  if (t.stateTask == 1) {
    if (t.typeTask == TypeTask::PassLevel) {
      SetProcess(0, 1);
    } else {
      const Achievements::Counter& c = Achievements::counter(t.typeTask);
      SetProcess(c.num, c.max);
    }
  } else {
    // After SetInit, canSetProcess is false in these states, so this clears the segments whatever
    // the numbers are.
    SetProcess(0, 1);
  }
}

void TaskControll::SetProcess(int num, int max) {
  vp::GameObject* p = process.Get();
  if (!p) return;
  int n = 0;
  if (canSetProcess) {
    // A max below 2 divides by 1, which also keeps zero out of the division.
    const int d = max >= 2 ? max : 1;
    // Rounded down, so the fifth segment waits for num to reach max: 9 of 10 gives 45 / 10 = 4
    // segments. The wider type keeps num * 5 from overflowing.
    n = static_cast<int>(static_cast<long long>(num) * 5 / d);
  }
  for (int i = 0; i < p->transform().childCount(); ++i)
    p->transform().GetChild(i)->gameObject()->SetActive(i < n);
}

int TaskControll::segmentsShown() const {
  vp::GameObject* p = process.Get();
  int n = 0;
  if (p)
    for (int i = 0; i < p->transform().childCount(); ++i)
      if (p->transform().GetChild(i)->gameObject()->activeSelf()) ++n;
  return n;
}

void TaskControll::ButRewardClick() {
  if (Achievements::listTask.empty() || idTask < 0 ||
      static_cast<size_t>(idTask) >= Achievements::listTask.size())
    return;
  const TaskDetail t = Achievements::listTask[static_cast<size_t>(idTask)];
  if (t.stateTask != 2) return;
  if (PageAchievement::Instance) PageAchievement::Instance->PayTask(idTask);
  SoundController::PlayFX("click");
  // The rebuild detaches this row and destroys it at the end of the frame, so the object still
  // exists while the rest of this handler runs.
  if (vp::GameObject* l = list.Get())
    if (auto* tl = l->GetComponent<TaskListControll>()) tl->UpdateList();
  if (PageMenu::Instance) PageMenu::Instance->CheckAchivement();
}
