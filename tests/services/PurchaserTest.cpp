// The purchaser on the local test store: what every product grants, cancel and failure, the
// player's answer in the store's dialog, receipts kept across a stop and a reinstall.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/services/LocalInAppStore.h"
#include "platform/services/StoreReceipts.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFinder.h"
#include "services/IAP_PRODUCT.h"
#include "services/ProductButton.h"
#include "services/Purchaser.h"
#include "tests/services/AdsFixture.h"

namespace {

struct Balances {
  int coins, magnets, x2, shields, revivals;
  bool flags[6];  // LuckyCharm, GoldenBanana, RemoveAds, MegaSale, WaterBounce, AirBounce
  bool first;
  static Balances Memory() {
    return {Modules::totalCoin,
            Modules::totalMagnet(),
            Modules::total2XBanana(),
            Modules::totalProtect(),
            Modules::totalReborn(),
            {Modules::luckyCharm, Modules::goldenBanana, Modules::removeAds, Modules::megaSale,
             Modules::waterBounce, Modules::airBounce},
            Modules::firstRecharge};
  }
  static Balances Disk() {
    return {SaveLoad::LoadTotalCoin(),
            SaveLoad::LoadTotalMagnet(),
            SaveLoad::LoadTotal2XBanana(),
            SaveLoad::LoadTotalProtect(),
            SaveLoad::LoadTotalReborn(),
            {SaveLoad::LoadLuckyCharm(), SaveLoad::LoadGoldenBanana(), SaveLoad::LoadRemoveAds(),
             SaveLoad::LoadMegaSale(), SaveLoad::LoadWaterBounce(), SaveLoad::LoadAirBounce()},
            SaveLoad::LoadFirstRecharge()};
  }
};

class PurchaserTest : public AdsFixture {
 protected:
  void SetUp() override {
    AdsFixture::SetUp();
    ResetFlags();
    store()->outcome = vp::PurchaseOutcome::Confirmed;
    store()->seconds = 0;
    engine().Step(kFrame);
    engine().Step(kFrame);
  }
  static void ResetFlags() {
    Modules::luckyCharm = Modules::goldenBanana = Modules::removeAds = Modules::megaSale =
        Modules::waterBounce = Modules::airBounce = Modules::firstRecharge = false;
  }
  vp::LocalInAppStore* store() { return engine().System<vp::LocalInAppStore>(); }
  // A new launch on the same data folder.
  void Relaunch() {
    engine_.reset();
    vp::PrefStore::ResetShared();
    ResetFlags();
    Modules::totalCoin = 0;
    engine_ = std::make_unique<vp::EngineScope>();
    RegisterGameComponents();
    InstallPersistentManagers();
    // The store answers its dialogs (a restore asks at start-up) by itself.
    store()->outcome = vp::PurchaseOutcome::Confirmed;
    store()->seconds = 0;
    Steps(1.5);
  }
  struct Result {
    bool called = false;
    vp::PurchaseOutcome outcome = vp::PurchaseOutcome::Failed;
    bool granted = false;
  };
  Result Buy(const std::string& id) {
    Result r;
    const bool started = Purchaser::Instance->BuyProductID(id, [&r](vp::PurchaseOutcome o, bool g) {
      r.called = true;
      r.outcome = o;
      r.granted = g;
    });
    EXPECT_TRUE(started) << id;
    Steps(1.5);
    return r;
  }
  std::string SocialEvents() {
    std::ifstream in(dir_ / "social" / "events.jsonl");
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
};

// Every product id: what it grants (bananas and items for packs, the one flag for specials),
// and the first-purchase flag, in memory and on disk.
TEST_F(PurchaserTest, EveryProductGrantsItsRowAndMarksTheFirstPurchase) {
  struct Row {
    const char* id;
    int coins, magnets, x2, shields, revivals;
    int flag;  // index into Balances::flags, -1 for none
    bool sale = false;
  };
  const std::vector<Row> rows = {
      {IAP_PRODUCT::BUY_1_MiniPack, 1000, 0, 0, 0, 0, -1},
      {IAP_PRODUCT::BUY_2_SmallPack, 2000, 1, 0, 0, 0, -1},
      {IAP_PRODUCT::BUY_5_MediumPack, 5000, 5, 5, 0, 0, -1},
      {IAP_PRODUCT::BUY_5_MediumPack, 5000, 5, 5, 0, 0, 0, true},  // the sale's pack: lucky charm too
      {IAP_PRODUCT::BUY_10_LargePack, 10000, 5, 5, 5, 0, -1},
      {IAP_PRODUCT::BUY_20_ExtraLargPack, 20000, 10, 10, 10, 4, -1},
      {IAP_PRODUCT::BUY_50_HugePack, 57000, 20, 20, 20, 8, -1},
      {IAP_PRODUCT::BUY_100_ExtraHugePack, 110000, 40, 40, 40, 16, -1},
      {IAP_PRODUCT::BUY_5_LuckyCharm, 0, 0, 0, 0, 0, 0},
      {IAP_PRODUCT::BUY_10_GoldenBanana, 0, 0, 0, 0, 0, 1},
      {IAP_PRODUCT::BUY_1_RemoveAds, 0, 0, 0, 0, 0, 2},
      {IAP_PRODUCT::BUY_10_MegaSale, 0, 0, 0, 0, 0, 3},
      {IAP_PRODUCT::BUY_5_WaterBounce, 0, 0, 0, 0, 0, 4},
      {IAP_PRODUCT::BUY_10_AirBounce, 0, 0, 0, 0, 0, 5},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.id) + (r.sale ? " (sale)" : ""));
    TearDown();
    SetUp();
    DataManager::Instance->Special = r.sale;
    const Balances before = Balances::Memory();
    const Result res = Buy(r.id);
    EXPECT_TRUE(res.called && res.granted);
    EXPECT_EQ(res.outcome, vp::PurchaseOutcome::Confirmed);
    EXPECT_TRUE(DataManager::Instance->IAPBuying);
    for (const Balances& b : {Balances::Memory(), Balances::Disk()}) {
      EXPECT_EQ(b.coins - before.coins, r.coins);
      EXPECT_EQ(b.magnets - before.magnets, r.magnets);
      EXPECT_EQ(b.x2 - before.x2, r.x2);
      EXPECT_EQ(b.shields - before.shields, r.shields);
      EXPECT_EQ(b.revivals - before.revivals, r.revivals);
      for (int f = 0; f < 6; ++f) EXPECT_EQ(b.flags[f], f == r.flag) << "flag " << f;
      EXPECT_TRUE(b.first) << "first purchase";
    }
    const vp::StoreReceipts receipts = vp::StoreReceipts::Load();
    ASSERT_EQ(receipts.receipts.size(), 1u);
    EXPECT_TRUE(receipts.receipts[0].finished) << "granted, so the store was told";
  }
}

