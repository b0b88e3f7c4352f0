// atlas_packer: packs rasterised sprites into one atlas page plus its JSON.
//   atlas_packer --svg-root DIR --png-root DIR --out-png FILE --out-json FILE NAME...
// NAME is the sprite path inside the atlas folder without extension ("hero/head").
#define SDL_MAIN_HANDLED
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <fstream>
#include <pugixml.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "tools/atlas_packer/AtlasDocument.h"
#include "tools/atlas_packer/AtlasPacker.h"

namespace {

using vp::tools::AtlasDocument;
using vp::tools::AtlasPacker;

// Reads data-pivot="x y" from the SVG's root element; the default is the centre.
std::array<double, 2> ReadPivot(const std::string& svgPath) {
  // The centre stands for every case without a usable pivot. An SVG that is missing or will not
  // parse, or an absent attribute, gives it silently; only an attribute that is present but bad
  // prints a warning.
  std::array<double, 2> pivot{0.5, 0.5};
  pugi::xml_document doc;
  if (!doc.load_file(svgPath.c_str())) return pivot;
  const char* attr = doc.document_element().attribute("data-pivot").value();
  // pugixml hands back an empty string, not null, for an absent attribute, so absent and empty
  // both end here.
  if (!*attr) return pivot;
  std::istringstream in(attr);
  double x = 0, y = 0;
  // Both numbers must parse and lie in 0 to 1, ends included: "0.5 1" is taken, while "0.5 1.2" or
  // a lone "0.5" warns and keeps the centre.
  if (in >> x >> y && x >= 0 && x <= 1 && y >= 0 && y <= 1) {
    pivot = {x, y};
  } else {
    std::fprintf(stderr, "atlas_packer: %s: data-pivot \"%s\" is not two fractions, using the centre\n",
                 svgPath.c_str(), attr);
  }
  return pivot;
}

// Copies each edge row/column one pixel out into the padding, so filtering at a
// region's border (a repeated ground tile, a scaled button) never blends in the
// transparent gap.
void Extrude(SDL_Surface* src, SDL_Surface* page, int x, int y) {
  const int w = src->w, h = src->h;
  // Each pair is a source in the sprite and its target on the page: four edges, then four corners.
  // A 10x20 sprite at (2, 2) has its right column copied from x = 9 to x = 12. The ring needs a
  // free pixel on each side, which the default padding of 2 leaves between neighbours.
  const SDL_Rect strips[8][2] = {
      {{0, 0, 1, h}, {x - 1, y, 1, h}},         {{w - 1, 0, 1, h}, {x + w, y, 1, h}},
      {{0, 0, w, 1}, {x, y - 1, w, 1}},         {{0, h - 1, w, 1}, {x, y + h, w, 1}},
      {{0, 0, 1, 1}, {x - 1, y - 1, 1, 1}},     {{w - 1, 0, 1, 1}, {x + w, y - 1, 1, 1}},
      {{0, h - 1, 1, 1}, {x - 1, y + h, 1, 1}}, {{w - 1, h - 1, 1, 1}, {x + w, y + h, 1, 1}},
  };
  for (const auto& s : strips) {
    // Work on copies, because SDL writes the clipped rectangle back into the target and the table
    // is const.
    SDL_Rect from = s[0], to = s[1];
    SDL_BlitSurface(src, &from, page, &to);
  }
}

// Exit code 2 marks a bad command line; failures while working give 1.
int Usage() {
  std::fprintf(stderr,
               "usage: atlas_packer --svg-root DIR --png-root DIR --out-png FILE --out-json FILE NAME...\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string svgRoot, pngRoot, outPng, outJson;
  std::vector<std::string> names;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    // Takes the argument after the option and advances i, so the loop does not read it again as a
    // name. It returns false when the option comes last.
    auto value = [&](std::string& dst) {
      if (i + 1 >= argc) return false;
      dst = argv[++i];
      return true;
    };
    if (a == "--svg-root") {
      if (!value(svgRoot)) return Usage();
    } else if (a == "--png-root") {
      if (!value(pngRoot)) return Usage();
    } else if (a == "--out-png") {
      if (!value(outPng)) return Usage();
    } else if (a == "--out-json") {
      if (!value(outJson)) return Usage();
    } else if (a.starts_with("--")) {
      return Usage();
    } else {
      names.push_back(a);
    }
  }
  if (svgRoot.empty() || pngRoot.empty() || outPng.empty() || outJson.empty()) return Usage();

  if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
    std::fprintf(stderr, "atlas_packer: SDL_image has no PNG support: %s\n", IMG_GetError());
    return 1;
  }
  std::vector<SDL_Surface*> images;
  std::vector<AtlasPacker::Size> sizes;
  int status = 0;
  for (const std::string& name : names) {
    const std::string path = pngRoot + "/" + name + ".png";
    SDL_Surface* loaded = IMG_Load(path.c_str());
    // Every sprite is brought to the page's own pixel format, whatever the PNG holds.
    SDL_Surface* rgba = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    if (loaded) SDL_FreeSurface(loaded);
    if (!rgba) {
      std::fprintf(stderr, "atlas_packer: cannot read %s: %s\n", path.c_str(), IMG_GetError());
      // Leave the loop instead of returning, so the surfaces loaded so far are still freed at the
      // end.
      status = 1;
      break;
    }
    // Blits must copy alpha as it is. With blending on, a colour value of 200 at half alpha would
    // land on the clear page as about 100, darkening soft edges.
    SDL_SetSurfaceBlendMode(rgba, SDL_BLENDMODE_NONE);
    images.push_back(rgba);
    sizes.push_back({rgba->w, rgba->h});
  }

