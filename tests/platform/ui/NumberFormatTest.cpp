/*
 * Checks the text made from whole numbers: thousands separators, a trailing m and a leading x.
 */
#include <gtest/gtest.h>

#include <climits>

#include "platform/ui/NumberFormat.h"

namespace vp {
namespace {

TEST(NumberFormatTest, CountsThousandsAndMetres) {
  struct Case {
    long long n;
    const char* thousands;
  } cases[] = {{0, "0"},
               {7, "7"},
               {999, "999"},
               {1000, "1,000"},
               {1234, "1,234"},
               {12345, "12,345"},
               {123456, "123,456"},
               {1234567, "1,234,567"},
               {-1234, "-1,234"},
               {-999, "-999"},
               {LLONG_MIN, "-9,223,372,036,854,775,808"}};
  // LLONG_MIN has no positive counterpart in long long, so a formatter that negates first would
  // overflow. The minus sign must not count towards a group of three: -999 gets no comma.
  for (auto& c : cases) {
    EXPECT_EQ(FormatThousands(c.n), c.thousands);
    EXPECT_EQ(FormatMetres(c.n), std::string(c.thousands) + "m");
  }
  EXPECT_EQ(FormatCount(12), "x12");
  EXPECT_EQ(FormatCount(0), "x0");
}

}  // namespace
}  // namespace vp
