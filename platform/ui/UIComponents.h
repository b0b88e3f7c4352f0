#pragma once
namespace vp {
// Registers Canvas, RectTransform, Image, Text, Button, Slider, TouchSurface and the
// PresentationDemo's DemoDriver.
void RegisterUIComponents();
}  // namespace vp
