/*
 * Reports the player's contact with a tutorial area to MapTutorial, according to the area's
 * type_Ground and type_Tut. Start areas set their step running, and the double-jump step also gets
 * three flags, which are raised here but not lowered. Contacts without a map, or with objects not
 * tagged "Player", are ignored.
 */
#include "tutorial/TutorialCheck.h"

#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "run/PlayerController.h"
#include "tutorial/MapTutorial.h"

namespace {
bool IsPlayer(vp::Collider2D& other) {
  return other.gameObject() && other.gameObject()->CompareTag("Player");
}
}  // namespace

void TutorialCheck::Serialize(vp::Fields& f) {
  f("type_Ground", type_Ground)("type_Tut", type_Tut);
}

void TutorialCheck::OnTriggerEnter2D(vp::Collider2D& other) {
  MapTutorial* map = MapTutorial::Instance;
  if (!map || !IsPlayer(other)) return;
  if (type_Ground == GROUND_TUT_TYPE::Start) map->CheckTutorial(type_Tut, TUTORIAL_STATE::Running);
  if (type_Ground == GROUND_TUT_TYPE::End && type_Tut == TUTORIAL_TYPE::JumpDouble) map->tutJumpDouble = true;
}

void TutorialCheck::OnTriggerStay2D(vp::Collider2D& other) {
  MapTutorial* map = MapTutorial::Instance;
  if (!map || !IsPlayer(other)) return;
  if (type_Ground == GROUND_TUT_TYPE::Start) {
    // Repeated for as long as the contact lasts, so CheckTutorial has to cope with the same
    // request many times.
    if (type_Tut == TUTORIAL_TYPE::Jump) map->CheckTutorial(TUTORIAL_TYPE::Jump, TUTORIAL_STATE::Running);
    if (type_Tut == TUTORIAL_TYPE::JumpDouble) {
      PlayerController* p = PlayerController::Instance;
      // Counts only while the player stands on the ground; flying through the area leaves the flag
      // alone.
      if (p && p->isGrounded()) map->tutJumpOnDoubleJump = true;
    }
  } else if (type_Ground == GROUND_TUT_TYPE::Running && type_Tut == TUTORIAL_TYPE::JumpDouble) {
    map->canDoubleJump = true;
  }
}
