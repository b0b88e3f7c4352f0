/*
 * Converts the list of unlockable rides to JSON and back. Writing keeps the field order and stores
 * enumerations as integers; reading checks those integers and builds a complete new list before
 * replacing the old one, so an exception part way leaves the model unchanged.
 */
#include "core/ObjectUnlockModel.h"

#include <stdexcept>

namespace {
template <class E>
E EnumFrom(const vp::Json& j, int count) {
  const int v = j.get<int>();
  // The check precedes the cast so that a stored number outside 0 to count - 1 never becomes an
  // enumeration value.
  if (v < 0 || v >= count) throw std::out_of_range("enumeration value out of range");
  return static_cast<E>(v);
}
}  // namespace

vp::OrderedJson ObjectUnlockModel::ToJson() const {
  // Made an array explicitly, so an empty model writes [] and not null, which the reader would
  // reject.
  vp::OrderedJson list = vp::OrderedJson::array();
  for (const InfoObject& o : NewObjects)
    list.push_back(vp::OrderedJson{{"Name", o.Name},
                                   {"levelUnlock", o.levelUnlock},
                                   {"type", static_cast<int>(o.type)},
                                   {"state", static_cast<int>(o.state)},
                                   {"Desc_Unlock", o.Desc_Unlock},
                                   {"Desc_Object", o.Desc_Object},
                                   {"Desc_Tips", o.Desc_Tips}});
  return vp::OrderedJson{{"NewObjects", list}};
}

void ObjectUnlockModel::FromJsonOverwrite(const vp::Json& j) {
  if (!j.is_object()) throw std::invalid_argument("the model is not a JSON object");
  if (!j.contains("NewObjects")) return;
  std::vector<InfoObject> list;
  for (const auto& oj : j.at("NewObjects").get_ref<const vp::Json::array_t&>()) {
    InfoObject o;
    // A missing field takes InfoObject's default, not the value of the entry previously at that
    // position.
    if (oj.contains("Name")) o.Name = oj.at("Name").get<std::string>();
    if (oj.contains("levelUnlock")) o.levelUnlock = oj.at("levelUnlock").get<int>();
    if (oj.contains("type")) o.type = EnumFrom<OBJECT_NEW>(oj.at("type"), kObjectNewCount);
    // Stored states 0, 1 and 2 are accepted; 3 throws.
    if (oj.contains("state")) o.state = EnumFrom<OBJECT_STATE>(oj.at("state"), 3);
    if (oj.contains("Desc_Unlock")) o.Desc_Unlock = oj.at("Desc_Unlock").get<std::string>();
    if (oj.contains("Desc_Object")) o.Desc_Object = oj.at("Desc_Object").get<std::string>();
    if (oj.contains("Desc_Tips")) o.Desc_Tips = oj.at("Desc_Tips").get<std::string>();
    list.push_back(std::move(o));
  }
  NewObjects = std::move(list);
}
