/*
 * Appends events and user properties as JSON lines to a file that is rotated by size. LogEvent and
 * SetUserProperty each build a line and hand it to Append, which calls Rotate first when the line
 * would not fit. Both do nothing until collection is enabled, and they share one sequence counter,
 * which restarts with each new object and after ResetData.
 */
#include "platform/services/LocalAnalytics.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <system_error>

#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/WallClock.h"

namespace vp {
// At least one generation is kept, because Rotate always moves the full log to number 1.
LocalAnalytics::LocalAnalytics(std::uintmax_t maxBytes, int generations)
    : maxBytes_(maxBytes), generations_(generations < 1 ? 1 : generations) {}

std::filesystem::path LocalAnalytics::LogPath() {
  return Paths::DataDir() / kFile;
}

std::filesystem::path LocalAnalytics::RotatedPath(int n) {
  return Paths::DataDir() / ("analytics." + std::to_string(n) + ".jsonl");
}

void LocalAnalytics::LogEvent(const std::string& name, const std::map<std::string, std::string>& params) {
  if (!enabled_ || name.empty()) return;
  OrderedJson line;
  line["seq"] = ++seq_;
  line["time"] = UtcStamp();
  line["event"] = name;
  line["params"] = OrderedJson::object();
  for (const auto& [k, v] : params) line["params"][k] = v;
  // The replace handler swaps invalid UTF-8 for a substitute character; the default one would
  // throw. An indent of -1 keeps the object on one line.
  Append(line.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n");
}

void LocalAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
  if (!enabled_ || name.empty()) return;
  OrderedJson line;
  line["seq"] = ++seq_;
  line["time"] = UtcStamp();
  line["property"] = name;
  line["value"] = value;
  Append(line.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n");
}

void LocalAnalytics::ResetData() {
  std::error_code ec;
  std::filesystem::remove(LogPath(), ec);
  for (int n = 1; n <= generations_; ++n) std::filesystem::remove(RotatedPath(n), ec);
  seq_ = 0;
}

void LocalAnalytics::Rotate() {
  std::error_code ec;
  std::filesystem::remove(RotatedPath(generations_), ec);
  // Works from the oldest down so that no file lands on one not yet moved. With 3 generations, 3
  // is deleted, 2 becomes 3, 1 becomes 2, and the log becomes 1.
  for (int n = generations_ - 1; n >= 1; --n)
    if (std::filesystem::exists(RotatedPath(n), ec))
      std::filesystem::rename(RotatedPath(n), RotatedPath(n + 1), ec);
  std::filesystem::rename(LogPath(), RotatedPath(1), ec);
  if (ec) Log::Error("analytics log rotation failed: ", ec.message());
}

void LocalAnalytics::Append(const std::string& text) {
  const std::filesystem::path file = LogPath();
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::exists(file, ec) ? std::filesystem::file_size(file, ec) : 0;
  // With a limit of 1000, a file of 950 bytes and a line of 60, the file is rotated first. An
  // empty or absent log is not, so a line longer than the limit is still written whole.
  if (!ec && size > 0 && size + text.size() > maxBytes_) Rotate();
  std::FILE* f = std::fopen(file.c_str(), "ab");
  if (!f) {
    Log::Error("cannot append to analytics log ", file.string());
    return;
  }
  // One write per line so a crash leaves whole lines only, at worst without the last one.
  const bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
  // Closing flushes the buffer, so a full disk may only show up here; the file is closed even
  // after a short write.
  if (std::fclose(f) != 0 || !ok) Log::Error("writing analytics log ", file.string(), " failed");
}

}  // namespace vp
