/*
 * Checks the two ways texts reach the screens: the numbered entries Modules fills according to
 * codeLanguage, and the keyed dictionary held by Language, along with its XML reader. The shop and
 * ride catalogues supply the keys in use, which are then looked up in English and Vietnamese.
 * Language state is static, so loading a second language replaces the first. CoreFixture resets
 * that state before each test.
 */
#include <fstream>
#include <set>

#include "CoreFixture.h"
#include "core/DataManager.h"
#include "core/KeyLanguages.h"
#include "core/LabelLanguages.h"
#include "core/Language.h"
#include "core/SaveID.h"

namespace {

using LanguageTest = CoreFixture;

// Every numbered entry the screens ask for: level title and locked message, the endless time and
// score lines, and the title and description of each achievement task kind.
std::vector<int> EntriesUsed() {
  // The highest entry is 80, which is why the tests require more than 80 elements before indexing.
  std::vector<int> e = {15, 16, 32, 36};
  for (int i = 53; i <= 80; ++i) e.push_back(i);
  return e;
}

// Every key the code and the catalogues ask for.
std::set<std::string> KeysUsed() {
  // Being a set, it checks a key shared by several records once. Names and descriptions in the
  // catalogues are themselves dictionary keys, so a new record there needs an entry in both
  // languages.
  std::set<std::string> keys = {KeyLanguages::SHOP_TITLE_SHOP,      KeyLanguages::SHOP_TITLE_ITEM,
                                KeyLanguages::SHOP_TITLE_UPGRADE,   KeyLanguages::SHOP_TITLE_SPECIAL,
                                KeyLanguages::UNLOCK_OBJECT_TIP,    KeyLanguages::SHOP_UPGRADE_DESC,
                                KeyLanguages::SHOP_UPGRADE_DESC_MAX};
  ShopModel shop;
  EXPECT_TRUE(shop.Load());
  for (const auto& r : shop.shop_Items) keys.insert({r.name, r.Desc});
  for (const auto& r : shop.shop_Upgrade_Items) keys.insert({r.name, r.Desc});
  for (const auto& r : shop.shop_Upgrade_Objects) keys.insert({r.name, r.Desc});
  for (const auto& r : shop.shop_Packs) keys.insert(r.name);
  for (const auto& r : shop.shop_Specials) keys.insert({r.name, r.Desc});
  ObjectUnlockModel rides;
  rides.FromJsonOverwrite(vp::Json::parse(*vp::Resources::LoadText(DataManager::kObjectCatalogue)));
  // Changes whenever a ride is added or removed, and also catches a catalogue that parsed to
  // nothing.
  EXPECT_EQ(rides.NewObjects.size(), 7u);
  for (const auto& o : rides.NewObjects) keys.insert({o.Name, o.Desc_Unlock, o.Desc_Object, o.Desc_Tips});
  return keys;
}

TEST_F(LanguageTest, IndexOfTheLanguageCode) {
  struct Case {
    const char* code;
    int index;
    const char* after;
  } cases[] = {{"VN", 1, "VN"}, {"EN", 0, "EN"}, {"US", 0, "EN"}, {"FR", 0, "EN"}, {"vn", 0, "EN"}};
  // Only the exact code "VN" gives 1. Others, including "FR" and lowercase "vn", fall back to
  // index 0, and the call itself rewrites codeLanguage to "EN" and saves it.
  for (const Case& c : cases) {
    Modules::codeLanguage = c.code;
    EXPECT_EQ(Modules::GetIndexLanguage(), c.index) << c.code;
    EXPECT_EQ(Modules::codeLanguage, c.after) << c.code;
    // Forces a read from disk, so a code changed only in memory would fail.
    Reopen();
    EXPECT_EQ(vp::PrefStore::Get().GetString(SaveID::CodeLanguage), c.after) << c.code << ": saved";
  }
}

TEST_F(LanguageTest, NumberedTextsComeFromTheChosenLanguage) {
  Modules::codeLanguage = "VN";
  Modules::SetListTextFont();
  ASSERT_GT(Modules::listTextFont.size(), 80u);
  EXPECT_EQ(Modules::listTextFont[15].textValue, "Màn [?]");
  EXPECT_EQ(Modules::listTextFont[15].indexFont, 1);
  EXPECT_EQ(Modules::listTextFont[16].indexFont, 0);
  ASSERT_EQ(Modules::listFont.size(), 2u);
  Modules::codeLanguage = "EN";
  // A second call with another code replaces the texts already in the list.
  Modules::SetListTextFont();
  EXPECT_EQ(Modules::listTextFont[15].textValue, "Level [?]");
}

TEST_F(LanguageTest, EveryUsedEntryExistsInBothLanguagesWithItsPlaceholder) {
  for (const char* code : {"EN", "VN"}) {
    Modules::codeLanguage = code;
    Modules::SetListTextFont();
    ASSERT_GT(Modules::listTextFont.size(), 80u) << code;
    for (int e : EntriesUsed()) {
      const ListTextFont& t = Modules::listTextFont[static_cast<size_t>(e)];
      EXPECT_NE(t.textValue.find("[?]"), std::string::npos) << code << " entry " << e;
      EXPECT_LT(t.indexFont, static_cast<int>(Modules::listFont.size())) << code << " entry " << e;
    }
    std::set<int> fonts;
    for (const auto& t : Modules::listTextFont) {
      EXPECT_FALSE(t.textValue.empty()) << code;
      fonts.insert(t.indexFont);
    }
    // Font numbers run 0, 1, ... without gaps.
    EXPECT_EQ(*fonts.rbegin() + 1, static_cast<int>(fonts.size())) << code;
  }
}

TEST_F(LanguageTest, EveryUsedKeyExistsInBothLanguages) {
  const std::set<std::string> keys = KeysUsed();
  // Guards against empty catalogues, which would let the loop below pass with little to check.
  ASSERT_GT(keys.size(), 60u);
  std::map<Languages, Language::Dictionary> dicts;
  for (Languages l : {Languages::en, Languages::vn}) {
    Language::LoadLanguageFile(l);
    // Copied because the next LoadLanguageFile replaces the current dictionary, and both are
    // compared further down.
    dicts[l] = Language::GetLanguageDictionary();
    for (const std::string& k : keys) {
      auto it = dicts[l].find(k);
      ASSERT_NE(it, dicts[l].end()) << EnumName(l) << " lacks \"" << k << "\"";
      EXPECT_FALSE(it->second.empty()) << EnumName(l) << " " << k;
    }
  }
  // Upgrade descriptions carry the number they are shown with.
  ShopModel shop;
  shop.Load();
  for (Languages l : {Languages::en, Languages::vn}) {
    for (const auto& r : shop.shop_Upgrade_Items) EXPECT_NE(dicts[l][r.Desc].find("[?]"), std::string::npos);
    for (const auto& r : shop.shop_Upgrade_Objects)
      EXPECT_NE(dicts[l][r.Desc].find("[?]"), std::string::npos);
    EXPECT_NE(dicts[l][KeyLanguages::SHOP_UPGRADE_DESC_MAX].find("[?]"), std::string::npos);
  }
  // The Vietnamese texts are translations, not copies of the English ones.
  int same = 0;
  // Each equal pair adds 1. The loop above has asserted that both dictionaries hold these keys, so
  // operator[] inserts nothing here.
  for (const std::string& k : keys) same += dicts[Languages::en][k] == dicts[Languages::vn][k];
  EXPECT_EQ(same, 0);
}

TEST_F(LanguageTest, FontsAndFlagsOfEveryLanguageAreInTheBuild) {
  // The fonts are generated by the build, so without them the test is skipped instead of failing.
  if (!std::filesystem::exists(std::filesystem::path(VP_TEST_GEN_ASSETS) / "Fonts"))
    GTEST_SKIP() << "the build's fonts are not generated in " << VP_TEST_GEN_ASSETS;
  for (const char* code : {"EN", "VN"}) {
    Modules::codeLanguage = code;
    Modules::SetListTextFont();
    for (const std::string& f : Modules::listFont) EXPECT_FALSE(f.empty()) << code;
  }
  Modules::GetFlagLanguage();
  ASSERT_EQ(Modules::listFlag.size(), 2u);
  for (const auto& f : Modules::listFlag) EXPECT_FALSE(f.iconFlag.empty()) << f.codeFlag;
}

// A line break just before the closing tag is dropped, whether CRLF or LF, but breaks inside the
// text stay. Elements other than item are ignored, and the later of two equal keys wins.
TEST_F(LanguageTest, ReadXmlCases) {
  const std::string xml =
      "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<root>\r\n"
      "<item key=\"PLAY\">Play\r\n</item>\r\n"
      "<item key=\"LF\">Line\n</item>\n"
      "<item key=\"TWO\">first\r\nsecond</item>\r\n"
      "<other key=\"PLAY\">ignored</other>\r\n"
      "<item key=\"DUP\">old</item><item key=\"DUP\">new</item>\r\n"
      "<item key=\"EMPTY\"></item>\r\n"
      "<item key=\"ESC\">Tom &amp; Jerry</item>\r\n"
      "</root>\r\n";
  const Language::Dictionary d = Language::ReadXML(xml);
  EXPECT_EQ(d.at("PLAY"), "Play");
  EXPECT_EQ(d.at("LF"), "Line");
  EXPECT_EQ(d.at("TWO"), "first\r\nsecond");
  EXPECT_EQ(d.at("DUP"), "new");
  EXPECT_EQ(d.at("EMPTY"), "");
  EXPECT_EQ(d.at("ESC"), "Tom & Jerry");
  // The keys are PLAY, LF, TWO, DUP, EMPTY and ESC: the duplicate counts once and the empty text
  // is kept as an entry.
  EXPECT_EQ(d.size(), 6u);
  EXPECT_TRUE(Language::ReadXML("<root><item key=").empty());
  EXPECT_TRUE(LoggedError("XML"));
}

TEST_F(LanguageTest, GetKeyOfAMissingKeyIsTheKey) {
  // Depends on Language::Reset in CoreFixture, since a dictionary loaded by an earlier test would
  // otherwise still be there.
  EXPECT_EQ(Language::GetKey("SHOP_TITLE_ITEM"), "SHOP_TITLE_ITEM") << "no dictionary loaded yet";
  Language::LoadLanguageFile(Languages::vn);
  EXPECT_EQ(Language::GetKey("SHOP_TITLE_ITEM"), "Vật phẩm");
  EXPECT_EQ(Language::GetKey("NO_SUCH_KEY"), "NO_SUCH_KEY");
  Language::LoadLanguageFile(Languages::en);
  EXPECT_EQ(Language::GetKey(KeyLanguages::SHOP_TITLE_ITEM), "Items");
}

TEST_F(LanguageTest, LabelsShowTheEnglishTextOfTheirKey) {
  // Loaded to show that it has no effect on the first display: the labels come up in English and
  // turn Vietnamese only at ChangeLanguage.
  Language::LoadLanguageFile(Languages::vn);
  vp::Engine& e = vp::Engine::Get();
  auto label = [&](const char* name, const char* key, bool withText) {
    vp::GameObject* go = e.CreateGameObject(name);
    // The text component and KEY are both in place before EndConstruction, ahead of the first
    // frame.
    e.BeginConstruction();
    vp::Text* t = withText ? go->AddComponent<vp::Text>() : nullptr;
    auto* l = go->AddComponent<LabelLanguages>();
    l->KEY = key;
    e.EndConstruction();
    return std::make_pair(l, t);
  };
  auto [a, aText] = label("Title", "SHOP_TITLE_SPECIAL", true);
  auto [b, bText] = label("Unknown", "NOT_A_KEY", true);
  auto [c, cText] = label("NoText", "SHOP_TITLE_ITEM", false);
  (void)cText;
  e.StepFrames(1);
  EXPECT_EQ(aText->text, "Specials");
  EXPECT_EQ(bText->text, "NOT_A_KEY");
  EXPECT_TRUE(LoggedError("Null NoText"));
  // The label without a text component is listed too, although it logged an error.
  EXPECT_EQ(Language::ListLableLanguage.size(), 3u);
  e.DestroyImmediate(b->gameObject());
  EXPECT_EQ(Language::ListLableLanguage.size(), 2u);
  Language::ChangeLanguage(Languages::vn);
  EXPECT_EQ(aText->text, "Gói đặc biệt");
  e.DestroyImmediate(a->gameObject());
  e.DestroyImmediate(c->gameObject());
  // The list is static and outlives the objects, so a destroyed label must not stay in it.
  EXPECT_TRUE(Language::ListLableLanguage.empty());
}

}  // namespace
