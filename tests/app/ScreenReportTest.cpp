#include <gtest/gtest.h>

#include "app/ScreenReport.h"
#include "platform/core/Engine.h"
#include "platform/input/InputScript.h"
#include "platform/input/InputScriptPlayer.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace vp {
namespace {

class Named : public Component {};
// Made in code without a registered name: its class name counts.
class PopupMadeInCode : public Component {};

GameObject* Screen(EngineScope& scope, const char* name, const char* type, Transform* parent) {
  GameObject* go = scope->CreateGameObject(name, parent);
  if (parent) go->AddComponent<RectTransform>()->Stretch();
  go->AddComponent<Named>()->SetTypeName(type);
  return go;
}

TEST(ScreenReport, TheTopmostOpenPageBoxOrFormByDrawOrder) {
  EngineScope scope;
  scope->System<RenderSystem>()->SetResolution(1280, 720);
  scope->CreateScene("Play");
  scope->SetActiveScene(scope->GetSceneByName("Play"));
  Json r = Json::object();
  ScreenReport::AddTo(r);
  EXPECT_EQ(r["scene"], "Play");
  EXPECT_EQ(r["screen"], "") << "nothing open";
  EXPECT_FALSE(r.contains("input_errors")) << "no script was given";

  Screen(scope, "PagePlay", "PagePlay", nullptr);  // outside any canvas: the bottom
  auto* hud = scope->CreateGameObject("HUD")->AddComponent<Canvas>();
  Screen(scope, "Counter", "HudCounter", &hud->transform());  // not a screen kind
  Screen(scope, "dead", "BoxCollider2D", nullptr);            // a world object, not a box
  EXPECT_EQ(ScreenReport::TopScreen(), "PagePlay");

  GameObject* pause = Screen(scope, "BoxPause", "BoxPause", &hud->transform());
  GameObject* failed = Screen(scope, "FormLevelFailed", "FormLevelFailed", &hud->transform());
  failed->SetActive(false);
  EXPECT_EQ(ScreenReport::TopScreen(), "BoxPause");
  failed->SetActive(true);
  EXPECT_EQ(ScreenReport::TopScreen(), "FormLevelFailed") << "later in the hierarchy draws on top";

  // A box inside the form's own hierarchy is above it; a canvas with a higher order above both.
  Screen(scope, "PopupSpin", "PlaceholderBox", &failed->transform());
  EXPECT_EQ(ScreenReport::TopScreen(), "PopupSpin");
  auto* top = scope->CreateGameObject("Top")->AddComponent<Canvas>();
  top->sortingOrder = 5;
  GameObject* made = scope->CreateGameObject("Unlock", &top->transform());
  made->AddComponent<RectTransform>()->Stretch();
  made->AddComponent<PopupMadeInCode>();
  EXPECT_EQ(ScreenReport::TopScreen(), "Unlock");
  top->SetEnabled(false);
  EXPECT_EQ(ScreenReport::TopScreen(), "PopupSpin") << "a hidden canvas shows nothing";
  hud->gameObject()->SetActive(false);
  EXPECT_EQ(ScreenReport::TopScreen(), "PagePlay");
  (void)pause;
}

// A panel tagged "Screen" (a shop tab) is reported itself; its Box tiles are parts of it. A box
// drawn after it (a pop-up over the tab) is still on top.
TEST(ScreenReport, ATaggedPanelIsTheScreenAndItsTilesAreNot) {
  EngineScope scope;
  scope->System<RenderSystem>()->SetResolution(1280, 720);
  auto* ui = scope->CreateGameObject("Canvas")->AddComponent<Canvas>();
  Screen(scope, "PageShop", "PageShop", nullptr);
  GameObject* tab = scope->CreateGameObject("popup_Items", &ui->transform());
  tab->AddComponent<RectTransform>();
  tab->SetTag(ScreenReport::kScreenTag);
  Screen(scope, "Magnet", "BoxItems", &tab->transform());
  Screen(scope, "Reborn", "BoxItems", &tab->transform());
  EXPECT_EQ(ScreenReport::TopScreen(), "popup_Items");
  GameObject* buy = Screen(scope, "popup_BuyCoins", "BoxBuyCoin", &ui->transform());
  EXPECT_EQ(ScreenReport::TopScreen(), "popup_BuyCoins");
  buy->SetActive(false);
  tab->SetActive(false);
  EXPECT_EQ(ScreenReport::TopScreen(), "PageShop") << "no tab open";
}

TEST(ScreenReport, InputErrorsListTheScriptsProblemsWhenOneWasGiven) {
  EngineScope scope;
  scope->System<InputScriptPlayer>()->Load(InputScript::Parse("0 tap\nx jump\n0 click Nowhere\n", "s.txt"));
  scope->StepFrames(2);
  Json r = Json::object();
  ScreenReport::AddTo(r);
  ASSERT_TRUE(r["input_errors"].is_array());
  ASSERT_EQ(r["input_errors"].size(), 2u);
  EXPECT_NE(r["input_errors"][0].get<std::string>().find("s.txt:2:"), std::string::npos);
  EXPECT_NE(r["input_errors"][1].get<std::string>().find("s.txt:3: click Nowhere"), std::string::npos);
}

}  // namespace
}  // namespace vp
