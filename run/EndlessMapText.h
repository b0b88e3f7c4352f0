#pragma once
// The texts of the endless lists in the play scene: maps of counts and candidate lists, both
// ";"-separated, candidates marked "i" or "b". The ground strip and the level checker read them
// alike.
#include <string>
#include <vector>

class EndlessMapText {
 public:
  // Splits at ";"; a trailing empty piece is dropped, inner empty pieces are kept.
  static std::vector<std::string> Split(const std::string& text);
  // A whole number, optionally signed; false for anything else, overflow included.
  static bool ParseInt(const std::string& s, int& out);
  // The block id of a candidate: the text without its "i" and "b" marks.
  static std::string WithoutMarkers(std::string s);
};
