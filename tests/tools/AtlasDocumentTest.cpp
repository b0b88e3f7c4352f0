/*
 * Checks the JSON form of an atlas index in both directions. A document is written and read back
 * for whole-value equality, the written text is searched for literal fragments, and hand-written
 * JSON goes to FromJson to pin its default pivot and the input it refuses. Each test builds its
 * own data and shares no state with the others.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "tools/atlas_packer/AtlasDocument.h"

namespace vp::tools {
namespace {

TEST(AtlasDocument, RoundTripsThroughJson) {
  AtlasDocument doc;
  doc.image = "demo.png";
  doc.width = 512;
  doc.height = 256;
  doc.regions["head"] = {2, 2, 150, 160, {0.5, 0.5}};
  doc.regions["tree"] = {154, 2, 256, 200, {0.5, 0.0}};
  // The three pivots differ, so a reader that fell back to the centre would fail the comparison.
  // The slash checks that a path-like name survives as a key.
  doc.regions["hero/foot"] = {2, 164, 80, 48, {0.25, 0.75}};
  const AtlasDocument back = AtlasDocument::FromJson(doc.ToJson());
  EXPECT_EQ(back, doc);
}

TEST(AtlasDocument, WritesTheAgreedShape) {
  AtlasDocument doc;
  doc.image = "ui.png";
  doc.width = 64;
  doc.height = 32;
  doc.regions["star"] = {2, 3, 20, 21, {0.5, 0.5}};
  const std::string json = doc.ToJson();
  // The fragments include the single space after each colon, so the spacing is pinned too, but the
  // order of the keys is not.
  for (const char* key :
       {"\"version\": 1", "\"image\": \"ui.png\"", "\"width\": 64", "\"height\": 32", "\"regions\"",
        "\"star\"", "\"x\": 2", "\"y\": 3", "\"w\": 20", "\"h\": 21", "\"pivot\""})
    EXPECT_NE(json.find(key), std::string::npos) << key << " missing in\n" << json;
}

TEST(AtlasDocument, PivotDefaultsToTheCentre) {
  const AtlasDocument doc = AtlasDocument::FromJson(
      R"({"version":1,"image":"a.png","width":8,"height":8,"regions":{"r":{"x":1,"y":2,"w":3,"h":4}}})");
  ASSERT_EQ(doc.regions.count("r"), 1u);
  EXPECT_EQ(doc.regions.at("r").pivot[0], 0.5);
  EXPECT_EQ(doc.regions.at("r").pivot[1], 0.5);
}

TEST(AtlasDocument, RejectsMalformedIndexes) {
  // Each entry has its own fault, such as an array at the root, version 2, a width given as text,
  // a region without h or a pivot of one number.
  const std::vector<std::string> bad{
      "",
      "not json",
      "[1,2,3]",
      R"({"version":2,"image":"a.png","width":8,"height":8,"regions":{}})",
      R"({"version":1,"width":8,"height":8,"regions":{}})",
      R"({"version":1,"image":"a.png","width":8,"height":8})",
      R"({"version":1,"image":"a.png","width":"8","height":8,"regions":{}})",
      R"({"version":1,"image":"a.png","width":8,"height":8,"regions":{"r":{"x":1,"y":2,"w":3}}})",
      R"({"version":1,"image":"a.png","width":8,"height":8,"regions":{"r":{"x":1,"y":2,"w":3,"h":4,"pivot":[1]}}})",
  };
  for (const std::string& text : bad) EXPECT_THROW(AtlasDocument::FromJson(text), std::runtime_error) << text;
}

}  // namespace
}  // namespace vp::tools
