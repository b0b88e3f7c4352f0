#pragma once
// One TrueType face at one pixel size (SDL_ttf).
#include <string>

typedef struct _TTF_Font TTF_Font;

namespace vp {

class Font {
 public:
  Font(TTF_Font* font, std::string name, int pixelSize)
      : font_(font), name_(std::move(name)), size_(pixelSize) {}
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  TTF_Font* ttf() const { return font_; }
  const std::string& name() const { return name_; }
  int pixelSize() const { return size_; }
  int lineHeight() const;
  // Width and height in pixels of one line of UTF-8 text.
  void Measure(const std::string& utf8, int& w, int& h) const;

 private:
  TTF_Font* font_;
  std::string name_;
  int size_;
};

}  // namespace vp
