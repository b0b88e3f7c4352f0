/*
 * Links the game to the social network and to a score server, and spreads their answers over
 * names, pictures and ranking lists. Social calls answer through callbacks; server calls run as
 * ServerRequest routines whose text replies are mostly split by ParseRows. Signing in leads to
 * SignInFollowUp, which fills the player's name, id and picture link in Modules, and PostFBScore
 * sends these along with a score. GetScoresFriend builds parallel friend lists that
 * GetFBScoreFriend fills and RebuildRanking sorts. Callbacks that use the component hold a handle
 * or look at `Instance`, since an answer can outlive it.
 */
#include "services/FacebookController.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "core/Modules.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/Time.h"
#include "platform/net/WebRequest.h"
#include "platform/render/RenderSystem.h"
#include "platform/services/PictureSprite.h"
#include "platform/tween/RoutineSystem.h"
#include "platform/tween/RoutineWaits.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

vp::SocialNetwork& Social() {
  return vp::SocialNetwork::Get();
}

// The slot object that holds a top-list image: the image's parent.
vp::GameObject* SlotOf(vp::Image* image) {
  // An image without a parent counts as its own slot.
  if (!image) return nullptr;
  vp::Transform* parent = image->transform().parent();
  return parent ? parent->gameObject() : image->gameObject();
}

// Rows from the server may be short: a field past the end reads as empty text instead of being an
// access out of range.
std::string Field(const std::vector<std::string>& row, size_t i) {
  return i < row.size() ? row[i] : "";
}

// Puts a row back into its text form; GetFBScoreFriend uses the length of the result to tell an
// almost empty row from a filled one.
std::string Join(const std::vector<std::string>& row) {
  std::string s;
  for (size_t i = 0; i < row.size(); ++i) s += (i ? ";" : "") + row[i];
  return s;
}

// The whole string has to be a number: "120" and "-5" pass, while "", "12a", "+5" and " 5" give
// nullopt, as does a value too large for long long.
std::optional<long long> Integer(const std::string& s) {
  long long v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return v;
}

}  // namespace

FacebookController::FacebookController() = default;

FacebookController::~FacebookController() {
  // Only the registered instance clears the pointer, so destroying a duplicate leaves the active
  // one reachable.
  if (Instance == this) Instance = nullptr;
}

void FacebookController::Awake() {
  // The first instance wins; a later one neither replaces it nor is kept across scene loads.
  if (Instance && Instance != this) return;
  Instance = this;
  vp::Engine::Get().DontDestroyOnLoad(gameObject());
}

void FacebookController::Start() {
  // The handle lets the Init callback notice that the component was destroyed before the network
  // was ready.
  vp::Handle<FacebookController> self(this);
  if (Social().IsInitialized()) {
    Social().ActivateApp();
    // A session that is still signed in gets its name and picture here, without a new call to
    // FBlogin.
    SignInFollowUp(Social().IsLoggedIn());
    return;
  }
  Social().Init([self] {
    if (!self) return;
    Social().ActivateApp();
    self->SignInFollowUp(Social().IsLoggedIn());
  });
}

void FacebookController::Update() {
  // The transfers and the network's answers move on once a frame; neither ever blocks it.
  vp::WebRequests::Poll();
  Social().Poll();
}

void FacebookController::OnApplicationPause(bool paused) {
  // Only the return to the foreground matters. If the network is not initialized by then, Init is
  // asked for again and the activation follows from its callback.
  if (paused) return;
  if (Social().IsInitialized())
    Social().ActivateApp();
  else
    Social().Init([] { Social().ActivateApp(); });
}

void FacebookController::FBlogin() {
  vp::Handle<FacebookController> self(this);
  Social().LogInWithReadPermissions(
      {"user_friends", "public_profile", "email"}, [self](const vp::SocialResult& r) {
        if (!r.ok) {
          vp::Log::Error("social sign-in: ", r.cancelled ? "cancelled" : r.error);
          return;
        }
        // The login state is asked for again instead of being taken from `r.ok`, and
        // SignInFollowUp does nothing when it is false.
        if (self) self->SignInFollowUp(Social().IsLoggedIn());
      });
}

