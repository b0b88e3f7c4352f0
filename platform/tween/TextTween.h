#pragma once
// Types a text out: the setter gets the first n code points of the UTF-8 text, n growing from
// 0 to all of them over the tween.
#include <functional>
#include <string>
#include <vector>

#include "platform/tween/Tween.h"

namespace vp {

class TextTween : public Tween {
 public:
  TextTween(const TweenDef& d, std::function<void(const std::string&)> setter, std::string text);

  // Byte offsets where each code point starts, plus the end; stray continuation bytes stay with
  // the code point before them.
  static std::vector<size_t> CodePointStarts(const std::string& text);

 protected:
  void Apply(float eased, int) override;

 private:
  std::function<void(const std::string&)> set_;
  std::string text_;
  std::vector<size_t> starts_;
  int shown_ = -1;
};

}  // namespace vp
