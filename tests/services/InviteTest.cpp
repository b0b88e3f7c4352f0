// Invitations pay 300 bananas each, once, in one commit; what the app is opened with is checked
// before it is used.
#include <gtest/gtest.h>

#include "core/Modules.h"
#include "core/SaveLoad.h"
#include "platform/core/Paths.h"
#include "tests/services/AnalyticsFixture.h"

namespace {

// Checks both sides of invitations in FirebaseManager: sending them for bananas, and reading what
// the app was opened with. The tests steer the local invitation service through files in its
// folder: settings.json sets the outcome and recipients of a sending, incoming.json holds what
// opened the app, and sent.jsonl lists what went out. Settings are written before SendInviteAsync
// and incoming.json before StartManager, which is when each is needed. Results are read from the
// coin total, the saved coins, the events and the captured log lines.
class InviteTest : public AnalyticsFixture {
 protected:
  void Settings(const std::string& json) {
    std::filesystem::create_directories(vp::LocalInvitations::Folder());
    std::ofstream(vp::LocalInvitations::Folder() / "settings.json") << json;
  }
  // Looks through the ordinary lines and then the errors, so a positive check does not depend on
  // the level, and a negative one covers both.
  bool HasLog(const std::string& part) {
    for (const auto& l : infos_)
      if (l.find(part) != std::string::npos) return true;
    return LoggedError(part);
  }
  void SetUp() override {
    AnalyticsFixture::SetUp();
    // Set after the base SetUp so that this sink is the one in force; errors still go to the
    // inherited list. It captures this, so it must not be called once the fixture is gone.
    vp::Log::SetSink([this](vp::LogLevel level, std::string_view line) {
      (level == vp::LogLevel::Error ? errors_ : infos_).emplace_back(line);
    });
    // A start other than zero tells adding from overwriting: three invitations give 50 + 3 x 300 =
    // 950, not 900.
    Modules::totalCoin = 50;
  }
  std::vector<std::string> infos_;
};

TEST_F(InviteTest, ThreeInvitationsSentPay900AndSayHowMany) {
  FirebaseManager* m = StartManager(true);
  Settings(R"({"outcome": "sent", "recipients": ["An", "Bao", "Chi"]})");
  ClearLog();
  m->SendInviteAsync();
  ASSERT_TRUE(Pump([] { return Modules::totalCoin != 50; }));
  EXPECT_EQ(Modules::totalCoin, 950);
  EXPECT_EQ(Events(), (std::vector<std::string>{"Banana_Earn_Invited_User_3", "Invite_User_3"}));
  EXPECT_TRUE(HasLog("SendInvite: 3 invites sent successfully."));
  EXPECT_FALSE(m->strEmailContent.empty()) << "the e-mail text comes from its resource";
  // On disk: a new launch reads the bananas back.
  vp::PrefStore::ResetShared();
  EXPECT_EQ(SaveLoad::LoadTotalCoin(), 950);
  // Each invitation went to its recipient with the store link.
  std::ifstream sent(vp::LocalInvitations::Folder() / "sent.jsonl");
  // The count is checked after the loop because a missing file would run no iterations and so
  // compare no links.
  int n = 0;
  for (std::string line; std::getline(sent, line); ++n)
    EXPECT_EQ(vp::Json::parse(line)["deepLink"], m->LinkApp);
  EXPECT_EQ(n, 3);
}

TEST_F(InviteTest, ACancelledOrFailedSendingPaysNothing) {
  FirebaseManager* m = StartManager(true);
  for (const char* outcome : {"cancelled", "failed"}) {
    infos_.clear();
    Settings(std::string(R"({"recipients": ["An"], "outcome": ")") + outcome + "\"}");
    ClearLog();
    m->SendInviteAsync();
    // A fixed number of frames is stepped, as there is no change in the coins to wait for.
    for (int i = 0; i < 5; ++i) vp::Engine::Get().StepFrames(1);
    EXPECT_EQ(Modules::totalCoin, 50) << outcome;
    EXPECT_TRUE(Events().empty()) << outcome;
    EXPECT_TRUE(HasLog(std::string(outcome) == "cancelled" ? "Invitation canceled."
                                                           : "Invitation encountered an error:"))
        << outcome;
  }
}

TEST_F(InviteTest, TheSameInvitationIsNeverPaidTwice) {
  StartManager(true);
  EXPECT_EQ(FirebaseManager::PayInvitations({"a", "b"}), 2);
  // The empty id does not count either, so the two calls pay 2 + 1 invitations, 900 bananas in
  // all.
  EXPECT_EQ(FirebaseManager::PayInvitations({"b", "c", "c", ""}), 1) << "b was paid; c counts once";
  EXPECT_EQ(Modules::totalCoin, 50 + 900);
  // Dropping the shared store makes the next call read the paid ids from disk instead of memory.
  vp::PrefStore::ResetShared();
  EXPECT_EQ(FirebaseManager::PayInvitations({"a"}), 0) << "the paid ids are kept on disk";
  EXPECT_EQ(SaveLoad::LoadTotalCoin(), 950);
}

TEST(InviteInput, DeepLinksAndInvitationIdsAreCheckedAsOutsideInput) {
  // Only http and https links with a host pass. Spaces, quotes, line breaks and great length are
  // refused; a line break matters because accepted links are logged, and it could start a log line
  // of its own.
  const std::pair<std::string, bool> links[] = {
      {"https://play.vorplex.example/store/apps/vorplex?ref=an", true},
      {"http://vorplex.example/a", true},
      {"javascript:alert(1)", false},
      {"file:///etc/passwd", false},
      {"vorplex://level/3", false},
      {"https://", false},
      {"https:///path", false},
      {"https://a.example/x y", false},
      {"https://a.example/\"><script>", false},
      {"https://a.example/\n[error] forged", false},
      {"https://a.example/" + std::string(600, 'a'), false},
      {"", false}};
  for (const auto& [link, ok] : links) EXPECT_EQ(FirebaseManager::ValidDeepLink(link), ok) << link;
  // Letters, digits and the marks - _ . : are accepted, while a slash, a space, an empty id or 129
  // characters are not.
  const std::pair<std::string, bool> ids[] = {
      {"local-invite-17-1", true}, {"abc.DEF_9:x", true},         {"", false}, {"a b", false},
      {"../../x", false},          {std::string(129, 'a'), false}};
  for (const auto& [id, ok] : ids) EXPECT_EQ(FirebaseManager::ValidInvitationId(id), ok) << id;
}

TEST_F(InviteTest, WhatTheAppIsOpenedWithIsLoggedOnlyWhenWellFormedAndReadOnce) {
  namespace fs = std::filesystem;
  fs::create_directories(vp::LocalInvitations::Folder());
  std::ofstream(vp::LocalInvitations::Folder() / "incoming.json")
      << R"({"invitationId": "inv-7", "deepLink": "https://play.vorplex.example/store/apps/vorplex"})";
  StartManager(true);
  for (int i = 0; i < 3; ++i) vp::Engine::Get().StepFrames(1);
  EXPECT_TRUE(HasLog("Invite Received: Invitation ID: inv-7"));
  EXPECT_TRUE(HasLog("Invite Received: Deep Link: https://play.vorplex.example/store/apps/vorplex"));
  EXPECT_TRUE(HasLog("Conversion completed successfully!"));
  EXPECT_FALSE(fs::exists(vp::LocalInvitations::Folder() / "incoming.json")) << "handed over once";
}

TEST_F(InviteTest, AForgedDeepLinkIsRefusedWithoutEchoingIt) {
  std::filesystem::create_directories(vp::LocalInvitations::Folder());
  // The J delimiter is needed because the text contains a closing bracket followed by a quote,
  // which would end a plain raw string. The \n is a JSON escape, so the parsed id holds a real
  // line break.
  std::ofstream(vp::LocalInvitations::Folder() / "incoming.json")
      << R"J({"invitationId": "x\n[info] paid 9999", "deepLink": "javascript:pay()"})J";
  StartManager(true);
  for (int i = 0; i < 3; ++i) vp::Engine::Get().StepFrames(1);
  EXPECT_TRUE(LoggedError("refused a deep link"));
  EXPECT_TRUE(LoggedError("refused an invitation id"));
  EXPECT_FALSE(HasLog("javascript:pay()"));
  EXPECT_FALSE(HasLog("paid 9999"));
  EXPECT_EQ(Modules::totalCoin, 50);
}

TEST_F(InviteTest, NoInvitationAndAGarbageFileAreLoggedAndChangeNothing) {
  StartManager(true);
  for (int i = 0; i < 3; ++i) vp::Engine::Get().StepFrames(1);
  EXPECT_TRUE(HasLog("No Invite or Deep Link received on start up"));
  // The first manager is removed so that the second one goes through its start-up and finds the
  // file.
  vp::Engine::Get().DestroyImmediate(FirebaseManager::Instance->gameObject());
  std::filesystem::create_directories(vp::LocalInvitations::Folder());
  std::ofstream(vp::LocalInvitations::Folder() / "incoming.json") << "[1, 2";
  StartManager(true);
  for (int i = 0; i < 3; ++i) vp::Engine::Get().StepFrames(1);
  EXPECT_TRUE(HasLog("Error occurred received the invite:"));
  EXPECT_EQ(Modules::totalCoin, 50);
}

}  // namespace
