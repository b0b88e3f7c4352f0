/*
 * A collider tagged Player entering the area opens the Type walkthrough on each entry; without a
 * game object or a PagePlay, nothing happens.
 */
#include "tutorial/ColiderTutCheck.h"

#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "play/PagePlay.h"

void ColiderTutCheck::Serialize(vp::Fields& f) {
  f("Type", Type);
}

void ColiderTutCheck::OnTriggerEnter2D(vp::Collider2D& other) {
  if (!other.gameObject() || !other.gameObject()->CompareTag("Player")) return;
  if (PagePlay* page = PagePlay::Instance) page->ShowTutorial(Type);
}
