/*
 * Turns numbered entries into text and font, for label components and for boxes that call Apply
 * directly. Both ways read the tables in Modules, so these must hold the new language before
 * BroadcastLanguageChanged sends the message that makes everyone read them again.
 */
#include "menus/LabelTextFont.h"

#include "core/Modules.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/tween/ClipAnimator.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

void LabelTextFont::Serialize(vp::Fields& f) {
  f("entry", entry)("arg", arg)("label", label);
}

void LabelTextFont::Awake() {
  if (!label) label = GetComponent<vp::Text>();
  Listen(kMessage, [this](const vp::MessageArg&) { SetText(); });
}

void LabelTextFont::Start() {
  SetText();
}

void LabelTextFont::SetArg(const std::string& value) {
  arg = value;
  SetText();
}

void LabelTextFont::SetText() {
  vp::Text* t = label.Get();
  if (!t) {
    vp::Log::Error("LabelTextFont on ", gameObject()->name(), " has no text");
    return;
  }
  // Passing the present text as fallback leaves the label unchanged when its entry is missing.
  Apply(t, entry, arg, t->text);
}

std::string LabelTextFont::Entry(int entry, const std::string& arg, const std::string& fallback) {
  if (entry < 0 || entry >= static_cast<int>(Modules::listTextFont.size())) return fallback;
  std::string s = Modules::listTextFont[static_cast<size_t>(entry)].textValue;
  const size_t at = s.find("[?]");
  // Only the first marker is replaced: "Level [?]" with "7" gives "Level 7". The 3 is the marker's
  // length.
  if (at != std::string::npos) s.replace(at, 3, arg);
  return s;
}

void LabelTextFont::Apply(vp::Text* text, int entry, const std::string& arg, const std::string& fallback) {
  if (!text) return;
  text->text = Entry(entry, arg, fallback);
  // A missing entry names no font, so the fallback text keeps the font already set.
  if (entry < 0 || entry >= static_cast<int>(Modules::listTextFont.size())) return;
  const int font = Modules::listTextFont[static_cast<size_t>(entry)].indexFont;
  if (font < 0 || font >= static_cast<int>(Modules::listFont.size())) return;
  std::string path = Modules::listFont[static_cast<size_t>(font)];
  // Cuts the six characters of the folder prefix: "Fonts/Main" becomes "Main".
  if (path.rfind("Fonts/", 0) == 0) path = path.substr(6);
  if (!path.empty()) text->font = vp::FontRef(path);
}

void LabelTextFont::BroadcastLanguageChanged() {
  vp::Engine& e = vp::Engine::Get();
  std::vector<vp::Scene*> scenes = e.loadedScenes();
  if (e.persistentScene()) scenes.push_back(e.persistentScene());
  // Walks a copy of the roots, so a listener that changes the scene's root list cannot invalidate
  // the loop.
  for (vp::Scene* s : scenes)
    for (vp::GameObject* root : std::vector<vp::GameObject*>(s->rootObjects()))
      root->BroadcastMessage(kMessage);
}
