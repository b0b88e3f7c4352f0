// The monkey's trace lines: state changes (also those the page makes), animations, death.
#include <fstream>
#include <string>
#include <vector>

#include "platform/core/Trace.h"
#include "tests/run/RunFixture.h"

namespace {

// Runs the monkey with a trace file open and reads the file back, one JSON object per line. The
// tests look for lines by event name and one further field, regardless of their order.
class PlayerTraceTest : public RunFixture {
 protected:
  std::vector<vp::Json> ReadTrace(const std::filesystem::path& file) {
    std::vector<vp::Json> out;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) out.push_back(vp::Json::parse(line));
    return out;
  }
  // A missing field reads as an empty string, so lines of other events simply fail to match.
  static bool Has(const std::vector<vp::Json>& lines, const std::string& event, const char* key,
                  const std::string& value) {
    for (const auto& l : lines)
      if (l.value("event", "") == event && l.value(key, "") == value) return true;
    return false;
  }
};

TEST_F(PlayerTraceTest, StateChangesAnimationsAndDeathAreTraced) {
  auto file = dir_ / "trace.jsonl";
  // Opened before Build, so that nothing from the start of the run is lost.
  ASSERT_TRUE(vp::Trace::Open(file.string()));
  Build();
  Begin(false);
  Step(3);  // the page starts the run by setting the state field itself
  monkey->Jump();
  Step();
  monkey->Dead("Fire");
  Step();
  // Closed before reading, so that the lines are complete in the file.
  vp::Trace::Close();

  auto lines = ReadTrace(file);
  EXPECT_TRUE(Has(lines, "state", "to", "Run"));
  EXPECT_TRUE(Has(lines, "state", "to", "Jump"));
  EXPECT_TRUE(Has(lines, "state", "to", "Dead"));
  EXPECT_TRUE(Has(lines, "animation", "name", "jump_up"));
  EXPECT_TRUE(Has(lines, "animation", "name", "die4"));
  EXPECT_TRUE(Has(lines, "death", "type", "Fire"));
  for (const auto& l : lines) {
    EXPECT_TRUE(l.contains("frame"));
    EXPECT_TRUE(l.contains("t"));
  }
}

}  // namespace
