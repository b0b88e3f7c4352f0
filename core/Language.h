#pragma once
// Keyed texts: a dictionary from text key to text, read from "LanguagesVersion2/en" or "vn".
#include <map>
#include <string>
#include <vector>

#include "core/Enums.h"
#include "platform/core/Xml.h"

class LabelLanguages;

class Language {
 public:
  using Dictionary = std::map<std::string, std::string>;

  static void LoadLanguageFile(Languages languageType);
  static void ChangeLanguage(Languages lang);
  // The text of `key`, or the key itself when there is none (or no dictionary is loaded).
  static std::string GetKey(const std::string& key);
  static void AddLableLanguage(LabelLanguages* lang);
  static void RemoveLaleLanguage(LabelLanguages* lang);
  // Parses keyed-text XML: the root element's `item` children, key attribute and text.
  static Dictionary ReadXML(const std::string& xml);
  static const Dictionary& GetLanguageDictionary();

  static inline vp::XmlDocument xmlDocument;
  static inline Dictionary dict;
  static inline bool dictLoaded = false;
  static inline std::vector<LabelLanguages*> ListLableLanguage;
  static inline std::map<Languages, std::string> languageResource;

  // Drops the loaded texts so the next use reads the resources again (tests).
  static void Reset();

 private:
  static void EnsureResources();
  static inline bool resourcesRead_ = false;
};
