// The play page's tutorial overlay: the tutorial scene's controller and trigger areas call these
// to show the slides, the pointing hands and the instruction, to walk the player through a
// power-up (buying it in the in-run shop included) and to end the tutorial.
#include "core/DataManager.h"
#include "core/Modules.h"
#include "core/SceneSwitch.h"
#include "core/SencesName.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Trace.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UISystem.h"
#include "play/BananaWallet.h"
#include "play/LocalText.h"
#include "play/PagePlay.h"
#include "services/FirebaseManager.h"
#include "tutorial/TutFail.h"

namespace {

void Show(const vp::Handle<vp::GameObject>& h, bool on) {
  if (h) h->SetActive(on);
}

// A hand with a "Touch" and a "Buttons" variant shows the one of the control scheme in use.
void ShowSchemeHand(const vp::Handle<vp::GameObject>& h, bool touch) {
  if (!h) return;
  h->SetActive(true);
  // Children with other names keep their own state, so art shared by both schemes can sit beside
  // the two variants.
  for (vp::Transform* t : h->transform().children()) {
    const std::string& n = t->gameObject()->name();
    if (n == "Touch") t->gameObject()->SetActive(touch);
    if (n == "Buttons") t->gameObject()->SetActive(!touch);
  }
}

void WireButton(const vp::Handle<vp::GameObject>& go, std::function<void()> fn) {
  if (!go) return;
  if (auto* b = go->GetComponent<vp::Button>()) b->AddListener(std::move(fn));
}

}  // namespace

void PagePlay::SerializeTutorial(vp::Fields& f) {
  f("PanelTutorial", PanelTutorial)("imgTutorial", imgTutorial)("listTutorial", listTutorial)(
      "listTutorialText", listTutorialText)("txtTutorialSlide", txtTutorialSlide)("btnNextImg", btnNextImg)(
      "btnSkipTutorial", btnSkipTutorial);
  f("UITutInfo", UITutInfo)("txtTutInfo", txtTutInfo)("Hand_Jump", Hand_Jump)("Hand_Down", Hand_Down)(
      "Hand_Power", Hand_Power)("Arrow_process", Arrow_process)("HandClickProtect", HandClickProtect)(
      "HandClickMagnet", HandClickMagnet)("HandClickx2Banana", HandClickx2Banana);
  f("btnTusNext", btnTusNext)("txtColectBanana", txtColectBanana)("txtTotalBanana", txtTotalBanana)(
      "UITutFail", UITutFail)("tutorialStepCoins", tutorialStepCoins);
}

// The buttons are wired before the panel is checked, so btnTusNext gets its listener even in a
// scene that opens without slides. In that case the time scale is left alone and StartPlay is not
// called from here.
void PagePlay::StartTutorial() {
  WireButton(btnNextImg, [this] { ActionNextImageTutorial(); });
  WireButton(btnSkipTutorial, [this] { ActionSkipImageTutorial(); });
  WireButton(btnTusNext, [this] { ButTusNextClick(); });
  if (!PanelTutorial || !PanelTutorial->activeSelf()) return;
  // The slides come before play: the run waits under them.
  vp::Time::SetTimeScale(0);
  numberImg = 0;
  if (imgTutorial && !listTutorial.empty()) imgTutorial->sprite = vp::SpriteRef(listTutorial[0]);
  if (txtTutorialSlide && !listTutorialText.empty())
    txtTutorialSlide->text = LocalText::Get(listTutorialText[0]);
  vp::Trace::Event("popup", {{"box", "PanelTutorial"}, {"slide", 0}});
}

