// Pick-ups on the small monkey world, built from their real prefabs: what each kind hands to the
// monkey, bananas counted once, the box's draw, bunches, the magnet pull, the banana's look, the
// new-ride pop-up on introduction levels and the banana-total label.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "../run/RunFixture.h"
#include "WorldFixture.h"
#include "core/SaveLoad.h"
#include "platform/audio/Audio.h"
#include "platform/core/Random.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/Time.h"
#include "platform/core/Trace.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/PhysicsComponents.h"
#include "platform/render/RenderComponents.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/skeleton/SkeletonComponents.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/tween/TweenComponents.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIComponents.h"
#include "run/RunComponents.h"
#include "world/Item.h"
#include "world/ItemComponents.h"
#include "world/UpdateBanana.h"

namespace {

// Checks pick-ups either by letting the monkey run into an item placed just ahead, or by calling
// the item's own PickUp or trigger handler while the item is out of reach. The first way covers
// the whole path from contact to effect, the second fixes the moment so that timings can be
// measured. Items destroy themselves, so tests that wait for the end hold a handle and not a
// pointer. Table rows rebuild the world by hand, but the static values in Modules lie outside it
// and are set again where a row depends on them.
class ItemTest : public RunFixture {
 protected:
  void SetUp() override {
    RunFixture::SetUp();
    worldtest::UseRunFixtureAssets();
    worldtest::RegisterEngineAndRunComponents();
    RegisterItemComponents();
  }

  // The monkey world, tagged as the items expect it.
  void World(bool withData = false) {
    Build();
    monkeyGo->SetTag("Player");
    if (withData) AddDataManager();
  }

  // An item from its prefab, placed at `at`.
  Item* Place(const std::string& prefab, vp::Vec2 at) {
    // Both checks are EXPECTs, since a gtest ASSERT cannot be used where a value is returned. A
    // prefab that is missing or has no Item gives null.
    vp::GameObject* go = vp::Instantiate(vp::PrefabRef{prefab}, at);
    EXPECT_NE(go, nullptr) << prefab;
    if (!go) return nullptr;
    Item* item = go->GetComponent<Item>();
    EXPECT_NE(item, nullptr) << prefab;
    return item;
  }

  // Lists the items that exist at this moment. The pointers go stale as items are destroyed, so
  // tests ask again after stepping instead of keeping a list.
  std::vector<Item*> ItemsOf(ItemType type) {
    std::vector<Item*> out;
    for (Item* i : engine().FindObjectsOfType<Item>())
      if (i->itemType == type) out.push_back(i);
    return out;
  }

  // Runs the monkey into an item placed just ahead; true once it has been taken.
  bool RunInto(Item* item) {
    // The item may be destroyed in the very frame it is taken, so the empty handle is tested first
    // and already counts as taken. Gives up after 2 s.
    vp::Handle<Item> h(item);
    return StepUntil([&] { return !h || h->wasEnable || taken(h.Get()); }, 2);
  }
  // A kind that does not mark itself taken is gone once picked up (m_timeDestroy 0).
  static bool taken(Item* i) { return i && !i->gameObject()->activeInHierarchy(); }