// Starts two independent requests, for the first name and for the picture, which may end in either
// order. A failure of one is logged and does not hold back the other.
void FacebookController::SignInFollowUp(bool signedIn) {
  if (!signedIn) return;
  Social().GraphGet("/me?fields=first_name", [](const vp::SocialResult& r) {
    if (!r.ok) {
      vp::Log::Error("social: first name: ", r.error);
      return;
    }
    auto j = vp::ParseJson(r.text, "social /me");
    if (j && j->is_object() && j->contains("first_name") && (*j)["first_name"].is_string())
      Modules::myFBName = (*j)["first_name"].get<std::string>();
    else
      vp::Log::Error("social: /me has no first_name");
  });
  Social().GraphGet("/me/picture?type=square&height=128&width=128", [](const vp::SocialResult& r) {
    if (!r.ok || !r.picture) {
      vp::Log::Error("social: picture: ", r.error);
      return;
    }
    if (auto sprite = vp::PictureSprite(*r.picture, "social/me", 128)) {
      Modules::myFBAvatar = sprite->name;
      // The player's own picture is filed under "me", whereas RebuildRanking files pictures under
      // the user id.
      if (Instance) Instance->friendPictures["me"] = sprite;
    }
    // The link is set once the picture request has succeeded, even if no sprite could be made from
    // the data. PostFBScore sends it to the score server as the avatar address.
    Modules::myFBAvatarLink =
        Social().GraphBase() + Social().AccessTokenUserId() + "/picture?g&width=128&height=128";
  });
  // This runs at once, before either of the two answers is needed, because the id comes from the
  // access token.
  Modules::myFBId = Social().AccessTokenUserId();
}

// The outcome goes to the log only, here and in InviteFriends; the caller is not told whether the
// dialog led to anything.
void FacebookController::ShareWithFriends() {
  vp::FeedShareContent c;
  c.linkName = "Name";
  c.linkCaption = "CAP";
  c.linkDescription = "DES";
  Social().FeedShare(c, [](const vp::SocialResult& r) {
    if (r.ok)
      vp::Log::Info("social: shared");
    else
      vp::Log::Error("social share: ", r.error);
  });
}

void FacebookController::InviteFriends() {
  Social().AppRequest("This game is awesome, join me. now.", "", "Invite your friends to join you",
                      [](const vp::SocialResult& r) {
                        if (r.ok)
                          vp::Log::Info("social: invitation sent");
                        else
                          vp::Log::Error("social invitation: ", r.error);
                      });
}

void FacebookController::TakeScreenshot() {
  vp::StartRoutine(this, Screenshot());
}

// Captures a frame to a file, reads it back and posts the bytes. Each wait gives the frame back to
// the engine, so the capture can take place between the steps.
vp::Routine FacebookController::Screenshot() {
  co_await vp::NextFrame();  // the frame being drawn is complete
  vp::RenderSystem* render = vp::Engine::Get().FindSystem<vp::RenderSystem>();
  if (!render) {
    vp::Log::Error("social screenshot: no renderer");
    co_return;
  }
  // A screenshot asked for on the command line goes first.
  while (render->screenshotPending()) co_await vp::NextFrame();
  const std::string file = (vp::Paths::DataDir() / "Screenshot.png").string();
  render->RequestScreenshot(file, 0);
  while (render->screenshotPending()) co_await vp::NextFrame();
  // Both tests are needed: the last capture has to be the one asked for here, and it has to have
  // succeeded.
  if (render->lastScreenshot() != file || !render->lastScreenshotOk()) {
    vp::Log::Error("social screenshot: the frame was not captured");
    co_return;
  }
  auto bytes = vp::ReadFile(file);
  // The bytes are in memory by now, so the file can go before the upload. The error code version
  // of remove does not throw when the deletion fails.
  std::error_code ec;
  std::filesystem::remove(file, ec);
  if (!bytes) co_return;
  Social().GraphPostPhoto("me/photos", "image", "Screenshot.png",
                          std::vector<unsigned char>(bytes->begin(), bytes->end()),
                          [](const vp::SocialResult& r) {
                            if (r.ok)
                              vp::Log::Info("social: screenshot posted ", r.text);
                            else
                              vp::Log::Error("social screenshot: ", r.error);
                          });
}

