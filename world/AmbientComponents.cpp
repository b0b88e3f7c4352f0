/*
 * Ties component classes to the names by which data asks for them. Names already registered are
 * skipped, so RegisterAmbientComponents may run more than once.
 */
#include "world/AmbientComponents.h"

#include "platform/core/ComponentRegistry.h"
#include "run/EffectorPassThrough.h"
#include "world/CSCObjectPool.h"
#include "world/ColiderCheck.h"
#include "world/ColliderDetect.h"
#include "world/ambient/AutoDuriandown.h"
#include "world/ambient/DisableMe.h"
#include "world/ambient/DisableObject.h"
#include "world/ambient/Elephants.h"
#include "world/ambient/ObjectRandom.h"

namespace {
template <class T>
void Add(const char* name) {
  if (!vp::ComponentRegistry::Has(name)) vp::ComponentRegistry::Register<T>(name);
}
}  // namespace

void RegisterAmbientComponents() {
  // The strings are matched against scene and prefab data, so renaming a class must not change its
  // string here.
  Add<CSCObjectPool>("CSCObjectPool");
  Add<EffectorPassThrough>("EffectorPassThrough");
  Add<ColiderCheck>("ColiderCheck");
  Add<ColliderDetect>("ColliderDetect");
  Add<DisableMe>("DisableMe");
  Add<DisableObject>("DisableObject");
  Add<ObjectRandom>("ObjectRandom");
  Add<AutoDuriandown>("AutoDuriandown");
  Add<Elephants>("Elephants");
}
