#pragma once
// A text showing numbered entry `entry` of the current language (Modules::listTextFont) in the
// entry's font, with "[?]" replaced by `arg`. It reads its text again whenever the language
// changes (the message "RefreshLanguage", which the language box sends to every open screen).
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace vp {
class Text;
}

class LabelTextFont : public vp::Component {
 public:
  int entry = -1;
  std::string arg;
  vp::Handle<vp::Text> label;  // default: the text on this object

  void Serialize(vp::Fields& f) override;
  void Awake() override;
  void Start() override;
  void SetText();
  void SetArg(const std::string& value);

  // Entry `entry` with "[?]" replaced by `arg`; `fallback` when the entry is missing.
  static std::string Entry(int entry, const std::string& arg = "", const std::string& fallback = "");
  // Sets a text to an entry and its font.
  static void Apply(vp::Text* text, int entry, const std::string& arg = "", const std::string& fallback = "");
  // Every open screen reads its texts again.
  static void BroadcastLanguageChanged();
  static constexpr const char* kMessage = "RefreshLanguage";
};
