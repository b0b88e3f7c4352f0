/*
 * Shows the outcome of an endless run and settles it. CallStart reads distance, bananas and time
 * from the play page, compares the distance with the stored best, then pays the bananas and
 * reports to the game services, and last broadcasts the run to whatever sits under the form. Two
 * flags keep the payment and the broadcast to one time each, even if CallStart runs again. Without
 * a play page the run counts as zero.
 */
#include "play/FormEndlessComplete.h"

#include <cstdio>

#include "core/Modules.h"
#include "core/RunResult.h"
#include "core/SaveLoad.h"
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

namespace {
constexpr size_t kTimeLine = 32;
constexpr size_t kScoreLine = 36;
constexpr int kMetresAchievement = 2000;
}  // namespace

void FormEndlessComplete::Serialize(vp::Fields& f) {
  f("containHigh", containHigh)("containGet", containGet)("containAd", containAd)(
      "bannerNative", bannerNative)("textScore", textScore)("textTime", textTime)(
      "txtHighScore", txtHighScore)("txtCoinColecct", txtCoinColecct)("btnReplay", btnReplay)("btnHome",
                                                                                              btnHome);
}

void FormEndlessComplete::Awake() {
  EndFormSteps::Wire(btnReplay, [this] { ButReplayClick(); });
  EndFormSteps::Wire(btnHome, [this] { ButHomeClick(); });
}

std::string FormEndlessComplete::NumberedText(size_t index, const std::string& value) {
  if (index >= Modules::listTextFont.size()) return "";
  std::string s = Modules::listTextFont[index].textValue;
  // Just the first placeholder is replaced; a text without one comes back unchanged.
  size_t at = s.find("[?]");
  if (at != std::string::npos) s.replace(at, 3, value);
  return s;
}

void FormEndlessComplete::CallStart() {
  PagePlay* page = PagePlay::Instance;
  if (page) page->SetBanerNative();
  int metres = page ? page->numMetter : 0;
  int coins = page ? page->numCoin : 0;
  float time = page ? page->timePlay : 0;
  // Written before the record is updated, so the label keeps the old best: with 1200 stored and a
  // run of 1500, it reads 1200m beside the record badge.
  if (txtHighScore) txtHighScore->text = "HighScore : " + std::to_string(Modules::highScore) + "m";
  bool record = metres > Modules::highScore;
  if (record) {
    Modules::highScore = metres;
    SaveLoad::SaveHighScore();
  }
  if (containHigh) containHigh->SetActive(record);
  // The flag is set before paying, so a repeated CallStart refreshes the labels but adds no
  // bananas and sends no reports.
  if (!banked_) {
    banked_ = true;
    BananaWallet::Add(coins);
    FirebaseManager::LogEventEarnBanana("EnlessGame");
    vp::Trace::Event("bank",
                     {{"form", "FormEndlessComplete"}, {"bananas", coins}, {"total", Modules::totalCoin}});
    // Must come after the record update above: it posts the best distance, which by then includes
    // this run, not the distance of a weaker run.
    GoogleSeviceManager::PostScoreLeaderbroad(Modules::highScore);
    // Strictly more than the limit: 2000 metres does not unlock it, 2001 does.
    if (metres > kMetresAchievement)
      GoogleSeviceManager::UnlockAchivement(GoogleSeviceManager::Id(GoogleID::Achivement_Marathon_Run2000m));
    GoogleSeviceManager::IncrementAchivemnet(
        GoogleSeviceManager::Id(GoogleID::Achivement_iCollectBanana_1000Ingame), coins);
  }
  if (!Modules::listTextFont.empty()) {
    char t[32];
    // Two decimals, so 83.456 seconds reads 83.46.
    std::snprintf(t, sizeof t, "%.2f", time);
    if (textScore) textScore->text = NumberedText(kScoreLine, std::to_string(metres));
    if (textTime) textTime->text = NumberedText(kTimeLine, t);
    if (txtCoinColecct) txtCoinColecct->text = "x" + std::to_string(coins);
  }
  // Whatever the form holds (the top-three panel) gets the run once.
  if (!resultSent_) {
    resultSent_ = true;
    // The first field is where the level form puts its level number; an endless run sends 0.
    gameObject()->BroadcastMessage(RunResult::kMessage, RunResult{0, time, metres});
  }
}

void FormEndlessComplete::ButReplayClick() {
  RunExit::Replay();
  EndFormSteps::AdsInter();
}

void FormEndlessComplete::ButHomeClick() {
  RunExit::ToMenu();
  EndFormSteps::AdsInter();
}
