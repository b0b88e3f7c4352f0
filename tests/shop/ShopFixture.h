#pragma once
// The real shop scene with the real catalogue, on a fresh data folder per test.
#include <sqlite3.h>

#include <string>

#include "core/DataManager.h"
#include "core/Modules.h"
#include "core/SaveLoad.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Text.h"
#include "shop/PageShop.h"
#include "tests/menus/MenuFixture.h"

class ShopFixture : public MenuFixture {
 protected:
  void TearDown() override {
    Modules::megaSale = false;
    Modules::luckyCharm = Modules::goldenBanana = Modules::removeAds = false;
    Modules::waterBounce = Modules::airBounce = Modules::firstRecharge = Modules::getFirstRecharge = false;
    MenuFixture::TearDown();
  }

  ShopModel& shop() { return DataManager::Instance->shopModel; }

  // Saves a balance and opens the shop on `page`.
  void OpenShop(int coins, PAGE_SHOP page = PAGE_SHOP::Item) {
    Modules::totalCoin = coins;
    SaveLoad::SaveTotalCoin();
    DataManager::Instance->pageShopStart = page;
    ASSERT_TRUE(engine().LoadSceneNow("Shop"));
    Steps(0.1);
    ASSERT_NE(PageShop::Instance, nullptr);
  }

  vp::GameObject* In(const std::string& panel, const std::string& path) {
    vp::GameObject* p = Find(panel);
    if (!p) return nullptr;
    vp::Transform* t = p->transform().Find(path);
    return t ? t->gameObject() : nullptr;
  }
  std::string TextIn(const std::string& panel, const std::string& path) {
    vp::GameObject* g = In(panel, path);
    auto* t = g ? g->GetComponent<vp::Text>() : nullptr;
    return t ? t->text : "<none>";
  }

  // Another writer holds the store's lock past its busy time-out: nothing can be committed.
  void LockStore() {
    ASSERT_TRUE(vp::PrefStore::Get().Save());
    ASSERT_EQ(sqlite3_open((dir_ / "prefs.db").c_str(), &other_), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  }
  void UnlockStore() {
    sqlite3_exec(other_, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other_);
    other_ = nullptr;
  }

  sqlite3* other_ = nullptr;
};
