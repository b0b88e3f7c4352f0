/*
 * Stores preference values, and gives each guarded one a second copy made by adding key positions
 * to table positions modulo 67. A save writes to PrefStore and then commits to disk, unless a
 * Batch is open; nested batches share one static counter, and the commit waits until it returns to
 * 0. A guarded load deciphers the second copy and compares it with the plain text. The cipher
 * setting behind both directions is loaded and validated on first use.
 */
#include "core/SaveLoadData.h"

#include <array>
#include <set>

#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/Trace.h"
#include "platform/store/PrefStore.h"

namespace {
constexpr const char* kCipherResource = "Config/SaveCipher";
const std::string kCheckSuffix = "mh";
}  // namespace

struct SaveLoadData::Cipher {
  std::string key;
  std::string table;
  std::array<int, 256> index{};
  bool ok = false;
};

// Size and set together prove uniqueness: 10 digits, 52 letters and 5 marks make 67, so a 67-entry
// table equal to that set has no room for a repeat. `why` may be null.
bool SaveLoadData::ValidCipher(const std::string& key, const std::string& table, std::string* why) {
  auto fail = [&](const std::string& w) {
    if (why) *why = w;
    return false;
  };
  if (table.size() != kTableSize) return fail("banKyTu must have 67 entries");
  std::set<char> want;
  for (char c = '0'; c <= '9'; ++c) want.insert(c);
  for (char c = 'a'; c <= 'z'; ++c) want.insert(c);
  for (char c = 'A'; c <= 'Z'; ++c) want.insert(c);
  for (char c : std::string(";-,./")) want.insert(c);
  if (std::set<char>(table.begin(), table.end()) != want)
    return fail("banKyTu must hold each digit, letter and ; - , . / exactly once");
  if (key.size() != 6) return fail("khoaBiMat must have 6 characters");
  for (char c : key)
    if (c < 'a' || c > 'z') return fail("khoaBiMat must be lower-case Latin letters");
  return true;
}

// The result of the first call is kept, failures included, so a setting repaired later is not seen
// until the program restarts. Key and table may be filled even when `ok` is false; test ready()
// instead.
const SaveLoadData::Cipher& SaveLoadData::cipher() {
  static const Cipher c = [] {
    Cipher out;
    out.index.fill(-1);
    auto text = vp::Resources::LoadText(kCipherResource);
    if (!text) {
      vp::Log::Error("cipher setting ", kCipherResource, " is missing; guarded values are unavailable");
      return out;
    }
    auto json = vp::ParseJson(*text, kCipherResource);
    if (!json || !json->is_object()) return out;
    try {
      out.key = json->at("khoaBiMat").get<std::string>();
      for (const auto& e : json->at("banKyTu")) {
        const std::string s = e.get<std::string>();
        if (s.size() != 1) throw std::runtime_error("a banKyTu entry is not one character");
        out.table += s;
      }
    } catch (const std::exception& e) {
      vp::Log::Error("cipher setting ", kCipherResource, " is malformed: ", e.what());
      return out;
    }
    std::string why;
    if (!ValidCipher(out.key, out.table, &why)) {
      vp::Log::Error("cipher setting ", kCipherResource, " is invalid: ", why);
      return out;
    }
    // Built only after validation, so an unusable setting leaves every index at -1 and enciphering
    // gives an empty text.
    for (int i = 0; i < kTableSize; ++i)
      out.index[static_cast<unsigned char>(out.table[static_cast<size_t>(i)])] = i;
    out.ok = true;
    return out;
  }();
  return c;
}

bool SaveLoadData::ready() {
  return cipher().ok;
}
const std::string& SaveLoadData::khoaBiMat() {
  return cipher().key;
}
const std::string& SaveLoadData::banKyTu() {
  return cipher().table;
}

int SaveLoadData::IndexOf(char ch) {
  return cipher().index[static_cast<unsigned char>(ch)];
}

// Gives, for each position of the text, the table position of the key character that shifts it:
// with a 6-character key, i = 7 uses key character 1. Key characters outside the table are skipped
// and later ones move up, leaving zeros (no shift) at the end.
std::vector<int> SaveLoadData::ViTriPhanTuKhoa(const std::string& chuoi, const std::string& khoa) {
  const size_t n = chuoi.size();
  std::vector<int> p(n, 0);
  if (n == 0 || khoa.empty()) return p;
  size_t slot = 0;
  for (size_t i = 0; i < n; ++i) {
    // The stream is the key repeated and cut to n characters.
    const int j = IndexOf(khoa[i % khoa.size()]);
    if (j >= 0) p[slot++] = j;
  }
  return p;
}

