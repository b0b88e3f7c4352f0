// The game's score client against the real server binary and the local social network: the
// fields it sends, the replies it reads, the top-list slots, the friends' ranking, the events.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/core/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/services/ServicesFixture.h"

namespace {

// Three display slots: a slot object holding an image, and a text.
struct Slots {
  // The three lists share an index: slot[1], images[1] and texts[1] describe the second place.
  std::vector<vp::GameObject*> slot;
  FacebookController::Images images;
  FacebookController::Texts texts;
  // Needs a running engine, which creates the objects. The text starts as "untouched" so a test
  // can tell a row the client left alone from one it wrote as empty.
  Slots() {
    vp::Engine& e = vp::Engine::Get();
    for (int i = 0; i < 3; ++i) {
      vp::GameObject* s = e.CreateGameObject("Slot" + std::to_string(i));
      vp::GameObject* pic = e.CreateGameObject("Picture");
      // The image hangs below the slot object, and shown() looks at the slot, so hiding a place
      // means switching off the image's parent.
      pic->transform().SetParent(&s->transform());
      slot.push_back(s);
      images.push_back(pic->AddComponent<vp::Image>());
      texts.push_back(e.CreateGameObject("Text")->AddComponent<vp::Text>());
      texts.back()->text = "untouched";
    }
  }
  std::vector<bool> shown() const {
    std::vector<bool> v;
    for (auto* s : slot) v.push_back(s->activeSelf());
    return v;
  }
};

class FacebookControllerTest : public ServicesFixture {
 protected:
  // Runs one callback-reporting call to its end; the callback's value.
  bool Await(const std::function<void(FacebookController::Callback)>& call) {
    // The optional keeps "no answer yet" apart from an answer of false. If the wait runs out, the
    // test is marked as failed and false is returned.
    std::optional<bool> result;
    call([&](bool ok) { result = ok; });
    EXPECT_TRUE(Pump([&] { return result.has_value(); })) << "no answer";
    return result.value_or(false);
  }
};

TEST(FacebookControllerFormat, TimesRowsAndPictureAddresses) {
  EXPECT_EQ(FacebookController::TimeField(12.34f), 1234);
  // Times travel as hundredths of a second, rounded and not cut: 7.006 s is 700.6 hundredths, sent
  // as 701.
  EXPECT_EQ(FacebookController::TimeField(7.006f), 701);
  EXPECT_EQ(FacebookController::TimeField(0), 0);
  EXPECT_EQ(FacebookController::LevelTimeText("1234"), "12.34s");
  // The fraction is padded to two digits, so 5 hundredths reads 0.05s and not 0.5s.
  EXPECT_EQ(FacebookController::LevelTimeText("5"), "0.05s");
  // Text that is not a whole number gives an empty string, not a partial time.
  EXPECT_EQ(FacebookController::LevelTimeText("12x"), "");
  using Rows = std::vector<std::vector<std::string>>;
  EXPECT_EQ(FacebookController::ParseRows("null"), Rows{});
  EXPECT_EQ(FacebookController::ParseRows(""), Rows{});
  EXPECT_EQ(FacebookController::ParseRows("\n\n"), Rows{});
  // An empty line between rows stays as an empty row, so later rows keep their position; line ends
  // after the last row add nothing.
  EXPECT_EQ(FacebookController::ParseRows("a;b;c\n\nd\n\n"), (Rows{{"a", "b", "c"}, {}, {"d"}}));
  EXPECT_EQ(FacebookController::ParseRows("x;;y"), (Rows{{"x", "", "y"}}));
  // The query part appears just when there is something to ask for: a size of 0 is left out, as
  // the last case shows.
  EXPECT_EQ(FacebookController::GetPictureURL("42", 128, 128), "/42/picture?g&width=128&height=128");
  EXPECT_EQ(FacebookController::GetPictureURL("42"), "/42/picture");
  EXPECT_EQ(FacebookController::GetPictureURL("42", 0, 0, "square"), "/42/picture?g&type=square");
}

TEST_F(FacebookControllerTest, SignInFillsNamePictureAndTheAvatarLink) {
  SignIn("Mai Lee");
  EXPECT_EQ(Modules::myFBName, "Mai");  // the first name
  EXPECT_EQ(Modules::myFBId, "local-mai");
  EXPECT_EQ(Modules::myFBAvatarLink, "https://graph.local.vorplex/local-mai/picture?g&width=128&height=128");
  // The player's own picture is stored under the key "me", not under the id.
  ASSERT_TRUE(fc_->friendPictures.count("me"));
  EXPECT_EQ(fc_->friendPictures["me"]->rect.w, 128);
}

TEST_F(FacebookControllerTest, SignedOutPostsNothingAndReportsSuccess) {
  StartServer();
  // Signed out, posting answers true although nothing is sent, so a caller does not treat it as an
  // error. The list request that follows answers false and hides the three slots.
  EXPECT_TRUE(Await([&](auto cb) { fc_->PostFBScore(0, 3, 12.34f, cb); }));
  Slots s;
  EXPECT_FALSE(Await([&](auto cb) { fc_->GetTopLevel(3, s.images, s.texts, cb); }));
  EXPECT_EQ(s.shown(), (std::vector<bool>{false, false, false}));
}

TEST_F(FacebookControllerTest, APostedLevelTimeComesBackInTheFirstSlotWithItsPicture) {
  StartServer();
  SignIn();
  EXPECT_TRUE(Await([&](auto cb) { fc_->PostFBScore(250, 3, 12.34f, cb); }));
  Slots s;
  // One name text for three slots: the list of names may be shorter than the list of slots.
  FacebookController::Texts names = {vp::Engine::Get().CreateGameObject("N")->AddComponent<vp::Text>()};
  EXPECT_TRUE(Await([&](auto cb) { fc_->GetTopLevel(3, s.images, s.texts, cb, names); }));
  EXPECT_EQ(s.shown(), (std::vector<bool>{true, false, false}));  // one row: slots 1 and 2 hidden
  EXPECT_EQ(s.texts[0]->text, "12.34s");
  // A hidden slot keeps its old text, so visibility and not the text tells whether a place is
  // filled.
  EXPECT_EQ(s.texts[1]->text, "untouched");
  EXPECT_EQ(names[0]->text, "Mai");
  // The picture comes from the social network's own address, cut to 128 x 128.
  ASSERT_TRUE(Pump([&] { return s.images[0]->sprite.get() != nullptr; }));
  // The answer arrives before the picture does, hence the separate wait just above.
  EXPECT_EQ(s.images[0]->sprite.get()->rect.w, 128);
  ASSERT_EQ(fc_->avatarTopLevel.size(), 1u);
  EXPECT_TRUE(fc_->avatarTopLevel[0]);
  // Endless shows metres as sent.
  EXPECT_TRUE(Await([&](auto cb) { fc_->PostFBScore(1500, 0, 60, cb); }));
  Slots e;
  EXPECT_TRUE(Await([&](auto cb) { fc_->GetTopEndless(e.images, e.texts, cb); }));
  EXPECT_EQ(e.texts[0]->text, "1500m");
}

TEST_F(FacebookControllerTest, RefusedResultsAndAMissingServerReportFailureAndHideTheSlots) {
  StartServer();
  SignIn();
  // 1000 m in one second is not believed: the server refuses, the client reports false.
  EXPECT_FALSE(Await([&](auto cb) { fc_->PostFBScore(1000, 0, 1, cb); }));
  Slots s;
  // The refused result was not stored either, so the endless list is still empty and counts as a
  // failure.
  EXPECT_FALSE(Await([&](auto cb) { fc_->GetTopEndless(s.images, s.texts, cb); }));
  EXPECT_EQ(s.shown(), (std::vector<bool>{false, false, false}));
  // The server is stopped first, then the client is pointed at a port where nothing listens. The
  // connection is refused straight away, so the time limit below shows that the client does not
  // sit out a timeout.
  server_.reset();
  UsePort(1);
  Slots t;
  auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(Await([&](auto cb) { fc_->GetTopLevel(2, t.images, t.texts, cb); }));
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));  // refused at once
  EXPECT_EQ(t.shown(), (std::vector<bool>{false, false, false}));
  EXPECT_TRUE(LoggedError("score server"));
}

