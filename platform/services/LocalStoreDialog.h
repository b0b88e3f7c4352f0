#pragma once
// The local test store's confirmation dialog, drawn over the game: what is being bought (or
// restored) and its price, with "BtnStoreConfirm" and "BtnStoreCancel". The answer comes from
// the player's tap, or by itself after `autoSeconds` when the store's setting gives one. After
// the answer it shows the result for a moment and closes.
#include <functional>
#include <optional>
#include <string>

#include "platform/core/Object.h"
#include "platform/services/InAppStore.h"

namespace vp {

class GameObject;
class Text;

class LocalStoreDialog {
 public:
  struct Request {
    std::string title;    // "Confirm purchase", "Restore purchases"
    std::string item;     // the product's name
    std::string detail;   // price line
    std::string confirm;  // the confirm button's label
    std::optional<PurchaseOutcome> autoAnswer;
    double autoSeconds = 0.5;
    double resultSeconds = 0.8;
  };

  // `answered` runs once with the outcome, as soon as there is one; it returns the line to
  // show while the dialog closes.
  void Open(Request request, std::function<std::string(PurchaseOutcome)> answered);
  void Update();
  bool open() const { return open_; }
  void Answer(PurchaseOutcome outcome);

 private:
  void Destroy();

  bool open_ = false;
  bool answered_ = false;
  double openedAt_ = 0, answeredAt_ = 0;
  Request request_;
  std::function<std::string(PurchaseOutcome)> onAnswer_;
  Handle<GameObject> root_, buttons_;
  Handle<Text> result_;
};

}  // namespace vp
