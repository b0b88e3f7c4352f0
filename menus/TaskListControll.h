#pragma once
// The achievement page's task list: done tasks first (their rewards waiting), then the open
// ones, shown a page of rows at a time.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

class UIButton;

class TaskListControll : public vp::Component {
 public:
  vp::Handle<vp::GameObject> content;  // child 0 is the template row
  vp::Handle<UIButton> btnUp, btnDown;
  int rowsPerPage = 4;
  float rowStep = 150;  // canvas units between rows

  void Serialize(vp::Fields& f) override;
  void Awake() override;
  void Start() override;
  void UpdateList();
  void PageUp();
  void PageDown();

  // Task ids in the order the list shows them (tests).
  const std::vector<int>& order() const { return order_; }
  int first() const { return first_; }

 private:
  void Build();
  std::vector<int> order_;
  int first_ = 0;
};
