// The chapter screen: start page, level faces and stars, page turns, the locked-level message
// and the one-time rating request.
#include "core/SaveLoad.h"
#include "menus/ButtonChapter.h"
#include "menus/PageChapter.h"
#include "platform/core/Application.h"
#include "platform/ui/Text.h"
#include "tests/menus/MenuFixture.h"

namespace {

// Levels 1..open open (level n with `stars` stars when given), the rest locked.
std::vector<int> Opened(int open, std::vector<int> stars = {}) {
  // -1 marks a locked level and 0 or more an open one. A stars list shorter than open leaves the
  // other open levels at 0 stars.
  std::vector<int> v(60, -1);
  for (int i = 0; i < open && i < 60; ++i)
    v[static_cast<size_t>(i)] = i < static_cast<int>(stars.size()) ? stars[i] : 0;
  return v;
}

}  // namespace

class ChapterTest : public MenuFixture {
 protected:
  // The levels are saved before Launch because the start-up load is what reads them. A failed
  // ASSERT in here leaves only this helper, not the test that called it.
  void OpenChapter(const std::vector<int>& levels) {
    SaveLoad::SaveLevelData(levels);
    Launch();
    ASSERT_TRUE(engine().LoadSceneNow("Chapter"));
    Steps(0.1);
    ASSERT_TRUE(PageChapter::Instance);
  }
  // Returns null when no object of that name is found, as for a level that is not on the shown
  // page.
  ButtonChapter* Level(int n) {
    vp::GameObject* go = Find("Level" + std::to_string(n));
    return go ? go->GetComponent<ButtonChapter>() : nullptr;
  }
  // Counts the stars whose first child, the lit picture, is active. -1 means the star row is
  // hidden, which differs from an open level with 0 stars. The level must be on the shown page, as
  // the button is used without a null check.
  int LitStars(int n) {
    ButtonChapter* b = Level(n);
    int lit = 0;
    vp::GameObject* stars = b->starContain.Get();
    if (!stars->activeInHierarchy()) return -1;
    for (int i = 0; i < 3; ++i)
      if (stars->transform().GetChild(i)->GetChild(0)->gameObject()->activeSelf()) ++lit;
    return lit;
  }
};

// The expected page is the one holding the last open level, at 12 levels a page: 12 open gives
// page 1, 13 gives page 2 and 25 gives page 3. With all 60 open the screen starts on page 1 again.
TEST_F(ChapterTest, StartPageIsThePageOfTheFirstLockedLevel) {
  struct Case {
    int open, page;
  };
  for (const Case c : {Case{1, 1}, Case{12, 1}, Case{13, 2}, Case{25, 3}, Case{60, 1}}) {
    OpenChapter(Opened(c.open));
    EXPECT_EQ(PageChapter::Instance->pageSelect(), c.page) << c.open << " levels open";
    EXPECT_EQ(PageChapter::Instance->maxPageLevel(), 5);
    // The first level of a page: page 3 gives 2 * 12 + 1 = 25.
    const int first = (c.page - 1) * 12 + 1;
    EXPECT_TRUE(Level(first)) << "the page shows level " << first;
  }
}

TEST_F(ChapterTest, FacesAndStarsFollowTheSavedLevels) {
  // Six open levels put both cases of the fifth-level rule on one page: level 5 is open, level 10
  // is still locked.
  OpenChapter(Opened(6, {3, 1, 0, 2, 0, 0}));
  EXPECT_EQ(Level(1)->face(), "bgEnable");
  EXPECT_EQ(LitStars(1), 3);
  EXPECT_EQ(LitStars(2), 1);
  EXPECT_EQ(LitStars(4), 2);
  EXPECT_EQ(Level(5)->face(), "bgEnableMain") << "every fifth open level has the main face";
  EXPECT_EQ(Level(7)->face(), "bgDisable");
  EXPECT_EQ(Level(10)->face(), "bgDisable") << "the main face only once opened";
  EXPECT_TRUE(Level(7)->lockIcon->activeSelf());
  EXPECT_EQ(Level(3)->levelName->text, "Level 3");
}

