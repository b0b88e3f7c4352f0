/*
 * Imitates a social network with files in the data folder: the profile file is the sign-in state,
 * the friend list is read from a file or a resource, and shares, requests and events are appended
 * as JSON lines. Requests do their work immediately and queue the result, and Poll runs the queued
 * callbacks. Init also completes in Poll, so signing in and graph reads fail until Poll has run
 * once after it. Pictures are reached either by graph path or by an address that starts with the
 * configured base.
 */
#include "platform/services/LocalSocialNetwork.h"

#include <chrono>
#include <fstream>
#include <random>

#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"

namespace vp {
namespace {

constexpr const char* kSettings = "Config/Social";
constexpr const char* kShippedFriends = "Config/SocialFriends";

std::int64_t NowMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

// Sixteen random hex digits behind a fixed prefix, drawn straight from random_device.
std::string NewId() {
  std::random_device rd;
  std::uniform_int_distribution<int> hex(0, 15);
  std::string id = "local-";
  for (int i = 0; i < 16; ++i) id += "0123456789abcdef"[hex(rd)];
  return id;
}

// "/me/friends?limit=30" -> "/me/friends" and the query's value for key.
std::string PathOnly(const std::string& p) {
  return p.substr(0, p.find('?'));
}
// The added '&' makes a key match only as a whole name. For "/me/friends?limit=30" and "limit" the
// query is "&limit=30", the match is at 0, and the value starts at 0 + 5 + 2 = 7. With no further
// '&' the count is huge and substr stops at the end, giving "30". Values are not percent-decoded.
std::string QueryValue(const std::string& p, const std::string& key) {
  auto q = p.find('?');
  if (q == std::string::npos) return {};
  std::string query = "&" + p.substr(q + 1);
  auto at = query.find("&" + key + "=");
  if (at == std::string::npos) return {};
  at += key.size() + 2;
  return query.substr(at, query.find('&', at) - at);
}

SocialResult Failed(std::string why) {
  SocialResult r;
  r.error = std::move(why);
  return r;
}

}  // namespace

LocalSocialNetwork::LocalSocialNetwork() {
  if (auto text = Resources::LoadText(kSettings))
    if (auto j = ParseJson(*text, kSettings); j && j->is_object()) {
      graphBase_ = j->value("graphBase", graphBase_);
      signInName_ = j->value("signInName", signInName_);
      picture_ = j->value("picture", picture_);
      friendPicture_ = j->value("friendPicture", friendPicture_);
    }
  // The closing slash lets GetPicture cut the base off and be left with the id, and it stops
  // OwnsAddress from matching a longer name that merely begins the same way. The empty test comes
  // first because back() needs a character.
  if (graphBase_.empty() || graphBase_.back() != '/') graphBase_ += '/';
}

std::filesystem::path LocalSocialNetwork::Folder() {
  return Paths::DataDir() / "social";
}

// The flag is set when Poll delivers the answer, not here, so calls made in between still fail as
// not initialised.
void LocalSocialNetwork::Init(std::function<void()> done) {
  Later([this, done = std::move(done)] {
    initialized_ = true;
    if (done) done();
  });
}

void LocalSocialNetwork::ActivateApp() {
  LogAppEvent("fb_mobile_activate_app", 1, {});
}

// Read from disk on every call and not cached, so deleting or editing the file changes the sign-in
// state at once. A missing, malformed or empty id or name counts as signed out.
std::optional<LocalSocialNetwork::Profile> LocalSocialNetwork::ReadProfile() const {
  auto path = Folder() / "profile.json";
  if (!std::filesystem::exists(path)) return std::nullopt;
  auto text = ReadFile(path);
  if (!text) return std::nullopt;
  auto j = ParseJson(*text, path.string());
  // On a non-const object, [] adds a null for a missing key, so a missing field fails is_string
  // like one of the wrong type.
  if (!j || !j->is_object() || !(*j)["id"].is_string() || !(*j)["name"].is_string()) {
    Log::Error("social: ", path.string(), " is malformed; signed out");
    return std::nullopt;
  }
  Profile p{(*j)["id"].get<std::string>(), (*j)["name"].get<std::string>()};
  if (p.id.empty() || p.name.empty()) return std::nullopt;
  return p;
}

bool LocalSocialNetwork::IsLoggedIn() const {
  return ReadProfile().has_value();
}

// Empty when signed out; FeedShare and AppRequest then record an empty "from".
std::string LocalSocialNetwork::AccessTokenUserId() const {
  auto p = ReadProfile();
  return p ? p->id : "";
}

// An existing profile is a success and keeps its id and name; the permissions are stored only when
// a new profile is created.
void LocalSocialNetwork::LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                                  SocialCallback done) {
  SocialResult r;
  if (!initialized_) {
    r.error = "not initialised";
  } else if (auto p = ReadProfile()) {
    r.ok = true;
  } else {
    std::error_code ec;
    std::filesystem::create_directories(Folder(), ec);
    Json j = {{"id", NewId()}, {"name", signInName_}, {"permissions", permissions}};
    r.ok = WriteFileAtomic(Folder() / "profile.json", j.dump(2) + "\n");
    if (!r.ok) r.error = "cannot write " + (Folder() / "profile.json").string();
  }
  if (r.ok) Log::Info("social: signed in as ", AccessTokenUserId());
  Later([done = std::move(done), r] {
    if (done) done(r);
  });
}