TEST_F(FacebookControllerTest, FriendsAreRankedByTheirEndlessScoresWithThePlayer) {
  StartServer();
  SignIn("Mai Lee");
  std::ofstream(dir_ / "social" / "friends.json")
      << R"({"data": [{"id": "f-an", "name": "An Nguyen"}, {"id": "f-bao", "name": "Bao"}, {"id": "f-cy", "name": "Cy Do"}]})";
  // Friends' results go in as they would from their own devices.
  auto post = [&](const std::string& id, const std::string& name, int metres) {
    // Changes identity for one post: the sender's name is a global, while the id comes from the
    // profile. The fresh network is initialised after the profile is rewritten, so it starts as
    // that friend.
    Modules::myFBName = name;
    vp::SocialNetwork::Install(std::make_unique<vp::LocalSocialNetwork>());
    std::ofstream(dir_ / "social" / "profile.json")
        << R"({"id": ")" << id << R"(", "name": ")" << name << "\"}";
    vp::SocialNetwork::Get().Init({});
    Pump([] { return vp::SocialNetwork::Get().IsInitialized(); });
    // 600 seconds keeps the distances believable to the server: even 900 m is just 1.5 m a second.
    EXPECT_TRUE(Await([&](auto cb) { fc_->PostFBScore(metres, 0, 600, cb); }));
  };
  post("f-an", "An", 300);
  post("f-cy", "Cy", 900);
  // The player posts last, which leaves her identity in place for the ranking request below.
  post("local-mai", "Mai", 500);
  fc_->GetScoresFriend();
  ASSERT_TRUE(Pump([&] {
    // Four entries alone do not end the wait: the best score must be on top and Bao's picture
    // loaded, as these may arrive later than the names.
    return fc_->listScoreFriend.size() == 4 && fc_->listScoreFriend[0] == 900 &&
           fc_->friendPictures.count("f-bao");
  }));
  // Counts friends without the player, so the lists hold one entry more.
  EXPECT_EQ(fc_->totalFriend, 3);
  EXPECT_EQ(fc_->listNameFriend, (std::vector<std::string>{"Cy", "Mai", "An", "Bao"}));
  EXPECT_EQ(fc_->listIDFriend, (std::vector<std::string>{"f-cy", "local-mai", "f-an", "f-bao"}));
  // The three lists share one order, best score first. Bao never posted and is still listed, with
  // 0 in last place.
  EXPECT_EQ(fc_->listScoreFriend, (std::vector<int>{900, 500, 300, 0}));
}

