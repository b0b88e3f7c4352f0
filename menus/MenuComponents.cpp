/*
 * Enters the menu components in the registry under the names that scene data uses, then installs
 * the achievements. A name must be registered before a scene that mentions it is loaded, so this
 * belongs at the very start of the program.
 */
#include "menus/MenuComponents.h"

#include "menus/Achievements.h"
#include "menus/BootScene.h"
#include "menus/BoxCredit.h"
#include "menus/BoxLanguage.h"
#include "menus/BoxLevelInfo.h"
#include "menus/BoxLevelWar.h"
#include "menus/BoxSelectControl.h"
#include "menus/BoxStandIn.h"
#include "menus/ButtonChapter.h"
#include "menus/ButtonFlag.h"
#include "menus/DebugController.h"
#include "menus/FPSDisplay.h"
#include "menus/LabelTextFont.h"
#include "menus/ListIconTask.h"
#include "menus/MenuFocus.h"
#include "menus/PageAchievement.h"
#include "menus/PageChapter.h"
#include "menus/PageGift.h"
#include "menus/PageLoading.h"
#include "menus/PageMenu.h"
#include "menus/PageSetting.h"
#include "menus/PopupPanel.h"
#include "menus/SoundController.h"
#include "menus/SoundObject.h"
#include "menus/SoundsInGame.h"
#include "menus/TaskControll.h"
#include "menus/TaskListControll.h"
#include "menus/UIButton.h"
#include "platform/core/ComponentRegistry.h"

// Must run before the start-up load as well as before the first menu scene, since
// Achievements::Install hooks into that load.
void RegisterMenuComponents() {
  using vp::ComponentRegistry;
  // The string is the key found in scene data, and the template argument is the class made for it.
  // When a class is renamed, keep its string or change the scene data too, or the two no longer
  // meet. A new component needs its header above and a line here.
  ComponentRegistry::Register<SoundsInGame>("SoundsInGame");
  ComponentRegistry::Register<SoundController>("SoundController");
  ComponentRegistry::Register<SoundObject>("SoundObject");
  ComponentRegistry::Register<UIButton>("UIButton");
  ComponentRegistry::Register<BootScene>("BootScene");
  ComponentRegistry::Register<PageLoading>("PageLoading");
  ComponentRegistry::Register<LabelTextFont>("LabelTextFont");
  ComponentRegistry::Register<MenuFocus>("MenuFocus");
  // One registration serves several screens, which differ only in their scene data, such as the
  // title entry.
  ComponentRegistry::Register<BoxStandIn>("BoxStandIn");
  ComponentRegistry::Register<PopupPanel>("PopupPanel");
  ComponentRegistry::Register<PageMenu>("PageMenu");
  ComponentRegistry::Register<BoxSelectControl>("BoxSelectControl");
  ComponentRegistry::Register<BoxCredit>("BoxCredit");
  ComponentRegistry::Register<PageSetting>("PageSetting");
  ComponentRegistry::Register<BoxLanguage>("BoxLanguage");
  ComponentRegistry::Register<ButtonFlag>("ButtonFlag");
  ComponentRegistry::Register<PageChapter>("PageChapter");
  ComponentRegistry::Register<ButtonChapter>("ButtonChapter");
  ComponentRegistry::Register<BoxLevelWar>("BoxLevelWar");
  ComponentRegistry::Register<BoxLevelInfo>("BoxLevelInfo");
  ComponentRegistry::Register<PageAchievement>("PageAchievement");
  ComponentRegistry::Register<TaskListControll>("TaskListControll");
  ComponentRegistry::Register<TaskControll>("TaskControll");
  ComponentRegistry::Register<ListIconTask>("ListIconTask");
  ComponentRegistry::Register<PageGift>("PageGift");
  // Its Awake keeps its object across scene loads, so placing it in one scene is enough.
  ComponentRegistry::Register<DebugController>("DebugController");
  ComponentRegistry::Register<FPSDisplay>("FPSDisplay");
  // The achievement lists are built by the start-up load, which runs after registration.
  Achievements::Install();
}
