// The ground strip: endless map draws, level placement, block laying and removal, and the side
// test obstacles use.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/Modules.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/physics/Collision2D.h"
#include "platform/render/Camera.h"
#include "run/GroundController.h"

namespace {

// Exercises the ground controller in two ways: the map draw and the side test are static and
// called directly, while the level and endless tests build a scene and let the controller set
// itself up when construction ends. Ids cuts a drawn map into its ids and fails the test if the
// last one lacks its ';'. GroundFixture gives each test its own engine, collects error lines from
// the log, and resets the mode and level in Modules, which are static and would otherwise carry
// over into the next test.
std::vector<std::string> Ids(const std::string& map) {
  std::vector<std::string> out;
  std::string cur;
  for (char c : map) {
    if (c == ';') {
      out.push_back(cur);
      cur.clear();
    } else {
      cur += c;
    }
  }
  EXPECT_TRUE(cur.empty()) << "every id ends with ';' in " << map;
  return out;
}

class GroundFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    engine_ = std::make_unique<vp::EngineScope>();
    oldSink_ = vp::Log::SetSink([this](vp::LogLevel level, std::string_view line) {
      if (level == vp::LogLevel::Error) errors_.emplace_back(line);
    });
    Modules::runEndless = false;
    Modules::levelRun = 1;
  }
  void TearDown() override {
    // The sink's lambda holds a pointer to this fixture, so the old sink must be back before the
    // fixture is destroyed; otherwise a later log line would write into a dead errors_.
    vp::Log::SetSink(oldSink_);
    engine_.reset();
    Modules::runEndless = false;
    Modules::levelRun = 1;
  }
  vp::Engine& engine() { return vp::Engine::Get(); }

  // A holder of `n` templates named T1..Tn (hidden by the controller).
  vp::GameObject* Holder(const std::string& name, int n) {
    vp::GameObject* h = engine().CreateGameObject(name);
    // Names count from 1 and child indexes from 0: T1 is child 0, and the block for id "1" is a
    // copy of it.
    for (int i = 0; i < n; ++i) engine().CreateGameObject("T" + std::to_string(i + 1), &h->transform());
    return h;
  }

  std::unique_ptr<vp::EngineScope> engine_;
  vp::Log::Sink oldSink_;
  std::vector<std::string> errors_;
};

using MapDraw = GroundFixture;

TEST_F(MapDraw, TwoPicksNeverStartWithBNorRepeatAndCountZeroAddsNothing) {
  // Counts pair with the candidate lists by position: two blocks from "4;5b;6", none from "9", one
  // from "7;8", so three ids in all.
  const std::vector<std::string> maps{"2;0;1"};
  const std::vector<std::string> cands{"4;5b;6", "9", "7;8"};
  std::set<std::string> seenFirst;
  // Many seeds are tried because a single draw could keep the rules by luck; the set gathers which
  // opening pairs really occur.
  for (uint64_t seed = 1; seed <= 200; ++seed) {
    vp::Random::Seed(seed);
    std::vector<std::string> ids = Ids(GroundController::MapInitialization(maps, cands, 0));
    ASSERT_EQ(ids.size(), 3u);
    EXPECT_NE(ids[0], "5") << "a \"b\" block never opens a map";
    EXPECT_NE(ids[0], ids[1]);
    for (int i = 0; i < 2; ++i) EXPECT_TRUE(ids[i] == "4" || ids[i] == "5" || ids[i] == "6") << ids[i];
    EXPECT_TRUE(ids[2] == "7" || ids[2] == "8")
        << "position 2 draws from its own list, position 1 adds nothing";
    seenFirst.insert(ids[0] + "," + ids[1]);
  }
  // The draw is random: 4 and 6 both open maps, and 5 shows up second.
  EXPECT_TRUE(seenFirst.count("4,5") || seenFirst.count("6,5"));
  // The pairs allowed are 4,5, 4,6, 6,4 and 6,5. Together these checks need both 4 and 6 as
  // openers and 5 at least once in second place.
  EXPECT_TRUE(seenFirst.count("4,6") || seenFirst.count("4,5"));
  EXPECT_TRUE(seenFirst.count("6,4") || seenFirst.count("6,5"));
  EXPECT_TRUE(errors_.empty());
}

