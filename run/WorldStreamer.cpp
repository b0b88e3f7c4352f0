/*
 * Compares the monkey's x with margins measured once for each child of the tracked root. Track
 * only stores the root and clears the state; the first physics step that finds a player measures
 * the children and sorts them into a pending list, ordered by wake position, and an awake list.
 * Later steps move a cursor through the pending list and drop awake pieces that have fallen
 * behind. A dropped piece is in neither list, so nothing here wakes it again.
 */
#include "run/WorldStreamer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "run/PlayerController.h"
#include "world/Enemy.h"

namespace {
// A piece with nothing to measure (an empty marker, a skeleton only) still has some size.
constexpr float kBareHalfWidth = 1;
}  // namespace

void WorldStreamer::Serialize(vp::Fields& f) {
  f("wakeAhead", wakeAhead)("sleepBehind", sleepBehind);
}

void WorldStreamer::Track(vp::GameObject* root) {
  root_ = vp::Handle<vp::GameObject>(root);
  collected_ = false;
  pending_.clear();
  awake_.clear();
  next_ = 0;
}

WorldStreamer::Piece WorldStreamer::Measure(vp::GameObject* go) const {
  float x = go->transform().position().x;
  // The range starts inverted, so lo > hi afterwards means that nothing was measured.
  float lo = INFINITY, hi = -INFINITY;
  auto add = [&](const vp::Rect& r) {
    if (r.w <= 0 && r.h <= 0) return;
    lo = std::min(lo, r.x);
    hi = std::max(hi, r.x + r.w);
  };
  for (vp::Collider2D* c : go->GetComponentsInChildren<vp::Collider2D>()) add(c->bounds());
  for (vp::SpriteRenderer* s : go->GetComponentsInChildren<vp::SpriteRenderer>()) add(s->worldBounds());
  if (lo > hi) lo = hi = x;
  // With the default margin, a bare marker at x = 50 gets the range 49 to 51 and wakes at 9.
  lo = std::min(lo, x - kBareHalfWidth);
  hi = std::max(hi, x + kBareHalfWidth);
  float ahead = wakeAhead;
  Piece p;
  p.object = vp::Handle<vp::GameObject>(go);
  p.right = hi - x;
  p.behind = sleepBehind;
  // An enemy must be awake through all of its own reach: the gorilla waits behind the monkey,
  // a native or a stone starts to move well ahead of it.
  for (Enemy* e : go->GetComponentsInChildren<Enemy>()) {
    float reach = std::fabs(e->activeDistance) + std::fabs(e->deactiveDistance) + 1;
    ahead = std::max(ahead, reach);
    p.behind = std::max(p.behind, reach);
  }
  p.wakeAt = lo - ahead;
  return p;
}

bool WorldStreamer::Behind(const Piece& p, float monkeyX) {
  const vp::GameObject* go = p.object.Get();
  // The edge is rebuilt from the present position, so a piece that moves with the monkey stays
  // awake.
  return monkeyX - (go->transform().position().x + p.right) >= p.behind;
}

void WorldStreamer::Collect(float monkeyX) {
  collected_ = true;
  vp::GameObject* root = root_.Get();
  if (!root) return;
  // The children are gathered first, so switching them off below cannot disturb the walk over the
  // child list.
  std::vector<vp::GameObject*> children;
  for (vp::Transform* c : root->transform().children())
    if (c->gameObject()->activeSelf()) children.push_back(c->gameObject());
  for (vp::GameObject* go : children) {
    Piece p = Measure(go);
    if (monkeyX < p.wakeAt) {
      go->SetActive(false);
      pending_.push_back(p);
    } else if (Behind(p, monkeyX)) {
      go->SetActive(false);
    } else {
      awake_.push_back(p);
    }
  }
  std::sort(pending_.begin(), pending_.end(),
            [](const Piece& a, const Piece& b) { return a.wakeAt < b.wakeAt; });
}

void WorldStreamer::FixedUpdate() {
  PlayerController* pc = PlayerController::Instance;
  if (!pc || !root_) return;
  float monkeyX = pc->transform().position().x;
  if (!collected_) Collect(monkeyX);
  // The list is sorted by wakeAt, so the first piece not yet due ends the loop. Destroyed pieces
  // are passed over for good.
  for (; next_ < pending_.size() && pending_[next_].wakeAt <= monkeyX; ++next_) {
    vp::GameObject* go = pending_[next_].object.Get();
    if (!go || go->isDestroying()) continue;
    go->SetActive(true);
    awake_.push_back(pending_[next_]);
  }
  std::erase_if(awake_, [monkeyX](const Piece& p) {
    vp::GameObject* go = p.object.Get();
    if (!go || go->isDestroying()) return true;
    if (!Behind(p, monkeyX)) return false;
    go->SetActive(false);
    return true;
  });
}
