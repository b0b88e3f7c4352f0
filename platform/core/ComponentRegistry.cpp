/*
 * Maps type names to factories in one process-wide table and stamps each new component with the
 * name it was asked for.
 */
#include "platform/core/ComponentRegistry.h"

namespace vp {
namespace {
std::map<std::string, ComponentRegistry::Factory>& Table() {
  // Built on first use, so registrations made during static initialization find it ready in
  // whatever order they run.
  static std::map<std::string, ComponentRegistry::Factory> t;
  return t;
}
}  // namespace

void ComponentRegistry::Add(const std::string& name, Factory f) {
  Table()[name] = std::move(f);
}

std::unique_ptr<Component> ComponentRegistry::Create(const std::string& name) {
  auto it = Table().find(name);
  if (it == Table().end()) return nullptr;
  auto c = it->second();
  c->SetTypeName(name);
  return c;
}

bool ComponentRegistry::Has(const std::string& name) {
  return Table().count(name) != 0;
}

std::vector<std::string> ComponentRegistry::Names() {
  std::vector<std::string> out;
  for (auto& [k, v] : Table()) out.push_back(k);
  return out;
}

}  // namespace vp
