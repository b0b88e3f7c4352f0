/*
 * Sorts the tasks in state 1 or 2 into order_ and shows one page of them as copies of a template
 * row. UpdateList recomputes the order and then calls Build, which draws the page starting at
 * first_. Paging and the label message call Build alone, so they reuse the order already computed.
 */
#include "menus/TaskListControll.h"

#include "menus/Achievements.h"
#include "menus/LabelTextFont.h"
#include "menus/SoundController.h"
#include "menus/TaskControll.h"
#include "menus/TemplateList.h"
#include "menus/UIButton.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneLoader.h"
#include "platform/tween/ClipAnimator.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

void TaskListControll::Serialize(vp::Fields& f) {
  f("content", content)("btnUp", btnUp)("btnDown", btnDown)("rowsPerPage", rowsPerPage)("rowStep", rowStep);
}

void TaskListControll::Awake() {
  Listen(LabelTextFont::kMessage, [this](const vp::MessageArg&) { Build(); });
}

void TaskListControll::Start() {
  if (UIButton* b = btnUp.Get()) b->SetUpEvent([this] { PageUp(); });
  if (UIButton* b = btnDown.Get()) b->SetUpEvent([this] { PageDown(); });
  UpdateList();
}

void TaskListControll::UpdateList() {
  if (Achievements::listTask.empty()) return;
  order_.clear();
  for (size_t i = 0; i < Achievements::listTask.size(); ++i) {
    const int s = Achievements::listTask[i].stateTask;
    if (s == 1) order_.push_back(static_cast<int>(i));
    // Inserting at the front reverses the done tasks: ids 0, 1, 2 in states 2, 1, 2 give the order
    // 2, 0, 1.
    if (s == 2) order_.insert(order_.begin(), static_cast<int>(i));
  }
  // The list may have shrunk below the current page, for example after a reward was taken.
  if (first_ >= static_cast<int>(order_.size())) first_ = 0;
  Build();
}

void TaskListControll::Build() {
  vp::GameObject* c = content.Get();
  if (!c || c->transform().childCount() == 0) return;
  vp::Transform& parent = c->transform();
  TemplateList::RemoveFrom(parent, 1);
  vp::GameObject* templ = parent.GetChild(0)->gameObject();
  // Copies are made from an active template so that they come out active; it is hidden again once
  // the page is built.
  templ->SetActive(true);
  // The last page may be short: 10 tasks at 4 per page with first_ = 8 end at 10, giving two rows.
  const int end = std::min(static_cast<int>(order_.size()), first_ + rowsPerPage);
  for (int k = first_; k < end; ++k) {
    vp::GameObject* row = TemplateList::Copy(templ, k - first_, {0, -rowStep});
    row->SetName("Task" + std::to_string(order_[static_cast<size_t>(k)]));
    if (auto* t = row->GetComponent<TaskControll>()) {
      t->list = gameObject();
      t->Setup(order_[static_cast<size_t>(k)]);
    }
  }
  templ->SetActive(false);
  if (UIButton* b = btnUp.Get()) b->gameObject()->SetActive(first_ > 0);
  if (UIButton* b = btnDown.Get()) b->gameObject()->SetActive(end < static_cast<int>(order_.size()));
}

void TaskListControll::PageUp() {
  first_ = std::max(0, first_ - rowsPerPage);
  SoundController::PlayFX("click");
  Build();
}

void TaskListControll::PageDown() {
  if (first_ + rowsPerPage < static_cast<int>(order_.size())) first_ += rowsPerPage;
  SoundController::PlayFX("click");
  Build();
}
