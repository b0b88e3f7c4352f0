// The first-purchase offer on the real menu: before a purchase it leads to the packs; after one it
// gives ten magnets, double bananas and shields exactly once.
#include "ShopFixture.h"
#include "shop/FirstRechages.h"

namespace {

class FirstRecharge : public ShopFixture {
 protected:
  void OpenOffer() {
    StartGame();
    for (const char* p : {"Popup_tutorial", "Popup_Dailyreward"})
      if (Shown(p)) {
        ASSERT_TRUE(Click(p == std::string("Popup_tutorial") ? "btnTutorialNo" : "Popup_DailyrewardOk"));
      }
    ASSERT_TRUE(Click("btnShowPopupFirstRechrage"));
    ASSERT_TRUE(Shown("Popup_FirstRecharge"));
  }
};

TEST_F(FirstRecharge, BeforeAnyPurchaseItLeadsToTheBananaPacks) {
  OpenOffer();
  ASSERT_TRUE(Click("btnFirstRechage"));
  Steps(0.1);
  EXPECT_EQ(scene(), "Shop");
  EXPECT_TRUE(Shown("popup_Pack"));
  EXPECT_EQ(Modules::totalMagnet(), 0);
}

TEST_F(FirstRecharge, AfterAPurchaseTheGiftIsGivenOnce) {
  Modules::firstRecharge = true;
  SaveLoad::SaveFirstRecharge();
  OpenOffer();
  ASSERT_TRUE(Click("btnFirstRechage"));
  EXPECT_EQ(Modules::totalMagnet(), 10);
  EXPECT_EQ(Modules::total2XBanana(), 10);
  EXPECT_EQ(Modules::totalProtect(), 10);
  EXPECT_EQ(Modules::totalReborn(), 0);
  EXPECT_FALSE(Shown("Popup_FirstRecharge"));
  EXPECT_FALSE(Shown("btnShowPopupFirstRechrage")) << "the menu no longer offers it";
  // Asked again (a stale button, a second call), it gives nothing more.
  EXPECT_FALSE(Find("Popup_FirstRecharge")->GetComponent<FirstRechages>()->GetFirstrechage());
  EXPECT_EQ(Modules::totalMagnet(), 10);
  Launch();
  EXPECT_EQ(Modules::totalMagnet(), 10);
  EXPECT_TRUE(Modules::getFirstRecharge);
}

}  // namespace
