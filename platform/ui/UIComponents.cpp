/*
 * Binds the UI component types to the string names the component registry knows them by, and adds
 * one animated property. A single call to the function does both. The strings are keys, so
 * renaming a C++ class does not change them.
 */
#include "platform/ui/UIComponents.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/tween/AnimationClip.h"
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
  // Clips move UI objects by their anchored position (a pop-up's box bobbing, shaking).
  RegisterClipProperty("anchoredPosition", {2, false, [](GameObject& go, const ClipValue& v) {
                                              // Takes the first two clip values as x and y, so
                                              // (30, -12) places the element at that anchored
                                              // position. An object without a RectTransform is
                                              // skipped.
                                              if (auto* rt = go.GetComponent<RectTransform>())
                                                rt->anchoredPosition = {v.v[0], v.v[1]};
                                            }});
}

}  // namespace vp
