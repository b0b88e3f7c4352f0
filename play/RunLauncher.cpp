/*
 * Prepares a run before its scene exists, by filling the shared run settings and leaving two
 * callbacks on the engine. One writes the outcome into the report, the other adds the autopilot
 * when a run scene loads. The returned name is what the caller should load first.
 */
#include "play/RunLauncher.h"

#include "bot/Autopilot.h"
#include "core/DataManager.h"
#include "core/Modules.h"
#include "core/SencesName.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "play/PagePlay.h"
#include "run/GroundController.h"

namespace {

const char* OutcomeName(GAME_FINISH g) {
  switch (g) {
    case GAME_FINISH::Lose:
      return "Lose";
    case GAME_FINISH::Victory:
      return "Victory";
    case GAME_FINISH::RunEnless:
      return "RunEnless";
    default:
      return "None";
  }
}

}  // namespace

std::string PrepareRun(int level, bool endless, bool bot, double botStopsAt) {
  vp::Engine& e = vp::Engine::Get();
  // Values are read when the report is made, not now, so a missing page or DataManager gives zeros
  // and "None". A numProcess of 0.25 is reported as 25.
  e.reportExtras = [](vp::Json& r) {
    GAME_FINISH g = DataManager::Instance ? DataManager::Instance->game_Finish : GAME_FINISH::None;
    r["outcome"] = OutcomeName(g);
    r["level"] = Modules::runEndless ? 0 : Modules::levelRun;
    PagePlay* page = PagePlay::Instance;
    r["metres"] = PagePlay::RunMetres();
    r["progress"] = page && !Modules::runEndless ? page->numProcess * 100 : 0.0f;
    r["bananas"] = page ? page->numCoin : 0;
    r["stars"] = page ? page->numStarNow : 0;
    r["deaths"] = page ? page->deaths() : 0;
  };
  // The callback stays installed, so a replay that loads the scene again gets a new autopilot.
  if (bot) {
    // Any run scene: "Play", or a fixture scene built on it (it carries the ground strip).
    e.sceneLoaded.push_back([botStopsAt](vp::Scene& s) {
      if (s.name() != SencesName::Play && !GroundController::Instance) return;
      vp::GameObject* go = vp::Engine::Get().CreateGameObject("Autopilot");
      go->AddComponent<Autopilot>()->stopPlayingAt = static_cast<float>(botStopsAt);
    });
  }
  if (!endless && level <= 0) return "";
  // Endless wins when a level is given too.
  if (endless) {
    Modules::runEndless = true;
    Modules::levelRun = 1;
  } else {
    if (level > Modules::totalLevel) {
      vp::Log::Error("--level ", level, " is past the last level (", Modules::totalLevel, "); playing level ",
                     Modules::totalLevel);
      level = Modules::totalLevel;
    }
    Modules::runEndless = false;
    Modules::levelRun = level;
  }
  return SencesName::Play;
}
