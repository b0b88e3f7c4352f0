#pragma once
// The wall clock as records on disk stamp it (receipts, analytics lines, game-services state).
#include <string>

namespace vp {

// Now, as "YYYY-MM-DDTHH:MM:SSZ" (UTC).
std::string UtcStamp();

}  // namespace vp
