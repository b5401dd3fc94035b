// ./run and ./test install what is missing through .ci/setup. Run by a user who is not root, on a
// machine where sudo is missing or refuses, nothing can be installed: the script must name the
// missing packages and the line an administrator would run, and end before it builds anything. A
// package held at its version counts as installed.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "shell_script.h"
#include "test_files.h"

namespace {

// dpkg's database as the script reads it (through DPKG_ADMINDIR): a package held at its version,
// which is installed, and one removed with its configuration files kept, which is not.
constexpr char kPackageStatus[] = R"(Package: morvants-held
Status: hold ok installed
Version: 1.0
Architecture: all
Maintainer: Test <test@example.org>
Description: installed, held at its version

Package: morvants-removed
Status: deinstall ok config-files
Version: 1.0
Architecture: all
Maintainer: Test <test@example.org>
Description: removed, its configuration files kept

)";

// The list names a package that dpkg has never seen besides those two.
constexpr char kPackageList[] = R"(# the packages a build needs
morvants-held
morvants-removed
morvants-unknown
)";

constexpr uid_t kNobody = 65534;

TEST(PackageSetup, WithoutRootOrSudoNamesWhatIsMissingAndBuildsNothing) {
  if (geteuid() != 0) GTEST_SKIP() << "only root can run the script as a user without sudo";
  // A user without sudo must read all of it; the repository's own folder may be private.
  const TempFolder folder("morvants-setup-");
  namespace fs = std::filesystem;
  fs::permissions(folder.Path(), fs::perms::owner_all | fs::perms::group_read |
                                     fs::perms::group_exec | fs::perms::others_read |
                                     fs::perms::others_exec);
  fs::copy_file(MORVANTS_SOURCE_DIR "/.ci/setup", folder.File("setup"));
  fs::create_directories(folder.File("dpkg/info"));
  fs::create_directories(folder.File("dpkg/updates"));
  WriteWhole(folder.File("dpkg/status"), kPackageStatus);
  WriteWhole(folder.File("packages"), kPackageList);
  fs::create_directory(folder.File("build"));
  for (const auto& entry : fs::recursive_directory_iterator(folder.Path()))
    fs::permissions(entry.path(), fs::perms::others_read | fs::perms::others_exec,
                    fs::perm_options::add);

  // No terminal, so that a sudo present cannot ask for a password: it refuses at once.
  ShellScript run("cd / && DPKG_ADMINDIR=" + folder.File("dpkg") + " setsid setpriv --reuid=" +
                  std::to_string(kNobody) + " --regid=" + std::to_string(kNobody) +
                  " --clear-groups bash " + folder.File("setup") + " " + folder.File("build") +
                  " " + folder.File("packages") + " -- </dev/null >" + folder.File("said") +
                  " 2>&1");
  EXPECT_EQ(run.wait(), 1);
  const std::string said = ReadWhole(folder.File("said"));
  EXPECT_NE(said.find("  apt-get update && apt-get install --no-install-recommends "
                      "morvants-removed morvants-unknown\n"),
            std::string::npos)
      << said;
  EXPECT_EQ(said.find("morvants-held"), std::string::npos) << said;
  EXPECT_TRUE(fs::is_empty(folder.File("build"))) << "the script went on to build";
}

}  // namespace
