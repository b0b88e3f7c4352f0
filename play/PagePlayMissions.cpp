// The level's missions counted into stars during a run.
#include "core/DataManager.h"
#include "core/Modules.h"
#include "platform/core/GameObject.h"
#include "platform/core/Trace.h"
#include "platform/ui/Image.h"
#include "play/PagePlay.h"
#include "play/StarCheck.h"

namespace {
// Keeps the run's own mission list, the saved list and the done flags and counters per mission
// type in step. GetMissionOngame has to fill them first, since CheckMissionOnGame returns at once
// on an empty list. Progress goes to the first running mission of its type, and that mission's
// index also picks its star slot and its saved entry.
constexpr size_t kMissionTypes = 43;

// The result points into the model, so a change made through it changes the model. Levels count
// from 1: level 1 reads index 0, and a level outside the list gives null.
std::vector<MissionInfo>* LevelMissions(MissonOnGameModel& model) {
  size_t i = static_cast<size_t>(Modules::levelRun - 1);
  if (Modules::levelRun < 1 || i >= model.missionLevels.size()) return nullptr;
  return &model.missionLevels[i].missionInfos;
}
}  // namespace

std::vector<MissionInfo>* PagePlay::missionInfosBase() {
  return DataManager::Instance ? LevelMissions(DataManager::Instance->missonOnGame) : nullptr;
}

std::vector<MissionInfo>* PagePlay::missionInfosSave() {
  return DataManager::Instance ? LevelMissions(DataManager::Instance->missonOnGameSave) : nullptr;
}

void PagePlay::GetMissionOngame() {
  // Types start as done, so events the level does not ask for are dropped early; the loop below
  // reopens the types that are present.
  missionDones.assign(kMissionTypes, true);
  missionNumber.assign(kMissionTypes, 0);
  missionOnGame.clear();
  // A copy, so the states set during the run leave the base list untouched.
  if (auto* base = missionInfosBase()) missionOnGame = *base;
  for (auto& m : missionOnGame) {
    m.State = MISSON_STATE::Running;
    size_t t = static_cast<size_t>(m.TYPE);
    if (t < kMissionTypes) missionDones[t] = false;
  }
  // A reward reached but not yet marked Rewarded can be earned again; a Rewarded entry keeps its
  // state and so blocks a second bonus.
  if (auto* saved = missionInfosSave())
    for (auto& m : *saved)
      if (m.State != MISSON_STATE::Rewarded) m.State = MISSON_STATE::Running;
}

void PagePlay::CheckMissionOnGame(MISSION_TYPE type, int number) {
  size_t t = static_cast<size_t>(type);
  if (Modules::runEndless || TutorialSence || type == MISSION_TYPE::None || missionOnGame.empty() ||
      t >= missionDones.size() || missionDones[t])
    return;
  for (size_t i = 0; i < missionOnGame.size(); ++i) {
    MissionInfo& m = missionOnGame[i];
    if (m.TYPE != type || m.State != MISSON_STATE::Running) continue;
    missionNumber[t] += number;
    if (i < starChecks.size() && starChecks[i]) starChecks[i]->CallCheck(missionNumber[t], m.numberNeed);
    vp::Trace::Event("mission", {{"type", static_cast<int>(type)},
                                 {"slot", i},
                                 {"progress", missionNumber[t]},
                                 {"need", m.numberNeed}});
    if (missionNumber[t] < m.numberNeed) return;
    missionDones[t] = true;
    ++numStarNow;
    m.State = MISSON_STATE::Reward;
    std::vector<MissionInfo>* saved = missionInfosSave();
    // The star counts in any case, but the bonus is added only while the saved entry is still
    // Running.
    if (saved && i < saved->size() && (*saved)[i].State == MISSON_STATE::Running) {
      (*saved)[i].State = MISSON_STATE::Reward;
      const auto& rewards = m.ItemRewards;
      if (!rewards.empty()) {
        size_t r = static_cast<size_t>(rewards[0].TYPE);
        if (r < numberBonusItem.size()) numberBonusItem[r] += rewards[0].number;
      }
      if (rewards.size() > 1) numberBonusItem[0] += rewards[1].number;
    }
    for (size_t k = 0; k < missionOnGame.size(); ++k)
      if (missionOnGame[k].TYPE == type && missionOnGame[k].State == MISSON_STATE::Running) {
        missionDones[t] = false;
        // The next mission of the same type starts from zero and any surplus is dropped: 12
        // counted towards a need of 10 does not pass on the 2.
        missionNumber[t] = 0;
        break;
      }
    return;
  }
}

void PagePlay::SetMissionIcon(StarCheck& slot, MISSION_TYPE type) {
  size_t t = static_cast<size_t>(type);
  if (!slot.icon || t >= list_spriteMission.size()) return;
  slot.icon->sprite = vp::SpriteRef(list_spriteMission[t]);
}
