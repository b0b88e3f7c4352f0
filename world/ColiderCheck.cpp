/*
 * Hides a skeleton by deactivating its whole object; each contact tagged Player reactivates it and
 * requests the animation anew.
 */
#include "world/ColiderCheck.h"

#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/skeleton/SkeletonAnimation.h"

void ColiderCheck::Serialize(vp::Fields& f) {
  f("AniName", AniName)("skeAnimation", skeAnimation);
}

void ColiderCheck::Start() {
  if (vp::SkeletonAnimation* s = skeAnimation.Get()) s->gameObject()->SetActive(false);
}

void ColiderCheck::OnTriggerEnter2D(vp::Collider2D& other) {
  if (!other.gameObject() || !other.gameObject()->CompareTag("Player")) return;
  vp::SkeletonAnimation* s = skeAnimation.Get();
  if (!s) return;
  // Start left the object inactive, so it is switched on before the animation request.
  s->gameObject()->SetActive(true);
  s->SetAnimation(AniName, false);
}
