#pragma once
// Rocks, stone columns and cliffs: run into one and it is smashed by a smashing monkey;
// otherwise a rock or a column kills and a cliff just stands there.
#include "world/obstacles/ObstacleKind.h"

class ObstacleHard : public ObstacleKind {
 public:
  explicit ObstacleHard(ObstacleType type) : type_(type) {}
  void Trigger(Obstacle& o) const override;
  void Solid(Obstacle& o, const vp::Collision2D& contact) const override;
  bool RepeatOnStay() const override { return true; }
  void Wave(Obstacle& o) const override;
  void SmashLook(Obstacle& o) const override;
  bool Deadly() const override { return type_ != ObstacleType::Cliff; }

 private:
  ObstacleType type_;
};