// numberImg is the index of the slide on show. With three slides the first two presses show 1 and
// 2; the third gives 3, which is past the end, so the counter goes back to 0 and the skip path
// ends the slides. That path plays the click itself, so it is not played here as well.
void PagePlay::ActionNextImageTutorial() {
  ++numberImg;
  if (numberImg < static_cast<int>(listTutorial.size())) {
    const size_t i = static_cast<size_t>(numberImg);
    if (imgTutorial) imgTutorial->sprite = vp::SpriteRef(listTutorial[i]);
    if (txtTutorialSlide && i < listTutorialText.size())
      txtTutorialSlide->text = LocalText::Get(listTutorialText[i]);
    vp::UISystem::PlaySound("click");
    vp::Trace::Event("tutorial_slide", {{"slide", numberImg}});
    return;
  }
  numberImg = 0;
  ActionSkipImageTutorial();
}

// Both ways out of the slides end here. Time runs again before StartPlay, undoing the stop made in
// StartTutorial.
void PagePlay::ActionSkipImageTutorial() {
  vp::UISystem::PlaySound("click");
  Show(PanelTutorial, false);
  vp::Time::SetTimeScale(1);
  StartPlay();
}

void PagePlay::TutorialStepCoins(TUTORIAL_TYPE type) {
  // Each step pays once: the area may be passed again by another collider of the monkey.
  const unsigned bit = 1u << static_cast<unsigned>(type);
  // Each type owns the bit at its enum value, so a type with value 3 tests 8; values must stay
  // below the bit width of unsigned.
  if (tutorialPaid_ & bit) return;
  // Marked before the wallet is asked, so a failed save is logged once and not tried again when
  // the area is passed again.
  tutorialPaid_ |= bit;
  if (!BananaWallet::Add(tutorialStepCoins)) vp::Log::Error("tutorial: the step's bananas were not saved");
  vp::Trace::Event("tutorial_coins",
                   {{"type", std::string(vpEnumName(type))}, {"total", Modules::totalCoin}});
}

// Stops time and raises the panel, then sets up the step. Jump, drop and surf get a hand for the
// control scheme; a power-up step raises its flag, pays, sets its text and starts its hand
// walkthrough. Asking again for the same power-up pays nothing more but moves its hand one step
// on.
void PagePlay::ShowTutorial(TUTORIAL_TYPE type) {
  vp::Time::SetTimeScale(0);
  // The drop step asks every frame; the trace notes it once.
  if (!UITutInfo || !UITutInfo->activeSelf() || type != shownTutorial_)
    vp::Trace::Event("tutorial_show", {{"type", std::string(vpEnumName(type))}});
  shownTutorial_ = type;
  Show(UITutInfo, true);
  switch (type) {
    case TUTORIAL_TYPE::Jump:
    case TUTORIAL_TYPE::JumpDouble:
      ShowSchemeHand(Hand_Jump, useTouch);
      break;
    case TUTORIAL_TYPE::Down:
      ShowSchemeHand(Hand_Down, useTouch);
      break;
    case TUTORIAL_TYPE::Suft:
      ShowSchemeHand(Hand_Power, useTouch);
      Show(Arrow_process, true);
      break;
    case TUTORIAL_TYPE::UseProtect:
      Tut_Protect = true;
      // ShowHandStep clears just the list it is given, so hands left from the magnet step have to
      // be hidden here.
      for (auto& h : HandClickMagnet) Show(h, false);
      TutorialStepCoins(type);
      SetTutInfo(LocalText::Get("TUT_PROTECT"));
      Tut_Protect_ShowHand();
      break;
    case TUTORIAL_TYPE::UseMagnet:
      Tut_Magnet = true;
      TutorialStepCoins(type);
      SetTutInfo(LocalText::Get("TUT_MAGNET"));
      Tut_Magnet_ShowHand();
      break;
    case TUTORIAL_TYPE::UseX2Banana:
      Tut_x2Banana = true;
      for (auto& h : HandClickProtect) Show(h, false);
      TutorialStepCoins(type);
      SetTutInfo(LocalText::Get("TUT_X2BANANA"));
      Tut_x2Banana_ShowHand();
      break;
    default:  // None and Complete only stop the game with the panel up
      break;
  }
}

void PagePlay::SetTutInfo(const std::string& text) {
  if (txtTutInfo) txtTutInfo->text = text;
}

