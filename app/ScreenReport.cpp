#include "app/ScreenReport.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <typeinfo>

#include "platform/core/Engine.h"
#include "platform/input/InputScriptPlayer.h"
#include "platform/render/Renderer2D.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace vp {
namespace {

// Components made in code carry no registered name; their class name stands in.
std::string TypeNameOf(const Component* c) {
  if (!c->typeName().empty()) return c->typeName();
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> name(
      abi::__cxa_demangle(typeid(*c).name(), nullptr, nullptr, &status), std::free);
  std::string n = status == 0 && name ? name.get() : typeid(*c).name();
  if (auto colon = n.rfind("::"); colon != std::string::npos) n = n.substr(colon + 2);
  return n;
}

bool StartsWith(const std::string& s, const char* prefix) {
  return s.rfind(prefix, 0) == 0;
}

bool InsideTaggedScreen(const GameObject* go) {
  for (const Transform* t = go->transform().parent(); t; t = t->parent())
    if (t->gameObject()->CompareTag(ScreenReport::kScreenTag)) return true;
  return false;
}

// Draw order of every UI object: canvases in their order, each one's objects depth first
// (nested canvases count on their own).
void Number(const GameObject* go, std::map<const GameObject*, long>& order, long& next, bool root) {
  if (!root && go->GetComponent<Canvas>()) return;
  order[go] = next++;
  for (Transform* child : go->transform().children()) Number(child->gameObject(), order, next, false);
}

}  // namespace

bool ScreenReport::IsScreenType(const std::string& t) {
  return StartsWith(t, "Page") || StartsWith(t, "Box") || StartsWith(t, "Popup") || StartsWith(t, "Form") ||
         t == "PlaceholderBox";
}

std::string ScreenReport::SceneName() {
  if (!Engine::Exists() || !Engine::Get().activeScene()) return "";
  return Engine::Get().activeScene()->name();
}

std::string ScreenReport::TopScreen() {
  if (!Engine::Exists()) return "";
  std::vector<Canvas*> canvases;
  for (Renderer2D* r : Renderer2D::all())
    if (auto* c = dynamic_cast<Canvas*>(r); c && c->isActiveAndEnabled()) canvases.push_back(c);
  std::stable_sort(canvases.begin(), canvases.end(), Renderer2D::DrawsBefore);
  std::map<const GameObject*, long> order;
  long next = 1;
  for (Canvas* c : canvases) Number(c->gameObject(), order, next, true);

  const GameObject* top = nullptr;
  long topOrder = -1;
  for (Component* c : Engine::Get().FindObjectsOfType<Component>()) {
    const GameObject* go = c->gameObject();
    if (!go || go->isDestroying()) continue;
    const std::string type = TypeNameOf(c);
    const bool tagged = go->CompareTag(kScreenTag) && go->GetComponent<RectTransform>() == c;
    if (!tagged && !IsScreenType(type)) continue;
    // Boxes, pop-ups and forms are UI; a world object's BoxCollider2D is not a box.
    if (!StartsWith(type, "Page") && !go->GetComponent<RectTransform>()) continue;
    // The tiles of a tagged panel (a shop tab's BoxItems) are parts of it, not screens.
    if (InsideTaggedScreen(go)) continue;
    auto it = order.find(go);
    // Under a hidden canvas: not shown at all.
    if (it == order.end() && go->GetComponentInParent<Canvas>()) continue;
    // Outside any canvas: below every UI object; among themselves, the later one on top.
    const long at = it == order.end() ? 0 : it->second;
    if (at >= topOrder) {
      top = go;
      topOrder = at;
    }
  }
  return top ? top->name() : "";
}

void ScreenReport::AddTo(Json& report) {
  if (!Engine::Exists()) return;
  report["scene"] = SceneName();
  report["screen"] = TopScreen();
  Engine& engine = Engine::Get();
  if (const InputScriptPlayer* player = engine.FindSystem<InputScriptPlayer>(); player && player->loaded())
    report["input_errors"] = player->errors();
}

}  // namespace vp
