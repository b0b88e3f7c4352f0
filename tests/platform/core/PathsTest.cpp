// Content names stay inside the asset folders, and the atomic write never writes through a link.
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "platform/core/ImageHeader.h"
#include "platform/core/Paths.h"

namespace fs = std::filesystem;
using vp::Resources;

namespace {

// Works on a scratch asset root holding one real file, so a refused name fails because of its form
// and not because the root is empty.
TEST(ContentNames, StayInsideTheAssetFolders) {
  const fs::path root = fs::temp_directory_path() / ("vp-paths-" + std::to_string(::getpid()));
  fs::create_directories(root / "Scenes");
  // The unnamed stream closes at the end of this statement, so the file is complete before the
  // first search.
  std::ofstream(root / "Scenes/Menu.json") << "{}";
  // The roots outlive this test, so they are saved here and put back at the end; the checks
  // between are EXPECTs, which carry on after a failure and still reach that restore.
  const auto oldRoots = vp::Paths::AssetRoots();
  vp::Paths::SetAssetRoots({root});
  EXPECT_TRUE(Resources::Find("Scenes/Menu", {".json"}));
  for (const char* bad : {"/etc/passwd", "/etc/hostname", "../etc/passwd", "Scenes/../../x", "Scenes/./Menu",
                          "Scenes/", "", "C:\\\\Windows"}) {
    EXPECT_FALSE(Resources::SafeName(bad)) << bad;
    EXPECT_FALSE(Resources::Find(bad, {"", ".json"})) << bad;
  }
  // The explicit length keeps the NUL and what follows it in the name; cut at the NUL it would
  // read Scenes/Menu, which was found above.
  EXPECT_FALSE(Resources::Find(std::string("Scenes/Menu\0.png", 15), {".json"}));
  EXPECT_TRUE(Resources::InFolder(root, "ui.png", "Atlases/ui.json"));
  EXPECT_FALSE(Resources::InFolder(root, "/etc/passwd", "Atlases/ui.json"));
  EXPECT_FALSE(Resources::InFolder(root, "../../secret.png", "Atlases/ui.json"));
  vp::Paths::SetAssetRoots(oldRoots);
  fs::remove_all(root);
}

TEST(AtomicWrite, AStaleOrPlantedTempFileIsReplacedNotFollowed) {
  const fs::path dir = fs::temp_directory_path() / ("vp-atomic-" + std::to_string(::getpid()));
  // Clears what an earlier run with the same process id may have left; create_symlink throws if
  // its path already exists.
  fs::remove_all(dir);
  fs::create_directories(dir);
  const fs::path target = dir / "model.dat", tmp = dir / "model.dat.tmp", victim = dir / "victim";
  std::ofstream(victim) << "victim";
  // The link sits on the temp name, so a write that opened it and followed it would put "one" into
  // victim.
  fs::create_symlink(victim, tmp);
  ASSERT_TRUE(vp::WriteFileAtomic(target, "one"));
  EXPECT_EQ(*vp::ReadFile(victim), "victim");
  EXPECT_EQ(*vp::ReadFile(target), "one");
  // The first write must have taken the link away, or this stream would itself write into victim.
  std::ofstream(tmp) << "left by a kill";
  ASSERT_TRUE(vp::WriteFileAtomic(target, "two"));
  EXPECT_EQ(*vp::ReadFile(target), "two");
  EXPECT_FALSE(fs::exists(tmp));
  fs::remove_all(dir);
}

// A picture's claimed size is checked before anything decodes it.
TEST(ImageHeaderCheck, ClaimedSizesAreCheckedBeforeDecoding) {
  // Builds just the signature and the IHDR chunk, 33 bytes in all, with four zeros in the place of
  // the checksum.
  auto png = [](uint32_t w, uint32_t h) {
    std::vector<unsigned char> b = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n',
                                    0,    0,   0,   13,  'I',  'H',  'D',  'R'};
    // Big-endian, high byte first: 1024 becomes 0, 0, 4, 0.
    for (uint32_t v : {w, h})
      for (int s = 24; s >= 0; s -= 8) b.push_back(static_cast<unsigned char>(v >> s));
    b.insert(b.end(), {8, 6, 0, 0, 0, 0, 0, 0, 0});
    return b;
  };
  // The size comes after a short APP0 segment, so the check has to step over that by its length.
  // Height precedes width, 16 bits each: 480 is 1, 224 and 640 is 2, 128.
  auto jpeg = [](unsigned w, unsigned h) {
    return std::vector<unsigned char>{0xff,
                                      0xd8,
                                      0xff,
                                      0xe0,
                                      0,
                                      4,
                                      'J',
                                      'F',
                                      0xff,
                                      0xc0,
                                      0,
                                      11,
                                      8,
                                      static_cast<unsigned char>(h >> 8),
                                      static_cast<unsigned char>(h),
                                      static_cast<unsigned char>(w >> 8),
                                      static_cast<unsigned char>(w),
                                      3};
  };
  struct Case {
    const char* name;
    std::vector<unsigned char> bytes;
    bool ok;
  };
  std::vector<unsigned char> cut = png(16, 16);
  // Bytes 16 to 19 hold the width, so 20 bytes keep it whole and lose the height.
  cut.resize(20);
  const std::vector<Case> cases = {
      {"png 1024", png(1024, 1024), true},
      {"png 65535 x 65535", png(65535, 65535), false},
      {"png 8193 wide", png(8193, 16), false},
      {"png 0 high", png(16, 0), false},
      {"png cut short", cut, false},
      {"jpeg 640 x 480", jpeg(640, 480), true},
      {"jpeg 65535 x 65535", jpeg(65535, 65535), false},
      {"not a picture", {'G', 'I', 'F', '8', '9', 'a', 1, 2, 3, 4}, false},
      {"empty", {}, false},
  };
  // An empty vector's data() may be null, so the last case passes a size of 0 with a possibly null
  // pointer.
  for (const auto& c : cases)
    EXPECT_EQ(vp::ImageHeader::Check(c.bytes.data(), c.bytes.size(), c.name), c.ok) << c.name;
}

}  // namespace
