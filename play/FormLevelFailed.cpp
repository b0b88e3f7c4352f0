/*
 * Settles and shows a failed run. CallStart takes the bananas and stars from the play page, pays
 * the bananas once, then fills in the labels, the stars and the shop badge. As payment does not
 * wait for an animation, the button handlers have nothing left to bank and deal just with the ad,
 * the mission data and the way out.
 */
#include "play/FormLevelFailed.h"

#include "core/Modules.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/core/Trace.h"
#include "platform/ui/Text.h"
#include "play/BananaWallet.h"
#include "play/EndFormSteps.h"
#include "play/PagePlay.h"
#include "play/RunExit.h"
#include "services/FirebaseManager.h"
#include "services/GoogleID.h"
#include "services/GoogleSeviceManager.h"

void FormLevelFailed::Serialize(vp::Fields& f) {
  f("containStar", containStar)("containAd", containAd)("bannerNative", bannerNative)("btnReplay", btnReplay)(
      "btnHome", btnHome)("btnShop", btnShop)("btnChapter", btnChapter)("txtTotalBanana", txtTotalBanana);
}

void FormLevelFailed::Awake() {
  EndFormSteps::Wire(btnReplay, [this] { ButReplayClick(); });
  EndFormSteps::Wire(btnHome, [this] { ButHomeClick(); });
  EndFormSteps::Wire(btnShop, [this] { ButShopClick(); });
  // The chapter button is wired by the scene (its own message), as the form leaves it alone.
  Listen("ButChapterClick", [this](const vp::MessageArg&) { ButChapterClick(); });
}

void FormLevelFailed::CallStart() {
  PagePlay* page = PagePlay::Instance;
  int coins = page ? page->numCoin : 0;
  // Guards payment, event and achievement together; a second CallStart just redraws the form.
  if (!banked_) {
    banked_ = true;
    BananaWallet::Add(coins);
    FirebaseManager::LogEventEarnBanana("FailedGame");
    GoogleSeviceManager::IncrementAchivemnet(
        GoogleSeviceManager::Id(GoogleID::Achivement_iCollectBanana_1000Ingame), coins);
    vp::Trace::Event("bank",
                     {{"form", "FormLevelFailed"}, {"bananas", coins}, {"total", Modules::totalCoin}});
  }
  if (txtTotalBanana) txtTotalBanana->text = "x" + std::to_string(coins);
  // The stars are display only: nothing here writes them to the level data, so a failed run cannot
  // change a level's saved result.
  EndFormSteps::ShowStars(containStar, page ? page->numStarNow : 0);
  if (page) page->SetBanerNative();
  EndFormSteps::ShopBadge(btnShop);
}

void FormLevelFailed::ButReplayClick() {
  EndFormSteps::AdsInter();
  RunExit::Replay();
}

// The one exit here without an interstitial.
void FormLevelFailed::ButShopClick() {
  EndFormSteps::SaveDataMission();
  RunExit::ToShop();
}

void FormLevelFailed::ButHomeClick() {
  // The ad request and the save come before the exit call, which starts leaving this screen.
  EndFormSteps::AdsInter();
  EndFormSteps::SaveDataMission();
  RunExit::ToMenu();
}

void FormLevelFailed::ButChapterClick() {
  EndFormSteps::AdsInter();
  EndFormSteps::SaveDataMission();
  RunExit::ToChapter();
}
