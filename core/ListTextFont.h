#pragma once
#include <string>
#include <utility>

// One numbered localised text and the position of its font in Modules::listFont.
class ListTextFont {
 public:
  ListTextFont(std::string text, int font) : textValue(std::move(text)), indexFont(font) {}
  std::string textValue;
  int indexFont = 0;
};
