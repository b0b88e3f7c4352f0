// libFuzzer target: malformed requests straight into the protocol handler and a real SQLite
// store. Input: one byte choosing the method and path (or taking the path from the input), then
// the form as name=value pairs separated by '&' (bytes as they come, as the HTTP library hands
// them over decoded).
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "server/RequestHandler.h"
#include "server/ScoreStore.h"
#include "server/ServerLog.h"

using namespace scores;

namespace {

struct World {
  std::unique_ptr<ScoreStore> store;
  std::unique_ptr<RequestHandler> handler;
  World() {
    ServerLog::SetLevel(LogLevel::Error);
    auto dir = std::filesystem::temp_directory_path() / ("vorplex-fuzz-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    std::filesystem::remove(dir / "scores.db");
    store = OpenStore((dir / "scores.db").string(), 1, false);
    store->Migrate(Migrations());
    auto games =
        MoreGames::FromJson(R"({"games":[{"name":"G","icon":"http://i/g.png","platforms":["a"]}]})", "fuzz");
    handler = std::make_unique<RequestHandler>(*store, ScoreRules(Limits{}), games);
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static World world;
  if (size == 0) return 0;
  static const char* paths[] = {RequestHandler::kPost, RequestHandler::kTop, RequestHandler::kFriend,
                                RequestHandler::kMoreGame, RequestHandler::kHealth};
  std::string rest(reinterpret_cast<const char*>(data + 1), size - 1);
  HttpRequest r;
  const uint8_t pick = data[0];
  r.method = (pick & 0x80) ? "GET" : "POST";
  if ((pick & 0x7F) % 6 == 5) {
    // The path is the input up to the first space.
    auto sp = rest.find(' ');
    r.path = rest.substr(0, sp);
    rest = sp == std::string::npos ? "" : rest.substr(sp + 1);
  } else {
    r.path = paths[(pick & 0x7F) % 6];
  }
  size_t start = 0;
  while (start <= rest.size() && !rest.empty()) {
    size_t amp = rest.find('&', start);
    std::string pair = rest.substr(start, amp == std::string::npos ? std::string::npos : amp - start);
    size_t eq = pair.find('=');
    r.fields.emplace_back(pair.substr(0, eq), eq == std::string::npos ? "" : pair.substr(eq + 1));
    if (amp == std::string::npos) break;
    start = amp + 1;
  }
  HttpReply reply = world.handler->Handle(r);
  // Every reply is a status the protocol uses and a body that never carries an unchecked row.
  if (reply.status != 200 && reply.status != 400 && reply.status != 404 && reply.status != 405 &&
      reply.status != 503)
    __builtin_trap();
  if (reply.status != 200 && reply.body.rfind("Error: ", 0) != 0) __builtin_trap();
  return 0;
}