TEST_F(MapDraw, AtMostOneBBlockAndMarkersRemoved) {
  const std::vector<std::string> maps{"1;3"};
  // The lists carry the markers, while the drawn text has bare ids, so 2 and 3 below have to be
  // recognised as the b blocks by number.
  const std::vector<std::string> cands{"1i", "2b;3b;4;5"};
  for (uint64_t seed = 1; seed <= 100; ++seed) {
    vp::Random::Seed(seed);
    std::vector<std::string> ids = Ids(GroundController::MapInitialization(maps, cands, 0));
    ASSERT_EQ(ids.size(), 4u);
    int bs = 0;
    for (auto& id : ids) {
      EXPECT_EQ(id.find_first_of("bi"), std::string::npos) << id;
      if (id == "2" || id == "3") ++bs;
    }
    // Three different picks are needed and only 4 and 5 have no "b", so at least one b block must
    // come in; the limit keeps the other out.
    EXPECT_EQ(bs, 1) << "one of the two b blocks, never both (4 and 5 fill the rest)";
    EXPECT_EQ(ids[0], "1");
  }
}

TEST_F(MapDraw, TheRepeatTestReadsTheCandidateWithItsMarkers) {
  // "4i" is written as "4", so the text never holds "4i": only the previous-pick rule keeps it
  // from following itself, and it may come back after another block.
  const std::vector<std::string> maps{"3"};
  const std::vector<std::string> cands{"4i;5"};
  // Opening with 5 leaves nothing for the third pick (5 is in the text, 4i was just taken).
  std::set<std::string> seen;
  for (uint64_t seed = 1; seed <= 50; ++seed) {
    vp::Random::Seed(seed);
    std::string map = GroundController::MapInitialization(maps, cands, 0);
    // Opening with 4i gives "4;", then 5 gives "4;5;". Now 5 is in the text, but 4i is neither in
    // it nor the previous pick, so it returns: "4;5;4;".
    EXPECT_TRUE(map == "4;5;4;" || map == "5;4;") << map;
    seen.insert(map);
  }
  // Both openings have to turn up over the fifty seeds; one outcome alone would mean the first
  // pick is not random.
  EXPECT_EQ(seen.size(), 2u);
}

// One row of the draw table. level picks the entry of maps, blockLevel is matched to the positions
// inside that entry, and logs says whether the draw must write an error line.
struct DrawCase {
  const char* name;
  std::vector<std::string> maps;
  std::vector<std::string> blockLevel;
  int level;
  std::string expected;
  bool logs;
};

// The fixture already derives from ::testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would add a second Test base.
class MapDrawCases : public GroundFixture, public ::testing::WithParamInterface<DrawCase> {};

TEST_P(MapDrawCases, Draw) {
  const DrawCase& c = GetParam();
  // No row leaves a choice between two outcomes, so the seed only keeps the run repeatable.
  vp::Random::Seed(3);
  EXPECT_EQ(GroundController::MapInitialization(c.maps, c.blockLevel, c.level), c.expected);
  EXPECT_EQ(!errors_.empty(), c.logs);
}

