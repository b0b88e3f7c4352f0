/*
 * Fills a Text component with the words for its key, looked up in a dictionary that is read on
 * first use and kept. The text is set at Start, so after a language change Refresh has to be
 * called.
 */
#include "play/LocalText.h"

#include <map>

#include "core/Language.h"
#include "core/Modules.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/core/Paths.h"
#include "platform/ui/Text.h"

namespace {
const Language::Dictionary& Dictionary(bool vn) {
  static std::map<bool, Language::Dictionary> cache;
  auto it = cache.find(vn);
  if (it != cache.end()) return it->second;
  auto text = vp::Resources::LoadText(vn ? "LanguagesVersion2/vn" : "LanguagesVersion2/en");
  // A file that fails to load is cached as an empty dictionary: it is not tried again, and Get
  // then returns the keys themselves.
  return cache[vn] = text ? Language::ReadXML(*text) : Language::Dictionary{};
}
}  // namespace

std::string LocalText::Get(const std::string& key) {
  const Language::Dictionary& d = Dictionary(Modules::codeLanguage == "VN");
  auto it = d.find(key);
  return it == d.end() ? key : it->second;
}

void LocalText::Serialize(vp::Fields& f) {
  f("KEY", KEY);
}

void LocalText::Start() {
  Refresh();
}

void LocalText::Refresh() {
  if (KEY.empty()) return;
  if (auto* t = GetComponent<vp::Text>()) t->text = Get(KEY);
}
