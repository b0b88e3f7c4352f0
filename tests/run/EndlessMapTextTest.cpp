// The endless lists' texts: ids and counts read the same by the ground strip and the checker.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "run/EndlessMapText.h"

namespace {

// Table-driven checks of the text helpers, with no fixture and no state carried from one case to
// the next. ParseInt reports success through its return value and hands the number back through
// its second argument, so both are compared for each row. Split and WithoutMarkers are compared
// with literal results.
TEST(EndlessMapText, ReadsWholeNumbersOnly) {
  struct Case {
    const char* text;
    bool ok;
    int value;
  };
  const Case cases[] = {
      {"12", true, 12},
      {"+7", true, 7},
      {"-3", true, -3},
      {"0", true, 0},
      {"", false, 0},
      {"+", false, 0},
      {"-", false, 0},
      {"+-3", false, 0},
      {"1a", false, 0},
      {" 1", false, 0},
      {"1.5", false, 0},
      {"99999999999", false, 0},
      {"2147483647", true, 2147483647},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("\"") + c.text + "\"");
    // -99 is no row's value, so a refused text that wrote anything, even 0, would be noticed.
    int v = -99;
    EXPECT_EQ(EndlessMapText::ParseInt(c.text, v), c.ok);
    EXPECT_EQ(v, c.ok ? c.value : -99) << "a refused text leaves the value alone";
  }
}

TEST(EndlessMapText, SplitsAtSemicolonsKeepingInnerEmptyPieces) {
  using V = std::vector<std::string>;
  // The closing ';' ends the last piece instead of opening an empty fourth one.
  EXPECT_EQ(EndlessMapText::Split("3;7;12;"), (V{"3", "7", "12"}));
  EXPECT_EQ(EndlessMapText::Split("a;;b"), (V{"a", "", "b"}));
  EXPECT_EQ(EndlessMapText::Split(""), V{});
  EXPECT_EQ(EndlessMapText::WithoutMarkers("16bi"), "16");
}

}  // namespace
