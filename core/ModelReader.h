#pragma once
// Reads the fields of a saved or catalogue model from its JSON, one field at a time: a field of
// the wrong type or a number out of range is noted (with its place, "missionLevels[3].State")
// and the field keeps its default, so one bad value never costs the rest of the file.
#include <string>
#include <vector>

#include "platform/core/Json.h"

class ModelReader {
 public:
  // Reads `key` of `obj` into `out` when present and valid.
  void Int(const vp::Json& obj, const char* key, int& out, const std::string& at);
  void Text(const vp::Json& obj, const char* key, std::string& out, const std::string& at);
  template <class E>
  void Enum(const vp::Json& obj, const char* key, int count, E& out, const std::string& at) {
    int v = static_cast<int>(out);
    if (ReadEnum(obj, key, count, v, at)) out = static_cast<E>(v);
  }
  // The array under `key`, or null (noted when present but not an array).
  const vp::Json::array_t* List(const vp::Json& obj, const char* key, const std::string& at);
  // An entry of a list that must be an object; false (noted, the entry keeps what it had)
  // otherwise.
  bool Object(const vp::Json& entry, const std::string& at);

  const std::vector<std::string>& problems() const { return problems_; }

 private:
  bool ReadEnum(const vp::Json& obj, const char* key, int count, int& out, const std::string& at);
  void Note(const std::string& at, const char* key, const std::string& what);
  std::vector<std::string> problems_;
};
