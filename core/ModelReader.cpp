/*
 * Copies single fields out of a JSON object into variables the caller has already filled with
 * defaults. An absent field is passed over silently, while a bad one leaves the variable alone and
 * adds a line to the problem list, which grows over the reader's whole life.
 */
#include "core/ModelReader.h"

void ModelReader::Note(const std::string& at, const char* key, const std::string& what) {
  // An empty place gets no dot: "level is not a number" at the top, "missionLevels[3].level is not
  // a number" further down.
  problems_.push_back(at + (at.empty() ? "" : ".") + key + " " + what + "; the default is kept");
}

void ModelReader::Int(const vp::Json& obj, const char* key, int& out, const std::string& at) {
  auto it = obj.find(key);
  if (it == obj.end()) return;
  if (auto v = vp::JsonInt(*it))
    out = *v;
  else
    Note(at, key, it->is_number() ? "is " + it->dump() + ", not a whole number in range" : "is not a number");
}

void ModelReader::Text(const vp::Json& obj, const char* key, std::string& out, const std::string& at) {
  auto it = obj.find(key);
  if (it == obj.end()) return;
  if (it->is_string())
    out = it->get<std::string>();
  else
    Note(at, key, "is not a text");
}

bool ModelReader::ReadEnum(const vp::Json& obj, const char* key, int count, int& out, const std::string& at) {
  auto it = obj.find(key);
  if (it == obj.end()) return false;
  auto v = vp::JsonInt(*it);
  // The empty result is tested first, since the comparisons dereference it.
  if (!v || *v < 0 || *v >= count) {
    Note(at, key, "is " + it->dump() + ", not one of the " + std::to_string(count) + " values");
    return false;
  }
  out = *v;
  return true;
}

const vp::Json::array_t* ModelReader::List(const vp::Json& obj, const char* key, const std::string& at) {
  auto it = obj.find(key);
  if (it == obj.end()) return nullptr;
  if (!it->is_array()) {
    Note(at, key, "is not a list");
    return nullptr;
  }
  // Points into the caller's document, so it is valid only while that document lives unchanged.
  return &it->get_ref<const vp::Json::array_t&>();
}

bool ModelReader::Object(const vp::Json& entry, const std::string& at) {
  if (entry.is_object()) return true;
  problems_.push_back(at + " is not an object; the entry keeps its default");
  return false;
}
