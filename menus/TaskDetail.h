#pragma once
#include "core/Enums.h"

// One achievement task: its kind, its step in its chain, target, rewards, the task whose reward
// opens it (-1 for a chain's first) and its state (0 closed, 1 counting, 2 done, 3 rewarded).
class TaskDetail {
 public:
  TaskDetail(TypeTask type, int level, int need, int bananas, int exp, int follow, int state)
      : typeTask(type),
        numberLevel(level),
        numberNeed(need),
        bananasReward(bananas),
        expReward(exp),
        followTask(follow),
        stateTask(state) {}
  TypeTask typeTask;
  int numberLevel;
  int numberNeed;
  int bananasReward;
  int expReward;
  int followTask;
  int stateTask;
};
