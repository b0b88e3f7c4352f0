/*
 * Binds each shop component class to a string key in the component registry, in one function that
 * has to run before anything looks these keys up. A new shop component needs both its include and
 * its line here.
 */
#include "shop/ShopComponents.h"

#include "platform/core/ComponentRegistry.h"
#include "shop/BirdVideoRewardController.h"
#include "shop/BoxBuyCoin.h"
#include "shop/BoxItems.h"
#include "shop/BoxShopPack.h"
#include "shop/BoxShopSpecial.h"
#include "shop/BoxUpgrade_I.h"
#include "shop/BoxUpgrade_O.h"
#include "shop/DailyButton.h"
#include "shop/DailyrewardController.h"
#include "shop/FirstRechages.h"
#include "shop/PageShop.h"
#include "shop/PopupDailyReward.h"
#include "shop/SaleSpecial.h"
#include "shop/Spin.h"
#include "shop/SpinWheel.h"

void RegisterShopComponents() {
  using vp::ComponentRegistry;
  ComponentRegistry::Register<PageShop>("PageShop");
  ComponentRegistry::Register<BoxItems>("BoxItems");
  ComponentRegistry::Register<BoxUpgrade_I>("BoxUpgrade_I");
  ComponentRegistry::Register<BoxUpgrade_O>("BoxUpgrade_O");
  ComponentRegistry::Register<BoxShopPack>("BoxShopPack");
  ComponentRegistry::Register<BoxShopSpecial>("BoxShopSpecial");
  ComponentRegistry::Register<BoxBuyCoin>("BoxBuyCoin");
  ComponentRegistry::Register<Spin>("Spin");
  ComponentRegistry::Register<SaleSpecial>("SaleSpecial");
  // The key is a plain string, separate from the C++ class name: renaming the class does not
  // change it, and changing the string breaks every lookup that still uses the old spelling.
  ComponentRegistry::Register<FirstRechages>("FirstRechages");
  ComponentRegistry::Register<BirdVideoRewardController>("BirdVideoRewardController");
  ComponentRegistry::Register<SpinWheel>("SpinWheel");
  ComponentRegistry::Register<PopupDailyReward>("PopupDailyReward");
  ComponentRegistry::Register<DailyrewardController>("DailyrewardController");
  ComponentRegistry::Register<DailyButton>("DailyButton");
}
