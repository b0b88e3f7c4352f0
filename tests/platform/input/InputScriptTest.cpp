/*
 * Tests input replay in two halves: text is parsed into events sorted by time, and a player system
 * then feeds those events into Input while the engine steps. Parsing problems are checked both in
 * the returned script and in the log. Playback runs at a fixed frame length, so a time in the
 * script maps to one exact frame, and a component writes down what its Update could see there. A
 * script has to be loaded before the frames it is meant to drive.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Trace.h"
#include "platform/input/Input.h"
#include "platform/input/InputScript.h"
#include "platform/input/InputScriptPlayer.h"

using namespace vp;
using C = InputScript::Command;

namespace {

// Keeps the error lines logged during a test.
class LogCapture {
 public:
  LogCapture() {
    // The sink keeps a pointer to this object, so it must not be moved or copied while installed.
    // Lines of other levels are swallowed meanwhile.
    old_ = Log::SetSink([this](LogLevel l, std::string_view line) {
      if (l == LogLevel::Error) lines.emplace_back(line);
    });
  }
  ~LogCapture() { Log::SetSink(old_); }
  std::vector<std::string> lines;

 private:
  // The sink in use before, restored on destruction so that later tests log as usual.
  Log::Sink old_;
};

// One line per frame that saw something: "<frame> <what>".
class Recorder : public Component {
 public:
  std::vector<std::string> log;
  void Update() override {
    // Puts the current frame number in front, so the log compares timing and content in one go.
    auto at = [&](const std::string& what) {
      log.push_back(std::to_string(Time::frameCount()) + " " + what);
    };
    Vec2 p = Input::mousePosition();
    // Rounded to whole pixels, so small float errors in the computed end of a swipe do not show up
    // in the text.
    auto pos = std::to_string(std::lround(p.x)) + "," + std::to_string(std::lround(p.y));
    if (Input::GetMouseButtonDown(0)) at("down " + pos);
    // The count is checked first because touch 0 exists only while a finger is reported. A move of
    // the plain mouse would leave no line here.
    if (Input::touchCount() > 0 && Input::GetTouch(0).phase == TouchPhase::Moved) at("move " + pos);
    if (Input::GetMouseButtonUp(0)) at("up " + pos);
    // The order of the checks fixes the order of lines within one frame: pointer first, then
    // actions, then F11, whatever order the script has them in.
    for (int a = 0; a < static_cast<int>(Action::Count); ++a) {
      if (Input::GetActionDown(Action(a))) at(std::string(ActionName(Action(a))) + " down");
      if (Input::GetActionUp(Action(a))) at(std::string(ActionName(Action(a))) + " up");
    }
    if (Input::GetKeyDown(Key::F11)) at("f11 down");
  }
};

}  // namespace

TEST(InputScriptParse, ReadsEveryCommandSkippingCommentsAndBlankLines) {
  const char* text = R"(# a replay
0      press 10 20
0.25   move 30.5 40
0.5    release
1      tap
1.5    swipe_down 100 600   # from the upper half
2      swipe_right
2.5    pause
3      confirm
3.5    key F11 down
3.6    key space up
4      action tap down

4.2    action swipe_right up
5      focus off
5.1    minimize on
6      quit
)";
  InputScript s = InputScript::Parse(text, "replay.txt");
  EXPECT_TRUE(s.ok());
  EXPECT_TRUE(s.warnings.empty());
  // The size must hold before the checks below index into the list.
  ASSERT_EQ(s.events.size(), 15u);
  const C expected[] = {C::Press,      C::Move,   C::Release, C::Tap,      C::SwipeDown,
                        C::SwipeRight, C::Pause,  C::Confirm, C::Key,      C::Key,
                        C::Action,     C::Action, C::Focus,   C::Minimize, C::Quit};
  for (size_t i = 0; i < 15; ++i) EXPECT_EQ(s.events[i].command, expected[i]) << "event " << i;
  EXPECT_TRUE(s.events[0].hasPos);
  EXPECT_EQ(s.events[0].pos, Vec2(10, 20));
  EXPECT_EQ(s.events[1].pos, Vec2(30.5f, 40));
  EXPECT_DOUBLE_EQ(s.events[1].time, 0.25);
  EXPECT_FALSE(s.events[2].hasPos);
  EXPECT_EQ(s.events[4].pos, Vec2(100, 600));
  // Written F11 here and f11 in the playback script further down: key names match in either case.
  EXPECT_EQ(s.events[8].key, Key::F11);
  EXPECT_TRUE(s.events[8].on);
  EXPECT_EQ(s.events[9].key, Key::Space);
  EXPECT_FALSE(s.events[9].on);
  EXPECT_EQ(s.events[11].action, Action::SwipeRight);
  EXPECT_FALSE(s.events[11].on);
  // One flag serves two pairs of words: down and up for keys and actions, on and off for focus and
  // minimize.
  EXPECT_FALSE(s.events[12].on);
  EXPECT_TRUE(s.events[13].on);
  EXPECT_EQ(s.events[11].line, 14) << "lines count from 1, blank and comment lines included";
}

TEST(InputScriptParse, MalformedLinesAreReportedWithLineNumbersAndSkipped) {
  struct Case {
    const char* line;
    const char* message;
  };
  // The messages are fragments. "nan" and "-1" are in the table because a number parser accepts
  // both, yet neither is a usable time.
  const Case cases[] = {
      {"abc tap", "\"abc\" is not a time"},
      {"-1 tap", "\"-1\" is not a time"},
      {"1.0", "a command is missing"},
      {"1.0 jump", "unknown command \"jump\""},
      {"1.0 press 10", "press expects no position or x y"},
      {"1.0 tap 10 y", "is not two numbers"},
      {"1.0 move", "move expects x y"},
      {"1.0 pause now", "pause takes no arguments"},
      {"1.0 key banana down", "unknown key \"banana\""},
      {"1.0 key space sideways", "expects down or up"},
      {"1.0 action fly down", "unknown action \"fly\""},
      {"1.0 focus maybe", "expects on or off"},
      {"nan tap", "is not a time"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    LogCapture log;
    // The bad line is put third, after a good line and a comment, so the reported number shows
    // that comments are counted.
    std::string text = std::string("0 tap\n# note\n") + c.line + "\n2 pause\n";
    InputScript s = InputScript::Parse(text, "bad.txt");
    ASSERT_EQ(s.errors.size(), 1u);
    // Searching backwards from position 0 can match only at the start, which makes this a test for
    // the prefix.
    EXPECT_EQ(s.errors[0].rfind("bad.txt:3: ", 0), 0u) << s.errors[0];
    EXPECT_NE(s.errors[0].find(c.message), std::string::npos) << s.errors[0];
    ASSERT_EQ(s.events.size(), 2u) << "the good lines around it stay";
    EXPECT_EQ(s.events[1].command, C::Pause);
    // The error is logged once, not once by the parser and again by some caller.
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("bad.txt:3"), std::string::npos);
  }
}

TEST(InputScriptParse, OutOfOrderLinesPlayInTimeOrderAndAreReported) {
  LogCapture log;
  InputScript s = InputScript::Parse("1 tap\n3 pause\n2 confirm\n2 quit\n0.5 press\n", "mixed.txt");
  EXPECT_TRUE(s.ok());
  ASSERT_EQ(s.warnings.size(), 3u);
  EXPECT_EQ(s.warnings[0].rfind("mixed.txt:3:", 0), 0u);
  EXPECT_EQ(s.warnings[1].rfind("mixed.txt:4:", 0), 0u) << "earlier than the latest time so far";
  EXPECT_EQ(s.warnings[2].rfind("mixed.txt:5:", 0), 0u);
  std::vector<int> lines;
  for (auto& e : s.events) lines.push_back(e.line);
  EXPECT_EQ(lines, (std::vector<int>{5, 1, 3, 4, 2})) << "stable: equal times keep file order";
  // The warnings reach the log as errors, even though ok() stays true and the script can be
  // played.
  EXPECT_EQ(log.lines.size(), 3u);
}

TEST(InputScriptPlayback, EventsFireOnTheFirstFrameAtOrAfterTheirTime) {
  const char* script =
      "0.1 tap 100 200\n"
      "0.5 swipe_down\n"
      "0.75 swipe_right 10 10\n"
      "1.0 pause\n"
      "1.0 key f11 down\n";
  struct Case {
    double dt;
    std::vector<std::string> expected;
  };
  // A tap takes two frames and a swipe three. Without a position a swipe starts at the screen
  // centre, 640,360, and it travels 216 pixels, 0.3 of the 720 height: down to 144, or right from
  // 10 to 226. Taps and swipes act through the pointer alone, so no action line appears for them,
  // while pause holds its action for one frame.
  const Case cases[] = {
      // 60 fps: frame n ends at (n+1)/60 s, so 0.1 s is frame 5, 0.5 s frame 29, 1.0 s frame 59.
      {1.0 / 60,
       {"5 down 100,200", "6 up 100,200", "29 down 640,360", "30 move 640,144", "31 up 640,144",
        "44 down 10,10", "45 move 226,10", "46 up 226,10", "59 pause down", "59 f11 down", "60 pause up"}},
      // 30 fps: 0.1 s is frame 2, 0.5 s frame 14, 0.75 s frame 22 (0.7667), 1.0 s frame 29.
      {1.0 / 30,
       {"2 down 100,200", "3 up 100,200", "14 down 640,360", "15 move 640,144", "16 up 640,144",
        "22 down 10,10", "23 move 226,10", "24 up 226,10", "29 pause down", "29 f11 down", "30 pause up"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dt);
    EngineScope scope;
    auto* rec = scope->CreateGameObject("rec")->AddComponent<Recorder>();
    scope->System<InputScriptPlayer>()->Load(InputScript::Parse(script));
    // With a scale of 0 scaled time stands still, so the events can only fire if the player
    // follows unscaled time.
    Time::SetTimeScale(0);  // a paused game still gets its scripted input
    // Runs past the last event at 1.0 s, which leaves a frame for the pause action to be let go.
    scope->StepSeconds(1.2, c.dt);
    EXPECT_EQ(rec->log, c.expected);
    EXPECT_TRUE(scope->System<InputScriptPlayer>()->done());
  }
}

TEST(InputScriptPlayback, HoldsAndFocusFromAFile) {
  // The process id keeps test programs that run side by side from sharing a file.
  auto file = std::filesystem::temp_directory_path() / ("vp-input-" + std::to_string(::getpid()) + ".txt");
  {
    FILE* f = std::fopen(file.c_str(), "w");
    std::fputs("0 action tap down\n0.1 action tap up\n0.2 focus off\n0.3 quit\n", f);
    // Closing writes out the buffered text, which must happen before the player reads the file.
    std::fclose(f);
  }
  EngineScope scope;
  struct Watch : Component {
    int heldFrames = 0;
    std::vector<bool> focus;
    // Adds 1 for each frame in which the action is held, 0 otherwise.
    void Update() override { heldFrames += Input::GetAction(Action::Tap); }
    void OnApplicationFocus(bool f) override { focus.push_back(f); }
  };
  auto* w = scope->CreateGameObject("w")->AddComponent<Watch>();
  EXPECT_TRUE(InputScriptPlayer::PlayFile(file));
  scope->StepFrames(100, 1.0 / 60);
  // Removed before the checks, so a failing one leaves no file behind.
  std::filesystem::remove(file);
  EXPECT_EQ(w->heldFrames, 5) << "held on frames 0-4, let go on frame 5 (0.1 s)";
  EXPECT_EQ(w->focus, std::vector<bool>{false});
  EXPECT_TRUE(scope->quitRequested());
  // Frame 17 ends at 18/60 = 0.3 s and takes in the quit, so 18 of the 100 requested frames have
  // run.
  EXPECT_EQ(scope->time().frameCount, 18) << "StepFrames stops once quit is asked for at 0.3 s";
}

TEST(InputScriptPlayback, MissingFileIsOneErrorAndPlaysNothing) {
  LogCapture log;
  EngineScope scope;
  EXPECT_FALSE(InputScriptPlayer::PlayFile("/nonexistent/replay.txt"));
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_NE(log.lines[0].find("/nonexistent/replay.txt"), std::string::npos);
  // With nothing loaded the player counts as done, so code that waits for the end of a replay is
  // not left hanging.
  EXPECT_TRUE(scope->System<InputScriptPlayer>()->done());
}

TEST(InputScriptPlayback, FiredEventsGoToTheTrace) {
  auto file =
      std::filesystem::temp_directory_path() / ("vp-input-trace-" + std::to_string(::getpid()) + ".jsonl");
  EngineScope scope;
  ASSERT_TRUE(Trace::Open(file.string()));
  scope->System<InputScriptPlayer>()->Load(InputScript::Parse("0.05 tap 10 20\n0.1 pause\n"));
  scope->StepFrames(10);
  // Closed before reading, so the file holds all the lines.
  Trace::Close();
  std::vector<Json> lines;
  std::ifstream in(file);
  for (std::string l; std::getline(in, l);) lines.push_back(Json::parse(l));
  std::filesystem::remove(file);
  // One line for each script event: the tap gives a single line although its press and release
  // take two frames.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]["event"], "input_script");
  EXPECT_EQ(lines[0]["command"], "tap");
  EXPECT_EQ(lines[0]["line"], 1);
  EXPECT_EQ(lines[0]["pos"], Json::array({10, 20}));
  // Frame 2 ends at 3/60 = 0.05 s, the time of the tap. In the same way 0.1 s gives frame 5.
  EXPECT_EQ(lines[0]["frame"], 2);
  EXPECT_EQ(lines[1]["command"], "pause");
  EXPECT_EQ(lines[1]["frame"], 5);
}
