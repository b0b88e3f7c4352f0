#pragma once
// What a saved-state file (SaveTransfer) may hold, and what an import of it writes, worked out
// from the text alone: no store, no model file and no screen is touched, so the check runs
// anywhere (the import, the export's own marks, the fuzz target).
//
// A file passes when it is a JSON object with "format" 1, an object "keys" of known key names
// whose values are of their kind and range, a "models" object that SaveModelCheck accepts (or
// none, as written before the models were exported), and nothing else but "unverified" (which
// the import ignores). One that passes comes with every key's write, in the order of Keys(): a
// key left out or null is deleted (back to its default), and the text of each model file it
// replaces.
#include <climits>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Json.h"

class SaveImportCheck {
 public:
  static constexpr int kFormat = 1;
  // The achievement task list's length; a stored list may be shorter (it sets the states it has).
  static constexpr int kTotalTask = 88;

  enum class Kind {
    Int,        // guarded integer
    Flag,       // guarded "1"/"0"
    LevelList,  // guarded ";" list, one entry per level
    TaskList,   // guarded ";" list of task states
    Code,       // the language code: plain text through the guarded layer, no check copy
    PlainInt,   // plain integer key
    PlainFlag,  // plain "true"/"false" text
    PlainDate,  // plain date-time text
    PlainDays,  // plain text: dates "YYYY-MM-DD", comma-separated
  };
  struct Key {
    const char* name;
    Kind kind;
    int min = 0;
    int max = INT_MAX;
    int def = 0;
  };
  // The saved keys, in the order they are written.
  static const std::vector<Key>& Keys();
  static const Key* FindKey(const std::string& name);
  static bool IsGuarded(Kind k);
  // Whether `text` is one or more dates "YYYY-MM-DD" separated by commas.
  static bool IsDayList(const std::string& text);
  // "0 to 5", "0 or more".
  static std::string Range(const Key& k);

  // What an import writes for one key.
  struct Write {
    const Key* key = nullptr;
    bool given = false;  // false: the key is deleted (a guarded key's check copy with it)
    int number = 0;      // a PlainInt key's value
    std::string text;    // every other kind: the plain text stored
  };
  struct Result {
    bool json = true;                   // false: the text is not JSON (CheckText)
    std::vector<std::string> problems;  // "keys.TotalCoin: -5 is out of range (0 or more)"
    // Filled only when the file passes:
    std::vector<Write> writes;                                // every key of Keys()
    std::vector<std::pair<std::string, std::string>> models;  // model name, the file's new text
    bool accepted() const { return json && problems.empty(); }
  };

  // `languageCodes`: the codes a saved "CodeLanguage" may hold.
  explicit SaveImportCheck(std::vector<std::string> languageCodes);

  Result Check(const vp::Json& doc) const;
  // Parses `text` into *doc (with the nesting limit of every JSON file the game reads; a failure
  // is logged with `what`), then checks it.
  Result CheckText(const std::string& text, const std::string& what, vp::Json* doc) const;
  // The problem of one value for its key; "" when it is fine.
  std::string CheckValue(const Key& k, const vp::Json& v) const;

  // A document as --export-save writes it: one key per line, each model's entries one a line,
  // so a player can read and edit the file. Keys the document leaves out stay out.
  static std::string Text(const vp::Json& doc);

 private:
  std::vector<std::string> languageCodes_;
};
