#pragma once
// Guarded values in the preference store: each one is kept in plain text under its key and as an
// enciphered check copy under the key followed by "mh". A value whose copies disagree, or whose
// check copy is missing, reads as "" so the caller falls back to its default.
//
// The cipher key and character table come from assets/Config/SaveCipher.json, read once on first
// use. Without a valid cipher setting guarded values read as "" and guarded saves are refused, so
// values already on disk are never overwritten with check copies nobody can verify.
#include <string>
#include <vector>

class SaveLoadData {
 public:
  static constexpr int kTableSize = 67;

  static void SaveData(const std::string& varName, const std::string& data, bool MaHoa);
  static std::string LoadData(const std::string& varName, bool MaHoa);
  static void DeleteVar(const std::string& varName);
  // Clears the whole store; the argument is not used.
  static void DeleteAllVar(const std::string& varName);

  // Saves made while one is alive reach the disk together, in one commit when the last one
  // ends: a payment and the mark that it was paid cannot be split by a kill.
  class Batch {
   public:
    Batch();
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;
  };

  static std::string MaHoaVigenere(const std::string& banro, const std::string& khoa);
  static std::string GiaiMaVigenere(const std::string& banma, const std::string& khoa);
  static std::vector<int> ViTriPhanTuKhoa(const std::string& chuoi, const std::string& khoa);

  static const std::string& khoaBiMat();
  // The table as one string: entry i is banKyTu()[i].
  static const std::string& banKyTu();
  // True when the cipher setting was found and valid.
  static bool ready();
  // Checks a key and table against the rules of the cipher; on failure says why in `why`.
  static bool ValidCipher(const std::string& key, const std::string& table, std::string* why);

 private:
  struct Cipher;
  static const Cipher& cipher();
  static int IndexOf(char c);
  static void Commit(const std::string& what);
  static inline int batchDepth_ = 0;
};
