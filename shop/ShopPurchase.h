#pragma once
// Banana payments of the shop: the price is taken and the goods granted in one guarded commit,
// or neither. A commit the store refuses puts both back in memory and writes the old values over
// the refused change, so nothing half-paid ever reaches the disk.
#include <functional>
#include <string>

#include "core/Enums.h"

enum class PurchaseResult { Done, NotEnough, SaveFailed };

class ShopPurchase {
 public:
  // `grant` changes and saves what is bought; `undo` reverses it (and saves again). A negative
  // price, or one above the balance, takes nothing.
  static PurchaseResult Pay(int price, const std::function<void()>& grant, const std::function<void()>& undo);
  // Saves a consumable count, a power-up level or a ride level under its key (the parachute has
  // no key and is kept in memory only).
  static void SaveCount(TypeItemBuy type);
  static void SaveLevel(TYPE_ITEM_UPGRADE type);
  static void SaveLevel(TYPE_OBJECT_UPGRADE type);
  // What the player is told when a purchase could not be saved (in the current language).
  static std::string FailText();
};
