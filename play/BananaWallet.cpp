/*
 * Changes the banana balance and commits it to the preference store, rolling a purchase back when
 * the write fails.
 */
#include "play/BananaWallet.h"

#include "core/Modules.h"
#include "core/SaveLoad.h"
#include "platform/core/Log.h"
#include "platform/store/PrefStore.h"

bool BananaWallet::Committed() {
  return vp::PrefStore::Get().Save();
}

bool BananaWallet::Spend(int price, const std::function<void()>& grant, const std::function<void()>& undo) {
  if (price < 0 || Modules::totalCoin < price) return false;
  Modules::totalCoin -= price;
  SaveLoad::SaveTotalCoin();
  // Runs before the commit so that price and goods share one save. A price of 0 is allowed, which
  // lets callers commit a change that costs no bananas.
  if (grant) grant();
  if (Committed()) return true;
  vp::Log::Error("purchase of ", price, " bananas undone: the saved state could not be written");
  Modules::totalCoin += price;
  if (undo) undo();
  // The store keeps the failed change pending; write the old values over it.
  SaveLoad::SaveTotalCoin();
  return false;
}

bool BananaWallet::Add(int amount) {
  Modules::totalCoin += amount;
  SaveLoad::SaveTotalCoin();
  return Committed();
}
