#pragma once
// Registers the physics components under the type names scene data uses.
namespace vp {
void RegisterPhysicsComponents();
}
