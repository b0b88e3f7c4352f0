/*
 * Ties the names used in data to the component classes of a run, from the play page and its boxes
 * to the tutorial, the ground and the camera. One function makes all the registrations, and the
 * menu components join through their own function. It has to run before a scene that names these
 * components is loaded.
 */
#include "play/PlayComponents.h"

#include "bot/Autopilot.h"
#include "menus/SoundsInGame.h"
#include "platform/core/ComponentRegistry.h"
#include "play/BoxPause.h"
#include "play/BoxSaveMe.h"
#include "play/DefaultButton.h"
#include "play/FormEndlessComplete.h"
#include "play/FormLevelComplete.h"
#include "play/FormLevelFailed.h"
#include "play/GroundPiece.h"
#include "play/LocalText.h"
#include "play/MiniShopItem.h"
#include "play/PagePlay.h"
#include "play/PlaceholderBox.h"
#include "play/StarCheck.h"
#include "run/CameraFollow.h"
#include "run/ForceGroundMove.h"
#include "run/GroundController.h"
#include "run/WorldStreamer.h"
#include "tutorial/ColiderTutCheck.h"
#include "tutorial/MapTutorial.h"
#include "tutorial/MissionEndGame.h"
#include "tutorial/MissionOnGame.h"
#include "tutorial/PopupItemBonus.h"
#include "tutorial/PopupUnlockNewObject.h"
#include "tutorial/TutFail.h"
#include "tutorial/TutorialCheck.h"

// Each string here equals its class name, but it is the string that data refers to: when a class
// is renamed, keep the string or change the data with it. A new component needs its header above
// and a line here.
void RegisterPlayComponents() {
  using vp::ComponentRegistry;
  ComponentRegistry::Register<PagePlay>("PagePlay");
  RegisterMenuComponents();  // the play scene's music
  ComponentRegistry::Register<StarCheck>("StarCheck");
  ComponentRegistry::Register<GroundPiece>("GroundPiece");
  // Registered beside the real boxes, so a panel can use either one; Autopilot looks for this type
  // first when it presses a box's button.
  ComponentRegistry::Register<PlaceholderBox>("PlaceholderBox");
  ComponentRegistry::Register<BoxSaveMe>("BoxSaveMe");
  ComponentRegistry::Register<BoxPause>("BoxPause");
  ComponentRegistry::Register<FormLevelComplete>("FormLevelComplete");
  ComponentRegistry::Register<FormLevelFailed>("FormLevelFailed");
  ComponentRegistry::Register<FormEndlessComplete>("FormEndlessComplete");
  ComponentRegistry::Register<MiniShopItem>("MiniShopItem");
  ComponentRegistry::Register<DefaultButton>("DefaultButton");
  ComponentRegistry::Register<LocalText>("LocalText");
  ComponentRegistry::Register<MissionOnGame>("MissionOnGame");
  ComponentRegistry::Register<MissionEndGame>("MissionEndGame");
  ComponentRegistry::Register<PopupUnlockNewObject>("PopupUnlockNewObject");
  ComponentRegistry::Register<PopupItemBonus>("PopupItemBonus");
  ComponentRegistry::Register<MapTutorial>("MapTutorial");
  ComponentRegistry::Register<TutorialCheck>("TutorialCheck");
  ComponentRegistry::Register<ColiderTutCheck>("ColiderTutCheck");
  ComponentRegistry::Register<TutFail>("TutFail");
  ComponentRegistry::Register<GroundController>("GroundController");
  ComponentRegistry::Register<CameraFollow>("CameraFollow");
  ComponentRegistry::Register<ForceGroundMove>("ForceGroundMove");
  // PrepareRun adds the autopilot by type; the name here is for data that places one itself.
  ComponentRegistry::Register<Autopilot>("Autopilot");
  ComponentRegistry::Register<WorldStreamer>("WorldStreamer");
}