// Posts a form to the score server and hands the result to `done`, for failures too, so callers
// test `r.ok` themselves. The arguments are taken by value because the routine lives on after its
// caller has returned. A routine that is stopped early does not reach `done`.
vp::Routine FacebookController::ServerRequest(std::string url, std::map<std::string, std::string> fields,
                                              std::function<void(const vp::WebResult&)> done) {
  // No time-out and no retry: the routine looks every requestTime seconds for maxTime seconds,
  // then goes on waiting for the request's end.
  auto request = vp::WebRequest::PostForm(url, fields, {}, 0);
  float waited = 0;
  while (!request->isDone() && waited < Modules::maxTime) {
    co_await vp::WaitForSecondsRealtime(Modules::requestTime);
    waited += Modules::requestTime;
  }
  while (!request->isDone()) co_await vp::WaitForSecondsRealtime(Modules::requestTime);
  // The reference points into `request`, which this routine keeps alive until `done` has returned.
  const vp::WebResult& r = request->result();
  if (!r.ok) vp::Log::Error("score server ", url, ": ", r.error.empty() ? r.text : r.error);
  if (done) done(r);
}

// Splits a reply into rows at line breaks and into fields at semicolons. "a;b\nc;\n" gives {a, b}
// and {c, ""}: line breaks at the end are cut off, but an empty last field is kept. A blank line
// in the middle becomes a row with no fields, so callers must check the size before they read one.
std::vector<std::vector<std::string>> FacebookController::ParseRows(const std::string& text) {
  std::vector<std::vector<std::string>> rows;
  // The literal text "null" means no data, just like an empty reply.
  if (text.empty() || text == "null") return rows;
  std::string t = text;
  while (!t.empty() && t.back() == '\n') t.pop_back();
  if (t.empty()) return rows;
  size_t start = 0;
  for (;;) {
    size_t end = t.find('\n', start);
    std::string line = t.substr(start, end == std::string::npos ? std::string::npos : end - start);
    std::vector<std::string> fields;
    if (!line.empty()) {
      size_t f = 0;
      for (;;) {
        size_t semi = line.find(';', f);
        fields.push_back(line.substr(f, semi == std::string::npos ? std::string::npos : semi - f));
        // The field is stored before this test, so the text after the last semicolon is not lost.
        if (semi == std::string::npos) break;
        f = semi + 1;
      }
    }
    rows.push_back(std::move(fields));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return rows;
}

// Turns seconds into whole hundredths, the form in which the server gets times. Rounding matters:
// 0.29f times 100 is slightly below 29, and plain truncation would send 28.
int FacebookController::TimeField(float seconds) {
  return static_cast<int>(std::lround(static_cast<double>(seconds) * 100.0));
}

// The way back from TimeField: "1234" becomes "12.34s" and "5" becomes "0.05s". Text that is not a
// whole number gives "" and a log line with at most its first 32 characters.
std::string FacebookController::LevelTimeText(const std::string& hundredths) {
  auto v = Integer(hundredths);
  if (!v) {
    vp::Log::Error("score server: level time \"", hundredths.substr(0, 32), "\" is not a number");
    return "";
  }
  // Large enough for any long long: divided by 100 it prints with at most 17 digits before the
  // point.
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(*v) / 100.0);
  return std::string(buf) + "s";
}