// Only the profile goes; photos, shares and events stay. The next sign-in creates a new id.
void LocalSocialNetwork::SignOut() {
  std::error_code ec;
  std::filesystem::remove(Folder() / "profile.json", ec);
}

// The player's own file comes first, then the shipped resource, then an empty list, so callers get
// text to parse in every case.
std::string LocalSocialNetwork::FriendsJson() const {
  auto own = Folder() / "friends.json";
  if (std::filesystem::exists(own))
    if (auto text = ReadFile(own)) return *text;
  if (auto text = Resources::LoadText(kShippedFriends)) return *text;
  return "{\"data\": []}";
}

// Starts from the general friend picture and replaces it for the player or for a listed friend
// with a picture of its own. An unknown id is therefore not an error and gets the general picture.
SocialResult LocalSocialNetwork::Picture(const std::string& id) const {
  std::string resource = friendPicture_;
  auto me = ReadProfile();
  if (me && id == me->id) {
    resource = picture_;
  } else if (auto j = ParseJson(FriendsJson(), "friends"); j && j->is_object() && (*j)["data"].is_array()) {
    // contains is asked before ["picture"], because [] on a const object requires the key to
    // exist. If an id is listed twice, the last picture wins.
    for (const auto& f : (*j)["data"])
      if (f.is_object() && f.value("id", "") == id && f.contains("picture") && f["picture"].is_string())
        resource = f["picture"].get<std::string>();
  }
  auto file = Resources::Find(resource, {".png"});
  if (!file) return Failed("no picture " + resource);
  auto bytes = ReadFile(*file);
  if (!bytes) return Failed("cannot read " + file->string());
  SocialResult r;
  r.picture = DecodeImage(reinterpret_cast<const unsigned char*>(bytes->data()), bytes->size());
  r.ok = r.picture.has_value();
  if (!r.ok) r.error = file->string() + " is not a picture";
  return r;
}

// Computes the reply to a read request without queueing it. Both Init and a sign-in are required
// for every path.
SocialResult LocalSocialNetwork::Answer(const std::string& path) const {
  if (!initialized_) return Failed("not initialised");
  auto me = ReadProfile();
  if (!me) return Failed("not signed in");
  const std::string p = PathOnly(path);
  if (p == "/me") {
    SocialResult r;
    r.ok = true;
    // The name up to the first space, so "Ann Lee" gives "Ann"; with no space, find returns npos
    // and the whole name is used.
    std::string first = me->name.substr(0, me->name.find(' '));
    r.text = Json{{"id", me->id}, {"first_name", first}, {"name", me->name}}.dump();
    return r;
  }
  if (p == "/me/friends") {
    auto j = ParseJson(FriendsJson(), "friends");
    if (!j || !j->is_object() || !(*j)["data"].is_array()) return Failed("friend list is malformed");
    // A missing or non-numeric limit becomes 0, and 0 or less means no limit. With limit=2 and
    // three friends, the loop stops once two are copied.
    int limit = std::atoi(QueryValue(path, "limit").c_str());
    Json data = Json::array();
    for (const auto& f : (*j)["data"]) {
      if (limit > 0 && static_cast<int>(data.size()) >= limit) break;
      data.push_back(f);
    }
    SocialResult r;
    r.ok = true;
    r.text = Json{{"data", data}}.dump();
    return r;
  }
  // Must come before the general form, which would take "me" for an id. There, "/42/picture" has
  // 11 characters, and 11 - 9 leaves the two of "42"; more than 9 are required so that the id is
  // not empty.
  if (p == "/me/picture") return Picture(me->id);
  // "/<id>/picture"
  if (p.size() > 9 && p.compare(p.size() - 8, 8, "/picture") == 0 && p[0] == '/')
    return Picture(p.substr(1, p.size() - 9));
  return Failed("unknown graph path " + p);
}

// The reply reflects the state at the time of the call; signing out before Poll does not change
// it.
void LocalSocialNetwork::GraphGet(const std::string& path, SocialCallback done) {
  SocialResult r = Answer(path);
  Later([done = std::move(done), r = std::move(r)] {
    if (done) done(r);
  });
}