void PagePlay::CLoseTutorial() {
  vp::Time::SetTimeScale(1);
  Show(UITutInfo, false);
  if (!IsTutorialScene()) return;
  for (auto* h : {&Hand_Down, &Hand_Jump, &Hand_Power, &Arrow_process}) Show(*h, false);
}

// Shows one hand of the list and counts on. With two hands and step at 0, the calls show hand 0,
// then hand 1, then none; step keeps growing past the end, and the range check makes later calls
// just hide the list. The counter is not reset here.
void PagePlay::ShowHandStep(std::vector<vp::Handle<vp::GameObject>>& hands, int& step) {
  vp::Time::SetTimeScale(0);
  for (auto& h : hands) Show(h, false);
  if (step >= 0 && step < static_cast<int>(hands.size())) Show(hands[static_cast<size_t>(step)], true);
  ++step;
}

void PagePlay::Tut_Protect_ShowHand() {
  ShowHandStep(HandClickProtect, Number_ProtectStep);
}

void PagePlay::Tut_Magnet_ShowHand() {
  ShowHandStep(HandClickMagnet, Number_Magnet);
}

void PagePlay::Tut_x2Banana_ShowHand() {
  ShowHandStep(HandClickx2Banana, Number_x2BananaStep);
}

// activeInHierarchy also takes the parents into account: a panel switched on under a hidden parent
// does not count as open.
bool PagePlay::TutorialOverlayOpen() const {
  return (UITutInfo && UITutInfo->activeInHierarchy()) ||
         (PanelTutorial && PanelTutorial->activeInHierarchy());
}

void PagePlay::ShowPopupFinishTutorial(bool finished) {
  vp::Time::SetTimeScale(0);
  // This branch banks nothing from numCoin; the step payments went to the wallet earlier, through
  // TutorialStepCoins.
  if (!finished) {
    ++deaths_;
    phase_ = RunPhase::GameOver;
    OpenBox(UITutFail, "UITutFail");
    if (auto* box = UITutFail ? UITutFail->GetComponent<TutFail>() : nullptr) box->CallStart();
    return;
  }
  phase_ = RunPhase::LevelEnd;
  // A failed save is logged and the popup still opens, so the run ends the same way for the
  // player.
  if (!BananaWallet::Add(numCoin)) vp::Log::Error("tutorial: the run's bananas were not saved");
  FirebaseManager::LogEventEarnBanana("Tutorial");
  const std::string count = "x" + std::to_string(numCoin);
  if (txtColectBanana) txtColectBanana->text = count;
  if (txtTotalBanana) txtTotalBanana->text = count;
  PlayEndSound(true);
  OpenBox(PopupFinishTutorial, "PopupFinishTutorial");
  FirebaseManager::LogEventFinishTutorial();
}

void PagePlay::ButTusNextClick() {
  vp::UISystem::PlaySound("click");
  if (DataManager::Instance) DataManager::Instance->chapterTutorial = true;
  vp::Trace::Event("tutorial_next", {{"to", SencesName::Chapter}});
  SceneSwitch::To(SencesName::Chapter);
}

// Moves on the hand of whichever power-up is being taught; with no flag up it does nothing and
// leaves the time scale as it is.
void PagePlay::TutorialWalkthroughNext() {
  if (Tut_Magnet) Tut_Magnet_ShowHand();
  if (Tut_Protect) Tut_Protect_ShowHand();
  if (Tut_x2Banana) Tut_x2Banana_ShowHand();
}

void PagePlay::TutorialItemUsed(TypeItemBuy type) {
  bool* flag = type == TypeItemBuy::Magnet     ? &Tut_Magnet
               : type == TypeItemBuy::Protect  ? &Tut_Protect
               : type == TypeItemBuy::X2Banana ? &Tut_x2Banana
                                               : nullptr;
  // Using an item that is not being taught must not close the panel or restart time in the middle
  // of another step.
  if (!flag || !*flag) return;
  *flag = false;
  CLoseTutorial();
}
