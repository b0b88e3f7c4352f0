#pragma once
// Base of everything the render system draws. World renderers draw through the camera, by
// sorting layer then sorting order (ties keep the order they were enabled in); screen-space
// renderers (UI canvases) draw after the world, by sorting order.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/render/DrawList.h"

namespace vp {

struct DrawContext {
  DrawList& list;
  ViewTransform view;  // world to output pixels of the camera being drawn
};

class Renderer2D : public Component {
 public:
  std::string sortingLayer = "Default";
  int sortingOrder = 0;

  void Serialize(Fields& f) override;
  virtual void Draw(DrawContext& ctx) = 0;
  virtual bool screenSpace() const { return false; }

  int sortingLayerIndex() const;
  uint64_t enableSerial() const { return serial_; }
  // Sorts by (screen space, layer, order, enable serial).
  static bool DrawsBefore(const Renderer2D* a, const Renderer2D* b);
  // Every enabled renderer in any engine, unsorted.
  static const std::vector<Renderer2D*>& all();

  void OnEnable() override;
  void OnDisable() override;
  ~Renderer2D() override;

 private:
  void Unlist();
  uint64_t serial_ = 0;
  bool listed_ = false;
  mutable std::string cachedLayerName_;
  mutable int cachedLayer_ = -1;
};

}  // namespace vp
