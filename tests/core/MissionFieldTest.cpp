// Placed actors name their mission in level data; both actor kinds read it the same way.
#include <gtest/gtest.h>

#include <string>

#include "core/MissionField.h"
#include "platform/core/Fields.h"
#include "platform/core/Json.h"
#include "world/Enemy.h"
#include "world/Obstacle.h"

namespace {

struct Case {
  const char* json;
  MISSION_TYPE expected;
  bool error;
};

template <class Actor>
void CheckActor(const Case& c) {
  Actor actor;
  actor.missionType = MISSION_TYPE::Teeter;
  vp::Json data = vp::Json::parse(c.json);
  vp::Fields f(data, "test");
  actor.Serialize(f);
  EXPECT_EQ(actor.missionType, c.expected) << c.json;
  EXPECT_EQ(!f.errors().empty(), c.error) << c.json;
  EXPECT_TRUE(f.UnknownKeys().empty()) << c.json;
}

}  // namespace

TEST(MissionField, ObstaclesAndEnemiesReadTheMissionByNameOrNumber) {
  const Case cases[] = {
      {R"({"missionType": "Destroy_RollStone"})", MISSION_TYPE::Destroy_RollStone, false},
      {R"({"missionType": "Kill_wolf"})", MISSION_TYPE::Kill_wolf, false},
      {R"({"missionType": 4})", MISSION_TYPE::Destroy_Rock, false},
      {R"({"missionType": "None"})", MISSION_TYPE::None, false},
      // A typo keeps the default and says so.
      {R"({"missionType": "Destroy_Rok"})", MISSION_TYPE::Teeter, true},
      {R"({})", MISSION_TYPE::Teeter, false},
  };
  for (const Case& c : cases) {
    CheckActor<Obstacle>(c);
    CheckActor<Enemy>(c);
  }
}
