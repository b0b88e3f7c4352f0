/*
 * Ties the names used in data to the component classes of a run, in one call that also brings in
 * the menu components. It belongs before the loading of data that uses these names.
 */
#include "play/PlayComponents.h"

#include "menus/SoundsInGame.h"
#include "platform/core/ComponentRegistry.h"
#include "play/GroundPiece.h"
#include "play/PagePlay.h"
#include "play/PlaceholderBox.h"
#include "play/StarCheck.h"
#include "run/Autopilot.h"
#include "run/CameraFollow.h"
#include "run/ForceGroundMove.h"
#include "run/GroundController.h"
#include "run/WorldStreamer.h"

// The string is the key, separate from the class name: a class can be renamed freely, but a
// changed string no longer matches existing data.
void RegisterPlayComponents() {
  using vp::ComponentRegistry;
  ComponentRegistry::Register<PagePlay>("PagePlay");
  RegisterMenuComponents();  // the play scene's music
  ComponentRegistry::Register<StarCheck>("StarCheck");
  ComponentRegistry::Register<GroundPiece>("GroundPiece");
  ComponentRegistry::Register<PlaceholderBox>("PlaceholderBox");
  ComponentRegistry::Register<GroundController>("GroundController");
  ComponentRegistry::Register<CameraFollow>("CameraFollow");
  ComponentRegistry::Register<ForceGroundMove>("ForceGroundMove");
  ComponentRegistry::Register<Autopilot>("Autopilot");
  ComponentRegistry::Register<WorldStreamer>("WorldStreamer");
}
