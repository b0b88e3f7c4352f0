// A saved-state file to import (--import-save), as the import checks it. Any bytes must end in a
// verdict; a file that is accepted must give the same writes again when it goes through the text
// --export-save writes, and the model files it would write, imported again, must be accepted and
// written the same.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "core/SaveImportCheck.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"

namespace {

// The game passes its own list (SaveLoad::COUTRY_CODES); the check only looks the code up.
const SaveImportCheck& Check() {
  static const SaveImportCheck check({"EN", "US", "VN", "FR", "DE", "JP", "CN"});
  return check;
}

bool SameWrites(const SaveImportCheck::Result& a, const SaveImportCheck::Result& b) {
  if (a.writes.size() != b.writes.size() || a.models != b.models) return false;
  for (size_t i = 0; i < a.writes.size(); ++i) {
    const SaveImportCheck::Write& x = a.writes[i];
    const SaveImportCheck::Write& y = b.writes[i];
    if (x.key != y.key || x.given != y.given || x.number != y.number || x.text != y.text) return false;
  }
  return true;
}

// Says which promise broke (and what the check said) before stopping, for whoever replays it.
[[noreturn]] void Broken(const char* what, const SaveImportCheck::Result& r) {
  std::fprintf(stderr, "save_import: %s\n", what);
  for (const std::string& p : r.problems) std::fprintf(stderr, "  %s\n", p.c_str());
  __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  vp::Log::SetSink([](vp::LogLevel, std::string_view) {});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  vp::Json doc;
  const SaveImportCheck::Result r =
      Check().CheckText(std::string(reinterpret_cast<const char*>(data), size), "fuzz.json", &doc);
  if (!r.accepted()) {
    // A refusal says why and writes nothing.
    if (r.problems.empty() || !r.writes.empty() || !r.models.empty()) Broken("a refusal with writes", r);
    return 0;
  }
  if (r.writes.size() != SaveImportCheck::Keys().size()) Broken("not one write per key", r);
  for (const SaveImportCheck::Write& w : r.writes)
    if (!w.given && (w.number != 0 || !w.text.empty())) Broken("a value for a key left out", r);

  // The file as the export writes it (what a player edits) reads back to the same writes.
  vp::Json again;
  const SaveImportCheck::Result r2 = Check().CheckText(SaveImportCheck::Text(doc), "again.json", &again);
  if (!r2.accepted() || !SameWrites(r, r2))
    Broken("the export's text of an accepted file reads differently", r2);

  // What the game writes for each model is itself a model the import accepts, and writes the same.
  if (!r.models.empty()) {
    vp::Json written = doc;
    for (const auto& [name, text] : r.models) {
      if (text.empty()) Broken("an accepted model without a text", r);
      written["models"][name] = vp::Json::parse(text);
    }
    const SaveImportCheck::Result r3 = Check().Check(written);
    if (!r3.accepted() || r3.models != r.models) Broken("a model file the game writes reads differently", r3);
  }
  return 0;
}
