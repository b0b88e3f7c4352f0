#include "app/ComponentFactory.h"

namespace vp {

void RegisterAllComponents() {
  static bool done = false;
  if (done) return;
  done = true;
}

}  // namespace vp
