#pragma once
// A MISSION_TYPE field of placed level actors: designers write the mission by name
// ("Destroy_Rock"); numbers are accepted too.
#include "core/Enums.h"

namespace vp {
class Fields;
}

void SerializeMission(vp::Fields& f, const char* key, MISSION_TYPE& v);
