/*
 * Shows a growing prefix of a text, cut at code point starts computed once in the constructor.
 */
#include "platform/tween/TextTween.h"

#include <algorithm>
#include <cmath>

namespace vp {

TextTween::TextTween(const TweenDef& d, std::function<void(const std::string&)> setter, std::string text)
    : Tween(d), set_(std::move(setter)), text_(std::move(text)), starts_(CodePointStarts(text_)) {}

std::vector<size_t> TextTween::CodePointStarts(const std::string& text) {
  std::vector<size_t> out;
  for (size_t i = 0; i < text.size(); ++i) {
    auto b = static_cast<unsigned char>(text[i]);
    if ((b & 0xC0) != 0x80 || out.empty()) out.push_back(i);
  }
  // The end offset makes the full text a valid cut: "é" gives 0 and 2.
  out.push_back(text.size());
  return out;
}

void TextTween::Apply(float eased, int) {
  int total = static_cast<int>(starts_.size()) - 1;
  // The small addition keeps a product such as 2.99999 from losing a character.
  int n = static_cast<int>(std::floor(eased * static_cast<float>(total) + 1e-4f));
  n = std::clamp(n, 0, total);
  if (n == shown_) return;
  shown_ = n;
  if (set_) set_(text_.substr(0, starts_[n]));
}

}  // namespace vp
