#include "platform/ui/NumberFormat.h"

namespace vp {

std::string FormatCount(long long n) {
  return "x" + std::to_string(n);
}

std::string FormatThousands(long long n) {
  // Digits of the magnitude, done unsigned so the most negative value is fine too.
  unsigned long long m =
      n < 0 ? 0ULL - static_cast<unsigned long long>(n) : static_cast<unsigned long long>(n);
  std::string digits = std::to_string(m), out;
  int lead = static_cast<int>(digits.size()) % 3;
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (static_cast<int>(i) - lead) % 3 == 0) out += ',';
    out += digits[i];
  }
  return n < 0 ? "-" + out : out;
}

std::string FormatMetres(long long n) {
  return FormatThousands(n) + "m";
}

}  // namespace vp
