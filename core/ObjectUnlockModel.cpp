/*
 * Writes the list of rides as JSON and merges such JSON back by position. The lenient overload
 * does the merge and notes problems in the reader; the strict one runs it with a reader of its own
 * and turns the first problem into an exception.
 */
#include "core/ObjectUnlockModel.h"

#include <stdexcept>

#include "core/ModelReader.h"

vp::OrderedJson ObjectUnlockModel::ToJson() const {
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

void ObjectUnlockModel::FromJsonOverwrite(const vp::Json& j, ModelReader& r) {
  if (!j.is_object()) throw std::invalid_argument("the model is not a JSON object");
  const auto* list = r.List(j, "NewObjects", "");
  if (!list) return;
  std::vector<InfoObject> out;
  out.reserve(list->size());
  for (size_t i = 0; i < list->size(); ++i) {
    // Starts from the ride at the same index, so a missing or bad field keeps that ride's value;
    // an index past the old end starts from a default InfoObject.
    InfoObject o = i < NewObjects.size() ? NewObjects[i] : InfoObject{};
    const std::string at = "NewObjects[" + std::to_string(i) + "]";
    const vp::Json& oj = (*list)[i];
    if (r.Object(oj, at)) {
      r.Text(oj, "Name", o.Name, at);
      r.Int(oj, "levelUnlock", o.levelUnlock, at);
      r.Enum(oj, "type", kObjectNewCount, o.type, at);
      r.Enum(oj, "state", 3, o.state, at);
      r.Text(oj, "Desc_Unlock", o.Desc_Unlock, at);
      r.Text(oj, "Desc_Object", o.Desc_Object, at);
      r.Text(oj, "Desc_Tips", o.Desc_Tips, at);
    }
    out.push_back(std::move(o));
  }
  // The new list replaces the old one whole, so old rides beyond its length are gone.
  NewObjects = std::move(out);
}

void ObjectUnlockModel::FromJsonOverwrite(const vp::Json& j) {
  ModelReader r;
  FromJsonOverwrite(j, r);
  if (!r.problems().empty()) throw std::invalid_argument(r.problems().front());
}
