#pragma once
#include <string>
#include <vector>

namespace vp::tools {

// Places rectangles into one power-of-two (or tight) page with the MaxRects
// best-short-side-fit rule. Pure geometry: no pixels, so it is cheap to test.
class AtlasPacker {
 public:
  struct Size {
    int w = 0;
    int h = 0;
  };
  struct Placement {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
  };
  struct Options {
    int padding = 2;     // pixels between rects and round the page edge (edges are extruded into them)
    int maxSize = 4096;  // largest page side
    bool powerOfTwo = true;
  };
  struct Result {
    bool ok = false;
    int width = 0;
    int height = 0;
    std::vector<Placement> placements;  // same order as the input
    std::string error;
  };

  static Result Pack(const std::vector<Size>& sizes, const Options& options);

 private:
  static bool TryPage(const std::vector<Size>& sizes, const std::vector<size_t>& order, int width, int height,
                      int padding, std::vector<Placement>& out);
};

}  // namespace vp::tools
