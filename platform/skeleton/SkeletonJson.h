#pragma once
// Reader of the skeleton JSON format (bones, slots, skins of region attachments, events,
// animations). Every reference is checked while reading, so a SkeletonData that loads is
// safe to pose without further checks.
#include <memory>
#include <string>

#include "platform/core/Json.h"

namespace vp {

class SkeletonData;

class SkeletonJson {
 public:
  // Null (after one Log::Error line naming `fileName` and the fault) when the data is malformed.
  static std::shared_ptr<SkeletonData> Read(const Json& root, const std::string& fileName);
};

}  // namespace vp
