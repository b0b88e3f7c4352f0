/*
 * Checks the guarded store and the cipher behind it. A guarded value is kept twice, as plain text
 * under its key and enciphered under the key plus "mh", and a guarded load returns the text only
 * if the two agree, otherwise an empty string. The cipher tests work on strings alone. The store
 * tests save, change one of the copies and call Reopen, so that what they read has been through
 * the disk.
 */
#include <string>
#include <vector>

#include "CoreFixture.h"
#include "core/SaveLoadData.h"

namespace {

using StoreTest = CoreFixture;

// The other tests take the key and table from this setting, so a failure here explains theirs; why
// then holds the reason.
TEST(SaveLoadDataCipher, SettingIsValidAndLoaded) {
  ASSERT_TRUE(SaveLoadData::ready());
  std::string why;
  EXPECT_TRUE(SaveLoadData::ValidCipher(SaveLoadData::khoaBiMat(), SaveLoadData::banKyTu(), &why)) << why;
}

// Pins the stored form: these check copies were written by the first release and must keep
// verifying, so the key and the table order can never change.
TEST(SaveLoadDataCipher, CheckCopiesKeepTheirFirstReleaseForm) {
  const std::string& k = SaveLoadData::khoaBiMat();
  EXPECT_EQ(SaveLoadData::MaHoaVigenere("0;-1;-1", k), "15VsNm.");
  EXPECT_EQ(SaveLoadData::MaHoaVigenere("1234567", k), ".wd3viI");
  EXPECT_EQ(SaveLoadData::MaHoaVigenere("-250", k), "6w2c");
}

TEST(SaveLoadDataCipher, RoundTripKeepsTextAndLength) {
  const std::string& k = SaveLoadData::khoaBiMat();
  // The texts cover the empty string, both int limits, a list as it is stored, a text of 500
  // characters and the whole table, so each table character is enciphered at least once.
  const std::vector<std::string> cases = {"",
                                          "0",
                                          "7",
                                          "-1",
                                          "2147483647",
                                          "-2147483648",
                                          "0;-1;-1;-1;3;2",
                                          "abcXYZ,./;-",
                                          std::string(500, '9'),
                                          SaveLoadData::banKyTu()};
  for (const std::string& plain : cases) {
    const std::string enc = SaveLoadData::MaHoaVigenere(plain, k);
    // One character gives one character, which holds only because all these texts stay inside the
    // table.
    EXPECT_EQ(enc.size(), plain.size()) << plain;
    EXPECT_EQ(SaveLoadData::GiaiMaVigenere(enc, k), plain) << plain;
    // A very short text could by chance encipher to itself, so the two are required to differ only
    // from six characters on.
    if (plain.size() >= 6) {
      EXPECT_NE(enc, plain) << "the check copy must not be the plain text";
    }
  }
}

// The stream depends on the position and the length, not on the text: a text of '1's and one of
// 'x's must give the same numbers. Each number is the table position of the key character, and the
// key starts over when it is used up.
TEST(SaveLoadDataCipher, KeyStreamOfAShorterTextIsAPrefix) {
  const std::string& k = SaveLoadData::khoaBiMat();
  const std::string& table = SaveLoadData::banKyTu();
  const std::vector<int> longest = SaveLoadData::ViTriPhanTuKhoa(std::string(40, '1'), k);
  ASSERT_EQ(longest.size(), 40u);
  for (size_t i = 0; i < longest.size(); ++i)
    EXPECT_EQ(longest[i], static_cast<int>(table.find(k[i % k.size()]))) << i;
  // Starts at 0, so an empty text must give an empty stream.
  for (size_t n = 0; n <= 40; ++n) {
    const std::vector<int> p = SaveLoadData::ViTriPhanTuKhoa(std::string(n, 'x'), k);
    ASSERT_EQ(p.size(), n);
    EXPECT_TRUE(std::equal(p.begin(), p.end(), longest.begin())) << "length " << n;
  }
}

TEST(SaveLoadDataCipher, CharactersOutsideTheTableAreDroppedFromTheCheckCopy) {
  const std::string& k = SaveLoadData::khoaBiMat();
  // The space and the underscore are not in the table, so five characters become three. The '3' is
  // at position 4 and is enciphered with that position's key character, as in "1x2x3", where
  // nothing is dropped.
  const std::string enc = SaveLoadData::MaHoaVigenere("1 2_3", k);
  EXPECT_EQ(enc.size(), 3u);
  // The key stream position of a dropped character is used up all the same.
  EXPECT_EQ(enc[2], SaveLoadData::MaHoaVigenere("1x2x3", k)[4]);
}

TEST(SaveLoadDataCipher, RejectsBadSettings) {
  const std::string table = SaveLoadData::banKyTu();
  std::string dup = table;
  // With a character twice in the table, a position could not be found back from its character, so
  // such a table must be refused.
  dup[1] = dup[0];
  struct Case {
    // In order: a table one short, a repeated character, a capital in the key, a key of five, a
    // key of seven with a digit, a semicolon in the key, and a table one too long.
    std::string key, table;
  } cases[] = {{"kovrin", table.substr(1)}, {"kovrin", dup},   {"Kovrin", table},      {"kovri", table},
               {"kovrin1", table},          {"kov;in", table}, {"kovrin", table + "!"}};
  for (const Case& c : cases) {
    std::string why;
    EXPECT_FALSE(SaveLoadData::ValidCipher(c.key, c.table, &why)) << c.key;
    EXPECT_FALSE(why.empty());
  }
}

TEST_F(StoreTest, GuardedValuesRoundTripAcrossARestart) {
  SaveLoadData::SaveData("Coins", "1250", true);
  SaveLoadData::SaveData("Plain", "hello world", false);
  Reopen();
  EXPECT_EQ(SaveLoadData::LoadData("Coins", true), "1250");
  EXPECT_EQ(vp::PrefStore::Get().GetString("Coinsmh"),
            SaveLoadData::MaHoaVigenere("1250", SaveLoadData::khoaBiMat()));
  EXPECT_EQ(SaveLoadData::LoadData("Plain", false), "hello world");
  // An unguarded save leaves no check copy, so this value could not pass a guarded load.
  EXPECT_FALSE(vp::PrefStore::Get().HasKey("Plainmh"));
}

TEST_F(StoreTest, UnverifiedValuesReadAsAbsent) {
  struct Case {
    const char* what;
    // A plain function pointer is enough because the lambdas capture nothing and reach the store
    // through its global access.
    void (*tamper)();
  } cases[] = {
      {"plain copy edited", [] { vp::PrefStore::Get().SetString("V", "999999"); }},
      {"check copy edited", [] { vp::PrefStore::Get().SetString("Vmh", "zzzz"); }},
      {"check copy missing", [] { vp::PrefStore::Get().DeleteKey("Vmh"); }},
      {"plain copy missing", [] { vp::PrefStore::Get().DeleteKey("V"); }},
      {"check copy of another value",
       [] {
         // This check copy is well formed but belongs to "41" while the plain copy says "42", so
         // being decipherable is not enough; the values must match.
         vp::PrefStore::Get().SetString("Vmh", SaveLoadData::MaHoaVigenere("41", SaveLoadData::khoaBiMat()));
       }},
  };
  for (const Case& c : cases) {
    // Saving again in each round repairs what the previous case changed, and the check below
    // confirms a good pair before it is altered.
    SaveLoadData::SaveData("V", "42", true);
    ASSERT_EQ(SaveLoadData::LoadData("V", true), "42");
    c.tamper();
    // Without this save Reopen would bring back the good pair and the change would never be
    // tested.
    vp::PrefStore::Get().Save();
    Reopen();
    EXPECT_EQ(SaveLoadData::LoadData("V", true), "") << c.what;
    // Read without the check, the plain copy is still there untouched (unless it was deleted).
    if (std::string(c.what) != "plain copy missing") {
      EXPECT_NE(SaveLoadData::LoadData("V", false), "") << c.what;
    }
  }
}

// The space is dropped from the check copy, which leaves eight characters against nine in the
// plain text, so deciphering it can never give the same text. Values like this have to be saved
// and loaded without the guard.
TEST_F(StoreTest, ValueWithCharactersOutsideTheTableNeverVerifies) {
  SaveLoadData::SaveData("Name", "two words", true);
  EXPECT_EQ(SaveLoadData::LoadData("Name", true), "");
  EXPECT_EQ(SaveLoadData::LoadData("Name", false), "two words");
}

TEST_F(StoreTest, DeleteVarRemovesBothCopiesDurably) {
  SaveLoadData::SaveData("A", "1", true);
  SaveLoadData::SaveData("B", "2", true);
  SaveLoadData::DeleteVar("A");
  // The test does not call Save itself, so DeleteVar must have written the removal to disk.
  Reopen();
  EXPECT_FALSE(vp::PrefStore::Get().HasKey("A"));
  EXPECT_FALSE(vp::PrefStore::Get().HasKey("Amh"));
  EXPECT_EQ(SaveLoadData::LoadData("B", true), "2");
}

TEST_F(StoreTest, DeleteAllVarClearsEveryKeyWhateverItsArgument) {
  SaveLoadData::SaveData("A", "1", true);
  vp::PrefStore::Get().SetInt("PlainInt", 5);
  SaveLoadData::SaveData("C", "3", false);
  // The argument names one key but limits nothing: the other guarded value, the plain text and the
  // integer set directly must go as well.
  SaveLoadData::DeleteAllVar("A");
  Reopen();
  for (const char* k : {"A", "Amh", "PlainInt", "C"}) EXPECT_FALSE(vp::PrefStore::Get().HasKey(k)) << k;
}

}  // namespace