  bool anyRide() const {
    return monkey->usingSkateboard || monkey->usingFlyingCarpet || monkey->usingRhino || monkey->usingBoar ||
           monkey->usingBird || monkey->usingPogo || monkey->usingJetpack || monkey->usingParachute;
  }
};

struct KindCase {
  const char* prefab;
  ItemType type;
  // Asked two frames after the contact, so effects that come a frame late are included.
  std::function<bool(const PlayerController&)> gave;  // what the monkey got
  MISSION_TYPE mission = MISSION_TYPE::None;          // mission counted once, if any
};

TEST_F(ItemTest, EachKindsPickUpHandsTheMonkeyItsEffect) {
  const std::vector<KindCase> cases = {
      {"ItemSkateboard", ItemType::Skateboard, [](auto& m) { return m.usingSkateboard; }},
      {"ItemFlyingCarpet", ItemType::FlyingCarpet, [](auto& m) { return m.usingFlyingCarpet; }},
      {"ItemRhino", ItemType::Rhino, [](auto& m) { return m.usingRhino; }},
      {"ItemBoar", ItemType::Boar, [](auto& m) { return m.usingBoar; }},
      {"ItemJetpack", ItemType::Jetpack, [](auto& m) { return m.usingJetpack; }},
      {"ItemParachute", ItemType::Parachute, [](auto& m) { return m.usingParachute; }},
      {"ItemPogo", ItemType::Pogo, [](auto& m) { return m.usingPogo; }},
      {"ItemMagnet", ItemType::Magnet, [](auto& m) { return m.usingMagnet; }, MISSION_TYPE::Use_Magnet},
      {"ItemProtect", ItemType::Protect, [](auto& m) { return m.usingProtect; }, MISSION_TYPE::Use_Protect},
      {"ItemX2Banana", ItemType::X2Banana, [](auto& m) { return m.usingX2Banana; },
       MISSION_TYPE::Use_X2Banana},
      {"ItemKey", ItemType::Key, [](auto& m) { return m.haveKey; }},
      {"ItemBanana", ItemType::Banana, [](auto& m) { return m.sBananaCountValue() == 1; },
       MISSION_TYPE::CollectBanana},
      {"ItemBananaBunch", ItemType::BananaBunch, [](auto&) { return true; },
       MISSION_TYPE::CollectBananaBunch},
      {"ItemBox", ItemType::BOX, [](auto&) { return Modules::bird_out; }, MISSION_TYPE::CollectBox},
      // Revival: the monkey comes back running under the short revival shield.
      {"ItemRevival", ItemType::Revival, [](auto& m) { return m.usingProtect; }},
      // Bird and apple give nothing but their sound, effect and removal.
      {"ItemBird", ItemType::Bird, [](auto& m) { return !m.usingBird && !m.usingMagnet && !m.usingProtect; }},
      {"ItemApple", ItemType::Apple, [](auto& m) { return !m.usingMagnet && !m.usingProtect; }},
  };
  for (const KindCase& c : cases) {
    SCOPED_TRACE(c.prefab);
    TearDown();
    SetUp();
    // A static value that the box sets. Left over as true from an earlier run, it would let the
    // box's row pass without a pick-up.
    Modules::bird_out = false;
    World();
    Item* item = Place(c.prefab, {1.5f, 0.9f});
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->itemType, c.type);
    EXPECT_EQ(item->gameObject()->tag(), "Item");
    EXPECT_EQ(item->gameObject()->layer(), Layer("Item"));
    // An item with no children gives null here, and the assertion below stops the test instead of
    // reading the front of an empty list.
    auto* art = item->gameObject()->transform().children().empty()
                    ? nullptr
                    : item->gameObject()->transform().children().front()->gameObject();
    ASSERT_NE(art, nullptr);
    // Art drawn by a skeleton has no sprite renderer and skips this check.
    if (auto* sr = art->GetComponent<vp::SpriteRenderer>()) {
      EXPECT_NE(sr->sprite.get(), nullptr) << "art";
    }
    Begin();
    if (c.mission != MISSION_TYPE::None) TrackMission(c.mission);
    vp::Handle<vp::GameObject> go(item->gameObject());
    // Rides are told from the other kinds by having an introduction level above 0, so a new ride
    // in the table gets the ride check below without further changes.
    bool kindGivesRide = Item::IntroductionLevel(c.type) > 0;
    // Makes sure that a ride seen after the pick-up really came from it.
    EXPECT_FALSE(anyRide());
    ASSERT_TRUE(RunInto(item));
    Step(2);  // bananas count on the next frame, revival one frame later
    EXPECT_TRUE(c.gave(*monkey));
    if (kindGivesRide) {
      EXPECT_TRUE(anyRide());
    }
    if (c.type == ItemType::BOX) {
      EXPECT_TRUE(anyRide()) << "default weights always give a ride";
    }
    if (c.type == ItemType::BananaBunch) {
      EXPECT_EQ(ItemsOf(ItemType::Banana).size(), 3u);
    }
    if (c.mission != MISSION_TYPE::None) {
      EXPECT_EQ(MissionCount(c.mission), 1);
    }
    // Every kind is removed: at once with m_timeDestroy 0, later otherwise.
    Seconds(2.5);
    EXPECT_FALSE(go) << "object removed";
  }
}

