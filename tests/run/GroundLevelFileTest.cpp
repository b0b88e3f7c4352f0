// Level grounds and endless blocks read from Tiled maps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "run/LevelLoader.h"

namespace {

class LevelFile : public ::testing::Test {
 protected:
  void SetUp() override {
    old_ = vp::Log::SetSink([this](vp::LogLevel level, std::string_view line) {
      if (level == vp::LogLevel::Error) errors_.emplace_back(line);
    });
  }
  void TearDown() override { vp::Log::SetSink(old_); }
  vp::Log::Sink old_;
  std::vector<std::string> errors_;
};

// 40 x 10 tiles of 50 px at 50 px per metre, ground line 300 px from the top.
const char* kMap = R"({
  "type": "map", "width": 40, "height": 10, "tilewidth": 50, "tileheight": 50,
  "properties": [{"name": "length", "type": "float", "value": 40},
                 {"name": "pixelsPerUnit", "type": "float", "value": 50},
                 {"name": "groundY", "type": "float", "value": 300}],
  "layers": [
    {"type": "objectgroup", "name": "ground", "objects": [
      {"id": 1, "name": "g", "x": 0, "y": 300, "width": 500, "height": 150,
       "properties": [{"name": "prefab", "type": "string", "value": "Ground"},
                      {"name": "GroundPiece.size", "type": "string", "value": "$size"},
                      {"name": "tag", "type": "string", "value": "Ground"}]},
      {"id": 2, "name": "", "x": 100, "y": 100, "width": 0, "height": 0, "point": true,
       "properties": [{"name": "prefab", "type": "string", "value": "Decor"},
                      {"name": "SpriteRenderer.size", "type": "string", "value": "[1.5, 2]"},
                      {"name": "SpriteRenderer.sortingOrder", "type": "int", "value": 3}]},
      {"id": 3, "name": "lost", "x": 0, "y": 0, "width": 10, "height": 10}
    ]},
    {"type": "group", "layers": [
      {"type": "objectgroup", "objects": [
        {"id": 4, "x": 1000, "y": 250, "width": 100, "height": 100, "rotation": 30, "visible": false,
         "properties": [{"name": "prefab", "type": "string", "value": "DeadZone"},
                        {"name": "BoxCollider2D.size", "type": "string", "value": "$size"},
                        {"name": "speed", "type": "float", "value": 2}]}]}]},
    {"type": "tilelayer", "data": []}
  ]})";

TEST_F(LevelFile, ObjectsBecomePrefabNodesInWorldUnits) {
  float length = 0;
  vp::Json node = LevelLoader::ToNode(vp::Json::parse(kMap), "Block", "test", &length);
  EXPECT_FLOAT_EQ(length, 40);
  EXPECT_EQ(node["name"], "Block");
  const vp::Json& kids = node["children"];
  ASSERT_EQ(kids.size(), 3u) << "the object without a prefab is skipped";

  // Rectangle: placed at its centre, Tiled x 0 is local -length/2, y grows upward.
  EXPECT_EQ(kids[0]["prefab"], "Ground");
  EXPECT_EQ(kids[0]["name"], "g");
  EXPECT_EQ(kids[0]["tag"], "Ground");
  EXPECT_FLOAT_EQ(kids[0]["position"][0].get<float>(), -15);    // (0 + 250) / 50 - 20
  EXPECT_FLOAT_EQ(kids[0]["position"][1].get<float>(), -1.5f);  // (300 - 375) / 50
  EXPECT_EQ(kids[0]["components"][0]["type"], "GroundPiece");
  EXPECT_EQ(kids[0]["components"][0]["size"], vp::Json::parse("[10, 3]"));

  // Point: placed at itself; a JSON-looking string is read as JSON, numbers pass through.
  EXPECT_FLOAT_EQ(kids[1]["position"][0].get<float>(), -18);
  EXPECT_FLOAT_EQ(kids[1]["position"][1].get<float>(), 4);
  EXPECT_EQ(kids[1]["components"][0]["size"], vp::Json::parse("[1.5, 2]"));
  EXPECT_EQ(kids[1]["components"][0]["sortingOrder"], 3);
  EXPECT_FALSE(kids[1].contains("name"));

  // Group layers are read; Tiled's clockwise rotation turns counter-clockwise; hidden is inactive.
  EXPECT_EQ(kids[2]["prefab"], "DeadZone");
  EXPECT_FLOAT_EQ(kids[2]["rotation"].get<float>(), -30);
  EXPECT_EQ(kids[2]["active"], false);

  // The prefab-less object and the property that is neither Component.field nor a key are logged.
  ASSERT_EQ(errors_.size(), 2u);
  EXPECT_NE(errors_[0].find("lost"), std::string::npos);
  EXPECT_NE(errors_[1].find("speed"), std::string::npos);
}

