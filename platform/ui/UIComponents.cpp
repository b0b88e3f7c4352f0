/*
 * Binds a text name to each UI component class in the core registry. The names are literals, so
 * renaming a class leaves its registered name as it was, and a new component class stays
 * unregistered here until it gets its own line.
 */
#include "platform/ui/UIComponents.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DemoDriver.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/TouchSurface.h"

namespace vp {

void RegisterUIComponents() {
  ComponentRegistry::Register<Canvas>("Canvas");
  ComponentRegistry::Register<RectTransform>("RectTransform");
  ComponentRegistry::Register<Image>("Image");
  ComponentRegistry::Register<Text>("Text");
  ComponentRegistry::Register<Button>("Button");
  ComponentRegistry::Register<Slider>("Slider");
  ComponentRegistry::Register<TouchSurface>("TouchSurface");
  ComponentRegistry::Register<DemoDriver>("DemoDriver");
}

}  // namespace vp