// Builds a path relative to the graph address. For id "42" and a size of 128 by 128 it is
// "/42/picture?g&width=128&height=128"; sizes of zero or less and an empty type are left out.
std::string FacebookController::GetPictureURL(const std::string& id, int width, int height,
                                              const std::string& type) {
  std::string url = "/" + id + "/picture";
  if (width > 0 || height > 0 || !type.empty()) {
    // The bare "g" opens the query, so that each optional part can start with "&" whichever of
    // them comes first.
    url += "?g";
    if (width > 0) url += "&width=" + std::to_string(width);
    if (height > 0) url += "&height=" + std::to_string(height);
    if (!type.empty()) url += "&type=" + type;
  }
  return url;
}

void FacebookController::PostFBScore(int score, int level, float time, Callback callback) {
  // Without a name there is no player to post for. The callback still gets true, so a caller
  // cannot tell this case from a stored score.
  if (Modules::myFBName.empty()) {
    if (callback) callback(true);
    return;
  }
  std::map<std::string, std::string> fields = {{"table", "Player"},
                                               {"idFace", Social().AccessTokenUserId()},
                                               {"nameFace", Modules::myFBName},
                                               {"avatarFace", Modules::myFBAvatarLink},
                                               {"score", std::to_string(score)},
                                               {"level", std::to_string(level)},
                                               {"time", std::to_string(TimeField(time))}};
  vp::StartRoutine(
      this, ServerRequest(Modules::linkPostFBScore, std::move(fields), [callback](const vp::WebResult& r) {
        // Success takes a reply of exactly "Done"; another text counts as failure even when the
        // request itself went well.
        if (callback) callback(r.ok && r.text == "Done");
      }));
}

namespace {
// Handles replace the caller's pointers, because the images and texts may be destroyed while the
// request is under way.
std::vector<vp::Handle<vp::Image>> ImageHandles(const FacebookController::Images& images) {
  return {images.begin(), images.end()};
}
std::vector<vp::Handle<vp::Text>> TextHandles(const FacebookController::Texts& texts) {
  return {texts.begin(), texts.end()};
}
}  // namespace

// Asks for three rows without a level. FillTopList later gets true for `endless`, which selects
// the distance text and the `avatarTopEndless` pictures. If this component is gone when the answer
// comes, the callback is not called.
void FacebookController::GetTopEndless(Images images, Texts texts, Callback callback, Texts names) {
  vp::Handle<FacebookController> self(this);
  auto ih = ImageHandles(images);
  auto th = TextHandles(texts);
  auto nh = TextHandles(names);
  vp::StartRoutine(this, ServerRequest(Modules::linkGetFBScore, {{"table", "Player"}, {"limit", "3"}},
                                       [self, ih, th, nh, callback](const vp::WebResult& r) {
                                         if (self) self->FillTopList(true, r, ih, th, nh, callback);
                                       }));
}

// Works like GetTopEndless, but the added "level" field narrows the request and the false flag
// selects times and `avatarTopLevel`.
void FacebookController::GetTopLevel(int level, Images images, Texts texts, Callback callback, Texts names) {
  vp::Handle<FacebookController> self(this);
  auto ih = ImageHandles(images);
  auto th = TextHandles(texts);
  auto nh = TextHandles(names);
  vp::StartRoutine(this,
                   ServerRequest(Modules::linkGetFBScore,
                                 {{"table", "Player"}, {"limit", "3"}, {"level", std::to_string(level)}},
                                 [self, ih, th, nh, callback](const vp::WebResult& r) {
                                   if (self) self->FillTopList(false, r, ih, th, nh, callback);
                                 }));
}

