// The endless content of the play scene: every map draws in full for any seed (the ground
// controller's give-up path never runs), a reward ("b") block is never first and never twice in
// a map, the scene's block lengths match the block files, each block abuts its neighbours with
// ground at y = 0, and every block builds in the real play scene without an error line.
#include <cmath>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "../play/PlayFixture.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "run/GroundController.h"

namespace {

std::vector<std::string> SplitList(const std::string& text) {
  std::vector<std::string> out;
  std::stringstream ss(text);
  std::string part;
  while (std::getline(ss, part, ';'))
    if (!part.empty()) out.push_back(part);
  return out;
}

std::string Bare(std::string id) {
  std::erase(id, 'i');
  std::erase(id, 'b');
  return id;
}

// The GroundController entry of the play scene as the file holds it.
vp::Json SceneGroundController() {
  std::optional<std::string> text = vp::Resources::LoadText("Scenes/Play");
  if (!text) return {};
  vp::Json scene = vp::Json::parse(*text, nullptr, false);
  if (scene.is_discarded()) return {};
  for (const vp::Json& obj : scene.value("objects", vp::Json::array()))
    for (const vp::Json& c : obj.value("components", vp::Json::array()))
      if (c.value("type", "") == "GroundController") return c;
  return {};
}

float MapProperty(const vp::Json& map, const std::string& name, float fallback) {
  for (const vp::Json& p : map.value("properties", vp::Json::array()))
    if (p.value("name", "") == name) return p.value("value", fallback);
  return fallback;
}

class EndlessContentTest : public PlayFixture {
 protected:
  void SetUp() override {
    PlayFixture::SetUp();
    previous_ = vp::Log::SetSink([this](vp::LogLevel level, std::string_view text) {
      if (level == vp::LogLevel::Error) errors_.emplace_back(text);
    });
    gc_ = SceneGroundController();
    ASSERT_TRUE(gc_.is_object()) << "no GroundController in Scenes/Play";
    maps_ = gc_.value("maps", std::vector<std::string>{});
    blockLevel_ = gc_.value("blockLevel", std::vector<std::string>{});
    lengths_ = gc_.value("groundLength", std::vector<float>{});
    files_ = gc_.value("endlessBlocks", std::vector<std::string>{});
  }

  void TearDown() override {
    vp::Log::SetSink(previous_);
    PlayFixture::TearDown();
  }

