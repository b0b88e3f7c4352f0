/*
 * Builds the dialog's UI objects in Open, takes a single answer from a button or from the timer in
 * Update, and removes the objects again. The flags open_ and answered_ carry the state: open
 * without an answer waits, open with an answer shows the result line until its time is up. Update
 * must be called regularly, since both the automatic answer and the closing happen there.
 */
#include "platform/services/LocalStoreDialog.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Trace.h"
#include "platform/services/LocalAdUi.h"
#include "platform/ui/Text.h"

namespace vp {
namespace {
constexpr Color kShade{0.03f, 0.05f, 0.08f, 0.75f};
constexpr Color kSheet{0.96f, 0.97f, 0.99f, 1};
constexpr Color kInk{0.10f, 0.12f, 0.16f, 1};
constexpr Color kBar{0.16f, 0.42f, 0.85f, 1};
constexpr Color kConfirm{0.16f, 0.55f, 0.30f, 1};
constexpr Color kCancel{0.45f, 0.47f, 0.52f, 1};
}  // namespace

void LocalStoreDialog::Open(Request request, std::function<std::string(PurchaseOutcome)> answered) {
  // Removes the canvas of an earlier dialog first, so reopening does not leave it behind.
  Destroy();
  open_ = true;
  answered_ = false;
  request_ = std::move(request);
  onAnswer_ = std::move(answered);
  openedAt_ = Time::realtimeSinceStartup();

  GameObject* root = adui::MakeCanvas("LocalStoreDialog", adui::kOverlayOrder + 1);
  root_ = root;
  GameObject* shade = adui::MakeFill(root, "Shade", kShade);
  GameObject* sheet = adui::MakeBox(shade, "Sheet", {0.5f, 0.5f}, {1100, 640});
  adui::AddImage(sheet, {}, kSheet);
  GameObject* bar = adui::MakeBox(sheet, "Bar", {0.5f, 1}, {1100, 110}, {0, -55});
  adui::AddImage(bar, {}, kBar, false);
  adui::AddText(adui::MakeBox(bar, "Title", {0.5f, 0.5f}, {1040, 100}),
                "Test Store \xC2\xB7 " + request_.title, 48);
  adui::AddText(adui::MakeBox(sheet, "Item", {0.5f, 0.5f}, {1000, 110}, {0, 120}), request_.item, 60, kInk)
      ->outlineWidth = 0;
  adui::AddText(adui::MakeBox(sheet, "Detail", {0.5f, 0.5f}, {1000, 90}, {0, 20}), request_.detail, 48, kInk)
      ->outlineWidth = 0;
  // Sits at the same spot as the buttons (y -170) and starts empty; Answer hides the buttons
  // before the text appears here.
  Text* result =
      adui::AddText(adui::MakeBox(sheet, "Result", {0.5f, 0.5f}, {1000, 90}, {0, -170}), "", 52, kInk);
  result->outlineWidth = 0;
  result_ = result;
  GameObject* buttons = adui::MakeBox(sheet, "Buttons", {0.5f, 0.5f}, {1100, 200}, {0, -170});
  buttons_ = buttons;
  // Both button callbacks capture this, so the dialog must outlive the buttons.
  adui::MakeButton(buttons, "BtnStoreCancel", "Cancel", {0.5f, 0.5f}, {400, 120}, {-230, 0}, kCancel,
                   [this] { Answer(PurchaseOutcome::Cancelled); });
  adui::MakeButton(buttons, "BtnStoreConfirm", request_.confirm, {0.5f, 0.5f}, {400, 120}, {230, 0}, kConfirm,
                   [this] { Answer(PurchaseOutcome::Confirmed); });
  Trace::Event("store", {{"dialog", request_.title}, {"item", request_.item}});
}

void LocalStoreDialog::Answer(PurchaseOutcome outcome) {
  // Only the first answer counts: a second tap, or a tap after the automatic answer, ends here.
  if (!open_ || answered_) return;
  answered_ = true;
  answeredAt_ = Time::realtimeSinceStartup();
  if (GameObject* b = buttons_.Get()) b->SetActive(false);
  // Moved into a local so the member no longer holds the callback while it runs. An empty callback
  // gives an empty result line.
  auto answer = std::move(onAnswer_);
  onAnswer_ = nullptr;
  const std::string line = answer ? answer(outcome) : "";
  if (Text* r = result_.Get()) r->text = line;
}

void LocalStoreDialog::Update() {
  if (!open_) return;
  const double now = Time::realtimeSinceStartup();
  // With the default times, a dialog opened at 10.0 answers itself in the first Update at or after
  // 10.5, then closes in the first one at least 0.8 after that answer.
  if (!answered_ && request_.autoAnswer && now - openedAt_ >= request_.autoSeconds)
    Answer(*request_.autoAnswer);
  if (answered_ && now - answeredAt_ >= request_.resultSeconds) {
    open_ = false;
    Destroy();
  }
}

void LocalStoreDialog::Destroy() {
  if (GameObject* r = root_.Get()) Engine::Get().Destroy(r);
  root_.Reset();
  buttons_.Reset();
  result_.Reset();
}

}  // namespace vp