TEST_F(ItemTest, TakenOnceOrAgainByKind) {
  // Bananas and x2 tokens mark themselves taken; another kind touched again before its object is
  // gone runs its handler again.
  struct Case {
    const char* prefab;
    MISSION_TYPE mission;
    int counted;
  } cases[] = {{"ItemBanana", MISSION_TYPE::CollectBanana, 1},
               {"ItemX2Banana", MISSION_TYPE::Use_X2Banana, 1},
               {"ItemMagnet", MISSION_TYPE::Use_Magnet, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.prefab);
    TearDown();
    SetUp();
    World();
    // Out of the monkey's reach, so the two contacts made by hand below are the only ones.
    Item* item = Place(c.prefab, {6, 0.9f});
    // Keeps the object alive between the two contacts; with 0 it might be gone before the second
    // one.
    item->m_timeDestroy = 1;
    Begin(false);
    TrackMission(c.mission, 10);
    item->OnTriggerEnter2D(*collider);
    Step();
    // Second contact with the same item: the magnet counts again and reaches 2, while the banana
    // and the x2 token stay at 1.
    item->OnTriggerEnter2D(*collider);
    Step(3);
    EXPECT_EQ(MissionCount(c.mission), c.counted);
    if (c.mission == MISSION_TYPE::CollectBanana) {
      EXPECT_EQ(monkey->sBananaCountValue(), 1);
    }
  }
}

TEST_F(ItemTest, BananaWithoutALifetimeStillCounts) {
  World();
  Item* item = Place("ItemBanana", {1.5f, 0.9f});
  // A banana is counted on the frame after the contact, so removing it at once would lose it. The
  // minimum life keeps it long enough for that, and the last lines check that it still goes
  // afterwards.
  item->m_timeDestroy = 0;
  Begin();
  TrackMission(MISSION_TYPE::CollectBanana);
  vp::Handle<vp::GameObject> go(item->gameObject());
  ASSERT_TRUE(RunInto(item));
  Step(2);
  EXPECT_EQ(monkey->sBananaCountValue(), 1);
  EXPECT_EQ(MissionCount(MISSION_TYPE::CollectBanana), 1);
  Seconds(Item::kMinBananaLife + 0.05);
  EXPECT_FALSE(go);
}

TEST_F(ItemTest, OnlyThePlayerTakesAnItem) {
  World();
  Item* item = Place("ItemBanana", {6, 0.9f});
  vp::GameObject* rock = Box("Rock", {6, 3}, {1, 1}, "Obstacle");
  Begin(false);
  // The rock does not carry the "Player" tag. Calling the handler directly leaves out the question
  // of whether the two layers would collide at all.
  item->OnTriggerEnter2D(*rock->GetComponent<vp::BoxCollider2D>());
  Step(3);
  EXPECT_FALSE(item->wasEnable);
  EXPECT_EQ(monkey->sBananaCountValue(), 0);
}

TEST_F(ItemTest, EatenBananaFliesOffThenGoes) {
  World();
  Item* item = Place("ItemBanana", {6, 2});
  Begin(false);
  vp::Handle<vp::GameObject> go(item->gameObject());
  // Taken without a contact, so the flight starts from a known point, (6, 2).
  item->PickUp();
  Step(2);
  ASSERT_TRUE(go);
  EXPECT_EQ(item->animator()->current(), "eat");
  EXPECT_TRUE(item->flyingOut());
  Seconds(0.5);
  ASSERT_TRUE(go);
  vp::Vec2 mid = item->transform().position();
  // After half a second the banana has moved 2.5 to the left and 1.5 up. The tolerance allows for
  // the two extra frames stepped before.
  EXPECT_NEAR(mid.x, 6 - 2.5f, 0.15f);
  EXPECT_NEAR(mid.y, 2 + 1.5f, 0.1f);
  // Destroyed when "eat" ends (its length, divided by 1.5 twice), not later than m_timeDestroy.
  EXPECT_TRUE(StepUntil([&] { return !go; }, 2.1));
}

