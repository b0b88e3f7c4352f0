/*
 * Gives a component its view of the owning object, its enabled state and a table of named message
 * handlers. The name, tag and transform calls need an owner, while isActiveAndEnabled copes
 * without one.
 */
#include "platform/core/Component.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace vp {

Component::~Component() = default;

Transform& Component::transform() const {
  return owner_->transform();
}
const std::string& Component::name() const {
  return owner_->name();
}
const std::string& Component::tag() const {
  return owner_->tag();
}
bool Component::CompareTag(const std::string& t) const {
  return owner_->CompareTag(t);
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && !destroyPending_ && owner_ && owner_->activeInHierarchy();
}

void Component::SetEnabled(bool e) {
  if (e == enabled_) return;
  enabled_ = e;
  // Before Awake only the flag is stored; ActivateComponent reads it once the component has been
  // woken.
  if (!owner_ || !awoken_ || !Engine::Exists()) return;
  if (e && owner_->activeInHierarchy())
    Engine::Get().ActivateComponent(this);
  else if (!e)
    Engine::Get().DeactivateComponent(this);
}

void Component::Listen(const std::string& message, MessageHandler handler) {
  // One handler per message: listening again replaces the earlier one.
  handlers_[message] = std::move(handler);
}

bool Component::Receive(const std::string& message, const MessageArg& arg) {
  auto it = handlers_.find(message);
  if (it == handlers_.end()) return false;
  auto handler = it->second;  // the handler may replace itself
  handler(arg);
  return true;
}

}  // namespace vp
