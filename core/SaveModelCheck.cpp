/*
 * Checks the mission and ride models of a saved state against tables of fields, and turns them
 * into text. Specs() ties each model name to its nested Field table and to the class that parses
 * it; checking and printing both walk that same table. Validate applies the table first, hands a
 * model to its class only when the table finds no problem, and releases the new texts only if the
 * whole set is free of errors.
 */
#include "core/SaveModelCheck.h"

#include <climits>
#include <exception>

#include "core/Enums.h"
#include "core/MissonOnGameModel.h"
#include "core/Modules.h"
#include "core/ObjectUnlockModel.h"
#include "core/SaveID.h"

namespace {

// Problems listed per model; a file broken all through would otherwise give thousands.
constexpr size_t kMaxProblems = 20;

enum class Type { Int, Text, List };

// `item` must be set on a List, because CheckObject dereferences it for each entry. The default
// `max` of INT_MAX makes IntProblem word the range as "0 or more".
struct Field {
  const char* name;
  Type type;
  long long min = 0;
  long long max = INT_MAX;                   // Int: the range; List: the most entries
  const std::vector<Field>* item = nullptr;  // List: the fields of each entry
};

// Tables are defined innermost first, since each outer one keeps the address of the one below;
// being static, they stay valid for those pointers. Level numbers start at 1 here, while
// levelUnlock in RideFields also allows 0.
const std::vector<Field>& MissionFields() {
  static const std::vector<Field> reward = {
      {"TYPE", Type::Int, 0, 4},
      {"number", Type::Int},
  };
  static const std::vector<Field> info = {
      {"TYPE", Type::Int, 0, kMissionTypeCount - 1},
      {"numberNeed", Type::Int},
      {"State", Type::Int, 0, 2},
      {"ItemRewards", Type::List, 0, INT_MAX, &reward},
  };
  static const std::vector<Field> level = {
      {"level", Type::Int, 1, Modules::totalLevel},
      {"missionInfos", Type::List, 0, INT_MAX, &info},
  };
  static const std::vector<Field> model = {
      {"missionLevels", Type::List, 0, Modules::totalLevel, &level},
  };
  return model;
}

const std::vector<Field>& RideFields() {
  static const std::vector<Field> ride = {
      {"Name", Type::Text},
      {"levelUnlock", Type::Int, 0, Modules::totalLevel},
      {"type", Type::Int, 0, kObjectNewCount - 1},
      {"state", Type::Int, 0, 2},
      {"Desc_Unlock", Type::Text},
      {"Desc_Object", Type::Text},
      {"Desc_Tips", Type::Text},
  };
  static const std::vector<Field> model = {
      {"NewObjects", Type::List, 0, kObjectNewCount, &ride},
  };
  return model;
}

// The model class reads the JSON and writes the text the game itself writes; "" or what failed.
template <class Model>
std::string ParseWith(const vp::Json& j, std::string* text) {
  // `text` is assigned only after parsing and dumping have both succeeded, so an exception leaves
  // it unchanged.
  try {
    Model m;
    m.FromJsonOverwrite(j);
    *text = m.ToJson().dump();
    return "";
  } catch (const std::exception& e) {
    return e.what();
  }
}

// The first entry of `fields` must be the model's List with its `item` set: ListName reports that
// field and Text prints its entries one per line.
struct ModelSpec {
  const char* name;
  const std::vector<Field>& fields;
  std::string (*parse)(const vp::Json&, std::string*);
};

// The order here is the order of Names(), of the printed models and of the texts Validate returns.
const std::vector<ModelSpec>& Specs() {
  static const std::vector<ModelSpec> specs = {
      {SaveID::SaveMissionOnGameModel, MissionFields(), &ParseWith<MissonOnGameModel>},
      {SaveID::SaveObjectUnlockModel, RideFields(), &ParseWith<ObjectUnlockModel>},
  };
  return specs;
}

const ModelSpec* Find(const std::string& name) {
  for (const ModelSpec& m : Specs())
    if (name == m.name) return &m;
  return nullptr;
}

std::string Show(const vp::Json& v) {
  std::string s = v.dump();
  if (s.size() > 40) s.replace(37, std::string::npos, "...");
  return s;
}

// Compares in long long so that a number beyond int is rejected, not wrapped. An unsigned value
// above LLONG_MAX is first lowered to LLONG_MAX; a plain conversion would turn
// 18446744073709551615 into -1. The type test also rejects 1.0, which is held as a floating-point
// number.
std::string IntProblem(const vp::Json& x, long long min, long long max) {
  if (!x.is_number_integer()) return "expects an integer, not " + Show(x);
  const long long n =
      x.is_number_unsigned()
          ? static_cast<long long>(std::min<unsigned long long>(x.get<unsigned long long>(), LLONG_MAX))
          : x.get<long long>();
  if (n >= min && n <= max) return "";
  const std::string range =
      max == INT_MAX ? std::to_string(min) + " or more" : std::to_string(min) + " to " + std::to_string(max);
  return Show(x) + " is out of range (" + range + ")";
}

std::string Join(const std::string& at, const std::string& name) {
  return at.empty() ? name : at + "." + name;
}

// Every field present, none unknown, each of its type and range.
void CheckObject(const vp::Json& j, const std::vector<Field>& fields, const std::string& at,
                 std::vector<std::string>& out) {
  if (!j.is_object()) {
    out.push_back((at.empty() ? "the model" : at) + ": expects an object, not " + Show(j));
    return;
  }
  for (const auto& [name, value] : j.items()) {
    bool known = false;
    for (const Field& f : fields) known = known || name == f.name;
    if (!known) out.push_back(Join(at, name) + ": not a field of this model");
  }
  for (const Field& f : fields) {
    const std::string here = Join(at, f.name);
    if (!j.contains(f.name)) {
      out.push_back(here + ": missing");
      // Reading a missing key through a const JSON object is undefined, so the lookup below must
      // not be reached.
      continue;
    }
    const vp::Json& v = j[f.name];
    switch (f.type) {
      case Type::Int:
        if (std::string e = IntProblem(v, f.min, f.max); !e.empty()) out.push_back(here + ": " + e);
        break;
      case Type::Text:
        if (!v.is_string()) out.push_back(here + ": expects a text, not " + Show(v));
        break;
      case Type::List:
        if (!v.is_array()) {
          out.push_back(here + ": expects a list, not " + Show(v));
          break;
        }
        if (v.size() > static_cast<size_t>(f.max))
          out.push_back(here + ": expects at most " + std::to_string(f.max) + " entries, not " +
                        std::to_string(v.size()));
        // Only List fields descend, so the depth follows the table and not the input: at most four
        // objects, for the missions. Paths grow on the way, as in "missionLevels[3].level".
        for (size_t i = 0; i < v.size(); ++i)
          CheckObject(v[i], *f.item, here + "[" + std::to_string(i) + "]", out);
        break;
    }
  }
}

std::vector<std::string> SpecProblems(const ModelSpec& m, const vp::Json& j, const std::string& at) {
  std::vector<std::string> problems;
  CheckObject(j, m.fields, at, problems);
  // 27 problems come out as the first 20 and a line "and 7 more problems", 21 entries in all.
  if (problems.size() > kMaxProblems) {
    const size_t more = problems.size() - kMaxProblems;
    problems.resize(kMaxProblems);
    problems.push_back((at.empty() ? std::string(m.name) : at) + ": and " + std::to_string(more) +
                       " more problems");
  }
  return problems;
}

// One JSON object with the fields in the order of `fields` (any others after them).
std::string InOrder(const vp::Json& j, const std::vector<Field>& fields) {
  // A wrongly shaped value is printed as it is, and unknown fields are kept below, so an unchecked
  // model can be printed without losing content.
  if (!j.is_object()) return j.dump();
  std::vector<std::string> parts;
  for (const Field& f : fields) {
    if (!j.contains(f.name)) continue;
    const vp::Json& v = j[f.name];
    std::string text = v.dump();
    if (f.type == Type::List && v.is_array()) {
      text = "[";
      for (size_t i = 0; i < v.size(); ++i) text += (i ? "," : "") + InOrder(v[i], *f.item);
      text += "]";
    }
    parts.push_back(vp::Json(f.name).dump() + ":" + text);
  }
  for (const auto& [name, v] : j.items()) {
    bool known = false;
    for (const Field& f : fields) known = known || name == f.name;
    if (!known) parts.push_back(vp::Json(name).dump() + ":" + v.dump());
  }
  std::string out = "{";
  for (size_t i = 0; i < parts.size(); ++i) out += (i ? "," : "") + parts[i];
  return out + "}";
}

}  // namespace

