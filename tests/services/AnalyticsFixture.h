#pragma once
// The services fixture with a fresh local analytics log, invitation handler and an initialised
// analytics manager; Events() reads back what the log holds, in order.
#include <fstream>
#include <string>
#include <vector>

#include "platform/core/Json.h"
#include "platform/services/Analytics.h"
#include "platform/services/Invitations.h"
#include "platform/services/LocalAnalytics.h"
#include "platform/services/LocalInvitations.h"
#include "services/FirebaseManager.h"
#include "tests/services/ServicesFixture.h"

class AnalyticsFixture : public ServicesFixture {
 protected:
  void SetUp() override {
    ServicesFixture::SetUp();
    vp::Analytics::Install(std::make_unique<vp::LocalAnalytics>());
    vp::Invitations::Install(std::make_unique<vp::LocalInvitations>());
  }
  void TearDown() override {
    ServicesFixture::TearDown();
    vp::Analytics::Install(nullptr);
    vp::Invitations::Install(nullptr);
  }
  // The manager as start-up makes it; consent: the answer given before (none: never asked).
  FirebaseManager* StartManager(std::optional<bool> consent) {
    if (consent) vp::PrefStore::Get().SetString(FirebaseManager::kConsentKey, *consent ? "true" : "false");
    vp::GameObject* go = vp::Engine::Get().CreateGameObject("Firebase");
    auto* m = go->AddComponent<FirebaseManager>();
    vp::Engine::Get().StepFrames(1);
    return m;
  }
  static std::vector<vp::Json> Lines(const std::filesystem::path& file = vp::LocalAnalytics::LogPath()) {
    std::vector<vp::Json> out;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) out.push_back(vp::Json::parse(line));
    return out;
  }
  // Event names in order (user properties left out).
  static std::vector<std::string> Events() {
    std::vector<std::string> out;
    for (const auto& j : Lines())
      if (j.contains("event")) out.push_back(j["event"].get<std::string>());
    return out;
  }
  static void ClearLog() { std::filesystem::remove(vp::LocalAnalytics::LogPath()); }
};
