#pragma once
#include <string>
#include <utility>

// One language of the language box: its code and its flag picture. The picture is kept as its
// resource path ("Languages/1/Flag"), empty when the build has none; screens load it.
class ListCodeFlag {
 public:
  ListCodeFlag(std::string code, std::string icon) : codeFlag(std::move(code)), iconFlag(std::move(icon)) {}
  std::string codeFlag;
  std::string iconFlag;
};
