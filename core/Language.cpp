/*
 * Loads keyed-text XML into one shared dictionary and refreshes the registered labels.
 * LoadLanguageFile takes the XML from languageResource, ReadXML turns it into dict, and GetKey
 * looks keys up there. Labels are held as raw pointers, so they must be removed before they are
 * destroyed.
 */
#include "core/Language.h"

#include <algorithm>

#include "core/LabelLanguages.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"

namespace {
std::string ResourceOf(Languages l) {
  return "LanguagesVersion2/" + EnumName(l);
}

// Joins text in document order, including text inside nested elements.
void CollectText(const pugi::xml_node& n, std::string& out) {
  for (pugi::xml_node c : n.children()) {
    if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata)
      out += c.value();
    else if (c.type() == pugi::node_element)
      CollectText(c, out);
  }
}
}  // namespace

void Language::EnsureResources() {
  if (resourcesRead_) return;
  // Set before loading, so a missing resource is not tried again here; LoadLanguageFile makes its
  // own attempt.
  resourcesRead_ = true;
  for (Languages l : {Languages::vn, Languages::en})
    if (auto text = vp::Resources::LoadText(ResourceOf(l))) languageResource[l] = *text;
}

void Language::Reset() {
  dict.clear();
  dictLoaded = false;
  languageResource.clear();
  resourcesRead_ = false;
  xmlDocument.reset();
}

void Language::LoadLanguageFile(Languages t) {
  EnsureResources();
  if (!languageResource.count(t)) {
    auto text = vp::Resources::LoadText(ResourceOf(t));
    // The dictionary already in use stays when the text is missing.
    if (!text) return;
    languageResource[t] = *text;
  }
  dict = ReadXML(languageResource[t]);
  dictLoaded = true;
}

void Language::ChangeLanguage(Languages lang) {
  LoadLanguageFile(lang);
  // Walks a copy, so a SetText override that adds or removes labels cannot invalidate the loop.
  for (LabelLanguages* l : std::vector<LabelLanguages*>(ListLableLanguage)) l->SetText();
}

std::string Language::GetKey(const std::string& key) {
  if (!dictLoaded) return key;
  auto it = dict.find(key);
  return it == dict.end() ? key : it->second;
}

void Language::AddLableLanguage(LabelLanguages* lang) {
  if (lang && std::find(ListLableLanguage.begin(), ListLableLanguage.end(), lang) == ListLableLanguage.end())
    ListLableLanguage.push_back(lang);
}

void Language::RemoveLaleLanguage(LabelLanguages* lang) {
  std::erase(ListLableLanguage, lang);
}

Language::Dictionary Language::ReadXML(const std::string& xml) {
  Dictionary out;
  xmlDocument.reset();
  // Keep line ends as written: a text that ends a line ends with "\r\n", which is cut below.
  const unsigned flags = pugi::parse_default & ~pugi::parse_eol;
  pugi::xml_parse_result r = xmlDocument.load_buffer(xml.data(), xml.size(), flags);
  if (!r) {
    vp::Log::Error("keyed texts: XML error at offset ", r.offset, ": ", r.description());
    // LoadLanguageFile still marks this empty dictionary as loaded, and GetKey then returns the
    // keys.
    return out;
  }
  for (pugi::xml_node item : xmlDocument.document_element().children("item")) {
    std::string text;
    CollectText(item, text);
    // Cuts one line break at most: "Hi\r\n" becomes "Hi".
    if (!text.empty() && text.back() == '\n') {
      text.pop_back();
      if (!text.empty() && text.back() == '\r') text.pop_back();
    }
    // A repeated key keeps its last text.
    out[item.attribute("key").value()] = text;
  }
  return out;
}

const Language::Dictionary& Language::GetLanguageDictionary() {
  return dict;
}
