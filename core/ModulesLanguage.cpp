// The numbered texts, fonts and flags of the chosen language.
#include <charconv>
#include <set>

#include "core/Modules.h"
#include "core/SaveLoad.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"

namespace {
// Splits text at line feeds after dropping those at the very end. Blank lines in the middle are
// kept, since callers use a line's position as its number: "a\n\nb\n" gives "a", "" and "b".
std::vector<std::string> Lines(std::string text) {
  while (!text.empty() && text.back() == '\n') text.pop_back();
  std::vector<std::string> out;
  // Without this return the loop would push one empty line for an empty text.
  if (text.empty()) return out;
  size_t start = 0;
  while (true) {
    const size_t end = text.find('\n', start);
    std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    // Files saved on Windows keep a carriage return before each line feed.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    out.push_back(std::move(line));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return out;
}
// A language's font n is either a font file or a one-line ".font" alias naming a font of the
// build ("Fonts/DejaVuSans"), so languages share the fonts the build copies in.
std::string FontResource(const std::string& path) {
  // A real font file wins over an alias of the same number.
  if (vp::Resources::Find(path, {".ttf", ".otf"})) return path;
  if (vp::Resources::Find(path, {".font"})) {
    auto alias = vp::Resources::LoadText(path + ".font");
    std::string target = alias ? *alias : std::string();
    // Editors usually end the one-line file with a line break, which would otherwise become part
    // of the path.
    while (!target.empty() && (target.back() == '\n' || target.back() == '\r' || target.back() == ' '))
      target.pop_back();
    // The target must itself be a font file; an alias that names another alias is not followed.
    if (!target.empty() && vp::Resources::Find(target, {".ttf", ".otf"})) return target;
    vp::Log::Error("font ", path, " names ", target, ", which is not in the build");
    return "";
  }
  vp::Log::Error("font ", path, " is not in the build");
  return "";
}
}  // namespace

std::vector<std::string> Modules::LanguageCodes() {
  auto text = vp::Resources::LoadText("Languages/Info");
  return text ? Lines(*text) : std::vector<std::string>{};
}

// Finds the language's folder number and also settles codeLanguage. With codes "US", "VN" and a
// current code "ZA", nothing matches, so index 0 is returned and "US" becomes the current, saved
// language.
int Modules::GetIndexLanguage() {
  const std::vector<std::string> codes = LanguageCodes();
  int index = 0;
  for (size_t i = 0; i < codes.size(); ++i)
    if (codes[i] == codeLanguage) {
      index = static_cast<int>(i);
      break;
    }
  // With no list there is no entry to read, so the current code stays as it is and nothing is
  // saved.
  if (codes.empty()) return 0;
  codeLanguage = codes[static_cast<size_t>(index)];
  SaveLoad::SaveCodeLanguage();
  return index;
}

void Modules::SetListTextFont() {
  const std::string folder = "Languages/" + std::to_string(GetIndexLanguage()) + "/";
  // Cleared before the file is read, so a language without texts leaves both lists empty instead
  // of showing the previous language's.
  listTextFont.clear();
  listFont.clear();
  auto text = vp::Resources::LoadText(folder + "Text");
  if (!text) return;
  // The set removes duplicates and sorts, so listFont is filled in ascending order; an index
  // equals its font number only while the numbers run from 0 without gaps.
  std::set<int> fonts;
  for (const std::string& line : Lines(*text)) {
    const size_t bar = line.find('|');
    std::string body = line.substr(0, bar);
    int font = 0;
    if (bar != std::string::npos) {
      const std::string num = line.substr(bar + 1);
      auto [p, ec] = std::from_chars(num.data(), num.data() + num.size(), font);
      // The whole remainder must be a number: "Play|2" gives font 2, while "Play|2x" stops at the
      // x and falls back to 0.
      if (ec != std::errc() || p != num.data() + num.size() || font < 0) {
        vp::Log::Error(folder, "Text: bad font number in \"", line, "\"; using font 0");
        font = 0;
      }
    } else {
      vp::Log::Error(folder, "Text: line without a font number: \"", line, "\"");
    }
    // Added even for a malformed line, so that each text keeps the position of its line.
    listTextFont.emplace_back(std::move(body), font);
    fonts.insert(font);
  }
  for (int n : fonts) listFont.push_back(FontResource(folder + "Fonts/" + std::to_string(n)));
}

void Modules::GetFlagLanguage() {
  listFlag.clear();
  const std::vector<std::string> codes = LanguageCodes();
  for (size_t i = 0; i < codes.size(); ++i) {
    const std::string path = "Languages/" + std::to_string(i) + "/Flag";
    const bool found = vp::Resources::Find(path, {".png", ".svg"}).has_value();
    if (!found) vp::Log::Error("flag ", path, " is not in the build");
    // A missing flag still takes its slot, with an empty path, to keep listFlag aligned with the
    // language codes.
    listFlag.emplace_back(codes[i], found ? path : std::string());
  }
}
