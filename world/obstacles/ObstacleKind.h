#pragma once
// What one kind of obstacle does on each contact. Kinds are stateless: everything they change
// lives on the Obstacle they are handed. ObstacleKind::For picks the kind of a type.
#include "core/Enums.h"

namespace vp {
struct Collision2D;
}
class Obstacle;

class ObstacleKind {
 public:
  virtual ~ObstacleKind() = default;
  // The monkey entered the trigger area.
  virtual void Trigger(Obstacle&) const {}
  // The monkey's body touches the solid collider (on the first step and, for kinds that
  // RepeatOnStay, every step after while wasEnable is false).
  virtual void Solid(Obstacle&, const vp::Collision2D&) const {}
  virtual bool RepeatOnStay() const { return false; }
  // The wave enemy passes: only the look changes.
  virtual void Wave(Obstacle&) const {}
  // The animation step of Explode.
  virtual void SmashLook(Obstacle&) const {}
  // Whether PlayerThowHandle kills a monkey that does not smash.
  virtual bool Deadly() const { return false; }

  static const ObstacleKind& For(ObstacleType type);
};
