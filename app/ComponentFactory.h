#pragma once
namespace vp {
// The one place where every engine and game component is registered by its data name.
void RegisterAllComponents();
}  // namespace vp