// A cancelled or failed purchase, or one asked of a store that is not ready, changes nothing
// and leaves no receipt; a cancel or failure is logged as the app event "Cancer Buy Purchase".
TEST_F(PurchaserTest, CancelAndFailureGrantNothing) {
  struct Row {
    const char* name;
    std::optional<vp::PurchaseOutcome> answer;
    bool ready;
    vp::PurchaseOutcome heard;
  };
  for (const Row& r : {Row{"cancel", vp::PurchaseOutcome::Cancelled, true, vp::PurchaseOutcome::Cancelled},
                       Row{"fail", vp::PurchaseOutcome::Failed, true, vp::PurchaseOutcome::Failed},
                       Row{"store not ready", std::nullopt, false, vp::PurchaseOutcome::Failed}}) {
    SCOPED_TRACE(r.name);
    TearDown();
    SetUp();
    store()->ready = r.ready;
    if (r.answer) store()->outcome = *r.answer;
    const Balances before = Balances::Memory();
    Result res;
    const bool started = Purchaser::Instance->BuyProductID(IAP_PRODUCT::BUY_50_HugePack,
                                                           [&res](vp::PurchaseOutcome o, bool g) {
                                                             res.called = true;
                                                             res.outcome = o;
                                                             res.granted = g;
                                                           });
    EXPECT_EQ(started, r.ready);
    Steps(1.5);
    EXPECT_EQ(res.called, r.ready);
    if (r.ready) {
      EXPECT_EQ(res.outcome, r.heard);
      EXPECT_NE(SocialEvents().find("Cancer Buy Purchase"), std::string::npos);
    }
    EXPECT_FALSE(res.granted);
    const Balances after = Balances::Disk();
    EXPECT_EQ(after.coins, before.coins);
    EXPECT_EQ(after.magnets, before.magnets);
    EXPECT_EQ(after.revivals, before.revivals);
    EXPECT_FALSE(after.first);
    EXPECT_TRUE(vp::StoreReceipts::Load().receipts.empty());
  }
}

// With the store set to ask, the dialog waits for the player: Cancel grants nothing, Buy grants.
TEST_F(PurchaserTest, ThePlayerAnswersTheStoreDialog) {
  store()->outcome.reset();
  vp::UIFinder::InstallClickLookup();
  for (const char* button : {"BtnStoreCancel", "BtnStoreConfirm"}) {
    SCOPED_TRACE(button);
    const int before = Modules::totalCoin;
    ASSERT_TRUE(Purchaser::Instance->BuyProductID(IAP_PRODUCT::BUY_1_MiniPack));
    Steps(3);
    EXPECT_TRUE(store()->DialogOpen()) << "waits for a tap";
    EXPECT_EQ(Modules::totalCoin, before);
    vp::UIFinder::Result b = vp::UIFinder::FindClickable(button);
    ASSERT_NE(b.element, nullptr) << b.problem;
    b.element->GetComponent<vp::Button>()->Press();
    Steps(1.5);
    EXPECT_FALSE(store()->DialogOpen());
    EXPECT_EQ(Modules::totalCoin, before + (std::string(button) == "BtnStoreConfirm" ? 1000 : 0));
  }
}

