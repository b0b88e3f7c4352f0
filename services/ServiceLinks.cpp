/*
 * Looks up addresses in a JSON object that is read on the first call and kept.
 */
#include "services/ServiceLinks.h"

#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"

std::string ServiceLinks::Get(const std::string& name) {
  static const vp::Json links = [] {
    auto text = vp::Resources::LoadText("Config/Links");
    // With exceptions turned off, bad JSON gives a discarded value, which fails the is_object
    // check just as a missing file does.
    vp::Json j = text ? vp::Json::parse(*text, nullptr, false) : vp::Json();
    if (!j.is_object()) {
      vp::Log::Error("Config/Links missing or malformed; store links are empty");
      return vp::Json::object();
    }
    return j;
  }();
  if (links.contains(name) && links[name].is_string()) return links[name].get<std::string>();
  vp::Log::Error("Config/Links has no ", name);
  return "";
}