TEST_F(ItemTest, BoxChoiceFollowsTheCumulativeWeights) {
  World();
  Item* box = Place("ItemBox", {30, 0.9f});
  // The other six weights stay at 20, and each ride owns the stretch up to and including its
  // running total. With parachute at 20 a draw of 20 is still Parachute and 20.1 is Boar. With
  // parachute at 0 its stretch vanishes and the others move down, so 0.1 is already Boar and Pogo
  // ends at 120.
  struct Case {
    float parachute;
    float v;
    ItemType want;
  } cases[] = {
      {20, 0, ItemType::Parachute},
      {20, 19.9f, ItemType::Parachute},
      {20, 20, ItemType::Parachute},
      {20, 20.1f, ItemType::Boar},
      {20, 40, ItemType::Boar},
      {20, 40.1f, ItemType::Rhino},
      {20, 60.1f, ItemType::FlyingCarpet},
      {20, 80.1f, ItemType::Skateboard},
      {20, 100.1f, ItemType::Jetpack},
      {20, 120.1f, ItemType::Pogo},
      {20, 140, ItemType::Pogo},
      // Weights adding up to 120: a draw above that gives nothing.
      {0, 0.1f, ItemType::Boar},
      {0, 120, ItemType::Pogo},
      {0, 120.1f, ItemType::None},
      {0, 140, ItemType::None},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.parachute << " " << c.v);
    // One box serves all the rows, since the choice depends only on the weights and the value
    // passed in.
    box->abilityParachute = c.parachute;
    EXPECT_EQ(box->BoxChoice(c.v), c.want);
  }
}

TEST_F(ItemTest, BoxDrawWeightsOverManySeededDraws) {
  World();
  Item* box = Place("ItemBox", {30, 0.9f});
  constexpr int kDraws = 14000;
  // Default weights: each ride 1/7. Parachute 0: the rest 1/7 each and nothing 1/7.
  for (float parachute : {20.0f, 0.0f}) {
    SCOPED_TRACE(parachute);
    box->abilityParachute = parachute;
    // Seeding again for each weight makes the draws the same on every run, so the counts cannot
    // pass one day and fail the next.
    vp::Random::Seed(12345);
    std::map<ItemType, int> counts;
    for (int i = 0; i < kDraws; ++i) ++counts[box->DrawBox()];
    // The loop below sees only the outcomes that occurred, so a ride that was never drawn has to
    // be caught here. Without the parachute there are still seven outcomes, as None takes its
    // place.
    EXPECT_EQ(counts.size(), 7u);
    EXPECT_EQ(counts.count(ItemType::Parachute), parachute > 0 ? 1u : 0u);
    EXPECT_EQ(counts.count(ItemType::None), parachute > 0 ? 0u : 1u);
    // Expected 2000 each; the standard deviation is about 41, so 5 of them never fail on a fair draw
    // and a wrong weight (1/6 or 1/8 is 2333 or 1750) is caught.
    for (const auto& [ride, n] : counts) {
      SCOPED_TRACE(ItemTypeName(ride));
      EXPECT_NEAR(n, kDraws / 7, 205);
    }
  }
}

