#pragma once
// Number texts as the game shows them.
#include <string>

namespace vp {

std::string FormatCount(long long n);      // "x12"
std::string FormatThousands(long long n);  // "1,234" ("#,##0"), "-1,234"
std::string FormatMetres(long long n);     // "1,234m"

}  // namespace vp
