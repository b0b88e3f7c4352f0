/*
 * Ties a text component to a key: Awake finds the component, loads the dictionary and registers
 * the label, and Start fills in the text. Language::ChangeLanguage later calls SetText again.
 */
#include "core/LabelLanguages.h"

#include "core/Language.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

LabelLanguages::~LabelLanguages() {
  // Language keeps raw pointers, so the label must leave its list; repeating this after OnDestroy
  // does nothing.
  Language::RemoveLaleLanguage(this);
}

void LabelLanguages::Serialize(vp::Fields& f) {
  f("KEY", KEY);
}

void LabelLanguages::Awake() {
  current_label = GetComponent<vp::Text>();
  Language::LoadLanguageFile(Languages::en);
  Language::AddLableLanguage(this);
}

void LabelLanguages::Start() {
  if (!KEY.empty()) SetText();
}

void LabelLanguages::OnDestroy() {
  Language::RemoveLaleLanguage(this);
}

std::string LabelLanguages::Value() const {
  return Language::GetKey(KEY);
}

void LabelLanguages::SetText() {
  vp::Text* label = current_label.Get();
  if (!label) {
    vp::Log::Error("Null ", gameObject() ? gameObject()->name() : std::string("(no object)"));
    return;
  }
  label->text = Value();
}