// The path is compared exactly and has no leading slash, unlike those in Answer. `field` only has
// to be non-empty and is not stored.
void LocalSocialNetwork::GraphPostPhoto(const std::string& path, const std::string& field,
                                        const std::string& fileName, std::vector<unsigned char> png,
                                        SocialCallback done) {
  SocialResult r;
  if (!IsLoggedIn()) {
    r.error = "not signed in";
  } else if (path != "me/photos" || field.empty() || png.empty()) {
    r.error = "bad photo post to " + path;
  } else {
    std::error_code ec;
    std::filesystem::create_directories(Folder() / "photos", ec);
    // The counter keeps two photos of the same name apart within one millisecond. The resulting
    // file name is also the id returned to the caller.
    auto file =
        Folder() / "photos" / (std::to_string(NowMs()) + "-" + std::to_string(++photos_) + "-" + fileName);
    r.ok = WriteFileAtomic(file, std::string(png.begin(), png.end()));
    if (r.ok)
      r.text = Json{{"id", file.filename().string()}}.dump();
    else
      r.error = "cannot write " + file.string();
  }
  Later([done = std::move(done), r] {
    if (done) done(r);
  });
}

// Needs neither Init nor a sign-in; success means that the line was written.
void LocalSocialNetwork::FeedShare(const FeedShareContent& c, SocialCallback done) {
  SocialResult r;
  r.ok = Append("shares.jsonl", Json{{"time", NowMs()},
                                     {"from", AccessTokenUserId()},
                                     {"to", c.toId},
                                     {"link", c.link},
                                     {"linkName", c.linkName},
                                     {"linkCaption", c.linkCaption},
                                     {"linkDescription", c.linkDescription},
                                     {"picture", c.picture},
                                     {"mediaSource", c.mediaSource}}
                                    .dump());
  if (!r.ok) r.error = "cannot write shares.jsonl";
  Later([done = std::move(done), r] {
    if (done) done(r);
  });
}

void LocalSocialNetwork::AppRequest(const std::string& message, const std::string& data,
                                    const std::string& title, SocialCallback done) {
  SocialResult r;
  r.ok = Append("invitations.jsonl", Json{{"time", NowMs()},
                                          {"from", AccessTokenUserId()},
                                          {"message", message},
                                          {"data", data},
                                          {"title", title}}
                                         .dump());
  if (!r.ok) r.error = "cannot write invitations.jsonl";
  Later([done = std::move(done), r] {
    if (done) done(r);
  });
}

// Has no callback, so a failed write shows up only in the log. LogPurchase writes to the same
// file, with the currency as an extra field.
void LocalSocialNetwork::LogAppEvent(const std::string& name, double value,
                                     const std::map<std::string, std::string>& params) {
  Append("events.jsonl",
         Json{{"time", NowMs()}, {"event", name}, {"value", value}, {"params", params}}.dump());
}

void LocalSocialNetwork::LogPurchase(double amount, const std::string& currency,
                                     const std::map<std::string, std::string>& params) {
  Append("events.jsonl", Json{{"time", NowMs()},
                              {"event", "fb_mobile_purchase"},
                              {"value", amount},
                              {"currency", currency},
                              {"params", params}}
                             .dump());
}

bool LocalSocialNetwork::OwnsAddress(const std::string& url) const {
  // Searching backwards from position 0 can match only at the start, which makes this a prefix
  // test.
  return url.rfind(graphBase_, 0) == 0;
}

// After the base and the query are removed, "42/picture" splits at the first slash into the id
// "42" and "/picture". Anything more behind it is refused. Unlike Answer, this works before Init
// and while signed out.
void LocalSocialNetwork::GetPicture(const std::string& url, SocialCallback done) {
  SocialResult r;
  if (!OwnsAddress(url)) {
    r.error = "not a picture of this network: " + url;
  } else {
    // <base><id>/picture?...
    std::string rest = PathOnly(url.substr(graphBase_.size()));
    auto slash = rest.find('/');
    r = slash == std::string::npos || rest.substr(slash) != "/picture"
            ? Failed("not a picture address: " + url)
            : Picture(rest.substr(0, slash));
  }
  Later([done = std::move(done), r = std::move(r)] {
    if (done) done(r);
  });
}

bool LocalSocialNetwork::Append(const std::string& file, const std::string& line) const {
  std::error_code ec;
  std::filesystem::create_directories(Folder(), ec);
  std::ofstream out(Folder() / file, std::ios::app);
  out << line << "\n";
  // Flushed before the test, since a full disk may show only when the buffer is written. A folder
  // that could not be created shows up here too, as a stream that failed to open.
  out.flush();
  if (!out) Log::Error("social: cannot append to ", (Folder() / file).string());
  return static_cast<bool>(out);
}

void LocalSocialNetwork::Poll() {
  // Answers queued while delivering wait for the next frame, as a network's would.
  std::deque<std::function<void()>> now;
  // The swap leaves `pending_` empty, so a callback can queue more without disturbing the loop
  // over `now`.
  now.swap(pending_);
  for (auto& fn : now) fn();
}

}  // namespace vp
