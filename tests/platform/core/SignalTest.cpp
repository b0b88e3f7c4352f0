// Typed signals: handlers run at once, in connection order; a connection is cut when its handle
// is dropped or its owner component is destroyed; changes made during an emit are safe.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Signal.h"

using namespace vp;

namespace {

struct Listener : Component {
  Connection link;
};

}  // namespace

TEST(Signal, HandlersRunInOrderAndGoWithTheirOwnerOrTheirHandle) {
  EngineScope scope;
  Engine& e = Engine::Get();
  Signal<const std::string&, int> counted;
  std::vector<std::string> calls;
  auto* a = e.CreateGameObject("A")->AddComponent<Listener>();
  auto* b = e.CreateGameObject("B")->AddComponent<Listener>();
  a->link = counted.Connect(
      a, [&](const std::string& what, int n) { calls.push_back("a:" + what + std::to_string(n)); });
  b->link = counted.Connect(
      b, [&](const std::string& what, int n) { calls.push_back("b:" + what + std::to_string(n)); });
  Connection free =
      counted.Connect(nullptr, [&](const std::string& what, int) { calls.push_back("free:" + what); });
  counted.Emit("x", 1);
  EXPECT_EQ(calls, (std::vector<std::string>{"a:x1", "b:x1", "free:x"}));

  // A destroyed owner's handler is skipped at once; its connection goes with the component.
  calls.clear();
  e.Destroy(a->gameObject());
  e.Step(1.0 / 60);
  counted.Emit("y", 2);
  EXPECT_EQ(calls, (std::vector<std::string>{"b:y2", "free:y"}));
  EXPECT_EQ(counted.size(), 2u) << "the destroyed listener's connection was cut";

  // Dropping a handle disconnects; so does a handler cutting itself or another during the emit.
  calls.clear();
  free.Disconnect();
  counted.Emit("z", 3);
  EXPECT_EQ(calls, (std::vector<std::string>{"b:z3"}));
}

TEST(Signal, ChangesDuringAnEmitTakeEffectSafely) {
  Signal<> ping;
  std::vector<std::string> calls;
  Connection first, second, late;
  first = ping.Connect(nullptr, [&] {
    calls.push_back("first");
    second.Disconnect();  // not called any more, this emit included
    if (!late.connected()) late = ping.Connect(nullptr, [&] { calls.push_back("late"); });
  });
  second = ping.Connect(nullptr, [&] { calls.push_back("second"); });
  ping.Emit();
  EXPECT_EQ(calls, (std::vector<std::string>{"first"})) << "one connected during the emit waits for the next";
  calls.clear();
  ping.Emit();
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "late"}));
}
