#pragma once
// The social network of this build: it runs on the device and keeps everything in the data
// folder, under social/:
//   profile.json       the signed-in player {"id", "name"}; sign-in makes it (name from the
//                      setting "signInName" until the player edits the file); present = signed in
//   friends.json       the friend list, as the graph answers it {"data": [{"id", "name",
//                      "picture"}]}; without it the list shipped in Config/SocialFriends is used
//   shares.jsonl, invitations.jsonl, events.jsonl   one JSON object per line
//   photos/            posted screenshots
// Settings come from Config/Social (graph base address, sign-in name, pictures).
#include <deque>
#include <filesystem>

#include "platform/services/SocialNetwork.h"

namespace vp {

class LocalSocialNetwork : public SocialNetwork {
 public:
  LocalSocialNetwork();

  bool IsInitialized() const override { return initialized_; }
  void Init(std::function<void()> done) override;
  void ActivateApp() override;
  bool IsLoggedIn() const override;
  void LogInWithReadPermissions(const std::vector<std::string>& permissions, SocialCallback done) override;
  std::string AccessTokenUserId() const override;
  void GraphGet(const std::string& path, SocialCallback done) override;
  void GraphPostPhoto(const std::string& path, const std::string& field, const std::string& fileName,
                      std::vector<unsigned char> png, SocialCallback done) override;
  void FeedShare(const FeedShareContent& content, SocialCallback done) override;
  void AppRequest(const std::string& message, const std::string& data, const std::string& title,
                  SocialCallback done) override;
  void LogAppEvent(const std::string& name, double value,
                   const std::map<std::string, std::string>& params) override;
  void LogPurchase(double amount, const std::string& currency,
                   const std::map<std::string, std::string>& params) override;
  std::string GraphBase() const override { return graphBase_; }
  bool OwnsAddress(const std::string& url) const override;
  void GetPicture(const std::string& url, SocialCallback done) override;
  void Poll() override;

  // Signs out (removes the profile). Tests and a "sign out" button.
  void SignOut();
  static std::filesystem::path Folder();

 private:
  struct Profile {
    std::string id, name;
  };
  std::optional<Profile> ReadProfile() const;
  // The friend list as JSON text (the graph's layout).
  std::string FriendsJson() const;
  SocialResult Picture(const std::string& id) const;
  SocialResult Answer(const std::string& path) const;
  bool Append(const std::string& file, const std::string& line) const;
  void Later(std::function<void()> fn) { pending_.push_back(std::move(fn)); }

  bool initialized_ = false;
  std::string graphBase_ = "https://graph.local.vorplex/";
  std::string signInName_ = "Player";
  std::string picture_;        // resource path of the player's picture
  std::string friendPicture_;  // for friends without one of their own
  std::deque<std::function<void()>> pending_;
  int photos_ = 0;
};

}  // namespace vp