TEST_F(LevelFile, NotAMapGivesAnEmptyNodeAndALogLine) {
  for (const char* text : {"[]", "{}", R"({"layers": 3})"}) {
    float length = 5;
    vp::Json node = LevelLoader::ToNode(vp::Json::parse(text), "X", "bad.json", &length);
    EXPECT_TRUE(node["children"].empty()) << text;
    EXPECT_FLOAT_EQ(length, 0) << text;
  }
  ASSERT_EQ(errors_.size(), 3u);
  EXPECT_NE(errors_[0].find("bad.json"), std::string::npos);
}

TEST_F(LevelFile, LengthFallsBackToTheMapWidth) {
  vp::Json map =
      vp::Json::parse(R"({"width": 30, "tilewidth": 100, "height": 4, "tileheight": 100, "layers": []})");
  float length = 0;
  LevelLoader::ToNode(map, "X", "w", &length);
  EXPECT_FLOAT_EQ(length, 30);  // 3000 px at the default 100 px per metre
}

TEST_F(LevelFile, KeysOfTheWrongTypeAreSkippedNotThrown) {
  // A hand-edited map: a numeric name, a non-string layer type and property name, a string id.
  vp::Json map = vp::Json::parse(R"({"properties": [{"name": "length", "value": 10}],
    "layers": [{"type": 5, "objects": []},
               {"type": "objectgroup", "objects": [
                 {"id": "7", "name": 12, "x": 50, "y": 0, "point": "yes",
                  "properties": [{"name": "prefab", "value": "Decor"}, {"name": 3, "value": 1}]}]}]})");
  float length = 0;
  vp::Json node;
  ASSERT_NO_THROW(node = LevelLoader::ToNode(map, "X", "odd.json", &length));
  ASSERT_EQ(node["children"].size(), 1u);
  EXPECT_EQ(node["children"][0]["prefab"], "Decor");
  EXPECT_FALSE(node["children"][0].contains("name"));
  EXPECT_FLOAT_EQ(length, 10);
}

// Placement numbers that are missing, of the wrong type or beyond a float are said in the log
// (the object is still placed, at 0 on that axis); a "name" property that is a number is refused
// here rather than thrown later by the scene builder.
TEST_F(LevelFile, BadPlacementIsLoggedNotSilent) {
  vp::Json map = vp::Json::parse(R"({"properties": [{"name": "length", "value": 10}],
    "layers": [{"type": "objectgroup", "objects": [
      {"id": 1, "y": 0, "width": 10, "height": 10, "properties": [{"name": "prefab", "value": "A"}]},
      {"id": 2, "x": "50", "y": 0, "width": 10, "height": 10, "properties": [{"name": "prefab", "value": "B"}]},
      {"id": 3, "x": 1e300, "y": 0, "width": 10, "height": 10, "properties": [{"name": "prefab", "value": "C"}]},
      {"id": 4, "x": 0, "y": 0, "width": 10, "height": 10,
       "properties": [{"name": "prefab", "value": "D"}, {"name": "name", "value": 42}]},
      {"id": 4294967298, "x": 0, "y": 0, "point": true, "properties": [{"name": "prefab", "value": "E"}]}]}]})");
  float length = 0;
  vp::Json node;
  ASSERT_NO_THROW(node = LevelLoader::ToNode(map, "X", "odd.json", &length));
  ASSERT_EQ(node["children"].size(), 5u);
  auto logged = [this](const std::string& part) {
    for (const auto& e : errors_)
      if (e.find("odd.json") != std::string::npos && e.find(part) != std::string::npos) return true;
    return false;
  };
  EXPECT_TRUE(logged("(id 1) has no x"));
  EXPECT_TRUE(logged("(id 2) has x \"50\", not a number"));
  EXPECT_TRUE(logged("(id 3) has x 1e+300, not a number"));
  EXPECT_TRUE(logged("property \"name\" is 42"));
  EXPECT_FALSE(node["children"][3].contains("name"));
  EXPECT_FALSE(logged("id 0) has no width"));  // a point has no size
  for (int i = 0; i < 3; ++i)
    EXPECT_FLOAT_EQ(node["children"][i]["position"][0].get<float>(), 0.05f - 5) << i;
}

}  // namespace
