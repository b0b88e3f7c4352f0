// Content of the wrong shape never takes the game down: the object is built as far as it can be,
// the bad value keeps its default, and the problem names where it was.
#include <gtest/gtest.h>

#include "TestComponents.h"
#include "platform/core/Engine.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/core/SceneLoader.h"

using namespace vp;
using coretest::Everything;
using coretest::Recorder;

namespace {

struct ContentFaults : ::testing::Test {
  void SetUp() override {
    coretest::RegisterTestComponents();
    SceneLoader::ClearCache();
    coretest::CallLog().clear();
    scope = std::make_unique<EngineScope>(coretest::FixtureConfig());
    old = Log::SetSink([this](LogLevel l, std::string_view s) {
      if (l == LogLevel::Error) errors.emplace_back(s);
    });
  }
  void TearDown() override {
    Log::SetSink(old);
    scope.reset();
  }
  std::unique_ptr<EngineScope> scope;
  std::vector<std::string> errors;
  Log::Sink old;
};

// Each node has one bad value; the object is still built, the problem is reported with the
// place ("Fixture/..."), and every other field is read.
TEST_F(ContentFaults, ABadValueCostsOnlyItself) {
  struct Case {
    const char* name;
    const char* node;
    const char* problem;  // part of the reported line
    std::function<void(GameObject*, Everything*)> check;
  };
  auto sane = [](GameObject*, Everything* e) { EXPECT_EQ(e->text, "ok"); };
  const std::vector<Case> cases = {
      {"name is a number", R"({"name": 7, "components": [{"type": "Everything", "text": "ok"}]})", "\"name\"",
       [](GameObject* g, Everything* e) {
         EXPECT_EQ(g->name(), "GameObject");
         EXPECT_EQ(e->text, "ok");
       }},
      {"prefab is a number", R"({"prefab": 3, "components": [{"type": "Everything", "text": "ok"}]})",
       "\"prefab\"", sane},
      {"int wraps", R"({"components": [{"type": "Everything", "count": 4294967298, "text": "ok"}]})",
       "does not fit",
       [](GameObject*, Everything* e) {
         EXPECT_EQ(e->count, 0);
         EXPECT_EQ(e->text, "ok");
       }},
      {"int huge", R"({"components": [{"type": "Everything", "count": 1e300, "text": "ok"}]})",
       "does not fit", [](GameObject*, Everything* e) { EXPECT_EQ(e->count, 0); }},
      {"float huge", R"({"components": [{"type": "Everything", "speed": -1e300, "text": "ok"}]})",
       "out of range", [](GameObject*, Everything* e) { EXPECT_EQ(e->speed, 0); }},
      {"enum out of range", R"({"components": [{"type": "Everything", "moodByNumber": 99, "text": "ok"}]})",
       "out of range", [](GameObject*, Everything* e) { EXPECT_EQ(e->moodByNumber, coretest::Mood::Calm); }},
      {"vector of texts",
       R"({"components": [{"type": "Everything", "where": {"x": "1", "y": 2}, "text": "ok"}]})",
       "expected [x, y]", sane},
      {"colour of texts",
       R"({"components": [{"type": "Everything", "tint": ["r", "g", "b"], "text": "ok"}]})",
       "expected a colour", sane},
      {"position of texts",
       R"({"position": ["a", "b"], "components": [{"type": "Everything", "text": "ok"}]})", "expected [x, y]",
       sane},
      {"layer out of range", R"({"layer": 1e300, "components": [{"type": "Everything", "text": "ok"}]})",
       "layer", sane},
      {"components not a list", R"({"components": {"type": "Everything"}})", "\"components\" must be a list",
       nullptr},
      {"component type a number", R"({"components": [{"type": 5}, {"type": "Everything", "text": "ok"}]})",
       "without a \"type\"", sane},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    errors.clear();
    std::vector<std::string> problems;
    GameObject* go = nullptr;
    ASSERT_NO_THROW(go = SceneLoader::BuildObject(Json::parse(c.node), nullptr, "Fixture", &problems));
    ASSERT_NE(go, nullptr);
    bool reported = false;
    for (const auto& p : problems)
      reported |= p.find(c.problem) != std::string::npos && p.find("Fixture") == 0;
    EXPECT_TRUE(reported) << (problems.empty() ? errors.empty() ? "nothing" : errors[0] : problems[0]);
    if (c.check) {
      auto* e = go->GetComponent<Everything>();
      ASSERT_NE(e, nullptr);
      c.check(go, e);
    }
  }
}

// Nesting: text too deep for the parser is refused before it is parsed, a prefab that holds
// itself stops at the depth limit, and a deep chain of objects is built without copying each
// level's subtree again.
TEST_F(ContentFaults, NestingHasLimits) {
  const std::string deep = std::string(200000, '[') + std::string(200000, ']');
  EXPECT_FALSE(ParseJson(deep, "deep.json").has_value());
  ASSERT_FALSE(errors.empty());
  EXPECT_NE(errors.back().find("deep.json"), std::string::npos);
  EXPECT_TRUE(
      ParseJson(R"({"a": "[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[["})", "s"));
  EXPECT_TRUE(JsonNestsDeeperThan("[[[]]]", 2));
  EXPECT_FALSE(JsonNestsDeeperThan("[[\"[[[\"]]", 2));

  std::vector<std::string> problems;
  SceneLoader::BuildObject(Json{{"prefab", "Loop"}}, nullptr, "Fixture", &problems);
  EXPECT_FALSE(problems.empty());

  auto chain = [](int levels) {
    Json node = {{"name", "leaf"}, {"components", {{{"type", "Recorder"}, {"label", "leaf"}}}}};
    for (int i = 0; i < levels; ++i) node = Json{{"name", "n"}, {"children", Json::array({node})}};
    return node;
  };
  problems.clear();
  GameObject* top = SceneLoader::BuildObject(chain(60), nullptr, "Fixture", &problems);
  EXPECT_TRUE(problems.empty()) << problems[0];
  int depth = 0;
  for (Transform* t = &top->transform(); !t->children().empty(); t = t->children()[0]) ++depth;
  EXPECT_EQ(depth, 60);
  // Copies made of a built object rebuild the whole subtree.
  GameObject* copy = Instantiate(top);
  depth = 0;
  for (Transform* t = &copy->transform(); !t->children().empty(); t = t->children()[0]) ++depth;
  EXPECT_EQ(depth, 60);

  problems.clear();
  SceneLoader::BuildObject(chain(100), nullptr, "Fixture", &problems);
  ASSERT_FALSE(problems.empty());
  EXPECT_NE(problems[0].find("nest deeper"), std::string::npos);
}

// An object with hundreds of components (and a scene of many of them) is torn down whole.
TEST_F(ContentFaults, ManyComponentsTearDownWhole) {
  Json comps = Json::array();
  for (int i = 0; i < 800; ++i) comps.push_back({{"type", "Recorder"}, {"label", "c" + std::to_string(i)}});
  Json node = {{"name", "Heavy"}, {"components", comps}};
  GameObject* heavy = SceneLoader::BuildObject(node, nullptr, "Fixture");
  for (int i = 0; i < 50; ++i) SceneLoader::BuildObject(node, nullptr, "Fixture");
  ASSERT_EQ(heavy->components().size(), 800u);
  ASSERT_EQ(scope->engine().FindObjectsOfType<Recorder>().size(), 51u * 800u);
  coretest::CallLog().clear();
  scope->engine().DestroyImmediate(heavy);
  EXPECT_EQ(scope->engine().FindObjectsOfType<Recorder>().size(), 50u * 800u);
  EXPECT_EQ(std::count_if(coretest::CallLog().begin(), coretest::CallLog().end(),
                          [](const std::string& s) { return s.find(":OnDestroy") != std::string::npos; }),
            800);
  scope->engine().Step(1.0 / 60);
  scope.reset();
  EXPECT_EQ(std::count_if(coretest::CallLog().begin(), coretest::CallLog().end(),
                          [](const std::string& s) { return s.find(":OnDestroy") != std::string::npos; }),
            51 * 800);
}

// Raw bytes from a bad file never reach the log as they are: control bytes and broken UTF-8
// are escaped, so a file cannot add lines of its own; good UTF-8 passes.
TEST(LogEscape, RawBytesAreEscaped) {
  const std::pair<std::string, std::string> cases[] = {
      {"plain text", "plain text"},       {"Tiếng Việt 🎮", "Tiếng Việt 🎮"},
      {"a\nb\r\tc", "a\\nb\\r\\tc"},      {std::string("nul\0x", 5), "nul\\x00x"},
      {"\x1b[31mred", "\\x1b[31mred"},    {"bad \xff\xfe utf8", "bad \\xff\\xfe utf8"},
      {"cut \xe1\xba", "cut \\xe1\\xba"}, {"overlong \xc0\xaf", "overlong \\xc0\\xaf"},
      {"back\\slash", "back\\\\slash"},
  };
  std::vector<std::string> lines;
  auto old = Log::SetSink([&](LogLevel, std::string_view s) { lines.emplace_back(s); });
  for (const auto& [raw, want] : cases) Log::Error(raw);
  Log::SetSink(old);
  ASSERT_EQ(lines.size(), std::size(cases));
  for (size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i], cases[i].second);
}

}  // namespace