// Writes the rows into the slots by position and starts the picture downloads. The callback gets
// true as soon as the texts are set; the pictures follow later. With no rows, the image slots are
// hidden and the callback gets false.
void FacebookController::FillTopList(bool endless, const vp::WebResult& reply,
                                     const std::vector<vp::Handle<vp::Image>>& images,
                                     const std::vector<vp::Handle<vp::Text>>& texts,
                                     const std::vector<vp::Handle<vp::Text>>& names,
                                     const Callback& callback) {
  // A failed request or an error reply is no data, like "null".
  auto rows = reply.ok ? ParseRows(reply.text) : std::vector<std::vector<std::string>>{};
  if (rows.empty()) {
    for (const auto& image : images)
      if (vp::GameObject* slot = SlotOf(image.Get())) slot->SetActive(false);
    if (callback) callback(false);
    return;
  }
  auto& pictures = endless ? avatarTopEndless : avatarTopLevel;
  pictures.clear();
  for (size_t i = 0; i < images.size(); ++i) {
    vp::GameObject* slot = SlotOf(images[i].Get());
    // Fewer rows than images: with two rows and three images, the third slot is hidden.
    if (i >= rows.size()) {
      if (slot) slot->SetActive(false);
      continue;
    }
    const auto& row = rows[i];
    if (row.empty()) continue;
    if (slot) slot->SetActive(true);
    pictures.emplace_back();
    // The picture index is not `i`: a row without fields adds no entry, so if row 1 is blank, rows
    // 0 and 2 use the picture entries 0 and 1.
    vp::StartRoutine(this, DownloadPicture(Field(row, 3), images[i], endless, pictures.size() - 1));
    // Field 4 holds the distance and field 5 the level time in hundredths. The size test allows
    // fewer texts than images.
    if (i < texts.size() && texts[i])
      texts[i]->text = endless ? Field(row, 4) + "m" : LevelTimeText(Field(row, 5));
    if (i < names.size() && names[i]) names[i]->text = Field(row, 1);
  }
  if (callback) callback(true);
}

vp::Routine FacebookController::DownloadPicture(std::string address, vp::Handle<vp::Image> image,
                                                bool endless, size_t slot) {
  // Without an address the image keeps the sprite it has.
  if (address.empty() || address == "Null") co_return;
  // Shared with the callbacks: they may run after this routine was stopped with its owner.
  struct Arrival {
    bool done = false;
    std::optional<vp::ImageData> picture;
  };
  auto arrival = std::make_shared<Arrival>();
  // Addresses of the social network go through its own client, others through a plain web request.
  // Both branches must set `done`, even on failure, or the loop below would not end.
  if (Social().OwnsAddress(address)) {
    Social().GetPicture(address, [arrival](const vp::SocialResult& r) {
      if (r.ok) arrival->picture = r.picture;
      arrival->done = true;
    });
  } else {
    vp::WebRequest::GetImage(address, [arrival](const vp::WebResult&, const vp::ImageData* p) {
      if (p) arrival->picture = *p;
      arrival->done = true;
    });
  }
  while (!arrival->done) co_await vp::WaitForSecondsRealtime(0.1f);
  if (!arrival->picture) co_return;
  const vp::ImageData& picture = *arrival->picture;
  auto sprite = vp::PictureSprite(picture, address, 128);
  if (!sprite) co_return;
  auto& pictures = endless ? avatarTopEndless : avatarTopLevel;
  // The list may have been cleared and refilled with fewer entries during the download, so the
  // index is tested before the write.
  if (slot < pictures.size()) pictures[slot] = sprite;
  if (image) image->sprite = vp::SpriteRef(sprite);
}

