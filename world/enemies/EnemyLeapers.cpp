// Kinds that leap once when the monkey comes near: fish out of the river, frogs off the bank.
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/physics/CapsuleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "run/PlayerController.h"
#include "world/Enemy.h"

// The absolute distance lets the leap start from either side, and a distance equal to
// activeDistance still counts.
void Enemy::Leap(const char* animation, bool hideSecondChild) {
  if (std::abs(dis) > activeDistance || isFishActive) return;
  if (vp::Rigidbody2D* rb = rigid.Get()) {
    // Must come before the impulse, since only a dynamic body answers to forces.
    rb->SetBodyType(vp::RigidbodyType2D::Dynamic);
    rb->AddForce(vectorJump, vp::ForceMode2D::Impulse);
  }
  PlayAnim(animation, true, 1);
  if (hideSecondChild)
    if (vp::GameObject* splash = Child(1)) splash->SetActive(false);
  // Set even when there was no body to push, so later updates stop at the guard instead of adding
  // the impulse again.
  isFishActive = true;
}

void Enemy::FishUpdate() {
  Leap("tan cong", true);
}

void Enemy::FrogUpdate() {
  Leap("nhay", false);
}

void Enemy::HandleFish() {
  PlayerThowHandle();
  // Switched off after the hit is settled, so this capsule makes no more contacts.
  if (auto* capsule = GetComponent<vp::CapsuleCollider2D>()) capsule->SetEnabled(false);
}

void Enemy::HandFrog() {
  if (!PlayerDead()) PlayerThowHandle();
}