const std::vector<std::string>& SaveModelCheck::Names() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> n;
    for (const ModelSpec& m : Specs()) n.push_back(m.name);
    return n;
  }();
  return names;
}

std::string SaveModelCheck::ListName(const std::string& model) {
  const ModelSpec* m = Find(model);
  return m ? m->fields.front().name : "";
}

std::vector<std::string> SaveModelCheck::Problems(const std::string& model, const vp::Json& j,
                                                  const std::string& at) {
  const ModelSpec* m = Find(model);
  if (!m) return {(at.empty() ? model : at) + ": not a model of the saved state"};
  return SpecProblems(*m, j, at);
}

// Runs only the model class, not the field table, so call Problems first where ranges matter.
// `why` must not be null; it is "" on success, and the returned text is "" on failure.
std::string SaveModelCheck::FileText(const std::string& model, const vp::Json& j, std::string* why) {
  const ModelSpec* m = Find(model);
  if (!m) {
    *why = "not a model of the saved state";
    return "";
  }
  std::string text;
  *why = m->parse(j, &text);
  return why->empty() ? text : "";
}

// An absent model is printed as null, which Validate skips, so reading the output back gives no
// new text for it.
std::string SaveModelCheck::Text(const vp::Json& models) {
  std::string out = "{\n";
  const std::vector<ModelSpec>& specs = Specs();
  for (size_t i = 0; i < specs.size(); ++i) {
    const ModelSpec& m = specs[i];
    const vp::Json model = models.is_object() && models.contains(m.name) ? models[m.name] : vp::Json();
    const Field& list = m.fields.front();
    out += "    " + vp::Json(m.name).dump() + ": ";
    // One entry per line is used only when the list is the sole field; that layout would leave out
    // any field beside it, so InOrder then prints the whole object on one line.
    if (model.is_object() && model.size() == 1 && model.contains(list.name) && model[list.name].is_array() &&
        !model[list.name].empty()) {
      const vp::Json& entries = model[list.name];
      out += "{" + vp::Json(list.name).dump() + ": [\n";
      for (size_t e = 0; e < entries.size(); ++e)
        out += "      " + InOrder(entries[e], *list.item) + (e + 1 < entries.size() ? ",\n" : "\n");
      out += "    ]}";
    } else {
      out += InOrder(model, m.fields);
    }
    out += i + 1 < specs.size() ? ",\n" : "\n";
  }
  return out + "  }";
}

