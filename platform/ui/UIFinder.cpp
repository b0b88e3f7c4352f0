/*
 * Turns a name or partial path into one UI element that a scripted click can press, or into a
 * sentence saying why none can be. The search gathers elements with a RectTransform, filters them
 * by name, path and own state, then checks the survivor's size, its position on screen and,
 * through UISystem, what lies on top of it. Failures are returned as text in the result, with
 * suggestions ranked by likeness to the wanted name. InstallClickLookup hands this search to the
 * input script player, which then works with a centre, a path and a problem text.
 */
#include "platform/ui/UIFinder.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <set>
#include <sstream>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/input/InputScriptPlayer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UISystem.h"

namespace vp {
namespace {

// How many clickable names a message lists at most.
constexpr size_t kListed = 8;

// Empty parts are dropped, so "/BoxPause//BtnResume/" gives the same two names as
// "BoxPause/BtnResume", and "" or "/" gives an empty list that callers must handle.
std::vector<std::string> Split(const std::string& spec) {
  std::vector<std::string> parts;
  std::string part;
  std::istringstream in(spec);
  while (std::getline(in, part, '/'))
    if (!part.empty()) parts.push_back(part);
  return parts;
}

GameObject* ParentOf(const GameObject* go) {
  Transform* p = go->transform().parent();
  return p ? p->gameObject() : nullptr;
}

// One enabled handler that wants the pointer is enough. This looks at the object itself only;
// climbing to a parent handler is left to UISystem.
bool TakesPointer(const GameObject* go) {
  for (auto& c : go->components())
    if (auto* h = dynamic_cast<PointerHandler*>(c.get()); h && c->enabled() && h->wantsPointer()) return true;
  return false;
}

// A single switched-off Button or Slider rules the object out. An object with neither passes,
// since other pointer handlers have no such flag here.
bool Interactable(const GameObject* go) {
  for (Button* b : go->GetComponents<Button>())
    if (!b->interactable) return false;
  for (Slider* s : go->GetComponents<Slider>())
    if (!s->interactable) return false;
  return true;
}

// Why an element that exists cannot be clicked now ("" when it can, as far as its own state goes).
std::string StateProblem(const GameObject* go) {
  if (!go->activeInHierarchy()) {
    // Climbs to the root without stopping at the first inactive object. If both Root and Root/Box
    // are off, a button inside Box reports Root, because switching on Box alone would not show it.
    const GameObject* off = go;
    for (const GameObject* g = go; g; g = ParentOf(g))
      if (!g->activeSelf()) off = g;  // the outermost switched-off object hides it
    return off == go ? "is hidden (inactive)" : "is hidden (" + off->name() + " is inactive)";
  }
  // The order of these checks decides which reason is reported when several apply: canvas first,
  // then pointer handling, then the interactable flag.
  Canvas* canvas = go->GetComponentInParent<Canvas>();
  if (!canvas || !canvas->isActiveAndEnabled()) return "is not on a shown canvas";
  if (!TakesPointer(go)) return "takes no clicks";
  if (!Interactable(go)) return "is not interactable";
  return "";
}

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// Counts the fewest single-character inserts, deletes and replacements that turn one string into
// the other, keeping one row of the table instead of all of it. "pay" to "play" gives 1.
size_t EditDistance(const std::string& a, const std::string& b) {
  std::vector<size_t> row(b.size() + 1);
  for (size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (size_t i = 1; i <= a.size(); ++i) {
    // Holds the upper-left cell, which the single row is about to overwrite; the old row[j] is
    // saved in the same way before each update.
    size_t diag = row[0];
    row[0] = i;
    for (size_t j = 1; j <= b.size(); ++j) {
      size_t up = row[j];
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diag + (a[i - 1] == b[j - 1] ? 0 : 1)});
      diag = up;
    }
  }
  return row[b.size()];
}

// The clickable names now showing, closest to `wanted` first.
std::string ClickableNow(const std::string& wanted) {
  // The set merges elements that share a name and puts them in alphabetical order, which the
  // stable sort below keeps for names with equal scores.
  std::set<std::string> names;
  for (GameObject* go : UIFinder::ClickableElements()) names.insert(go->name());
  if (names.empty()) return "no clickable element is showing";
  std::vector<std::string> sorted(names.begin(), names.end());
  const std::string w = Lower(wanted);
  auto score = [&](const std::string& n) {
    const std::string l = Lower(n);
    // A name that contains the wanted one (or the reverse) is the likeliest meaning.
    size_t d = EditDistance(w, l);
    // For "start" against "btnstartgame" the distance is 7, and integer division makes it 1, ahead
    // of unrelated names of similar length. The empty check matters because an empty string is
    // found in every name.
    if (!w.empty() && (l.find(w) != std::string::npos || w.find(l) != std::string::npos)) d /= 4;
    return d;
  };
  std::stable_sort(sorted.begin(), sorted.end(),
                   [&](const std::string& a, const std::string& b) { return score(a) < score(b); });
  std::string out = "clickable now: ";
  for (size_t i = 0; i < sorted.size() && i < kListed; ++i) out += (i ? ", " : "") + sorted[i];
  if (sorted.size() > kListed) out += ", ... (" + std::to_string(sorted.size()) + " in all)";
  return out;
}

std::string PathList(const std::vector<GameObject*>& gos) {
  std::string out;
  for (size_t i = 0; i < gos.size() && i < kListed; ++i) out += (i ? ", " : "") + UIFinder::PathOf(gos[i]);
  if (gos.size() > kListed) out += ", ...";
  return out;
}

// Returns an empty list when there is no engine. Objects already being destroyed are left out, so
// later steps do not pick an element that is going away.
std::vector<GameObject*> UIElements() {
  std::vector<GameObject*> out;
  if (!Engine::Exists()) return out;
  for (RectTransform* rt : Engine::Get().FindObjectsOfType<RectTransform>(true)) {
    GameObject* go = rt->gameObject();
    if (go && !go->isDestroying()) out.push_back(go);
  }
  return out;
}

}  // namespace

