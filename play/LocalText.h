#pragma once
// A text of the run's boxes shown in the player's language: the keyed text of KEY from
// "LanguagesVersion2/vn" when the language code is "VN", else from ".../en" (the key itself
// when neither has it). The game's LabelLanguages keeps to the English dictionary; the boxes'
// own titles and buttons follow the language the player chose.
#include <string>

#include "platform/core/Component.h"

class LocalText : public vp::Component {
 public:
  std::string KEY;

  void Serialize(vp::Fields& f) override;
  void Start() override;
  void Refresh();

  // The keyed text of `key` in the current language.
  static std::string Get(const std::string& key);
};
