/*
 * Gives physics tests an engine, short ways to build boxes, grounds and balls, and a component
 * that records contacts. A test normally builds its objects, attaches a recorder, steps the engine
 * and then reads positions and counts. The recorder must be attached before the steps whose
 * contacts matter, as it counts only what it receives. Objects belong to the engine, so the
 * pointers handed out must not be used after the fixture is gone.
 */
#pragma once
// Small scenario worlds for the physics tests: one fresh engine per test, objects made by hand,
// one physics step per 0.02 s frame.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Layers.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody2D.h"

namespace vp::test {

// Counts every contact hook its object receives and can run a hook of the test's own.
class ContactRecorder : public Component {
 public:
  int triggerEnter = 0, triggerStay = 0, triggerExit = 0;
  int collisionEnter = 0, collisionStay = 0, collisionExit = 0;
  std::vector<std::string> log;  // "TE:Other", "CS:Other", ... in call order
  // Overwritten by enter and stay but not by exit, so after a separation it still describes the
  // last touching contact.
  Collision2D lastCollision;
  std::function<void(Collider2D&)> onTriggerEnter;
  std::function<void(const Collision2D&)> onCollisionEnter;

  void OnTriggerEnter2D(Collider2D& o) override {
    ++triggerEnter;
    Note("TE", o);
    // The test's hook runs after the count and the log entry, so it already sees this contact in
    // both. An empty hook is skipped.
    if (onTriggerEnter) onTriggerEnter(o);
  }
  void OnTriggerStay2D(Collider2D& o) override {
    ++triggerStay;
    Note("TS", o);
  }
  void OnTriggerExit2D(Collider2D& o) override {
    ++triggerExit;
    Note("TX", o);
  }
  void OnCollisionEnter2D(const Collision2D& c) override {
    ++collisionEnter;
    lastCollision = c;
    Note("CE", *c.collider);
    if (onCollisionEnter) onCollisionEnter(c);
  }
  void OnCollisionStay2D(const Collision2D& c) override {
    ++collisionStay;
    lastCollision = c;
    Note("CS", *c.collider);
  }
  void OnCollisionExit2D(const Collision2D& c) override {
    ++collisionExit;
    Note("CX", *c.collider);
  }

 private:
  // Joins the tag and the other collider's name, so "TE" and "Banana" give "TE:Banana".
  void Note(const char* what, Collider2D& o) {
    std::string line(what);
    line.append(1, ':').append(o.name());
    log.push_back(std::move(line));
  }
};

class PhysicsTest : public ::testing::Test {
 protected:
  Engine& engine() { return Engine::Get(); }
  PhysicsSystem& physics() { return *Engine::Get().System<PhysicsSystem>(); }
  static int Layer(const char* name) {
    int l = Layers::NameToLayer(name);
    // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a value.
    // After an unknown name the test goes on with a negative layer.
    EXPECT_GE(l, 0) << name;
    return l;
  }

  // A box; a body of the given type unless `bodyless` (then a static collider of its own).
  GameObject* Box(const std::string& name, Vec2 pos, Vec2 size, RigidbodyType2D type, bool bodyless = false,
                  bool trigger = false) {
    GameObject* go = engine().CreateGameObject(name);
    go->transform().SetPosition(pos);
    // With bodyless set, the type argument is ignored; callers still have to pass one.
    if (!bodyless) go->AddComponent<Rigidbody2D>()->SetBodyType(type);
    auto* box = go->AddComponent<BoxCollider2D>();
    box->SetSize(size);
    box->SetIsTrigger(trigger);
    return go;
  }
  // The top surface lies at pos.y + size.y / 2, which is 0.5 with the defaults; many expected
  // heights are worked out from that.
  GameObject* Ground(Vec2 pos = {0, 0}, Vec2 size = {20, 1}, const std::string& name = "Ground") {
    return Box(name, pos, size, RigidbodyType2D::Static, true);
  }
  GameObject* Ball(const std::string& name, Vec2 pos, float radius, float gravityScale = 1) {
    GameObject* go = engine().CreateGameObject(name);
    go->transform().SetPosition(pos);
    go->AddComponent<Rigidbody2D>()->SetGravityScale(gravityScale);
    go->AddComponent<CircleCollider2D>()->SetRadius(radius);
    return go;
  }
  static Rigidbody2D* Body(GameObject* go) { return go->GetComponent<Rigidbody2D>(); }
  static ContactRecorder* Record(GameObject* go) { return go->AddComponent<ContactRecorder>(); }

  void Steps(int n) { engine().StepFrames(n, 0.02); }
  // The 0.02 s frame makes Seconds(1) equal to Steps(50).
  void Seconds(double s) { engine().StepSeconds(s, 0.02); }

  // Google Test builds a new fixture object for each test, so this member starts and ends the
  // engine with it, and is ready before SetUp runs.
  EngineScope scope_;
};

}  // namespace vp::test
