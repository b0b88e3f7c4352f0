#pragma once
// The schema as an ordered list of versioned steps. A database records the versions it has
// applied in schema_migrations; a step never changes once released, a new one is appended.
#include <string>
#include <vector>

namespace scores {

struct Migration {
  int version;
  std::string name;
  std::vector<std::string> statements;  // portable SQL: runs on SQLite and PostgreSQL alike
};

const std::vector<Migration>& Migrations();

}  // namespace scores