  std::vector<std::string> errors_;
  vp::Log::Sink previous_;
  vp::Json gc_;
  std::vector<std::string> maps_, blockLevel_, files_;
  std::vector<float> lengths_;
};

TEST_F(EndlessContentTest, ListsAgreeWithEachOther) {
  ASSERT_FALSE(files_.empty());
  EXPECT_EQ(lengths_.size(), files_.size()) << "groundLength and endlessBlocks differ in length";
  // The controller moves to the next map index after each map and caps it at the last template
  // index; fewer maps than that and the strip falls back to blocks drawn at random.
  EXPECT_GE(maps_.size(), files_.size());
  for (size_t i = 0; i < files_.size(); ++i) EXPECT_EQ(files_[i], "Block" + std::to_string(i + 1));

  std::map<std::string, std::set<bool>> marked;  // id -> seen with / without "b"
  for (size_t pos = 0; pos < blockLevel_.size(); ++pos)
    for (const std::string& c : SplitList(blockLevel_[pos])) {
      int id = std::stoi(Bare(c));
      EXPECT_TRUE(id >= 1 && id <= static_cast<int>(files_.size())) << "position " << pos << ": " << c;
      marked[Bare(c)].insert(c.find('b') != std::string::npos);
    }
  for (const auto& [id, kinds] : marked)
    EXPECT_EQ(kinds.size(), 1u) << "block " << id << " is a reward block in one list only";
  for (size_t m = 0; m < maps_.size(); ++m)
    EXPECT_LE(SplitList(maps_[m]).size(), blockLevel_.size())
        << "map " << m << " counts positions with no list";
}

TEST_F(EndlessContentTest, EveryMapDrawsInFullOverManySeeds) {
  std::set<int> reward;
  for (const std::string& list : blockLevel_)
    for (const std::string& c : SplitList(list))
      if (c.find('b') != std::string::npos) reward.insert(std::stoi(Bare(c)));
  ASSERT_FALSE(reward.empty()) << "no reward block in the lists";

  for (size_t level = 0; level < maps_.size(); ++level) {
    int wanted = 0;
    for (const std::string& n : SplitList(maps_[level])) wanted += std::stoi(n);
    for (uint64_t seed = 1; seed <= 500; ++seed) {
      SCOPED_TRACE("map " + std::to_string(level) + " seed " + std::to_string(seed));
      vp::Random::Seed(seed);
      errors_.clear();
      std::string text = GroundController::MapInitialization(maps_, blockLevel_, static_cast<int>(level));
      ASSERT_TRUE(errors_.empty()) << errors_.front();
      std::vector<std::string> ids = SplitList(text);
      ASSERT_EQ(static_cast<int>(ids.size()), wanted) << text;
      int rewards = 0;
      std::set<std::string> seen;
      for (size_t k = 0; k < ids.size(); ++k) {
        int id = std::stoi(ids[k]);
        EXPECT_TRUE(id >= 1 && id <= static_cast<int>(files_.size())) << text;
        EXPECT_TRUE(seen.insert(ids[k]).second) << "block " << id << " twice in " << text;
        if (reward.count(id)) {
          ++rewards;
          EXPECT_NE(k, 0u) << "a reward block opens the map " << text;
        }
      }
      EXPECT_LE(rewards, 1) << text;
    }
  }
}

TEST_F(EndlessContentTest, BlockFilesMatchTheSceneAndAbutAtGroundLevel) {
  for (size_t i = 0; i < files_.size(); ++i) {
    SCOPED_TRACE(files_[i]);
    std::optional<std::string> text = vp::Resources::LoadText("Levels/Endless/" + files_[i]);
    ASSERT_TRUE(text) << "missing file";
    vp::Json map = vp::Json::parse(*text, nullptr, false);
    ASSERT_FALSE(map.is_discarded());
    float length = MapProperty(map, "length", 0), ppu = MapProperty(map, "pixelsPerUnit", 100);
    float groundY = MapProperty(map, "groundY", 0);
    ASSERT_LT(i, lengths_.size());
    EXPECT_NEAR(length, lengths_[i], 1e-4);
    // Solid ground with its top at y = 0 must touch both ends of the block.
    bool startsAtZero = false, endsAtZero = false;
    for (const vp::Json& layer : map.value("layers", vp::Json::array()))
      for (const vp::Json& o : layer.value("objects", vp::Json::array())) {
        std::string prefab;
        for (const vp::Json& p : o.value("properties", vp::Json::array()))
          if (p.value("name", "") == "prefab") prefab = p.value("value", "");
        if (prefab != "Ground" || std::fabs(o.value("y", 0.0f) - groundY) > 0.01f) continue;
        float x0 = o.value("x", 0.0f) / ppu, x1 = x0 + o.value("width", 0.0f) / ppu;
        startsAtZero |= std::fabs(x0) < 0.01f;
        endsAtZero |= std::fabs(x1 - length) < 0.01f;
      }
    EXPECT_TRUE(startsAtZero) << "no ground at y = 0 at the start";
    EXPECT_TRUE(endsAtZero) << "no ground at y = 0 at the end";
  }
}

TEST_F(EndlessContentTest, EveryBlockBuildsInThePlaySceneWithoutAnError) {
  ASSERT_TRUE(StartRun(0, true, false));
  engine().Step(kFrame);
  // The scene's other parts are other tests' business; these are the ground strip's lines.
  std::vector<std::string> ours;
  for (const std::string& e : errors_)
    if (e.find("Levels/Endless") != std::string::npos || e.find("GroundController") != std::string::npos)
      ours.push_back(e);
  EXPECT_TRUE(ours.empty()) << ours.size() << " errors, first: " << ours.front();
  GroundController* gc = GroundController::Instance;
  ASSERT_NE(gc, nullptr);
  ASSERT_TRUE(gc->parentGroundEnless);
  vp::Transform& holder = gc->parentGroundEnless->transform();
  ASSERT_EQ(holder.childCount(), static_cast<int>(files_.size()));
  for (int i = 0; i < holder.childCount(); ++i)
    EXPECT_GT(holder.GetChild(i)->childCount(), 1) << files_[static_cast<size_t>(i)] << " built empty";
  EXPECT_EQ(gc->groundLength, lengths_);
  EXPECT_GE(gc->currentIndex(), 0) << "the first map came out empty";
}

}  // namespace