// Skipped counts still take up their position: in "x;;1" the 1 stands third and draws from the
// third list, giving "3;". In SubstringTestOnTheText the first pick writes "12;", and both 1 and 2
// occur inside that text, so the second position finds nothing and logs. The names become part of
// the test names, so they may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, MapDrawCases,
    ::testing::Values(
        DrawCase{"LevelPastTheMaps", {"1"}, {"1"}, 1, "", false},
        DrawCase{"NegativeLevel", {"1"}, {"1"}, -1, "", false},
        DrawCase{"CountsThatAreNotNumbersAreSkipped", {"x;;1"}, {"1", "2", "3"}, 0, "3;", false},
        DrawCase{"OnlyABCandidateForTheFirstBlock", {"1"}, {"5b"}, 0, "", true},
        // Asking for more distinct blocks than the list holds: the draw stops, it does not spin.
        DrawCase{"MoreThanTheCandidates", {"3"}, {"7"}, 0, "7;", true},
        DrawCase{"SecondPositionAlreadyUsed", {"1;1"}, {"1", "1"}, 0, "1;", true},
        DrawCase{"SubstringTestOnTheText", {"1;1"}, {"12", "1;2"}, 0, "12;", true},
        DrawCase{"PositionWithoutList", {"1;1"}, {"4"}, 0, "4;", true}),
    [](const auto& info) { return std::string(info.param.name); });

using LevelGround = GroundFixture;