// Fetches the score of one person and stores it at `index` in `listScoreFriend`. True in the
// callback means that a row came back, not that its score could be stored.
void FacebookController::GetFBScoreFriend(std::string idFace, int index, Callback callback) {
  vp::Handle<FacebookController> self(this);
  vp::StartRoutine(
      this, ServerRequest(Modules::linkGetFBScoreFriend, {{"table", "Player"}, {"idFace", idFace}},
                          [self, index, callback](const vp::WebResult& r) {
                            auto rows = r.ok ? ParseRows(r.text) : std::vector<std::vector<std::string>>{};
                            if (!self || rows.empty()) {
                              if (callback) callback(false);
                              return;
                            }
                            // A first row of at most one character, such as "0", is taken as no
                            // score, and the entry keeps its value. The index is tested as well,
                            // because the list may have been rebuilt since the request.
                            if (Join(rows[0]).size() > 1 && index >= 0 &&
                                index < static_cast<int>(self->listScoreFriend.size())) {
                              if (auto v = Integer(Field(rows[0], 1)))
                                self->listScoreFriend[index] = static_cast<int>(*v);
                              else
                                vp::Log::Error("score server: friend score is not a number");
                            }
                            // The one extra entry is the player's own, which GetScoresFriend adds
                            // after the friends.
                            if (static_cast<int>(self->listScoreFriend.size()) == self->totalFriend + 1)
                              self->RebuildRanking();
                            if (callback) callback(true);
                          }));
}

// Loads up to 30 friends, rebuilds the lists and asks for one score per person. Names, ids and
// scores are parallel lists: the same index must mean the same person in all three.
void FacebookController::GetScoresFriend() {
  vp::Handle<FacebookController> self(this);
  Social().GraphGet("/me/friends?limit=30", [self](const vp::SocialResult& r) {
    if (!self) return;
    if (!r.ok) {
      vp::Log::Error("social friends: ", r.error);
      return;
    }
    // DeserializeScores: an object whose "data" is a list, else no friends.
    self->scoresList.clear();
    auto j = vp::ParseJson(r.text, "social friends");
    if (j && j->is_object() && j->contains("data") && (*j)["data"].is_array())
      for (const auto& f : (*j)["data"])
        if (f.is_object()) self->scoresList.push_back({f.value("id", ""), f.value("name", "")});
    // The count is set before the score requests start, because their answers compare the list
    // length with it.
    self->totalFriend = static_cast<int>(self->scoresList.size());
    self->listNameFriend.clear();
    self->listIDFriend.clear();
    self->listScoreFriend.clear();
    for (int i = 0; i < self->totalFriend; ++i) {
      const FriendRecord& f = self->scoresList[i];
      // Keeps the part before the first space: "Anna Lee" becomes "Anna", and a name without a
      // space stays whole.
      self->listNameFriend.push_back(f.name.substr(0, f.name.find(' ')));
      self->listIDFriend.push_back(f.id);
      // The score starts at 0 and keeps that value if the server has no usable answer.
      self->listScoreFriend.push_back(0);
      self->GetFBScoreFriend(f.id, i);
    }
    self->listNameFriend.push_back(Modules::myFBName);
    self->listIDFriend.push_back(Social().AccessTokenUserId());
    self->listScoreFriend.push_back(0);
    self->GetFBScoreFriend(Social().AccessTokenUserId(), self->totalFriend);
  });
}

// Sorts by score, highest first, and then asks for the picture of each person. Scores 5, 9, 7
// become 9, 5, 7 after the first pass and 9, 7, 5 after the second.
void FacebookController::RebuildRanking() {
  const size_t n = listScoreFriend.size();
  // Written as i + 1 < n because n - 1 would wrap around to a huge value for an empty list.
  for (size_t i = 0; i + 1 < n; ++i)
    for (size_t j = i; j < n; ++j)
      if (listScoreFriend[i] < listScoreFriend[j]) {
        // The three lists are swapped together, otherwise names and ids would no longer belong to
        // their scores.
        std::swap(listScoreFriend[i], listScoreFriend[j]);
        std::swap(listNameFriend[i], listNameFriend[j]);
        std::swap(listIDFriend[i], listIDFriend[j]);
      }
  vp::Handle<FacebookController> self(this);
  for (const std::string& id : listIDFriend)
    Social().GraphGet(GetPictureURL(id, 128, 128), [self, id](const vp::SocialResult& r) {
      if (!self || !r.ok || !r.picture) return;
      // Pictures are filed by id and not by rank, so the order in which they arrive does not
      // matter.
      if (auto sprite = vp::PictureSprite(*r.picture, "social/" + id, 128)) self->friendPictures[id] = sprite;
    });
}

