#include <gtest/gtest.h>

#include <string>

#include "core/SaveImportCheck.h"

namespace {

using vp::Json;

// The clock holds nanoseconds since 1970 in 64 bits; a date it cannot hold must be refused before
// it is read as an instant (the arithmetic overflows).
TEST(SaveImportCheckTest, ADateTheClockCannotHoldIsRefused) {
  const SaveImportCheck check({"EN"});
  struct Case {
    const char* date;
    bool ok;
  };
  const Case cases[] = {
      {"2027-01-02 18:20:00+0000", true},  {"2261-12-31 23:59:59-1400", true},
      {"1678-01-01 00:00:00+1400", true},  {"2262-01-01 00:00:00", false},
      {"9999-12-31 23:59:59+0000", false}, {"1677-12-31 23:59:59", false},
      {"0000-01-01 00:00:00", false},      {"-999-01-01 00:00:00", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.date);
    const Json doc = {{"format", 1}, {"keys", {{"TimeOpenGame", c.date}}}};
    const SaveImportCheck::Result r = check.Check(doc);
    EXPECT_EQ(r.accepted(), c.ok);
    if (c.ok) continue;
    ASSERT_EQ(r.problems.size(), 1u);
    EXPECT_NE(r.problems[0].find("keys.TimeOpenGame: \"" + std::string(c.date) + "\" is outside the years"),
              std::string::npos)
        << r.problems[0];
    EXPECT_TRUE(r.writes.empty());
  }
}

}  // namespace
