#pragma once
// Invitations that run on the device, kept in the data folder under invites/:
//   settings.json   how the next sending ends: {"outcome": "sent" | "cancelled" | "failed",
//                   "recipients": ["name", ...]}; without it Config/LocalInvites is used
//   sent.jsonl      one JSON object per invitation sent (its id, recipient, title, link)
//   incoming.json   what the app was opened with, {"invitationId", "deepLink"}; read once at
//                   start-up and then removed, as a platform hands a link over once
// The contents of incoming.json are outside input: the caller validates them.
#include <deque>
#include <filesystem>

#include "platform/services/Invitations.h"

namespace vp {

class LocalInvitations : public Invitations {
 public:
  void SendInvite(const Invitation& invitation, std::function<void(const InviteResult&)> done) override;
  void FetchInvite(std::function<void(const ReceivedInvite&)> done) override;
  void ConvertInvitation(const std::string& invitationId,
                         std::function<void(const ConversionResult&)> done) override;
  void Poll() override;

  static std::filesystem::path Folder();

 private:
  void Later(std::function<void()> f) { pending_.push_back(std::move(f)); }
  std::deque<std::function<void()>> pending_;
  long long counter_ = 0;
};

}  // namespace vp
