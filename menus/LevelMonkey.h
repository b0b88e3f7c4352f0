#pragma once
#include "core/Enums.h"

// One player level: the experience it needs and its one-time gift.
class LevelMonkey {
 public:
  LevelMonkey(int level, int exp, TypeRewardLevel type, int number)
      : numberLevel(level), requireExp(exp), typeReward(type), numberReward(number) {}
  int numberLevel;
  int requireExp;
  TypeRewardLevel typeReward;
  int numberReward;
};
