/*
 * Takes the player out of a run by loading another scene. The named exits go through ToScene,
 * which swaps a scene that does not exist for the play scene, notes where the run came from,
 * restores normal speed and loads. Run settings in Modules and DataManager must be set before that
 * load.
 */
#include "play/RunExit.h"

#include "core/DataManager.h"
#include "core/Modules.h"
#include "core/SencesName.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/Time.h"
#include "platform/core/Trace.h"

namespace {
bool Ships(const std::string& scene) {
  return vp::Resources::Exists("Scenes/" + scene);
}
}  // namespace

std::string RunExit::Resolve(const std::string& scene) {
  if (Ships(scene)) return scene;
  return SencesName::Play;
}

void RunExit::ToScene(const std::string& scene) {
  std::string to = Resolve(scene);
  if (to != scene) {
    vp::Log::Info("scene \"", scene, "\" is not in this build; loading \"", to, "\"");
    // Without the chapter screen the next open level is where a player would go.
    if (scene == SencesName::Chapter && !Modules::runEndless) {
      // Levels count from 1 and dataLevel from 0, so levelRun 4 reads dataLevel[4], the entry of
      // level 5. A negative entry keeps the current level.
      size_t next = static_cast<size_t>(Modules::levelRun);  // index of the level after this one
      if (Modules::levelRun < Modules::totalLevel && next < Modules::dataLevel.size() &&
          Modules::dataLevel[next] >= 0)
        ++Modules::levelRun;
    }
  }
  vp::Scene* s = vp::Engine::Get().activeScene();
  Modules::oldScene = s ? s->name() : Modules::oldScene;
  vp::Trace::Event("leave_run", {{"to", scene}, {"loads", to}});
  vp::Time::SetTimeScale(1);
  vp::Engine::Get().LoadScene(to);
}

void RunExit::Replay() {
  // Asking first avoids the fallback message in ToScene.
  ToScene(Ships(SencesName::Loading) ? SencesName::Loading : SencesName::Play);
}

void RunExit::ToChapter() {
  ToScene(SencesName::Chapter);
}

void RunExit::ToMenu() {
  ToScene(SencesName::Menu);
}

void RunExit::ToShop() {
  if (DataManager::Instance) DataManager::Instance->pageShopStart = PAGE_SHOP::Upgrade_Object;
  Modules::oldSceneShop = SencesName::Chapter;
  ToScene(SencesName::Shop);
}
