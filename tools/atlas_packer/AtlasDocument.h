#pragma once
#include <array>
#include <map>
#include <string>

namespace vp::tools {

// The atlas description written next to each atlas page:
// {"version":1,"image":"demo.png","width":W,"height":H,
//  "regions":{"name":{"x":X,"y":Y,"w":W,"h":H,"pivot":[0.5,0.5]}}}
// Rects are pixels with the origin at the top-left; the pivot is a fraction of
// the region, x from the left and y from the bottom.
struct AtlasRegion {
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;
  std::array<double, 2> pivot{0.5, 0.5};
  bool operator==(const AtlasRegion&) const = default;
};

class AtlasDocument {
 public:
  static constexpr int kVersion = 1;

  int version = kVersion;
  std::string image;
  int width = 0;
  int height = 0;
  std::map<std::string, AtlasRegion> regions;

  std::string ToJson() const;
  // Throws std::runtime_error naming what is wrong.
  static AtlasDocument FromJson(const std::string& text);

  bool operator==(const AtlasDocument&) const = default;
};

}  // namespace vp::tools
