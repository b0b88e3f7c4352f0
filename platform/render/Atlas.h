#pragma once
// A packed atlas: one picture plus its JSON index of named pixel rectangles.
//   {"version":1,"image":"demo.png","width":W,"height":H,
//    "regions":{"head":{"x":0,"y":0,"w":64,"h":64,"pivot":[0.5,0.5]}}}
#include <map>
#include <memory>
#include <string>

#include "platform/render/Sprite.h"

namespace vp {

class Atlas {
 public:
  // Parses the index; the picture is loaded from `imageDir`/<image>. Null (logged with the
  // file name) when the index is malformed; a missing picture gives the placeholder texture.
  static std::shared_ptr<Atlas> Parse(const std::string& name, const std::string& jsonText,
                                      const std::string& fileName, const std::string& imageDir);

  const std::string& name() const { return name_; }
  const std::shared_ptr<Texture>& texture() const { return texture_; }
  // Null when the atlas has no such region.
  std::shared_ptr<const Sprite> Find(const std::string& region) const;
  const std::map<std::string, std::shared_ptr<const Sprite>>& regions() const { return regions_; }

 private:
  std::string name_;
  std::shared_ptr<Texture> texture_;
  std::map<std::string, std::shared_ptr<const Sprite>> regions_;
};

}  // namespace vp
