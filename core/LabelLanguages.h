#pragma once
// A label that shows the keyed text of its KEY (always the English dictionary).
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Text.h"

class LabelLanguages : public vp::Component {
 public:
  std::string KEY;
  // The text component on the same object, found when the label is created.
  vp::Handle<vp::Text> current_label;

  ~LabelLanguages() override;
  void Serialize(vp::Fields& f) override;
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  std::string Value() const;
  virtual void SetText();
};
