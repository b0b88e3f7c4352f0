/*
 * Builds a full-screen ad from the adui helpers and runs it as a small state machine on real time.
 * Open creates the canvas and stores the hooks, Update compares the elapsed time with the settings
 * to reveal the button, finish, skip or fail, and Press handles a tap. Every ending goes through
 * Finish, which removes the screen before it calls the closed hook. Update has to be called
 * regularly, since nothing here advances by itself.
 */
#include "platform/services/LocalAdOverlay.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Trace.h"
#include "platform/services/LocalAdUi.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace vp {
namespace {
constexpr Color kShade{0.05f, 0.07f, 0.06f, 0.96f};
constexpr Color kCard{0.98f, 0.95f, 0.86f, 1};
constexpr Color kInk{0.17f, 0.11f, 0.08f, 1};
constexpr Color kBadge{0.98f, 0.78f, 0.18f, 1};
constexpr Color kClose{0.25f, 0.25f, 0.28f, 0.95f};
constexpr Color kAction{0.22f, 0.62f, 0.27f, 1};

// Rounds up, so 4.2 seconds left reads "5" and "0" appears only when the time is out. The tiny
// subtraction keeps rounding noise such as 3.0000000001 from reading as 4.
std::string Seconds(double s) {
  return std::to_string(static_cast<int>(std::ceil(std::max(0.0, s) - 1e-9)));
}
}  // namespace

double LocalAdOverlay::elapsed() const {
  return open_ ? Time::realtimeSinceStartup() - startedAt_ : 0;
}

void LocalAdOverlay::Open(const std::string& title, bool rewarded, const AdCreative& c,
                          const AdKindSettings& s, Hooks hooks) {
  // Clears a previous screen without calling its closed hook; only Finish does that.
  Destroy();
  open_ = true;
  rewarded_ = rewarded;
  finished_ = failed_ = false;
  settings_ = s;
  hooks_ = std::move(hooks);
  url_ = c.url;
  startedAt_ = Time::realtimeSinceStartup();

  GameObject* root = adui::MakeCanvas("LocalAdOverlay", adui::kOverlayOrder);
  root_ = root;
  GameObject* shade = adui::MakeFill(root, "Shade", kShade);
  GameObject* card = adui::MakeBox(shade, "Card", {0.5f, 0.5f}, {1280, 820}, {0, -20});
  adui::AddImage(card, {}, kCard);
  GameObject* pic = adui::MakeBox(card, "Creative", {0.5f, 0.5f}, {1180, 470}, {0, 120});
  adui::AddImage(pic, c.image.empty() ? SpriteRef() : SpriteRef(c.image),
                 c.image.empty() ? Color{0.4f, 0.7f, 0.35f, 1} : Color::White(), false);
  adui::AddText(adui::MakeBox(card, "Headline", {0.5f, 0.5f}, {1180, 80}, {0, -160}), c.headline, 64, kInk)
      ->outlineWidth = 0;
  adui::AddText(adui::MakeBox(card, "Body", {0.5f, 0.5f}, {1180, 60}, {0, -230}), c.body, 34, kInk)
      ->outlineWidth = 0;
  // Following the ad does not close it: the time runs on and the ad still ends through Update or
  // Press.
  adui::MakeButton(card, "BtnAdLearnMore", c.callToAction.empty() ? "Learn more" : c.callToAction,
                   {0.5f, 0.5f}, {420, 100}, {0, -330}, kAction, [this] {
                     Trace::Event("ad", {{"overlay", "learnMore"}});
                     if (!url_.empty()) Application::OpenURL(url_);
                     if (hooks_.leftApplication) hooks_.leftApplication();
                   });
  GameObject* badge = adui::MakeBox(shade, "Badge", {0, 1}, {520, 90}, {300, -70});
  adui::AddImage(badge, {}, kBadge, false);
  adui::AddText(badge, title, 44, kInk)->outlineWidth = 0;
  GameObject* count = adui::MakeBox(shade, "Countdown", {0.5f, 1}, {760, 90}, {0, -70});
  countdown_ = adui::AddText(count, "", 48);
  Text* label = nullptr;
  Button* close = adui::MakeButton(
      shade, "BtnAdClose", "", {1, 1}, {440, 100}, {-250, -70}, kClose, [this] { Press(); }, &label);
  button_ = close->gameObject();
  buttonLabel_ = label;
  close->gameObject()->SetActive(false);
  Trace::Event("ad", {{"overlay", title}, {"open", true}});
  // Fills in the texts at once instead of leaving them blank until the next frame. With outcome
  // Skip and skipAfter 0 this already closes the ad, so the closed hook can run before Open
  // returns.
  Update();
}

void LocalAdOverlay::Update() {
  if (!open_) return;
  const double t = elapsed();
  // A scripted failure comes halfway through, but after one second at the latest: 5 seconds of ad
  // fail at 1, 1 second fails at 0.5.
  if (!finished_ && !failed_ && settings_.outcome == AdScript::Fail &&
      t >= std::min(1.0, settings_.seconds / 2)) {
    failed_ = true;
    endedAt_ = t;
  }
  if (failed_) {
    if (Text* c = countdown_.Get()) c->text = "The video could not play";
    // Leaves the failure message up for a second before closing.
    if (t - endedAt_ >= 1) Finish(End::Failed);
    return;
  }
  if (!finished_ && settings_.outcome == AdScript::Skip && t >= settings_.skipAfter) {
    Finish(End::Skipped);
    return;
  }
  if (!finished_ && t >= settings_.seconds) {
    finished_ = true;
    endedAt_ = t;
    if (hooks_.finished) hooks_.finished();
    // The hook may have closed the ad, and then there is nothing left to update.
    if (!open_) return;
  }
  const bool canClose = finished_ || t >= settings_.skipAfter;
  if (GameObject* b = button_.Get()) b->SetActive(canClose);
  if (Text* l = buttonLabel_.Get())
    l->text = finished_ ? "Close \xC3\x97" : (rewarded_ ? "Skip (no reward)" : "Skip \xC3\x97");
  if (Text* c = countdown_.Get()) {
    if (finished_)
      c->text = rewarded_ ? "Reward earned!" : "Thanks for watching";
    else
      c->text = (rewarded_ ? "Reward in " : "Ad ends in ") + Seconds(settings_.seconds - t) + " s";
  }
  // An autoClose of 0 closes in the same Update that finished the ad; a negative one leaves
  // closing to Press.
  if (finished_ && settings_.autoClose >= 0 && t - endedAt_ >= settings_.autoClose) {
    Finish(End::Finished);
    return;
  }
}

void LocalAdOverlay::Press() {
  if (!open_) return;
  const double t = elapsed();
  // PressClose can get here while the button is still hidden, so the time is checked again.
  if (!finished_ && t < settings_.skipAfter) return;
  Finish(finished_ ? End::Finished : End::Skipped);
}

void LocalAdOverlay::Finish(End end) {
  if (!open_) return;
  open_ = false;
  Destroy();
  Trace::Event("ad", {{"overlay", "closed"},
                      {"end", end == End::Finished  ? "finished"
                              : end == End::Skipped ? "skipped"
                                                    : "failed"}});
  // Takes the hook out and clears the rest before the call, so a callback that opens the next ad
  // does not have its new hooks wiped afterwards.
  auto closed = std::move(hooks_.closed);
  hooks_ = {};
  if (closed) closed(end);
}

void LocalAdOverlay::Destroy() {
  if (GameObject* r = root_.Get()) Engine::Get().Destroy(r);
  root_.Reset();
  button_.Reset();
  countdown_.Reset();
  buttonLabel_.Reset();
}

}  // namespace vp
