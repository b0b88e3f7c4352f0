// Banana purchases on the real shop scene: consumable prices with the mega sale, upgrades up to
// the maximum level, what survives a restart, and purchases the store cannot save.
#include "ShopFixture.h"
#include "play/LocalText.h"
#include "services/GoogleID.h"
#include "services/GoogleSeviceManager.h"
#include "shop/BoxItems.h"
#include "shop/BoxUpgrade_I.h"
#include "shop/ShopPurchase.h"

namespace {

// ---------------------------------------------------------------- consumables

struct ItemCase {
  const char* tile;
  bool megaSale;
  int priceOverride;  // 0: the catalogue's price
  int coins;
  const char* label;
  int coinsAfter;
  int havingAfter;
  bool buyBananasOffered;
};

class ItemPrice : public ShopFixture, public ::testing::WithParamInterface<ItemCase> {};

TEST_P(ItemPrice, TakesThePriceShownOrOffersBananas) {
  const ItemCase c = GetParam();
  // Set, like the price below, before the shop opens, so that the label and the charge come from
  // the same price.
  Modules::megaSale = c.megaSale;
  // Index into shop_Items, not the order of the cases: Reborn is entry 3.
  const int type = c.tile == std::string("Magnet") ? 0 : c.tile == std::string("X2Banana") ? 1 : 3;
  if (c.priceOverride) shop().shop_Items[static_cast<size_t>(type)].price = c.priceOverride;
  OpenShop(c.coins);
  const std::string tile = std::string(c.tile);
  EXPECT_EQ(TextIn("popup_Items", tile + "/btnBuy/Price"), c.label);
  ASSERT_TRUE(Click("popup_Items/" + tile + "/btnBuy"));
  EXPECT_EQ(Modules::totalCoin, c.coinsAfter);
  EXPECT_GE(Modules::totalCoin, 0);
  EXPECT_EQ(shop().shop_Items[static_cast<size_t>(type)].having, c.havingAfter);
  EXPECT_EQ(TextIn("popup_Items", tile + "/Having"), std::to_string(c.havingAfter));
  EXPECT_EQ(Shown("popup_BuyCoins"), c.buyBananasOffered);
  // The game services count the item and the bananas it cost.
  const bool bought = c.havingAfter > 0;
  EXPECT_EQ(GoogleSeviceManager::Increments(GoogleSeviceManager::Id(GoogleID::Achivement_iShoping_Buy5item)),
            bought ? 1 : 0);
  // The banana counter grows by what was really paid: 37 for the halved X2Banana, 0 when the
  // purchase is refused.
  EXPECT_EQ(
      GoogleSeviceManager::Increments(GoogleSeviceManager::Id(GoogleID::Achivement_iCostBanana_Use5000coins)),
      c.coins - c.coinsAfter);
  // Quitting at once keeps both the balance and the count.
  Launch();
  EXPECT_EQ(Modules::totalCoin, c.coinsAfter);
  EXPECT_EQ(shop().shop_Items[static_cast<size_t>(type)].having, c.havingAfter);
}

// The half price drops its fraction, so X2Banana costs 37 and 100 leaves 63. Reborn at 499 is one
// short of 500 and takes nothing; in the sale 250 pays for it to the last banana.
INSTANTIATE_TEST_SUITE_P(Cases, ItemPrice,
                         ::testing::Values(ItemCase{"Magnet", false, 0, 200, "200", 0, 1, false},  // exactly
                                           ItemCase{"Magnet", true, 0, 200, "100", 100, 1, false},
                                           ItemCase{"X2Banana", true, 75, 100, "37", 63, 1, false},  // 75 / 2
                                           ItemCase{"Reborn", false, 0, 499, "500", 499, 0, true},
                                           ItemCase{"Reborn", true, 0, 250, "250", 0, 1, false}));

// ---------------------------------------------------------------- upgrades

struct UpgradeCase {
  const char* panel;
  const char* tile;
  // Counts within the panel's own list, so Magnet and Rhino are both 0.
  int index;
  int startLevel;
  int extraCoins;  // the balance is the level's cost plus this
  int levelAfter;
  const char* descHas;
  bool buyBananasOffered;
  int levelAfterRestart;
};

class Upgrade : public ShopFixture, public ::testing::WithParamInterface<UpgradeCase> {
 protected:
  bool powerUp() const { return GetParam().panel == std::string("popup_Upgrade_I"); }
  // A reference into the live catalogue, through which the test also writes the start level. Call
  // it anew after Launch: the relaunch replaces the catalogue, and a kept reference would dangle.
  int& level() {
    const size_t i = static_cast<size_t>(GetParam().index);
    return powerUp() ? shop().shop_Upgrade_Items[i].levelCurent : shop().shop_Upgrade_Objects[i].levelCurent;
  }
  // Entry n holds the cost of going from level n to n + 1, so after a purchase the tile shows
  // entry levelAfter as its next price.
  const std::vector<Level_Upgrade>& levels() {
    const size_t i = static_cast<size_t>(GetParam().index);
    return powerUp() ? shop().shop_Upgrade_Items[i].level_upgrade
                     : shop().shop_Upgrade_Objects[i].level_upgrade;
  }
};

TEST_P(Upgrade, RaisesOneLevelForItsCostAndStopsAtTheMaximum) {
  const UpgradeCase c = GetParam();
  level() = c.startLevel;  // as the save it starts from holds it
  // The start level has to be on disk too: the Suft case buys nothing, so its level 5 after the
  // restart can come from this save alone. The enum type of the cast picks the power-up or the
  // ride overload.
  if (powerUp())
    ShopPurchase::SaveLevel(static_cast<TYPE_ITEM_UPGRADE>(c.index));
  else
    ShopPurchase::SaveLevel(static_cast<TYPE_OBJECT_UPGRADE>(c.index));
  // Protect at level 4 gets the cost of entry 4 plus 7 and must end with 7; Rhino gets one banana
  // too few. The case that starts at level 5 reads entry 5, so the list needs an entry for the
  // maximum level as well.
  const int coins = levels()[static_cast<size_t>(c.startLevel)].costItem + c.extraCoins;
  const int rhinoBefore = shop().shop_Upgrade_Objects[0].levelCurent;
  OpenShop(coins, powerUp() ? PAGE_SHOP::Upgrade_Item : PAGE_SHOP::Upgrade_Object);
  const std::string tile = std::string(c.tile);
  ASSERT_TRUE(Shown(c.panel));
  ASSERT_TRUE(Click(std::string(c.panel) + "/" + tile + "/btnUpgrade"));
  // An unchanged level, whether at the maximum or for want of bananas, means that the whole
  // balance is kept.
  const bool paid = c.levelAfter > c.startLevel;
  EXPECT_EQ(level(), c.levelAfter);
  EXPECT_EQ(Modules::totalCoin, paid ? c.extraCoins : coins);
  EXPECT_EQ(Shown("popup_BuyCoins"), c.buyBananasOffered);
  EXPECT_EQ(GoogleSeviceManager::Unlocked(GoogleSeviceManager::Id(GoogleID::Achivement_Upgrade)), paid)
      << "any upgrade bought unlocks the game-services achievement";
  const std::string desc = TextIn(c.panel, tile + "/Desc");
  EXPECT_NE(desc.find(c.descHas), std::string::npos) << desc;
  if (c.levelAfter == 5) {
    EXPECT_EQ(TextIn(c.panel, tile + "/btnUpgrade/Price"), "Max");
    EXPECT_FALSE(In(c.panel, tile + "/btnUpgrade/Badge")->activeSelf());
  } else {
    EXPECT_EQ(TextIn(c.panel, tile + "/btnUpgrade/Price"),
              std::to_string(levels()[static_cast<size_t>(c.levelAfter)].costItem));
  }
  int pips = 0;
  // The sum counts the lit pips: one per level, so all five at the maximum.
  for (int i = 0; i < 5; ++i) pips += In(c.panel, tile + "/Process/Pip" + std::to_string(i))->activeSelf();
  EXPECT_EQ(pips, c.levelAfter);
  // The Rhino case is left out because there this level is the one under test. Magnet also has
  // index 0 but lives in the other list, so it is still checked.
  if (c.index != 0 || powerUp()) {
    EXPECT_EQ(shop().shop_Upgrade_Objects[0].levelCurent, rhinoBefore) << "only its own level moves";
  }
  Launch();
  EXPECT_EQ(level(), c.levelAfterRestart);
  EXPECT_EQ(Modules::totalCoin, paid ? c.extraCoins : coins);
}

// Suft and Rhino both buy nothing, but just the one short of bananas is offered more.
INSTANTIATE_TEST_SUITE_P(
    Cases, Upgrade,
    ::testing::Values(
        // A fresh power-up tile says 12 seconds; one level on it says 14.
        UpgradeCase{"popup_Upgrade_I", "Magnet", 0, 0, 0, 1, "14", false, 1},
        UpgradeCase{"popup_Upgrade_I", "Protect", 2, 4, 7, 5, "Max level reached: ", false, 5},
        // At the maximum nothing is taken even with plenty of bananas, and no pop-up comes.
        UpgradeCase{"popup_Upgrade_I", "Suft", 3, 5, 100000, 5, "Max level reached: ", false, 5},
        UpgradeCase{"popup_Upgrade_O", "Rhino", 0, 0, -1, 0, "Ride the rhino for", true, 0},
        UpgradeCase{"popup_Upgrade_O", "Boar", 2, 1, 0, 2, "", false, 2},
        UpgradeCase{"popup_Upgrade_O", "Jetpack", 4, 3, 0, 4, "", false, 4},
        UpgradeCase{"popup_Upgrade_O", "Pogo", 5, 0, 0, 1, "", false, 1},
        // The parachute has no saved key: raised in memory, gone after a restart.
        UpgradeCase{"popup_Upgrade_O", "Parachute", 6, 0, 0, 1, "", false, 0}));

TEST_F(ShopFixture, AFreshPowerUpTileShowsTwelveSecondsAndTheRideTileItsEffect) {
  OpenShop(0, PAGE_SHOP::Upgrade_Item);
  EXPECT_EQ(TextIn("popup_Upgrade_I", "Magnet/Desc"), "The magnet lasts 12 seconds.");
  ASSERT_TRUE(Click("btnUpgrade_O"));
  // The ride's effect is read from the catalogue, so retuning it does not break this check, while
  // the magnet's 12 is fixed above.
  const int rhino = shop().shop_Upgrade_Objects[0].level_upgrade[0].effectItem;
  EXPECT_EQ(TextIn("popup_Upgrade_O", "Rhino/Desc"),
            "Ride the rhino for " + std::to_string(rhino) + " seconds.");
}

// ---------------------------------------------------------------- a store that cannot save

TEST_F(ShopFixture, PurchasesTheStoreCannotSaveTakeNothingAndSaySo) {
  OpenShop(5000);
  // LockStore first commits what is pending, then takes the write lock from a second connection,
  // so the purchases below fail when they try to commit.
  LockStore();
  ASSERT_TRUE(Click("popup_Items/Magnet/btnBuy"));
  EXPECT_EQ(Modules::totalCoin, 5000);
  EXPECT_EQ(Modules::totalMagnet(), 0);
  EXPECT_TRUE(Shown("Message"));
  EXPECT_EQ(TextIn("Message", "Text"), LocalText::Get("SAVE_FAILED_NOTHING_TAKEN"));
  ASSERT_TRUE(Click("btnUpgrade_I"));
  ASSERT_TRUE(Click("popup_Upgrade_I/Magnet/btnUpgrade"));
  EXPECT_EQ(Modules::totalCoin, 5000);
  EXPECT_EQ(Modules::levelMagnet(), 0);
  UnlockStore();
  // A save that works now would also write anything the refused purchases had left waiting;
  // finding 5000 and zeros shows that they put everything back.
  ASSERT_TRUE(vp::PrefStore::Get().Save());
  EXPECT_EQ(SaveLoad::LoadTotalCoin(), 5000) << "what reaches the disk is the old balance";
  EXPECT_EQ(SaveLoad::LoadTotalMagnet(), 0);
  EXPECT_EQ(SaveLoad::LoadLevelMagnet(), 0);
  // Writable again, the same button upgrades and the message goes.
  ASSERT_TRUE(Click("popup_Upgrade_I/Magnet/btnUpgrade"));
  EXPECT_EQ(Modules::levelMagnet(), 1);
  EXPECT_FALSE(Shown("Message"));
  Launch();
  EXPECT_EQ(Modules::levelMagnet(), 1);
  // 5000 less 500 for the first magnet level; the two refused clicks cost nothing.
  EXPECT_EQ(Modules::totalCoin, 4500);
}

}  // namespace