// Null `models` passes and leaves `files` alone, as does any error. Unknown names are listed
// first, then the problems of each model, so one call reports on all of them.
std::vector<std::string> SaveModelCheck::Validate(const vp::Json& models,
                                                  std::vector<std::pair<std::string, std::string>>* files) {
  if (models.is_null()) return {};
  if (!models.is_object()) return {"models: expects an object of model files, not " + Show(models)};
  std::vector<std::string> errors;
  for (const auto& [name, value] : models.items()) {
    if (!Find(name))
      errors.push_back("models." + name + ": not a model of the saved state (" +
                       std::string(SaveID::SaveMissionOnGameModel) + ", " + SaveID::SaveObjectUnlockModel +
                       ")");
  }
  std::vector<std::pair<std::string, std::string>> texts;
  for (const ModelSpec& m : Specs()) {
    if (!models.contains(m.name) || models[m.name].is_null()) continue;
    const std::string at = "models." + std::string(m.name);
    std::vector<std::string> problems = SpecProblems(m, models[m.name], at);
    if (problems.empty()) {
      std::string text;
      // The class may still refuse what the table accepted. The text added next is then empty, but
      // the new problem keeps it from reaching `files`.
      if (std::string e = m.parse(models[m.name], &text); !e.empty()) problems.push_back(at + ": " + e);
      texts.emplace_back(m.name, std::move(text));
    }
    errors.insert(errors.end(), problems.begin(), problems.end());
  }
  if (files && errors.empty()) *files = std::move(texts);
  return errors;
}