// Table position 10 with key position 60 gives 70 % 67 = 3. Characters outside the table are
// dropped, so a guarded value holding a space, for example, never matches its check copy on load;
// guarded text must keep to the table.
std::string SaveLoadData::MaHoaVigenere(const std::string& banro, const std::string& khoa) {
  const std::vector<int> p = ViTriPhanTuKhoa(banro, khoa);
  const std::string& table = banKyTu();
  std::string out;
  out.reserve(banro.size());
  for (size_t i = 0; i < banro.size(); ++i) {
    const int j = IndexOf(banro[i]);
    if (j < 0) continue;
    out += table[static_cast<size_t>((p[i] + j) % kTableSize)];
  }
  return out;
}

std::string SaveLoadData::GiaiMaVigenere(const std::string& banma, const std::string& khoa) {
  const std::vector<int> p = ViTriPhanTuKhoa(banma, khoa);
  const std::string& table = banKyTu();
  std::string out;
  out.reserve(banma.size());
  for (size_t i = 0; i < banma.size(); ++i) {
    const int j = IndexOf(banma[i]);
    if (j < 0) continue;
    // Undoes the shift: 3 - 60 = -57, and adding 67 gives back 10. Both positions are below 67, so
    // one addition is enough.
    int d = j - p[i];
    if (d < 0) d += kTableSize;
    out += table[static_cast<size_t>(d)];
  }
  return out;
}

void SaveLoadData::SaveData(const std::string& varName, const std::string& data, bool MaHoa) {
  if (MaHoa && !ready()) {
    vp::Log::Error("guarded save of ", varName, " refused: no valid cipher setting");
    return;
  }
  vp::PrefStore& store = vp::PrefStore::Get();
  store.SetString(varName, data);
  if (MaHoa) store.SetString(varName + kCheckSuffix, MaHoaVigenere(data, khoaBiMat()));
  if (batchDepth_ > 0) {
    if (vp::Trace::enabled())
      vp::Trace::Event("save", {{"key", varName}, {"guarded", MaHoa}, {"batched", true}});
    return;
  }
  const bool saved = store.Save();
  if (!saved) vp::Log::Error("saving ", varName, " did not reach the disk");
  if (vp::Trace::enabled())
    vp::Trace::Event("save", {{"key", varName}, {"guarded", MaHoa}, {"durable", saved}});
}

SaveLoadData::Batch::Batch() {
  ++batchDepth_;
}

SaveLoadData::Batch::~Batch() {
  if (--batchDepth_ == 0) Commit("a batch of saves");
}

void SaveLoadData::Commit(const std::string& what) {
  const bool saved = vp::PrefStore::Get().Save();
  if (!saved) vp::Log::Error("saving ", what, " did not reach the disk");
  if (vp::Trace::enabled()) vp::Trace::Event("save", {{"key", what}, {"durable", saved}});
}

std::string SaveLoadData::LoadData(const std::string& varName, bool MaHoa) {
  vp::PrefStore& store = vp::PrefStore::Get();
  std::string plain = store.GetString(varName, "");
  if (!MaHoa) return plain;
  if (!ready()) return "";
  const std::string check = store.GetString(varName + kCheckSuffix, "");
  // A guarded value stored as "" cannot be told from a missing one.
  if (plain.empty() || check.empty()) return "";
  return GiaiMaVigenere(check, khoaBiMat()) == plain ? plain : "";
}

// The suffixed key goes for plain keys too, so no unrelated key may be named like another key plus
// "mh".
void SaveLoadData::DeleteVar(const std::string& varName) {
  vp::PrefStore& store = vp::PrefStore::Get();
  store.DeleteKey(varName);
  store.DeleteKey(varName + kCheckSuffix);
  store.Save();
}

void SaveLoadData::DeleteAllVar(const std::string&) {
  vp::PrefStore& store = vp::PrefStore::Get();
  store.DeleteAll();
  store.Save();
}
