#pragma once
// Supplies the task icons (one sprite per task, in list order) to the achievements.
#include <string>
#include <vector>

#include "platform/core/Component.h"

class ListIconTask : public vp::Component {
 public:
  std::vector<std::string> listIcon;
  void Serialize(vp::Fields& f) override;
  void Awake() override;
};
