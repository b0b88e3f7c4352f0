/*
 * Plays the part of an invitation service with files in the data folder: sending appends lines to
 * one file, and fetching consumes another. Each call does its work at once and queues only the
 * answer, which Poll delivers, so a callback does not run inside the call that asked for it. Poll
 * must therefore be called regularly, or no answer arrives.
 */
#include "platform/services/LocalInvitations.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <optional>
#include <sstream>
#include <system_error>

#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"

namespace vp {
namespace {

// Also limits settings.json, which is read through the same function.
constexpr std::uintmax_t kMaxIncomingBytes = 16 * 1024;

// No value means there is no such file. A file that is too large gives a null Json and a malformed
// one a discarded Json; neither is an object, so callers need only test is_object. If the size
// cannot be read, file_size returns the largest value, and the file is refused as well.
std::optional<Json> ReadJsonFile(const std::filesystem::path& file) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
  if (std::filesystem::file_size(file, ec) > kMaxIncomingBytes) return Json();  // refused: too large
  std::ifstream in(file, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return Json::parse(ss.str(), nullptr, false);
}

// Read again for each sending, so an edited settings.json works without a restart. One that is not
// an object falls back to the config resource.
Json Settings() {
  if (auto j = ReadJsonFile(LocalInvitations::Folder() / "settings.json"); j && j->is_object()) return *j;
  if (auto text = Resources::LoadText("Config/LocalInvites")) {
    Json j = Json::parse(*text, nullptr, false);
    if (j.is_object()) return j;
  }
  Log::Error("Config/LocalInvites missing or malformed; invitations go to nobody");
  return Json::object();
}

}  // namespace

std::filesystem::path LocalInvitations::Folder() {
  return Paths::DataDir() / "invites";
}

void LocalInvitations::SendInvite(const Invitation& invitation,
                                  std::function<void(const InviteResult&)> done) {
  const Json s = Settings();
  const std::string outcome = s.value("outcome", std::string("sent"));
  InviteResult r;
  if (outcome == "cancelled") {
    r.cancelled = true;
  } else if (outcome != "sent") {
    r.error = "the local invitation service is set to fail";
  } else {
    std::error_code ec;
    std::filesystem::create_directories(Folder(), ec);
    std::string lines;
    const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
    if (s.contains("recipients") && s["recipients"].is_array())
      for (const Json& who : s["recipients"]) {
        if (!who.is_string()) continue;
        // The counter keeps ids apart within one millisecond: two recipients of a first sending
        // get the same time, followed by -1 and -2.
        std::string id = "local-invite-" + std::to_string(now) + "-" + std::to_string(++counter_);
        // The replace handler swaps invalid UTF-8 for a substitute character; the default one
        // would throw.
        lines += Json{{"id", id},
                      {"to", who.get<std::string>()},
                      {"title", invitation.title},
                      {"message", invitation.message},
                      {"deepLink", invitation.deepLink}}
                     .dump(-1, ' ', false, Json::error_handler_t::replace) +
                 "\n";
        r.invitationIds.push_back(std::move(id));
      }
    if (!lines.empty()) {
      std::FILE* f = std::fopen((Folder() / "sent.jsonl").c_str(), "ab");
      const bool ok = f && std::fwrite(lines.data(), 1, lines.size(), f) == lines.size();
      // Buffered data may reach the disk only in fclose, so its result counts as much as that of
      // fwrite.
      if (f && std::fclose(f) != 0) r.error = "cannot write invites/sent.jsonl";
      if (!ok) r.error = "cannot write invites/sent.jsonl";
      // A failed write reports no ids, so the caller does not count invitations that were not
      // recorded.
      if (!r.error.empty()) r.invitationIds.clear();
    }
  }
  Later([done = std::move(done), r] {
    if (done) done(r);
  });
}

void LocalInvitations::FetchInvite(std::function<void(const ReceivedInvite&)> done) {
  const std::filesystem::path file = Folder() / "incoming.json";
  ReceivedInvite r;
  if (auto j = ReadJsonFile(file)) {
    std::error_code ec;
    // Removed before the contents are checked, so a malformed file is reported once and not at
    // every start. With no file the answer is empty and carries no error.
    std::filesystem::remove(file, ec);
    if (!j->is_object()) {
      r.error = "invites/incoming.json is not a JSON object";
    } else {
      if (j->contains("invitationId") && (*j)["invitationId"].is_string())
        r.invitationId = (*j)["invitationId"].get<std::string>();
      if (j->contains("deepLink") && (*j)["deepLink"].is_string())
        r.deepLink = (*j)["deepLink"].get<std::string>();
    }
  }
  Later([done = std::move(done), r] {
    if (done) done(r);
  });
}

void LocalInvitations::ConvertInvitation(const std::string& invitationId,
                                         std::function<void(const ConversionResult&)> done) {
  ConversionResult r;
  r.ok = !invitationId.empty();
  if (!r.ok) r.error = "no invitation id";
  Later([done = std::move(done), r] {
    if (done) done(r);
  });
}

void LocalInvitations::Poll() {
  // Answers queued by the answers themselves wait for the next frame.
  for (size_t n = pending_.size(); n > 0 && !pending_.empty(); --n) {
    auto f = std::move(pending_.front());
    // Taken off the queue before it runs, because the answer may call Later and change the queue.
    pending_.pop_front();
    f();
  }
}

}  // namespace vp