TEST_F(ChapterTest, PageTurnsWrapBothWays) {
  OpenChapter(Opened(1));
  // Going back from page 1 leads to page 5, the last, which holds levels 49 to 60. Going forward
  // from there returns to page 1.
  ASSERT_TRUE(Click("btnBack"));
  EXPECT_EQ(PageChapter::Instance->pageSelect(), 5);
  EXPECT_TRUE(Level(60));
  EXPECT_FALSE(Level(1));
  ASSERT_TRUE(Click("btnNext"));
  EXPECT_EQ(PageChapter::Instance->pageSelect(), 1);
  EXPECT_TRUE(Level(12));
  // The dot of the current page is marked.
  vp::GameObject* dots = Find("containList");
  // One dot per page; the first child of a dot is its mark, active only on the current page's dot.
  ASSERT_EQ(dots->transform().childCount(), 5);
  EXPECT_TRUE(dots->transform().GetChild(0)->GetChild(0)->gameObject()->activeSelf());
  EXPECT_FALSE(dots->transform().GetChild(4)->GetChild(0)->gameObject()->activeSelf());
}

TEST_F(ChapterTest, ALockedLevelSaysWhichLevelToFinishAndLoadsNothing) {
  OpenChapter(Opened(6));
  // Level 7 is the first locked one, so the message has to name level 6 as the one to finish.
  ASSERT_TRUE(Click("Level7"));
  Steps(0.3);
  EXPECT_EQ(scene(), "Chapter");
  ASSERT_TRUE(Shown("BoxLevelWar"));
  EXPECT_EQ(Find("BoxLevelWar")->transform().Find("Body/Title")->gameObject()->GetComponent<vp::Text>()->text,
            "Level 7");
  EXPECT_NE(Find("BoxLevelWar")
                ->transform()
                .Find("Body/Content")
                ->gameObject()
                ->GetComponent<vp::Text>()
                ->text.find("level 6"),
            std::string::npos);
  ASSERT_TRUE(Click("btnWarOk"));
  Steps(0.3);
  EXPECT_FALSE(Shown("BoxLevelWar"));
}

TEST_F(ChapterTest, TheRatingRequestShowsOnceAndPaysExactlyAThousandBananas) {
  SaveLoad::SaveLevelData(Opened(3));
  Launch();
  // Set after Launch, so that the values go to the manager that is in place when the chapter scene
  // loads.
  DataManager::Instance->Rate = true;
  DataManager::Instance->LinkAppAndroid = "vorplex.game";
  ASSERT_TRUE(engine().LoadSceneNow("Chapter"));
  Steps(0.1);
  ASSERT_TRUE(Shown("PopupRate"));
  ASSERT_TRUE(Click("btnOk_Rate"));
  EXPECT_FALSE(Shown("PopupRate"));
  EXPECT_EQ(Modules::totalCoin, 1000);
  EXPECT_NE(vp::Application::lastOpenedURL().find("vorplex.game"), std::string::npos);
  // The restart shows that both the bananas and the fact that the request was answered were saved,
  // not just held in memory.
  Launch();
  EXPECT_EQ(SaveLoad::LoadTotalCoin(), 1000);
  EXPECT_TRUE(Modules::rateApp);
  DataManager::Instance->Rate = true;  // asked again: never shown again
  ASSERT_TRUE(engine().LoadSceneNow("Chapter"));
  Steps(0.1);
  EXPECT_FALSE(Shown("PopupRate"));
}

TEST_F(ChapterTest, HomeGoesBackToTheMenu) {
  OpenChapter(Opened(1));
  ASSERT_TRUE(Click("btnHome"));
  Steps(0.1);
  EXPECT_EQ(scene(), "Menu");
}
