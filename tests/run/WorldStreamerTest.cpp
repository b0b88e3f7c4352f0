// A level's pieces switched on and off around the monkey. The monkey stands (Idle) and is carried
// along by hand, so each check happens at an exact distance.
#include <gtest/gtest.h>

#include <string>

#include "RunFixture.h"
#include "platform/core/GameObject.h"
#include "run/WorldStreamer.h"
#include "world/Enemy.h"

namespace {

class Streaming : public RunFixture {
 protected:
  void SetUp() override {
    RunFixture::SetUp();
    Build(0, -20, 400);
    // Built 100 m to the left and moved into place in the same frame, as a level file is: the
    // pieces' physics bodies have not followed yet when the streamer first measures them.
    level = engine().CreateGameObject("Level");
    level->transform().SetPosition({-100, 0});
    near = Piece("near", 10, 1);
    far = Piece("far", 100, 1);
    longPiece = Piece("long", 50, 80);  // spans 10 .. 90
    hidden = Piece("hidden", 20, 1);
    hidden->SetActive(false);
    level->transform().SetPosition({0, 0});
    streamer = engine().CreateGameObject("Streamer")->AddComponent<WorldStreamer>();
    streamer->Track(level);
  }

  vp::GameObject* Piece(const std::string& name, float x, float width) {
    vp::GameObject* go = Box(name, {0, 0}, {width, 1});
    go->transform().SetParent(&level->transform(), false);
    go->transform().SetLocalPosition({x, 2});
    return go;
  }

  void MonkeyAt(float x) {
    monkeyGo->transform().SetPosition({x, 0.9f});
    Step(2);
  }

  vp::GameObject* level = nullptr;
  vp::GameObject* near = nullptr;
  vp::GameObject* far = nullptr;
  vp::GameObject* longPiece = nullptr;
  vp::GameObject* hidden = nullptr;
  WorldStreamer* streamer = nullptr;
};

TEST_F(Streaming, PiecesWakeAheadAndSleepBehindByTheirEdges) {
  Begin(false);
  struct Case {
    float monkey;
    bool near, far, longPiece;
  };
  // Margins 40 ahead and 20 behind. Edges are the colliders' or 1 m around the piece's x,
  // whichever is wider: "near" ends at 11, "far" starts at 99 and ends at 101, "long" ends at 90.
  const Case cases[] = {
      {0, true, false, true},       {30.5f, true, false, true},    {31.5f, false, false, true},
      {58.5f, false, false, true},  {59.5f, false, true, true},    {109.5f, false, true, true},
      {110.5f, false, true, false}, {121.5f, false, false, false},
  };
  for (const Case& c : cases) {
    MonkeyAt(c.monkey);
    SCOPED_TRACE("monkey at " + std::to_string(c.monkey));
    EXPECT_EQ(near->activeSelf(), c.near);
    EXPECT_EQ(far->activeSelf(), c.far);
    EXPECT_EQ(longPiece->activeSelf(), c.longPiece);
    EXPECT_FALSE(hidden->activeSelf()) << "a piece its designer switched off stays off";
  }
  EXPECT_EQ(streamer->awake(), 0u);
  EXPECT_EQ(streamer->sleepingAhead(), 0u);
}

TEST_F(Streaming, SleepingPiecesLeaveThePhysicsWorld) {
  Begin(false);
  MonkeyAt(0);
  EXPECT_FALSE(far->GetComponent<vp::BoxCollider2D>()->hasShapes());
  MonkeyAt(60);
  EXPECT_TRUE(far->GetComponent<vp::BoxCollider2D>()->hasShapes()) << "woken with its collider";
  EXPECT_FALSE(near->GetComponent<vp::BoxCollider2D>()->hasShapes());
}

TEST_F(Streaming, MovingPiecesAreJudgedWhereTheyAreNow) {
  vp::GameObject* chaser = Piece("chaser", 5, 1);
  vp::GameObject* gone = Piece("gone", 12, 1);
  Begin(false);
  for (float x = 0; x <= 60; x += 5) {
    chaser->transform().SetPosition({x - 3, 2});  // keeps up with the monkey, as a gorilla does
    if (x == 10) engine().Destroy(gone);
    MonkeyAt(x);
  }
  EXPECT_TRUE(chaser->activeSelf()) << "still close behind the monkey";
  MonkeyAt(90);
  EXPECT_FALSE(chaser->activeSelf()) << "left 33 m behind";
}

TEST_F(Streaming, AnEnemysReachWidensTheWakingMargin) {
  // A native that starts running 50 m ahead and is removed 8 m behind: awake once the monkey is
  // within its reach + 1 m (59 m) of its left edge, past the 40 m margin.
  vp::GameObject* native = Piece("native", 200, 1);
  auto* enemy = native->AddComponent<Enemy>();
  enemy->enemyType = EnemyType::Native;
  enemy->activeDistance = 50;
  enemy->deactiveDistance = 8;
  Begin(false);
  MonkeyAt(139.5f);
  EXPECT_FALSE(native->activeSelf());
  MonkeyAt(140.5f);
  EXPECT_TRUE(native->activeSelf());
}

}  // namespace
