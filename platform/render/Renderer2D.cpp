/*
 * Keeps one process-wide list of enabled renderers and defines the order they draw in. Enabling
 * appends a renderer under a fresh serial; disabling and destruction both go through Unlist, which
 * does nothing the second time. The list stays in enable order, so drawing order comes from
 * sorting with DrawsBefore.
 */
#include "platform/render/Renderer2D.h"

#include <algorithm>

#include "platform/core/Fields.h"
#include "platform/render/SortingLayers.h"

namespace vp {

namespace {
std::vector<Renderer2D*>& registry() {
  static std::vector<Renderer2D*> r;
  return r;
}
uint64_t gSerial = 0;
}  // namespace

void Renderer2D::Serialize(Fields& f) {
  f("sortingLayer", sortingLayer)("sortingOrder", sortingOrder);
}

int Renderer2D::sortingLayerIndex() const {
  // sortingLayer is a public field, so its name is compared on each call; -1 forces the first
  // lookup.
  if (cachedLayer_ < 0 || cachedLayerName_ != sortingLayer) {
    cachedLayerName_ = sortingLayer;
    cachedLayer_ = SortingLayers::IndexOf(sortingLayer);
  }
  return cachedLayer_;
}

bool Renderer2D::DrawsBefore(const Renderer2D* a, const Renderer2D* b) {
  bool sa = a->screenSpace(), sb = b->screenSpace();
  if (sa != sb) return !sa;
  int la = a->sortingLayerIndex(), lb = b->sortingLayerIndex();
  if (la != lb) return la < lb;
  if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
  // Each enabling takes a new serial, so ties come out the same even under an unstable sort.
  return a->serial_ < b->serial_;
}

const std::vector<Renderer2D*>& Renderer2D::all() {
  return registry();
}

void Renderer2D::OnEnable() {
  if (listed_) return;
  serial_ = ++gSerial;
  registry().push_back(this);
  listed_ = true;
}

void Renderer2D::OnDisable() {
  Unlist();
}

Renderer2D::~Renderer2D() {
  Unlist();
}

void Renderer2D::Unlist() {
  if (!listed_) return;
  auto& r = registry();
  r.erase(std::remove(r.begin(), r.end(), this), r.end());
  listed_ = false;
}

}  // namespace vp
