#pragma once
// App invitations and the deep links they carry. Answers come through callbacks run by Poll()
// once a frame on the main loop. The local handler (LocalInvitations) is installed unless a
// device build installs the vendor's package behind the same interface.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vp {

struct Invitation {
  std::string title, message, deepLink, callToAction, emailSubject, emailHtml;
};

struct InviteResult {
  bool cancelled = false;
  std::string error;                       // non-empty: sending failed
  std::vector<std::string> invitationIds;  // one per invitation sent
};

// What the app was opened with. Nothing received: both strings empty and no error.
struct ReceivedInvite {
  std::string invitationId, deepLink, error;
};

struct ConversionResult {
  bool ok = false, cancelled = false;
  std::string error;
};

class Invitations {
 public:
  virtual ~Invitations() = default;

  virtual void SendInvite(const Invitation& invitation, std::function<void(const InviteResult&)> done) = 0;
  // Asks once for the invitation or deep link the app was opened with.
  virtual void FetchInvite(std::function<void(const ReceivedInvite&)> done) = 0;
  virtual void ConvertInvitation(const std::string& invitationId,
                                 std::function<void(const ConversionResult&)> done) = 0;
  virtual void Poll() = 0;

  static Invitations& Get();
  static void Install(std::unique_ptr<Invitations> service);
};

}  // namespace vp