TEST_F(ItemTest, NewRidePopUpOnlyOnTheRidesIntroductionLevel) {
  struct Case {
    const char* prefab;
    ItemType boxRide;  // for a box: the only ride its weights allow
    int level;
    bool endless;
    bool popup;
  } cases[] = {
      {"ItemBoar", ItemType::None, 2, false, true},
      {"ItemBoar", ItemType::None, 3, false, false},
      {"ItemJetpack", ItemType::None, 3, false, true},
      {"ItemPogo", ItemType::None, 19, false, true},
      {"ItemPogo", ItemType::None, 18, false, false},
      {"ItemRhino", ItemType::None, 15, false, true},
      {"ItemBox", ItemType::Skateboard, 6, false, true},
      {"ItemBox", ItemType::Skateboard, 7, false, false},
      {"ItemBox", ItemType::FlyingCarpet, 6, false, false},
      {"ItemBoar", ItemType::None, 2, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.prefab << " level " << c.level << (c.endless ? " endless" : ""));
    TearDown();
    SetUp();
    // This is the one test that asks for the data manager.
    World(true);
    // Set after the world is built and before the item exists, so the item sees the row's level
    // from its first frame.
    Modules::levelRun = c.level;
    Modules::runEndless = c.endless;
    Item* item = Place(c.prefab, {1.5f, 0.9f});
    if (c.boxRide != ItemType::None) {
      // With the other weights at 0 and one covering the whole range, the box's draw can give only
      // that ride, and the row no longer depends on chance.
      item->abilityParachute = item->abilityBoar = item->abilityRhino = item->abilityCarpet =
          item->abilitySkateboard = item->abilityJetpack = item->abilityPogo = 0;
      (c.boxRide == ItemType::Skateboard ? item->abilitySkateboard : item->abilityCarpet) = Item::kBoxRange;
    }
    Begin();
    ASSERT_TRUE(RunInto(item));
    Seconds(0.5);  // the pop-up opens 0.3 s after the request
    // The pop-up is recognised by the game time it stops: a scale near 0 means that it is open.
    EXPECT_EQ(vp::Time::timeScale() < 0.01f, c.popup) << vp::Time::timeScale();
  }
}

TEST_F(ItemTest, BunchSpreadsThreeBananasThatVanishUneaten) {
  World();
  Item* bunch = Place("ItemBananaBunch", {10, 2});
  // The bananas appear at x + 0.8 and y - 0.5, so a bunch at (10, 2) puts them at (10.8, 1.5).
  bunch->Offset = {0.8f, 0.5f};
  Begin(false);
  bunch->PickUp();
  Step();
  std::vector<Item*> bananas = ItemsOf(ItemType::Banana);
  ASSERT_EQ(bananas.size(), 3u);
  for (Item* b : bananas) {
    // The x tolerance is wide because the bananas have already begun to move apart in this first
    // frame; their height does not change, so it is checked tightly.
    EXPECT_NEAR(b->transform().position().x, 10.8f, 0.15f);
    EXPECT_NEAR(b->transform().position().y, 1.5f, 1e-4f);
  }
  Seconds(1.2);
  std::vector<float> xs;
  for (Item* b : ItemsOf(ItemType::Banana)) xs.push_back(b->transform().position().x);
  // The order in which objects are found is not something to rely on, so the places are sorted
  // before they are compared. They end 0.8 apart: 10.8, 11.6 and 12.4.
  std::sort(xs.begin(), xs.end());
  ASSERT_EQ(xs.size(), 3u);
  EXPECT_NEAR(xs[0], 10.8f, 1e-3f);
  EXPECT_NEAR(xs[1], 11.6f, 1e-3f);
  EXPECT_NEAR(xs[2], 12.4f, 1e-3f);
  // One is eaten; the other two go at 5 s.
  ItemsOf(ItemType::Banana).front()->PickUp();
  Seconds(3.5);
  // About 4.7 s after the bunch was taken: the eaten banana has gone and the two others are still
  // there. Half a second more takes them past 5 s.
  EXPECT_EQ(ItemsOf(ItemType::Banana).size(), 2u);
  Seconds(0.5);
  EXPECT_TRUE(ItemsOf(ItemType::Banana).empty());
  // The bananas that vanished by themselves add nothing to the count.
  EXPECT_EQ(monkey->sBananaCountValue(), 1);
}

