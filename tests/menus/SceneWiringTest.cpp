// Every scene the game loads resolves each reference its objects make: a reference left dangling
// by a generator that rewrote one object (a focus layer naming a button that moved) only shows
// up as a log line, and the keyboard or a box then silently does nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "tests/menus/MenuFixture.h"

namespace {

class SceneWiringTest : public MenuFixture {};

TEST_F(SceneWiringTest, EveryGameSceneLoadsWithoutAnUnresolvedReference) {
  for (const char* name : {"Boot", "Loading", "Menu", "Chapter", "Shop", "Play", "Tutorial"}) {
    SCOPED_TRACE(name);
    std::vector<std::string> errors;
    vp::Log::Sink old = vp::Log::SetSink([&errors](vp::LogLevel level, std::string_view line) {
      if (level == vp::LogLevel::Error && line.find("unresolved reference") != std::string_view::npos)
        errors.emplace_back(line);
    });
    const bool loaded = engine().LoadSceneNow(name);
    vp::Log::SetSink(old);
    EXPECT_TRUE(loaded);
    for (const std::string& e : errors) ADD_FAILURE() << e;
  }
}

}  // namespace
