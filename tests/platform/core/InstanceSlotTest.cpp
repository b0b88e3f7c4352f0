// The singleton rule: the first live instance holds the slot, a second one is refused (one log
// line, its component removed at the end of the frame, it never acts), and the slot empties
// when the holder goes, even when the holder never released it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/InstanceSlot.h"
#include "platform/core/Log.h"

using namespace vp;

namespace {

class Solo : public Component {
 public:
  static inline InstanceSlot<Solo> Instance;
  bool acted = false;
  bool releases = true;
  void Awake() override {
    if (!Instance.Claim(this)) return;
    acted = true;
  }
  void OnDestroy() override {
    if (releases) Instance.Release(this);
  }
};

}  // namespace

TEST(InstanceSlot, FirstHoldsASecondIsRemovedAndTheSlotEmptiesWithTheHolder) {
  std::vector<std::string> lines;
  auto old = Log::SetSink([&](LogLevel, std::string_view s) { lines.emplace_back(s); });
  {
    EngineScope scope;
    Engine& e = Engine::Get();
    GameObject* first = e.CreateGameObject("First");
    Solo* a = first->AddComponent<Solo>();
    EXPECT_EQ(Solo::Instance.get(), a);

    GameObject* second = e.CreateGameObject("Second");
    Handle<Solo> b(second->AddComponent<Solo>());
    EXPECT_EQ(Solo::Instance.get(), a) << "the first one keeps it";
    EXPECT_FALSE(b->acted);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("\"Second\""), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("\"First\""), std::string::npos) << lines[0];
    e.Step(1.0 / 60);
    EXPECT_FALSE(b) << "the newcomer's component is removed";
    EXPECT_NE(e.Find("Second"), nullptr) << "its object stays";

    // The holder goes: the slot is empty and the next one takes it.
    e.Destroy(first);
    e.Step(1.0 / 60);
    EXPECT_EQ(Solo::Instance.get(), nullptr);
    Solo* c = e.CreateGameObject("Third")->AddComponent<Solo>();
    EXPECT_EQ(Solo::Instance.get(), c);
    EXPECT_TRUE(c->acted);

    // A holder that never releases still leaves an empty slot once it is freed.
    c->releases = false;
    e.DestroyImmediate(c->gameObject());
    EXPECT_EQ(Solo::Instance.get(), nullptr);
  }
  Log::SetSink(old);
}
