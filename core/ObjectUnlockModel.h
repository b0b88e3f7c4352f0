#pragma once
// The rides presented by the new-ride pop-up, with the level that unlocks each and its state.
#include <string>
#include <vector>

#include "core/Enums.h"
#include "platform/core/Json.h"

class ModelReader;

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
  // Overwrites the fields found in `j`; absent fields keep their values, and so do fields of the
  // wrong type or out of range (each noted in `r`). Throws only when `j` is not an object.
  void FromJsonOverwrite(const vp::Json& j, ModelReader& r);
  // The same, strict: throws on the first bad field.
  void FromJsonOverwrite(const vp::Json& j);
};