  AtlasPacker::Result packed;
  if (status == 0) {
    // Placements come back in input order, so one index serves names, images and placements below.
    packed = AtlasPacker::Pack(sizes, AtlasPacker::Options{});
    if (!packed.ok) {
      std::fprintf(stderr, "atlas_packer: %s: %s\n", outPng.c_str(), packed.error.c_str());
      status = 1;
    }
  }

  if (status == 0) {
    SDL_Surface* page =
        SDL_CreateRGBSurfaceWithFormat(0, packed.width, packed.height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!page) {
      std::fprintf(stderr, "atlas_packer: cannot make a %dx%d page: %s\n", packed.width, packed.height,
                   SDL_GetError());
      status = 1;
    } else {
      SDL_FillRect(page, nullptr, SDL_MapRGBA(page->format, 0, 0, 0, 0));
      AtlasDocument doc;
      const size_t slash = outPng.find_last_of('/');
      // Only the file name goes into the JSON: "out/hero.png" is stored as "hero.png".
      doc.image = slash == std::string::npos ? outPng : outPng.substr(slash + 1);
      doc.width = packed.width;
      doc.height = packed.height;
      for (size_t i = 0; i < images.size(); ++i) {
        const auto& p = packed.placements[i];
        SDL_Rect dst{p.x, p.y, p.w, p.h};
        SDL_BlitSurface(images[i], nullptr, page, &dst);
        Extrude(images[i], page, p.x, p.y);
        // The region is the sprite's own rectangle; the extruded ring lies outside it.
        vp::tools::AtlasRegion r{p.x, p.y, p.w, p.h, ReadPivot(svgRoot + "/" + names[i] + ".svg")};
        doc.regions[names[i]] = r;
      }
      if (IMG_SavePNG(page, outPng.c_str()) != 0) {
        std::fprintf(stderr, "atlas_packer: cannot write %s: %s\n", outPng.c_str(), IMG_GetError());
        status = 1;
      }
      SDL_FreeSurface(page);
      // The JSON is written only once its page has been saved.
      if (status == 0) {
        std::ofstream out(outJson, std::ios::binary | std::ios::trunc);
        out << doc.ToJson();
        if (!out.good()) {
          std::fprintf(stderr, "atlas_packer: cannot write %s\n", outJson.c_str());
          status = 1;
        }
      }
    }
  }
  for (SDL_Surface* s : images) SDL_FreeSurface(s);
  IMG_Quit();
  return status;
}