// Delivers the list of games already split into rows; the flag is true only if there is at least
// one.
void FacebookController::GetMoreGame(RowsCallback callback) {
  vp::StartRoutine(
      this,
      ServerRequest(Modules::linkGetMoreGame, {{"table", "MoreGame"}}, [callback](const vp::WebResult& r) {
        auto rows = r.ok ? ParseRows(r.text) : std::vector<std::vector<std::string>>{};
        if (callback) callback(!rows.empty(), rows);
      }));
}

// Delivers the reply unsplit, and here the flag only tells whether the request succeeded. A reply
// of "null" therefore arrives with true, and BoxMoreGame finds out in ShowReply that it holds no
// rows.
void FacebookController::GetMoreGameText(std::function<void(bool, const std::string&)> callback) {
  vp::StartRoutine(this, ServerRequest(Modules::linkGetMoreGame, {{"table", "MoreGame"}},
                                       [callback](const vp::WebResult& r) {
                                         if (callback) callback(r.ok, r.text);
                                       }));
}

// The "fb_" names used from here on are names that Facebook's app events define; a changed
// spelling would no longer be recognized as the same event.
void FacebookController::LogCompletedRegistrationEvent(const std::string& method) {
  Social().LogAppEvent("fb_mobile_complete_registration", 1, {{"fb_registration_method", method}});
}
void FacebookController::LogCompletedTutorialEvent(bool success) {
  // The flag is sent as the text "1" or "0".
  Social().LogAppEvent("fb_mobile_tutorial_completion", 1, {{"fb_success", success ? "1" : "0"}});
}
void FacebookController::LogAchievedLevelEvent(int level) {
  // The level is sent twice, as the event's value and as text: 7 gives the value 7 and "Level 7".
  Social().LogAppEvent("fb_mobile_level_achieved", level, {{"fb_level", "Level " + std::to_string(level)}});
}
void FacebookController::LogPurchasedEvent(int numItems, const std::string& contentType,
                                           const std::string& contentId, const std::string& currency,
                                           double price) {
  // Purchases use LogPurchase, which takes price and currency as arguments of their own; the
  // currency is repeated among the parameters.
  Social().LogPurchase(price, currency,
                       {{"fb_num_items", std::to_string(numItems)},
                        {"fb_content_type", contentType},
                        {"fb_content_id", contentId},
                        {"fb_currency", currency}});
}
void FacebookController::LogCancerPurchaseEvent(const std::string& contentType, double value) {
  Social().LogAppEvent("Cancer Buy Purchase", value, {{"fb_content_type", contentType}});
}
void FacebookController::LogFinishBuyPurchased(const std::string& name, double value) {
  Social().LogAppEvent(name, value, {});
}
void FacebookController::LogAddedToCartEvent(int numItems, const std::string& contentId,
                                             const std::string& contentType, const std::string& currency,
                                             double price) {
  // The price is the event's value, and the currency appears only among the parameters.
  Social().LogAppEvent("fb_mobile_add_to_cart", price,
                       {{"fb_num_items", std::to_string(numItems)},
                        {"fb_content_id", contentId},
                        {"fb_content_type", contentType},
                        {"fb_currency", currency}});
}
void FacebookController::LogAds_VideoRewarded(const std::string& contentType, double value) {
  Social().LogAppEvent("Ads_Video_Rewarded", value, {{"fb_content_type", contentType}});
}
void FacebookController::LogAds_VideoFullAds(const std::string& contentType, double value) {
  Social().LogAppEvent("Ads_Full_Video", value, {{"fb_content_type", contentType}});
}
void FacebookController::LogEventWithName(const std::string& name, double value) {
  // The caller chooses the event name, and no parameters are attached.
  Social().LogAppEvent(name, value, {});
}
