/*
 * Turns away a component whose singleton slot is already held: it logs both objects' names, using
 * an empty name where there is no object, and asks the engine to destroy the newcomer, never the
 * holder.
 */
#include "platform/core/InstanceSlot.h"

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace vp {
namespace detail {

void RefuseSecondInstance(Component* newcomer, const Component* holder) {
  const std::string& type = newcomer->typeName();
  Log::Info("a second ", type.empty() ? "singleton" : type, " on \"",
            newcomer->gameObject() ? newcomer->gameObject()->name() : "", "\" is removed: the one on \"",
            holder->gameObject() ? holder->gameObject()->name() : "", "\" stays");
  // Without an engine the refusal is only logged.
  if (Engine::Exists()) Engine::Get().Destroy(newcomer);
}

}  // namespace detail
}  // namespace vp
