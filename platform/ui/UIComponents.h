#pragma once
namespace vp {
// Registers Canvas, RectTransform, Image, Text, Button, Slider and TouchSurface (idempotent).
void RegisterUIComponents();
}  // namespace vp
