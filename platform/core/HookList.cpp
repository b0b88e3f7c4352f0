/*
 * Keeps two parallel vectors, components and their sequence numbers, sorted by number so that Find
 * can use a binary search. Insert and Compact change both; Remove blanks the component and leaves
 * its number, which lets Insert reuse the slot.
 */
#include "platform/core/HookList.h"

#include <algorithm>

namespace vp {

std::size_t HookList::Find(std::uint64_t seq) const {
  return static_cast<std::size_t>(std::lower_bound(seqs_.begin(), seqs_.end(), seq) - seqs_.begin());
}

void HookList::Insert(Component* c, std::uint64_t seq) {
  std::size_t k = Find(seq);
  if (k < seqs_.size() && seqs_[k] == seq) {
    items_[k] = c;  // back in its old place
    return;
  }
  items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(k), c);
  seqs_.insert(seqs_.begin() + static_cast<std::ptrdiff_t>(k), seq);
  if (walking_) {
    // An entry at or before pos_ pushes the current one right: with pos_ 3, inserting at 1 moves
    // it to 4. Inserting at end_ leaves end_ alone, so that entry waits for the next walk.
    if (k <= pos_) ++pos_;
    if (k < end_) ++end_;
  }
}

void HookList::Remove(Component* c, std::uint64_t seq) {
  std::size_t k = Find(seq);
  if (k < seqs_.size() && seqs_[k] == seq && items_[k] == c) {
    // Erasing here would shift entries under a running walk.
    items_[k] = nullptr;
    holes_ = true;
  }
}

bool HookList::Contains(const Component* c, std::uint64_t seq) const {
  std::size_t k = Find(seq);
  return k < seqs_.size() && seqs_[k] == seq && items_[k] == c;
}

void HookList::Compact() {
  if (!holes_ || walking_) return;
  std::size_t j = 0;
  for (std::size_t i = 0; i < items_.size(); ++i)
    if (items_[i]) {
      items_[j] = items_[i];
      seqs_[j] = seqs_[i];
      ++j;
    }
  items_.resize(j);
  seqs_.resize(j);
  holes_ = false;
}

}  // namespace vp