// The chain is collected from the object upwards, then joined in reverse so that the root comes
// first. A null object gives an empty path.
std::string UIFinder::PathOf(const GameObject* go) {
  std::vector<const GameObject*> chain;
  for (const GameObject* g = go; g; g = ParentOf(g)) chain.push_back(g);
  std::string path;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) path += (path.empty() ? "" : "/") + (*it)->name();
  return path;
}

bool UIFinder::PathMatches(const std::string& path, const std::string& spec) {
  const std::vector<std::string> want = Split(spec);
  // Names never hold "/" in practice; split the path the same way.
  const std::vector<std::string> have = Split(path);
  if (want.empty() || want.size() > have.size()) return false;
  // Compares whole names from the end backwards. "BoxPause/BtnResume" matches
  // "Canvas/BoxPause/BtnResume", but "Resume" does not match "BtnResume". The size check above
  // keeps the comparison from running past the start of the path.
  return std::equal(want.rbegin(), want.rend(), have.rbegin());
}

std::vector<GameObject*> UIFinder::ClickableElements() {
  std::vector<GameObject*> out;
  for (GameObject* go : UIElements())
    if (StateProblem(go).empty()) out.push_back(go);
  return out;
}

UIFinder::Result UIFinder::FindClickable(const std::string& nameOrPath) {
  Result r;
  const std::vector<std::string> parts = Split(nameOrPath);
  if (parts.empty()) {
    r.problem = "needs the name of a UI element";
    return r;
  }
  // Three nested groups let the failure text be exact: sameName shares the last name, named also
  // matches the path, and live could also be clicked by its own state.
  std::vector<GameObject*> named, live, sameName;
  for (GameObject* go : UIElements()) {
    if (go->name() != parts.back()) continue;
    sameName.push_back(go);
    if (!PathMatches(PathOf(go), nameOrPath)) continue;
    named.push_back(go);
    if (StateProblem(go).empty()) live.push_back(go);
  }
  // Two live matches are refused rather than picked from, because the elements come in no
  // particular order and a script could press a different one each time.
  if (live.size() > 1) {
    r.problem = "is ambiguous: " + std::to_string(live.size()) + " clickable elements match (" +
                PathList(live) + "); write more of the path";
    return r;
  }
  if (live.empty()) {
    if (named.empty() && !sameName.empty()) {
      r.problem = "no UI element has that path; those named " + parts.back() + " are " + PathList(sameName);
    } else if (named.empty()) {
      r.problem = "no UI element is named that; " + ClickableNow(parts.back());
    } else {
      // Say why the first one cannot be clicked; the others (if any) fail the same way or another.
      r.problem = PathOf(named[0]) + " " + StateProblem(named[0]);
      if (named.size() > 1) r.problem += " (and " + std::to_string(named.size() - 1) + " more of that name)";
      r.problem += "; " + ClickableNow(parts.back());
    }
    return r;
  }
  GameObject* go = live[0];
  // The RectTransform is present because UIElements collects objects through that component.
  Rect rect = go->GetComponent<RectTransform>()->screenRect();
  r.centre = {rect.x + rect.w * 0.5f, rect.y + rect.h * 0.5f};
  if (rect.w < 1 || rect.h < 1) {
    // A box that scales in from nothing: a script clicks once it has opened.
    r.problem = PathOf(go) + " has no size on screen yet (is it still opening?)";
    return r;
  }
  const Vec2 screen = Canvas::screenSize();
  // The right and top edges are exclusive: on a screen 1080 wide, a centre at x = 1080 is already
  // off, while 0 is still on.
  if (r.centre.x < 0 || r.centre.y < 0 || r.centre.x >= screen.x || r.centre.y >= screen.y) {
    r.problem = PathOf(go) + " is off the screen (its centre is at " +
                std::to_string(std::lround(r.centre.x)) + ", " + std::to_string(std::lround(r.centre.y)) +
                ")";
    return r;
  }
  // The press goes where a finger's would: whatever is on top at the centre takes it.
  UISystem* ui = Engine::Get().FindSystem<UISystem>();
  // Without a UISystem the hit is null, so the element is reported as covered. The comparison is
  // with the handler that would receive the press, not with the graphic that was struck, so a
  // label inside a button still counts as the button.
  GameObject* hit = ui ? ui->PointerTargetAt(r.centre) : nullptr;
  if (hit != go) {
    r.problem = PathOf(go) + " is covered at its centre by " +
                (hit ? PathOf(hit) : std::string("something that takes no press"));
    return r;
  }
  r.element = go;
  return r;
}

void UIFinder::InstallClickLookup() {
  InputScriptPlayer::SetClickLookup([](const std::string& spec) {
    InputScriptPlayer::ClickTarget t;
    Result r = FindClickable(spec);
    t.centre = r.centre;
    t.problem = r.problem;
    if (r.element) t.path = PathOf(r.element);
    return t;
  });
}

}  // namespace vp
