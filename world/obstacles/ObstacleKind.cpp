/*
 * Builds one shared object per obstacle type and looks it up by the type's number. Sharing works
 * because the kinds change only the Obstacle they are given, never themselves.
 */
#include "world/obstacles/ObstacleKind.h"

#include <array>

#include "world/obstacles/ObstacleBounce.h"
#include "world/obstacles/ObstacleBridge.h"
#include "world/obstacles/ObstacleBush.h"
#include "world/obstacles/ObstacleChestnut.h"
#include "world/obstacles/ObstacleHard.h"
#include "world/obstacles/ObstacleHazard.h"
#include "world/obstacles/ObstacleRiver.h"
#include "world/obstacles/ObstacleSpiderweb.h"
#include "world/obstacles/ObstacleSwitch.h"
#include "world/obstacles/ObstacleVines.h"
#include "world/obstacles/ObstacleWoodBox.h"

const ObstacleKind& ObstacleKind::For(ObstacleType type) {
  // The base class itself, whose hooks do nothing; it also serves as the fallback for unknown
  // types.
  static const ObstacleKind ground;
  static const ObstacleBounce springs(ObstacleBounce::SpringsConfig());
  static const ObstacleVines vines;
  static const ObstacleWoodBox woodBox;
  static const ObstacleBush bush;
  // Rock, column and cliff share a class and differ only in the type they carry.
  static const ObstacleHard rock(ObstacleType::Rock);
  static const ObstacleHard stoneColumn(ObstacleType::StoneColumn);
  static const ObstacleRiver river;
  static const ObstacleHard cliff(ObstacleType::Cliff);
  static const ObstacleBridge bridge;
  static const ObstacleHazard fire(ObstacleHazard::FireConfig());
  static const ObstacleSpiderweb spiderweb;
  static const ObstacleSwitch switchKind;
  static const ObstacleHazard door(ObstacleHazard::DoorConfig());
  static const ObstacleChestnut chestnut;
  static const ObstacleBounce hippo(ObstacleBounce::HippoConfig());
  static const ObstacleHazard treeMonster(ObstacleHazard::TreeMonsterConfig());
  static const ObstacleBounce turtle(ObstacleBounce::TurtleConfig());
  static const ObstacleHazard trap(ObstacleHazard::TrapConfig());
  static const ObstacleBounce jumpPad(ObstacleBounce::JumpPadConfig());
  // In ObstacleType order.
  static const std::array<const ObstacleKind*, 20> table{
      &ground, &springs,   &vines,      &woodBox, &bush,     &rock,  &stoneColumn, &river,  &cliff, &bridge,
      &fire,   &spiderweb, &switchKind, &door,    &chestnut, &hippo, &treeMonster, &turtle, &trap,  &jumpPad};
  // A negative value would turn into a huge index here, so the single check below covers both
  // ends: 19 gives jumpPad, 20 gives ground. When the table grows, its size and entries must grow
  // together, as a missing entry would be a null pointer.
  auto i = static_cast<size_t>(type);
  return i < table.size() ? *table[i] : ground;
}