// A reinstall keeps only the store's receipts: the specials come back through the restore
// dialog, the packs (consumed) do not, and a second launch does not ask again.
TEST_F(PurchaserTest, ARestoreAfterAReinstallGrantsThePermanentPacksOnly) {
  for (const char* id : {IAP_PRODUCT::BUY_1_RemoveAds, IAP_PRODUCT::BUY_10_GoldenBanana,
                         IAP_PRODUCT::BUY_1_MiniPack, IAP_PRODUCT::BUY_50_HugePack})
    ASSERT_TRUE(Buy(id).granted) << id;
  const std::string receipts = vp::ReadFile(vp::StoreReceipts::File()).value_or("");
  ASSERT_FALSE(receipts.empty());
  engine_.reset();
  vp::PrefStore::ResetShared();
  const std::filesystem::path fresh = dir_ / "reinstalled";
  std::filesystem::create_directories(fresh / "store");
  std::ofstream(fresh / "store" / "receipts.json") << receipts;
  vp::Paths::SetDataDir(fresh);
  for (int launch = 1; launch <= 2; ++launch) {
    SCOPED_TRACE("launch " + std::to_string(launch) + " after the reinstall");
    Relaunch();
    const Balances b = Balances::Disk();
    EXPECT_TRUE(b.flags[2]) << "remove ads";
    EXPECT_TRUE(b.flags[1]) << "golden banana";
    EXPECT_FALSE(b.flags[0] || b.flags[3] || b.flags[4] || b.flags[5]) << "nothing that was not bought";
    EXPECT_EQ(b.coins, 0) << "packs are not restored";
    EXPECT_EQ(b.magnets, 0);
    EXPECT_TRUE(b.first);
    EXPECT_FALSE(store()->DialogOpen());
    EXPECT_EQ(store()->started(), 0);
  }
  vp::Paths::SetDataDir(dir_);
}

// The receipt is on disk before the grant: a stop between the two grants it at the next start;
// a stop after the grant but before the store heard of it does not grant it again.
TEST_F(PurchaserTest, APendingReceiptIsGrantedExactlyOnceAtTheNextStart) {
  for (bool grantedBeforeTheStop : {false, true}) {
    SCOPED_TRACE(grantedBeforeTheStop ? "stopped after the grant" : "stopped before the grant");
    TearDown();
    SetUp();
    vp::StoreReceipts r = vp::StoreReceipts::Load();
    const std::string tx = r.Add(IAP_PRODUCT::BUY_1_MiniPack, true).transactionId;
    ASSERT_TRUE(r.Save());
    if (grantedBeforeTheStop) {
      ASSERT_TRUE(Purchaser::Grant(IAP_PRODUCT::BUY_1_MiniPack, tx));
    }
    const int paid = grantedBeforeTheStop ? 1000 : 0;
    ASSERT_EQ(SaveLoad::LoadTotalCoin(), paid);
    for (int launch = 0; launch < 2; ++launch) {
      Relaunch();
      EXPECT_EQ(SaveLoad::LoadTotalCoin(), 1000) << "launch " << launch;
      EXPECT_TRUE(vp::StoreReceipts::Load().receipts.at(0).finished);
    }
  }
}

// The generic store button: "????" while the store is not ready, then the product's price; a
// click buys that product.
TEST_F(PurchaserTest, AProductButtonShowsItsPriceAndBuys) {
  store()->ready = false;
  vp::GameObject* go = engine().CreateGameObject("ProductButton");
  auto* label = go->AddComponent<vp::Text>();
  go->SetActive(false);
  auto* b = go->AddComponent<ProductButton>();
  b->Name = "Small";
  b->price = label;
  go->SetActive(true);
  EXPECT_EQ(label->text, "");
  EXPECT_EQ(b->productID, IAP_PRODUCT::BUY_2_SmallPack);
  store()->ready = true;
  Steps(1.2);
  EXPECT_EQ(label->text, "$1.99");
  const int before = Modules::totalCoin;
  b->OnClick();
  Steps(1.5);
  EXPECT_EQ(Modules::totalCoin, before + 2000);
}

TEST(PurchaserPrice, ReadsTheNumberOfALocalisedPrice) {
  struct Row {
    const char* text;
    double value;
  };
  for (const Row& r : {Row{"$4.99", 4.99}, Row{"4,99 \xE2\x82\xAC", 4.99}, Row{"US$ 19.99", 19.99},
                       Row{"\xC2\xA5"
                           "120",
                           120},
                       Row{"", 0}, Row{"free", 0}})
    EXPECT_DOUBLE_EQ(Purchaser::PriceNumber(r.text), r.value) << r.text;
}

}  // namespace
