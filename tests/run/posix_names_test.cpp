/*
 * Checks how DOS-style names resolve to POSIX paths and whether a path reaches the file behind an
 * open descriptor. The results depend on what the disk holds, so the first and last tests create
 * their own files, while the middle one relies on the working directory and the root.
 */
#include "run/posix_names.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "support/temp_dir.h"

namespace kaplor {
namespace {

// The temporary directory as a DOS name with backslashes.
std::string DosPath(const testkit::TempDir& dir) {
  std::string name = dir.Path().string();
  for (char& c : name) {
    if (c == '/') c = '\\';
  }
  return name;
}

TEST(ResolveDosName, MatchesComponentsWithoutRegardToCase) {
  testkit::TempDir dir;
  dir.WriteFile("screen.scn", "");
  // The pairs differ only in case, so this needs a case-sensitive file system; elsewhere the
  // second write would reopen the first file.
  dir.WriteFile("a.txt", "");
  dir.WriteFile("A.TXT", "");
  // Neither name equals the b.TXT asked for below, so byte order decides: 'B' (0x42) comes before
  // 'b' (0x62).
  dir.WriteFile("b.txt", "");
  dir.WriteFile("B.txt", "");
  std::filesystem::create_directory(dir / "Sub");
  dir.WriteFile("Sub/file.txt", "");
  const std::string base = DosPath(dir);
  const std::string root = dir.Path().string();
  struct Case {
    std::string dos;
    std::string posix;
  } cases[] = {
      {base + "\\SCREEN.SCN", root + "/screen.scn"},
      {"C:" + base + "\\SCREEN.SCN", root + "/screen.scn"},
      {root + "/SCREEN.SCN", root + "/screen.scn"},
      {base + "\\\\SUB\\FILE.TXT", root + "/Sub/file.txt"},
      {base + "\\sub/.\\File.txt", root + "/Sub/./file.txt"},
      // An exact match wins; otherwise the first in byte order.
      {base + "\\A.TXT", root + "/A.TXT"},
      {base + "\\a.txt", root + "/a.txt"},
      {base + "\\b.TXT", root + "/B.txt"},
      // What does not exist stays as written.
      {base + "\\NEW.PRG", root + "/NEW.PRG"},
      {base + "\\NODIR\\NEW.PRG", root + "/NODIR/NEW.PRG"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dos);
    EXPECT_EQ(ResolveDosName(c.dos), c.posix);
  }
}

TEST(ResolveDosName, RelativeNamesAndTheRoot) {
  // Without a separator after the drive the result stays relative, and it keeps its case only
  // while no file here matches.
  EXPECT_EQ(ResolveDosName("C:NEWFILE.PRG"), "NEWFILE.PRG");
  EXPECT_EQ(ResolveDosName("\\"), "/");
  // Relies on the machine having /tmp and no /TMP.
  EXPECT_EQ(ResolveDosName("\\TMP"), "/tmp");
}

TEST(IsSameFile, LinksAndCaseReachTheSameFile) {
  testkit::TempDir dir;
  dir.WriteFile("screen.scn", "x");
  // Same content as screen.scn, so comparing bytes could not tell them apart.
  dir.WriteFile("other.scn", "x");
  std::filesystem::create_symlink(dir / "screen.scn", dir / "SYM.PRG");
  std::filesystem::create_hard_link(dir / "screen.scn", dir / "HARD.PRG");
  const int fd = ::open((dir / "screen.scn").c_str(), O_RDONLY);
  ASSERT_GE(fd, 0);
  EXPECT_TRUE(IsSameFile(fd, (dir / "screen.scn").string()));
  EXPECT_TRUE(IsSameFile(fd, (dir / "SYM.PRG").string()));
  EXPECT_TRUE(IsSameFile(fd, (dir / "HARD.PRG").string()));
  EXPECT_FALSE(IsSameFile(fd, (dir / "other.scn").string()));
  EXPECT_FALSE(IsSameFile(fd, (dir / "missing").string()));
  ::close(fd);
}

}  // namespace
}  // namespace kaplor