TEST_F(ItemTest, BunchWithoutItsBananaTemplateSpreadsNothing) {
  World();
  Item* bunch = Place("ItemBananaBunch", {10, 2});
  // Empties the reference to the template; the pick-up then has to run through without creating
  // anything.
  bunch->banana = {};
  Begin(false);
  bunch->PickUp();
  Step(2);
  EXPECT_TRUE(ItemsOf(ItemType::Banana).empty());
}

TEST_F(ItemTest, MagnetPullOutlivesTheMagnetUntilTheBananaIsTaken) {
  World();
  // Shorter than the 0.5 s waited below, so the magnet has surely ended when the first position is
  // taken.
  monkey->magnetTime = 0.3f;
  // Ahead of the monkey, as a magnet's area finds them: the smoothed pull lags a running monkey.
  Item* pulled = Place("ItemBanana", {7, 3});
  // Not given flowPlayer, so it shows that a running magnet does not by itself move a banana: this
  // one has to stay exactly where it was placed.
  Item* left = Place("ItemBanana", {5, 6});
  Begin();
  monkey->UsingMagnet();
  pulled->flowPlayer = true;  // as the magnet's area sets it
  vp::Handle<Item> h(pulled);
  Seconds(0.5);
  ASSERT_FALSE(monkey->usingMagnet);
  ASSERT_TRUE(h);
  vp::Vec2 p1 = pulled->transform().position();
  Seconds(0.3);
  ASSERT_TRUE(h);
  vp::Vec2 p2 = pulled->transform().position();
  EXPECT_GT(vp::Vec2::Distance(p1, p2), 0.3f) << "still pulled after the magnet ended";
  EXPECT_LT(p2.y, p1.y) << "toward the monkey";
  // The count is watched instead of the banana, because the banana goes away after it is taken.
  EXPECT_TRUE(StepUntil([&] { return monkey->sBananaCountValue() == 1; }, 4))
      << "taken on reaching the monkey";
  EXPECT_NEAR(left->transform().position().x, 5, 1e-4f);
  EXPECT_NEAR(left->transform().position().y, 6, 1e-4f);
  EXPECT_FALSE(left->wasEnable);
}

TEST_F(ItemTest, BananaLooksGoldenWhileX2BananaRuns) {
  World();
  // Shorter than the 0.6 s waited below, so the normal look has to be back by then.
  monkey->x2BananaTime = 0.5f;
  Item* b = Place("ItemBanana", {8, 3});
  Begin(false);
  Step(2);
  EXPECT_EQ(b->animator()->current(), "idle");
  monkey->UsingX2Banana();
  Step(2);
  EXPECT_EQ(b->animator()->current(), "idlex2");
  Seconds(0.6);
  EXPECT_EQ(b->animator()->current(), "idle");
}

TEST_F(ItemTest, X2TokenSwellsThenShrinks) {
  World();
  Item* token = Place("ItemX2Banana", {8, 3});
  Begin(false);
  vp::Handle<vp::GameObject> go(token->gameObject());
  token->PickUp();
  EXPECT_TRUE(token->wasEnable);
  Seconds(0.7);
  ASSERT_TRUE(go);
  // Full size is reached by 0.7 s and held until the shrinking starts.
  EXPECT_NEAR(token->transform().localScale().x, 2, 1e-3f);
  Seconds(0.7);  // shrinking since 1 s
  ASSERT_TRUE(go);
  EXPECT_GT(token->transform().localScale().x, 0);
  // At 1.4 s the token is nearly gone but must still exist; 0.3 s later the object itself is
  // removed.
  EXPECT_LT(token->transform().localScale().x, 0.4f);
  Seconds(0.3);
  EXPECT_FALSE(go) << "removed after its m_timeDestroy";
}

