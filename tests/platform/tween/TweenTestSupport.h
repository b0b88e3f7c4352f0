#pragma once
// Small pieces shared by the tween tests: a tinted component and a fresh object.
#include "platform/core/Colorable.h"
#include "platform/core/Component.h"
#include "platform/core/Engine.h"

namespace tweentest {

class Tint : public vp::Component, public vp::Colorable {
 public:
  vp::Color color = vp::Color::White();
  int sets = 0;
  vp::Color GetColor() const override { return color; }
  void SetColor(vp::Color c) override {
    color = c;
    ++sets;
  }
};

inline vp::GameObject* Make(const char* name = "obj", vp::Vec2 pos = {}) {
  vp::GameObject* g = vp::Engine::Get().CreateGameObject(name);
  g->transform().SetPosition(pos);
  return g;
}

}  // namespace tweentest
