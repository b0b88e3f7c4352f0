#pragma once
// A slot of a posed skeleton: the attachment it shows now and its colour.
#include "platform/core/Math.h"

namespace vp {

struct SlotData;
struct RegionAttachment;

struct Slot {
  const SlotData* data = nullptr;
  int bone = 0;
  const RegionAttachment* attachment = nullptr;  // null: nothing drawn
  Color color;
};

}  // namespace vp
