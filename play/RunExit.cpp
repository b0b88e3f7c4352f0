#include "play/RunExit.h"

#include "core/DataManager.h"
#include "core/Modules.h"
#include "core/SceneSwitch.h"
#include "core/SencesName.h"
#include "platform/core/Log.h"
#include "platform/core/Trace.h"

std::string RunExit::Resolve(const std::string& scene) {
  if (SceneSwitch::Ships(scene)) return scene;
  if (scene == SencesName::Shop) return SencesName::Chapter;
  return SencesName::Loading;
}

void RunExit::ToScene(const std::string& scene) {
  std::string to = Resolve(scene);
  if (to != scene && scene == SencesName::Shop)
    vp::Log::Info("no \"Shop\" scene in this build: going to \"", to,
                  "\", where the shop would come back to");
  else if (to != scene)
    vp::Log::Info("no \"", scene, "\" scene in this build: \"", to, "\" starts this run again");
  vp::Trace::Event("leave_run", {{"to", scene}, {"loads", to}});
  SceneSwitch::To(to);
}

void RunExit::Replay() {
  ToScene(SencesName::Loading);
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