TEST_F(FacebookControllerTest, MoreGamesRowsComeFromTheServersFile) {
  // Written before the server starts, because its path is passed on the command line.
  std::ofstream(dir_ / "games.json")
      << R"({"games": [{"name": "Reef", "icon": "http://i/reef.png", "platforms": ["android"]}]})";
  StartServer({"--more-games", (dir_ / "games.json").string()});
  std::optional<bool> ok;
  std::vector<std::vector<std::string>> rows;
  // The rows arrive by reference, so they are copied for use after the callback has returned; ok
  // is what the wait looks at.
  fc_->GetMoreGame([&](bool o, const auto& r) {
    ok = o;
    rows = r;
  });
  ASSERT_TRUE(Pump([&] { return ok.has_value(); }));
  EXPECT_TRUE(*ok);
  // A row is name, icon address, platform, in that order, with the platform list reduced to plain
  // text.
  EXPECT_EQ(rows, (std::vector<std::vector<std::string>>{{"Reef", "http://i/reef.png", "android"}}));
}

TEST_F(FacebookControllerTest, SharesInvitationsEventsAndScreenshotsLandInTheDataFolder) {
  SignIn();
  fc_->ShareWithFriends();
  fc_->InviteFriends();
  fc_->LogAchievedLevelEvent(7);
  // False is sent as the text "0", which is checked below.
  fc_->LogCompletedTutorialEvent(false);
  fc_->LogPurchasedEvent(2, "pack", "buy_1_minipack", "USD", 0.99);
  std::vector<unsigned char> png = {0x89, 'P', 'N', 'G'};
  bool posted = false;
  vp::SocialNetwork::Get().GraphPostPhoto("me/photos", "image", "Screenshot.png", png,
                                          [&](const vp::SocialResult& r) { posted = r.ok; });
  // The photo is answered in a later frame, so the data folder is read after this wait.
  ASSERT_TRUE(Pump([&] { return posted; }));
  auto read = [&](const std::string& f) {
    std::ifstream in(dir_ / "social" / f);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  EXPECT_NE(read("shares.jsonl").find(R"("linkCaption":"CAP")"), std::string::npos);
  EXPECT_NE(read("invitations.jsonl").find("This game is awesome, join me. now."), std::string::npos);
  const std::string events = read("events.jsonl");
  // Matched as one unbroken piece of text, so the order of the fields counts too: 7 must appear as
  // "Level 7" and the time must follow the parameters.
  EXPECT_NE(events.find(R"("event":"fb_mobile_level_achieved","params":{"fb_level":"Level 7"},"time")"),
            std::string::npos)
      << events;
  EXPECT_NE(events.find(R"("fb_success":"0")"), std::string::npos);
  EXPECT_NE(events.find(R"("fb_content_id":"buy_1_minipack")"), std::string::npos);
  int photos = 0;
  for (auto& e : std::filesystem::directory_iterator(dir_ / "social" / "photos"))
    photos += e.path().filename().string().ends_with("-Screenshot.png");
  // The stored name has something in front of "-Screenshot.png", so files are counted by their
  // ending, and one post must leave exactly one.
  EXPECT_EQ(photos, 1);
}

}  // namespace
