#pragma once
// Interpolation between two keys of a timeline: linear, stepped (hold the first key) or a cubic
// bezier in normalised time/value, with the end points fixed at (0,0) and (1,1).
namespace vp {

struct Curve {
  enum class Type { Linear, Stepped, Bezier };
  Type type = Type::Linear;
  float cx1 = 0, cy1 = 0, cx2 = 1, cy2 = 1;

  static Curve Linear() { return {}; }
  static Curve Stepped() { return {Type::Stepped}; }
  static Curve Bezier(float cx1, float cy1, float cx2, float cy2) {
    return {Type::Bezier, cx1, cy1, cx2, cy2};
  }

  // Eased fraction for a time fraction t in [0, 1].
  float Evaluate(float t) const;
};

}  // namespace vp
