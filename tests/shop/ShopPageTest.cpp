// The shop page: which tab opens, the badges, the way back, and the real-money tiles through the
// local test store (confirm, cancel, fail).
#include <fstream>

#include "ShopFixture.h"
#include "platform/core/Engine.h"
#include "platform/core/Trace.h"
#include "platform/services/LocalInAppStore.h"
#include "play/LocalText.h"
#include "shop/BoxShopSpecial.h"

namespace {

class ShopPage : public ShopFixture {
 protected:
  // A new day opens the daily gift on the menu, and a player who never started the tutorial is
  // invited to it, each time the menu opens.
  void CloseMenuPopups() {
    // Each pop-up is checked for itself, so the helper also works on a visit where one or neither
    // is up.
    if (Shown("Popup_tutorial")) {
      ASSERT_TRUE(Click("btnTutorialNo"));
    }
    if (Shown("Popup_Dailyreward")) {
      ASSERT_TRUE(Click("Popup_DailyrewardOk"));
    }
  }
};

TEST_F(ShopPage, OpensOnTheTabAskedForAndThePackTabSendsTheNextVisitToItems) {
  OpenShop(0, PAGE_SHOP::Upgrade_Object);
  int shown = 0;
  // Shown gives a bool, so the sum is the number of panels up; one means that the other four are
  // hidden.
  for (const char* p : {"popup_Items", "popup_Upgrade_I", "popup_Upgrade_O", "popup_Pack", "popup_Special"})
    shown += Shown(p);
  EXPECT_EQ(shown, 1);
  EXPECT_TRUE(Shown("popup_Upgrade_O"));
  EXPECT_EQ(TextIn("TitleBoard", "Title"), "Upgrades");
  EXPECT_EQ(DataManager::Instance->pageShopStart, PAGE_SHOP::Upgrade_Object) << "kept for the next visit";
  ASSERT_TRUE(Click("btnPack"));
  EXPECT_TRUE(Shown("popup_Pack"));
  EXPECT_FALSE(Shown("popup_Upgrade_O"));
  // The Pack tab puts the start page back to Item, while merely opening on Upgrade_Object above
  // left it alone.
  EXPECT_EQ(DataManager::Instance->pageShopStart, PAGE_SHOP::Item);
  // The selected tab shows its "on" label only.
  EXPECT_TRUE(In("Canvas", "btnPack/On")->activeSelf());
  EXPECT_FALSE(In("Canvas", "btnPack/Off")->activeSelf());
  EXPECT_FALSE(In("Canvas", "btnItems/On")->activeSelf());
}

TEST_F(ShopPage, TabBadgesFollowTheBalanceWhenATabIsShown) {
  OpenShop(0);
  EXPECT_FALSE(In("Canvas", "btnUpgrade_I/Badge")->activeSelf());
  EXPECT_FALSE(In("Canvas", "btnUpgrade_O/Badge")->activeSelf());
  // The badges are worked out when a tab is shown, so the balance set here needs the click on
  // btnItems before the check.
  Modules::totalCoin = 500;  // the magnet's first level
  ASSERT_TRUE(Click("btnItems"));
  EXPECT_TRUE(In("Canvas", "btnUpgrade_I/Badge")->activeSelf());
  ASSERT_TRUE(Click("btnUpgrade_I"));
  EXPECT_TRUE(In("popup_Upgrade_I", "Magnet/btnUpgrade/Badge")->activeSelf());
  // Buying the magnet level spends it all: the badges go.
  ASSERT_TRUE(Click("popup_Upgrade_I/Magnet/btnUpgrade"));
  EXPECT_EQ(Modules::totalCoin, 0);
  // 500 - 500 leaves nothing, so the purchase has to refresh the other tiles and the tab button
  // too, not just the tile that was bought.
  EXPECT_FALSE(In("popup_Upgrade_I", "Protect/btnUpgrade/Badge")->activeSelf());
  EXPECT_FALSE(In("Canvas", "btnUpgrade_I/Badge")->activeSelf());
}

// A purchase plays the banana sound and the balance counts down to its new value; a purchase
// that cannot be paid plays no such sound.
TEST_F(ShopPage, APurchaseSoundsAndTheBalanceCountsDownToItsNewValue) {
  OpenShop(1000);
  const std::filesystem::path trace = dir_ / "trace.jsonl";
  // Opened after the shop has loaded, so the trace holds the sounds of the two purchase clicks and
  // not those of the scene opening.
  ASSERT_TRUE(vp::Trace::Open(trace.string()));
  ASSERT_TRUE(Click("popup_Items/Magnet/btnBuy"));
  Steps(0.2);
  // The balance itself drops at once by the price of 200; the label runs behind it, so after 0.2 s
  // it must lie strictly between 1000 and 800.
  const int midway = std::stoi(TextIn("containCoin", "Count"));
  EXPECT_LT(midway, 1000);
  EXPECT_GT(midway, 800) << "still counting";
  Steps(1);
  EXPECT_EQ(TextIn("containCoin", "Count"), "800");
  // Less than Reborn costs, so this click is refused and must add no banana sound to the count.
  Modules::totalCoin = 10;
  ASSERT_TRUE(Click("popup_Items/Reborn/btnBuy"));
  EXPECT_TRUE(Shown("popup_BuyCoins"));
  vp::Trace::Close();
  int bananaSounds = 0;
  std::ifstream in(trace);
  // The trace has one event per line, so both texts must stand on the same line to count.
  for (std::string line; std::getline(in, line);)
    if (line.find("\"event\":\"sound\"") != std::string::npos && line.find("\"banana\"") != std::string::npos)
      ++bananaSounds;
  EXPECT_EQ(bananaSounds, 1);
}

TEST_F(ShopPage, TheMenuShopButtonOpensTheShopAndItsExitGoesBack) {
  StartGame();
  CloseMenuPopups();
  ASSERT_TRUE(Click("btnShop"));
  Steps(0.1);
  ASSERT_EQ(scene(), "Shop");
  ASSERT_TRUE(Click("btnExit"));
  Steps(0.1);
  EXPECT_EQ(scene(), "Menu");
  // Going back opens the menu afresh, and its pop-ups may come with it.
  CloseMenuPopups();
  ASSERT_TRUE(Click("btnPurchase"));
  Steps(0.1);
  ASSERT_EQ(scene(), "Shop");
  EXPECT_TRUE(Shown("popup_Pack")) << "the purchase button opens the banana packs ";
}

TEST_F(ShopPage, NotEnoughBananasLeadsToThePackTab) {
  OpenShop(10);
  ASSERT_TRUE(Click("popup_Items/Magnet/btnBuy"));
  ASSERT_TRUE(Shown("popup_BuyCoins"));
  ASSERT_TRUE(Click("btnYesBuyCoins"));
  EXPECT_FALSE(Shown("popup_BuyCoins"));
  EXPECT_TRUE(Shown("popup_Pack"));
  EXPECT_EQ(Modules::totalCoin, 10);
}

struct StoreCase {
  vp::PurchaseOutcome outcome;
  bool granted;
  const char* message;  // "" when none is shown
};

class StorePurchaseCase : public ShopFixture, public ::testing::WithParamInterface<StoreCase> {};

TEST_P(StorePurchaseCase, APackIsGrantedOnlyWhenTheStoreConfirms) {
  const StoreCase c = GetParam();
  OpenShop(100, PAGE_SHOP::Pack);
  auto* store = engine().System<vp::LocalInAppStore>();
  // The store answers with this outcome after its own delay, so the checks wait store->seconds and
  // a little more.
  store->outcome = c.outcome;
  // The tile shows the store's price text, not a number from the catalogue.
  EXPECT_EQ(TextIn("popup_Pack", "Medium/btnBuy/Price"), store->prices.at("buy_5_mediumpack"));
  // Copied: the catalogue goes with its data manager at the relaunch below.
  const Shop_Pack medium = shop().shop_Packs[2];
  ASSERT_TRUE(Click("popup_Pack/Medium/btnBuy"));
  Steps(store->seconds + 0.1);
  // A pack without bonus items is expected to add no magnets.
  const int bonusMagnets = medium.List_bonusItem.empty() ? 0 : medium.List_bonusItem[0].number;
  EXPECT_EQ(Modules::totalCoin, c.granted ? 100 + static_cast<int>(medium.ValueClaim) : 100);
  EXPECT_EQ(Modules::totalMagnet(), c.granted ? bonusMagnets : 0);
  EXPECT_EQ(Modules::firstRecharge, c.granted);
  EXPECT_EQ(Shown("Message"), c.message[0] != 0);
  if (c.message[0]) {
    EXPECT_EQ(TextIn("Message", "Text"), LocalText::Get(c.message));
  }
  // A further second gives a repeated answer the chance to pay again; the balance must stay the
  // same.
  Steps(1);
  EXPECT_EQ(Modules::totalCoin, c.granted ? 100 + static_cast<int>(medium.ValueClaim) : 100) << "paid once";
  // After the relaunch the coins and the first-purchase flag are to come back as the purchase left
  // them.
  Launch();
  EXPECT_EQ(Modules::totalCoin, c.granted ? 100 + static_cast<int>(medium.ValueClaim) : 100);
  EXPECT_EQ(Modules::firstRecharge, c.granted);
}

// A cancelled purchase ends silently; a failed one is told to the player.
INSTANTIATE_TEST_SUITE_P(Cases, StorePurchaseCase,
                         ::testing::Values(StoreCase{vp::PurchaseOutcome::Confirmed, true, ""},
                                           StoreCase{vp::PurchaseOutcome::Cancelled, false, ""},
                                           StoreCase{vp::PurchaseOutcome::Failed, false,
                                                     "STORE_PURCHASE_FAILED"}));

TEST_F(ShopPage, AnOwnedSpecialIsNotOfferedAndABoughtOneHides) {
  // Owned before the shop opens, so its tile must be hidden from the start. RemoveAds, not yet
  // owned, is first checked as visible so that its hiding later means something.
  Modules::megaSale = true;
  OpenShop(0, PAGE_SHOP::Special);
  EXPECT_FALSE(In("popup_Special", "contentShopSpecial/MegaSale")->activeSelf());
  ASSERT_TRUE(In("popup_Special", "contentShopSpecial/RemoveAds")->activeSelf());
  ASSERT_TRUE(Click("popup_Special/contentShopSpecial/RemoveAds/btnBuy"));
  ASSERT_TRUE(Click("BtnStoreConfirm"));  // the store's own dialog
  Steps(1);
  EXPECT_TRUE(Modules::removeAds);
  EXPECT_FALSE(In("popup_Special", "contentShopSpecial/RemoveAds")->activeSelf());
  Launch();
  EXPECT_TRUE(Modules::removeAds);
}

TEST_F(ShopPage, AStoreThatIsNotReadyShowsQuestionMarksUntilItIs) {
  auto* store = engine().System<vp::LocalInAppStore>();
  store->ready = false;
  OpenShop(0, PAGE_SHOP::Pack);
  EXPECT_EQ(TextIn("popup_Pack", "Mini/btnBuy/Price"), "???");
  store->ready = true;
  // No tab is pressed here: the open page has to pick up the prices by itself within 0.3 s.
  Steps(0.3);
  EXPECT_EQ(TextIn("popup_Pack", "Mini/btnBuy/Price"), store->prices.at("buy_1_minipack"));
}

}  // namespace