TEST_F(ItemTest, BananaTotalLabel) {
  struct Case {
    int total;
    const char* text;
    int after;
  } cases[] = {{1234, "1,234", 1234}, {0, "0", 0}, {-5, "0", 0}, {1000000, "1,000,000", 1000000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.total);
    TearDown();
    SetUp();
    engine().BeginConstruction();
    vp::GameObject* go = engine().CreateGameObject("Bananas");
    auto* text = go->AddComponent<vp::Text>();
    go->AddComponent<UpdateBanana>();
    engine().EndConstruction();
    // Puts the raw total both in memory and in the save, so that the checks below can tell whether
    // a negative one was corrected in both: -5 has to become 0 in each, not just in the text.
    Modules::totalCoin = c.total;
    SaveLoad::SaveTotalCoin();
    Step(3);
    EXPECT_EQ(text->text, c.text);
    EXPECT_EQ(Modules::totalCoin, c.after);
    EXPECT_EQ(SaveLoad::LoadTotalCoin(), c.after) << "repaired total saved";
  }
}

TEST_F(ItemTest, BirdRideOnlyThroughHandleBird) {
  World();
  Item* bird = Place("ItemBird", {30, 0.9f});
  Begin();
  // Gives the monkey another ride first, so the test can see it end when the bird begins.
  monkey->ChangeToSkateboard();
  ASSERT_TRUE(monkey->usingSkateboard);
  // Called directly because running into the bird item gives no ride, as the table of kinds above
  // shows.
  bird->HandleBird();
  EXPECT_FALSE(monkey->usingSkateboard) << "every ride ended first";
  EXPECT_TRUE(monkey->usingBird);
}

TEST_F(ItemTest, PickUpsAndBoxDrawsAreTraced) {
  auto file = dir_ / "trace.jsonl";
  ASSERT_TRUE(vp::Trace::Open(file.string()));
  World();
  // The magnet stands before the box on the monkey's way, so the two are taken in the order in
  // which RunInto waits for them.
  Item* magnet = Place("ItemMagnet", {1.5f, 0.9f});
  Item* box = Place("ItemBox", {3, 0.9f});
  box->abilityParachute = box->abilityBoar = box->abilityRhino = box->abilityCarpet = box->abilitySkateboard =
      box->abilityJetpack = 0;
  // Gives Pogo the whole range, so the ride expected in the trace is certain.
  box->abilityPogo = Item::kBoxRange;
  Begin();
  ASSERT_TRUE(RunInto(magnet));
  ASSERT_TRUE(RunInto(box));
  Step();
  // Closed before reading, so that the lines are all in the file.
  vp::Trace::Close();
  std::vector<vp::Json> lines;
  std::ifstream in(file);
  // Parsed with exceptions on, so a single malformed line fails the test.
  for (std::string line; std::getline(in, line);) lines.push_back(vp::Json::parse(line));
  // Looks through all the lines for one with this event and this value; a line without the key
  // reads as empty and does not match.
  auto has = [&](const std::string& event, const char* key, const std::string& value) {
    for (const auto& l : lines)
      if (l.value("event", "") == event && l.value(key, "") == value) return true;
    return false;
  };
  EXPECT_TRUE(has("pickup", "item", "Magnet"));
  EXPECT_TRUE(has("pickup", "item", "BOX"));
  EXPECT_TRUE(has("box", "ride", "Pogo"));
  EXPECT_TRUE(monkey->usingPogo);
}

TEST_F(ItemTest, BananaSkeletonHasTheAnimationsItemsPlay) {
  auto data = vp::SkeletonData::Load("ItemBanana");
  ASSERT_NE(data, nullptr);
  std::map<std::string, float> durations;
  for (const auto& a : data->animations()) durations[a.name] = a.duration;
  for (const char* name : {"idle", "idlex2", "eat"}) {
    SCOPED_TRACE(name);
    // Has to come before the lookup below: reading a missing name from the map would quietly add
    // it with a length of 0.
    ASSERT_EQ(durations.count(name), 1u);
    EXPECT_GT(durations[name], 0);
  }
  // "eat" at speed 1.5 ends after duration / 2.25: long enough to see most of the 1 s flight.
  EXPECT_GE(durations["eat"] / 2.25f, 0.9f);
}

}  // namespace
