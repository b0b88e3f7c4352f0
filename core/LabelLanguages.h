#pragma once
// A label that shows the keyed text of its KEY (always the English dictionary).
#include <functional>
#include <string>

#include "platform/core/Component.h"

class LabelLanguages : public vp::Component {
 public:
  using LabelSetter = std::function<void(const std::string&)>;

  std::string KEY;
  // Puts text on the label this component sits beside; empty when the object has no text.
  LabelSetter current_label;
  // Finds the text component of an object and returns how to set its text; the UI layer
  // installs it. Unset, labels have no text to drive.
  static inline std::function<LabelSetter(vp::GameObject*)> findLabel;

  ~LabelLanguages() override;
  void Serialize(vp::Fields& f) override;
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  std::string Value() const;
  virtual void SetText();
};
