#pragma once
// The social network as the game sees it: sign-in, graph requests, sharing, invitations, photo
// posts and app events. Every answer comes through a callback on the main loop (Poll, once a
// frame). The local network (LocalSocialNetwork) is installed unless a device build installs the
// vendor's package behind the same interface.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/net/ImageData.h"

namespace vp {

struct SocialResult {
  bool ok = false;
  bool cancelled = false;
  std::string error;                 // why it failed
  std::string text;                  // raw reply (JSON for graph requests)
  std::optional<ImageData> picture;  // graph requests that answer with a picture
};
using SocialCallback = std::function<void(const SocialResult&)>;

struct FeedShareContent {
  std::string toId, link, linkName, linkCaption, linkDescription, picture, mediaSource;
};

class SocialNetwork {
 public:
  virtual ~SocialNetwork() = default;

  virtual bool IsInitialized() const = 0;
  virtual void Init(std::function<void()> done) = 0;
  virtual void ActivateApp() = 0;

  virtual bool IsLoggedIn() const = 0;
  virtual void LogInWithReadPermissions(const std::vector<std::string>& permissions, SocialCallback done) = 0;
  // The signed-in user's id from the current access token; "" when signed out.
  virtual std::string AccessTokenUserId() const = 0;

  // path as the graph names it ("/me?fields=first_name", "/me/friends?limit=30").
  virtual void GraphGet(const std::string& path, SocialCallback done) = 0;
  virtual void GraphPostPhoto(const std::string& path, const std::string& field, const std::string& fileName,
                              std::vector<unsigned char> png, SocialCallback done) = 0;
  virtual void FeedShare(const FeedShareContent& content, SocialCallback done) = 0;
  virtual void AppRequest(const std::string& message, const std::string& data, const std::string& title,
                          SocialCallback done) = 0;

  virtual void LogAppEvent(const std::string& name, double value,
                           const std::map<std::string, std::string>& params) = 0;
  virtual void LogPurchase(double amount, const std::string& currency,
                           const std::map<std::string, std::string>& params) = 0;

  // The graph's base address (a setting), ending in '/'; picture addresses start with it.
  virtual std::string GraphBase() const = 0;
  // Whether a picture address is this network's own; GetPicture then answers it instead of HTTP.
  virtual bool OwnsAddress(const std::string& url) const = 0;
  virtual void GetPicture(const std::string& url, SocialCallback done) = 0;

  // Delivers the answers that are ready. Call once a frame.
  virtual void Poll() = 0;

  // The network in use: the local one until another is installed.
  static SocialNetwork& Get();
  static void Install(std::unique_ptr<SocialNetwork> network);
};

}  // namespace vp
