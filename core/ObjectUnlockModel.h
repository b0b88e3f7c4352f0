#pragma once
// The rides presented by the new-ride pop-up, with the level that unlocks each and its state.
#include <string>
#include <vector>

#include "core/Enums.h"
#include "platform/core/Json.h"

struct InfoObject {
  std::string Name;  // localisation keys: Name, Desc_Unlock, Desc_Object, Desc_Tips
  int levelUnlock = 0;
  OBJECT_NEW type = OBJECT_NEW::Boar;
  OBJECT_STATE state = OBJECT_STATE::Locked;
  std::string Desc_Unlock;
  std::string Desc_Object;
  std::string Desc_Tips;

  void ResetData() { state = OBJECT_STATE::Locked; }
};

class ObjectUnlockModel {
 public:
  std::vector<InfoObject> NewObjects;

  vp::OrderedJson ToJson() const;
  // Overwrites the fields found in `j`; absent fields keep their values. Throws on a field of
  // the wrong shape.
  void FromJsonOverwrite(const vp::Json& j);
};