TEST_F(LevelGround, LevelTwelveOfLengthThreeHundred) {
  Modules::levelRun = 12;
  // The controller's fields are filled before EndConstruction because its setup reads them there;
  // the checks straight after it already see the ground moved, without a step.
  engine().BeginConstruction();
  vp::GameObject* levels = Holder("Levels", 12);
  vp::GameObject* endless = Holder("Endless", 2);
  vp::GameObject* end = engine().CreateGameObject("End");
  vp::GameObject* go = engine().CreateGameObject("Ground");
  auto* g = go->AddComponent<GroundController>();
  g->parentGroundLevel = levels;
  g->parentGroundEnless = endless;
  g->endGround = end;
  g->groundLengthLevel.assign(12, 50);
  // Level 12 reads entry 11. The other entries stay at 50, so using a neighbouring entry would
  // give a different position.
  g->groundLengthLevel[11] = 300;
  // Taken before construction ends, since the controller then moves this child out of the holder
  // and index 11 no longer finds it.
  vp::Transform* twelfth = levels->transform().GetChild(11);
  engine().EndConstruction();
  EXPECT_EQ(GroundController::Instance, g);
  ASSERT_EQ(twelfth->parent(), &go->transform()) << "the level's ground moves under the controller";
  // (300 + 28) / 2 = 164, which matches the spacing the endless tests show for a block laid after
  // the 28 long first one.
  EXPECT_FLOAT_EQ(twelfth->localPosition().x, 164);
  EXPECT_TRUE(twelfth->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(end->transform().position().x, 325);
  // Destroyed objects go away during a step, so the holders can be looked up as missing only after
  // one.
  engine().Step(1.0 / 60);
  EXPECT_EQ(engine().Find("Levels"), nullptr) << "the holders go, the other levels with them";
  EXPECT_EQ(engine().Find("Endless"), nullptr);
  EXPECT_EQ(go->transform().childCount(), 1);
}

TEST_F(LevelGround, NoEntryLeavesTheEndBlockWhereTheSceneHasIt) {
  Modules::levelRun = 5;
  engine().BeginConstruction();
  vp::GameObject* levels = Holder("Levels", 5);
  vp::GameObject* end = engine().CreateGameObject("End");
  end->transform().SetPosition({77, 0});
  auto* g = engine().CreateGameObject("Ground")->AddComponent<GroundController>();
  g->parentGroundLevel = levels;
  g->endGround = end;
  // Level 5 would need entry 4, but the list ends at entry 2. The controller then leaves the end
  // block at 77 instead of reading past the list.
  g->groundLengthLevel = {40, 40, 40};
  engine().EndConstruction();
  EXPECT_FLOAT_EQ(end->transform().position().x, 77);
}

// Endless mode with a camera, a monkey and three templates. Each test calls Build first, with its
// own maps and candidate lists, because the pointers below are null until then. Tests that lay
// blocks by hand put the monkey at x -100, so that stepping the engine does not lay more.
class EndlessStrip : public GroundFixture {
 protected:
  // Templates of lengths 10, 20 and 30; the first block (28 long) is the controller's child.
  void Build(std::vector<std::string> maps, std::vector<std::string> blockLevel) {
    Modules::runEndless = true;
    Modules::levelRun = 1;
    engine().BeginConstruction();
    cam = engine().CreateGameObject("Camera")->AddComponent<vp::Camera>();
    cam->orthographicSize = 5;
    monkey = engine().CreateGameObject("Monkey");
    monkey->SetTag("Player");
    templates = Holder("Endless", 3);
    vp::GameObject* end = engine().CreateGameObject("End");
    go = engine().CreateGameObject("Ground");
    engine().CreateGameObject("First", &go->transform());
    g = go->AddComponent<GroundController>();
    g->parentGroundEnless = templates;
    g->endGround = end;
    // Same order as the templates: id 1 is 10 long, id 2 is 20 and id 3 is 30.
    g->groundLength = {10, 20, 30};
    g->maps = std::move(maps);
    g->blockLevel = std::move(blockLevel);
    engine().EndConstruction();
  }
  // The children left once this frame's destroys have landed.
  std::vector<std::string> ChildNames() {
    // This step also runs the controller, so with the monkey close to the last block, asking for
    // the names could itself lay another one.
    engine().Step(1.0 / 60);
    std::vector<std::string> out;
    for (vp::Transform* t : go->transform().children()) out.push_back(t->gameObject()->name());
    return out;
  }

  vp::Camera* cam = nullptr;
  vp::GameObject* monkey = nullptr;
  vp::GameObject* templates = nullptr;
  vp::GameObject* go = nullptr;
  GroundController* g = nullptr;
};

TEST_F(EndlessStrip, BlocksAbutFollowTheMapAndAtMostThreeStay) {
  Build({"1;1;1"}, {"1", "2", "3"});
  EXPECT_FALSE(templates->activeSelf()) << "templates are hidden";
  // One candidate for each position leaves the draw no choice, so the ids and the positions below
  // can be fixed numbers.
  EXPECT_EQ(g->currentMap(), (std::vector<std::string>{"1", "2", "3"}));
  // Laid by hand here; the monkey stays far behind so the frames lay nothing themselves.
  monkey->transform().SetPosition({-100, 0});
  ASSERT_TRUE(g->LayBlock());
  EXPECT_FLOAT_EQ(g->lastXValue(), 19);  // 0 + (10 + 28) / 2
  EXPECT_FLOAT_EQ(go->transform().GetChild(1)->localPosition().x, 19);
  EXPECT_EQ(ChildNames(), (std::vector<std::string>{"First", "T1(Clone)"}));
  ASSERT_TRUE(g->LayBlock());
  // A new centre lies half of both lengths beyond the last one, so neighbouring blocks touch: the
  // first ends at 19 + 5 = 24, and the second starts at 34 - 10 = 24.
  EXPECT_FLOAT_EQ(g->lastXValue(), 34);  // 19 + (20 + 10) / 2
  ASSERT_TRUE(g->LayBlock());
  EXPECT_FLOAT_EQ(g->lastXValue(), 59);  // 34 + (30 + 20) / 2
  EXPECT_EQ(ChildNames(), (std::vector<std::string>{"T1(Clone)", "T2(Clone)", "T3(Clone)"}))
      << "the oldest child (the first block) went first";
  EXPECT_FLOAT_EQ(go->transform().GetChild(2)->localPosition().x, 59);
  // Two in one frame still leave three.
  ASSERT_TRUE(g->LayBlock());
  ASSERT_TRUE(g->LayBlock());
  EXPECT_EQ(ChildNames().size(), 3u);
}

TEST_F(EndlessStrip, LaysOnlyWhenTheMonkeyComesWithinTheCameraSize) {
  Build({"1;1;1"}, {"1", "2", "3"});
  engine().Step(1.0 / 60);  // monkey at 0, last block at 0: one block laid
  EXPECT_FLOAT_EQ(g->lastXValue(), 19);
  for (int i = 0; i < 5; ++i) engine().Step(1.0 / 60);
  EXPECT_FLOAT_EQ(g->lastXValue(), 19) << "19 - 0 >= 5: nothing more";
  // 19 - 14.01 = 4.99 is just under the camera size of 5, so one block is laid. The gap is then 34
  // - 14.01 = 19.99, too wide for another.
  monkey->transform().SetPosition({14.01f, 0});
  engine().Step(1.0 / 60);
  EXPECT_FLOAT_EQ(g->lastXValue(), 34);
}

TEST_F(EndlessStrip, WhenTheMapsRunOutTheLastIndexDrawsAgain) {
  // The first two maps hold one block each and the third holds two, so forty calls use up all
  // three and go on redrawing the third.
  Build({"1", "1", "1;1"}, {"1;2;3", "2;3"});
  monkey->transform().SetPosition({-100, 0});
  std::set<std::string> laid;
  for (int i = 0; i < 40; ++i) {
    ASSERT_TRUE(g->LayBlock());
    laid.insert(ChildNames().back());
    EXPECT_LE(go->transform().childCount(), 3);
  }
  // Three lengths make 2 the last index; without the cap the level would run past the maps and the
  // lengths.
  EXPECT_EQ(g->endLessLevelValue(), 2) << "capped at the last index of groundLength";
  EXPECT_EQ(laid.size(), 3u) << "each redraw of the last map is random";
}

TEST_F(EndlessStrip, FewerMapsThanTemplatesKeepsLayingRandomBlocks) {
  // One map against three lengths: the level can move on to where no map is left. LayBlock must
  // still succeed there, and currentIndex ends at -1.
  Build({"1"}, {"1"});
  monkey->transform().SetPosition({-100, 0});
  for (int i = 0; i < 10; ++i) EXPECT_TRUE(g->LayBlock()) << "block " << i;
  EXPECT_EQ(g->currentIndex(), -1);
}

TEST_F(EndlessStrip, AnIdOutsideTheTemplatesLaysNothing) {
  // The 9 here is a count, not an id. The first list holds only 7, so the map opens with id 7, for
  // which the three templates have no block.
  Build({"9;1"}, {"7", "1"});
  EXPECT_FALSE(g->LayBlock());
  EXPECT_FLOAT_EQ(g->lastXValue(), 0);
  // The refused id is passed over, so the next call lays a block instead of failing on the same id
  // again.
  EXPECT_TRUE(g->LayBlock());
}

struct SideCase {
  float nx, ny;
  Direction expected;
};

class DetectSide : public ::testing::TestWithParam<SideCase> {};

TEST_P(DetectSide, ByTheFirstContactNormal) {
  const SideCase& c = GetParam();
  vp::Collision2D contact;
  // The case's normal goes in the second pair of braces; the first pair is the contact point,
  // which is the same in all cases.
  contact.contacts.push_back({{0, 0}, {c.nx, c.ny}, 0});
  contact.contacts.push_back({{0, 0}, {0, 1}, 0});  // only the first point counts
  EXPECT_EQ(GroundController::DetectSide(contact), c.expected) << c.nx << "," << c.ny;
}

// Up and down normals both give DOWN. Only normals along an axis count: (0.9999, 0.0141) leans
// less than one degree and already gives NONE. (3, 0) still gives LEFT, so the normal's length
// does not matter.
INSTANTIATE_TEST_SUITE_P(Angles, DetectSide,
                         ::testing::Values(SideCase{1, 0, Direction::LEFT}, SideCase{-1, 0, Direction::RIGHT},
                                           SideCase{0, 1, Direction::DOWN}, SideCase{0, -1, Direction::DOWN},
                                           SideCase{0.70710678f, 0.70710678f, Direction::NONE},
                                           SideCase{-0.70710678f, -0.70710678f, Direction::NONE},
                                           SideCase{0.9999f, 0.0141f, Direction::NONE},
                                           SideCase{3, 0, Direction::LEFT}));

// With an empty contact list there is no first normal to read, so NONE has to be returned before
// the list is indexed.
TEST(DetectSideNoContact, NoPointsIsNone) {
  EXPECT_EQ(GroundController::DetectSide(vp::Collision2D{}), Direction::NONE);
}

}  // namespace
