#pragma once
// Spending from the saved counts where a failed write must not cost the player: the change is
// made, saved, and undone (in memory and in the store's pending change) when the store cannot
// commit it, so a purchase either lands on disk whole or takes nothing.
#include <functional>

class BananaWallet {
 public:
  // Takes `price` bananas and runs `grant` (which changes and saves what is bought), both
  // committed together. False, with nothing taken or granted, when the balance is short or the
  // store cannot be written; `undo` reverses `grant` in memory.
  static bool Spend(int price, const std::function<void()>& grant = {},
                    const std::function<void()>& undo = {});
  // Adds `amount` bananas and saves them (banking at a run's end).
  static bool Add(int amount);
  // True when every pending change reached the disk (it retries a pending write).
  static bool Committed();
};
