#pragma once
// The game's link to the social network (through the platform's SocialNetwork) and to its own
// score server (form POSTs through the engine's web requests). Persistent; the first instance is
// Instance. Every score-server call is a timed routine that checks the reply every requestTime
// seconds of real time and reports to an optional callback.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/render/Sprite.h"
#include "platform/services/SocialNetwork.h"
#include "platform/tween/Routine.h"

namespace vp {
class Image;
class Text;
struct WebResult;
}  // namespace vp

// One friend as the social network lists it.
struct FriendRecord {
  std::string id;
  std::string name;
};

class FacebookController : public vp::Component {
 public:
  static inline FacebookController* Instance = nullptr;
  using Callback = std::function<void(bool)>;
  // A top-list display slot: its image sits inside a slot object (the image's parent) that can
  // be hidden.
  using Images = std::vector<vp::Image*>;
  using Texts = std::vector<vp::Text*>;

  std::vector<std::shared_ptr<const vp::Sprite>> avatarTopEndless;
  std::vector<std::shared_ptr<const vp::Sprite>> avatarTopLevel;
  std::vector<FriendRecord> scoresList;
  std::vector<std::string> listNameFriend;
  std::vector<std::string> listIDFriend;
  std::vector<int> listScoreFriend;
  // Friends' pictures by id, filled after the ranking is rebuilt (no screen shows them yet).
  std::map<std::string, std::shared_ptr<const vp::Sprite>> friendPictures;
  int totalFriend = 0;

  FacebookController();
  ~FacebookController() override;
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;

  // Social network.
  void FBlogin();
  void ShareWithFriends();
  void InviteFriends();
  void TakeScreenshot();
  void GetScoresFriend();

  // Score server.
  void PostFBScore(int score, int level, float time, Callback callback = {});
  // names (optional, beyond the client's own lists): each row's player name, field 1.
  void GetTopEndless(Images images, Texts texts, Callback callback = {}, Texts names = {});
  void GetTopLevel(int level, Images images, Texts texts, Callback callback = {}, Texts names = {});
  void GetFBScoreFriend(std::string idFace, int index, Callback callback = {});
  // The more-games list: each row's fields as sent (field 1 the icon address).
  using RowsCallback = std::function<void(bool, const std::vector<std::vector<std::string>>&)>;
  void GetMoreGame(RowsCallback callback);
  // The same request, its reply text as it came (ok: the request succeeded).
  void GetMoreGameText(std::function<void(bool, const std::string&)> callback);

  // App events.
  void LogCompletedRegistrationEvent(const std::string& method);
  void LogCompletedTutorialEvent(bool success);
  void LogAchievedLevelEvent(int level);
  void LogPurchasedEvent(int numItems, const std::string& contentType, const std::string& contentId,
                         const std::string& currency, double price);
  void LogCancerPurchaseEvent(const std::string& contentType, double value);
  void LogFinishBuyPurchased(const std::string& name, double value);
  void LogAddedToCartEvent(int numItems, const std::string& contentId, const std::string& contentType,
                           const std::string& currency, double price);
  void LogAds_VideoRewarded(const std::string& contentType, double value);
  void LogAds_VideoFullAds(const std::string& contentType, double value);
  void LogEventWithName(const std::string& name, double value);

  // The reply's rows, split as the client reads them; empty when the text is "null" or empty.
  static std::vector<std::vector<std::string>> ParseRows(const std::string& text);
  // "/<id>/picture" followed, when any option is given, by "?g" and "&width=", "&height=",
  // "&type=" parts in that order.
  static std::string GetPictureURL(const std::string& id, int width = 0, int height = 0,
                                   const std::string& type = "");
  // 12.34 s -> 1234 (hundredths, rounded to the nearest).
  static int TimeField(float seconds);
  // A level list's slot text: hundredths as seconds with two decimals, then "s".
  static std::string LevelTimeText(const std::string& hundredths);

 private:
  void SignInFollowUp(bool signedIn);
  void RebuildRanking();
  // POSTs the fields and hands the reply over once the request has ended.
  vp::Routine ServerRequest(std::string url, std::map<std::string, std::string> fields,
                            std::function<void(const vp::WebResult&)> done);
  void FillTopList(bool endless, const vp::WebResult& reply, const std::vector<vp::Handle<vp::Image>>& images,
                   const std::vector<vp::Handle<vp::Text>>& texts,
                   const std::vector<vp::Handle<vp::Text>>& names, const Callback& callback);
  // The picture at address for a top-list slot.
  vp::Routine DownloadPicture(std::string address, vp::Handle<vp::Image> image, bool endless, size_t slot);
  vp::Routine Screenshot();
};
