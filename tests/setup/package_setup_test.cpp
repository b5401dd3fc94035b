// ./run and ./test install what is missing through .ci/setup, then build. The script is run as a
// user who is not root, against a dpkg database of the test's own, on a machine whose commands
// are the real ones but for stand-ins of sudo, apt-get and cmake that note what they are asked.
// Whatever sudo this machine has, each case meets the sudo its row gives.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "shell_script.h"
#include "test_files.h"

namespace {

namespace fs = std::filesystem;

// This machine's own architecture, as dpkg names it.
std::string OwnArchitecture() {
  std::array<char, 64> name{};
  FILE* dpkg = popen("dpkg --print-architecture", "r");
  if (!dpkg) return "";
  const bool read = fgets(name.data(), name.size(), dpkg) != nullptr;
  pclose(dpkg);
  std::string architecture = read ? name.data() : "";
  if (!architecture.empty() && architecture.back() == '\n') architecture.pop_back();
  return architecture;
}

// dpkg's database as the script reads it (through DPKG_ADMINDIR). Which copies of a package are
// installed: for this machine's architecture, for another one (as i386 is on a Debian set up for
// 32-bit programs), or for every one.
enum class Architecture { kOwn, kOther, kAll };

struct PackageCopy {
  Architecture architecture;
  const char* status;
  // Where the copy is one of another package that provides the name, as Debian 13's
  // libgtk2.0-0t64 provides libgtk2.0-0: that package and its Provides field.
  const char* provider = nullptr;
  const char* provides = nullptr;
};

struct Package {
  const char* name;
  std::vector<PackageCopy> copies;
  bool installed;  // whether the script must take it as installed
};

const Package kPackages[] = {
    {"morvants-held", {{Architecture::kAll, "hold ok installed"}}, true},
    {"morvants-removed", {{Architecture::kAll, "deinstall ok config-files"}}, false},
    {"morvants-unknown", {}, false},
    {"morvants-both-architectures",
     {{Architecture::kOwn, "install ok installed"}, {Architecture::kOther, "install ok installed"}},
     true},
    {"morvants-other-copy-removed",
     {{Architecture::kOwn, "install ok installed"},
      {Architecture::kOther, "deinstall ok config-files"}},
     true},
    {"morvants-other-architecture-only", {{Architecture::kOther, "install ok installed"}}, false},
    {"morvants-provided",
     {{Architecture::kOwn, "install ok installed", "morvants-provider",
       "morvants-virtual, morvants-provided (= 1.0)"}},
     true},
    {"morvants-provided-for-every-architecture",
     {{Architecture::kAll, "hold ok installed", "morvants-provider-for-every-architecture",
       "morvants-provided-for-every-architecture, morvants-virtual (= 1.0)"}},
     true},
    {"morvants-provided-by-other-architecture-only",
     {{Architecture::kOther, "install ok installed", "morvants-other-architecture-provider",
       "morvants-provided-by-other-architecture-only (= 1.0), morvants-virtual"}},
     false},
};

std::string StatusFile(const std::string& own) {
  const std::string names[] = {own, own == "i386" ? "amd64" : "i386", "all"};
  std::string text;
  for (const Package& package : kPackages)
    for (const PackageCopy& copy : package.copies) {
      const std::string& architecture = names[static_cast<int>(copy.architecture)];
      text += "Package: " + std::string(copy.provider ? copy.provider : package.name) +
              "\nStatus: " + copy.status + "\nVersion: 1.0\nArchitecture: " + architecture +
              (copy.provides ? "\nProvides: " + std::string(copy.provides) : "") +
              (copy.architecture == Architecture::kAll ? "" : "\nMulti-Arch: same") +
              "\nMaintainer: Test <test@example.org>\nDescription: a test package\n\n";
    }
  return text;
}

// The packages of the list, in its order: every one, or those the script must take as missing.
enum class Which { kAll, kMissing };

std::string PackageNames(Which which) {
  std::string names;
  for (const Package& package : kPackages)
    if (which == Which::kAll || !package.installed)
      names += (names.empty() ? "" : " ") + std::string(package.name);
  return names;
}

// The sudo a row's machine has.
enum class Sudo {
  kNone,
  // It refuses the user everything, as it does without a terminal for a password.
  kRefuses,
  // Its rules let the user run apt-get without a password, and ask one for anything else.
  kAptGetOnly,
  // As kAptGetOnly, but the rules do not let the user set variables on its command line.
  kAptGetOnlyWithoutVariables,
};

// A stand-in for sudo: it answers -v and -l as the real one does under the row's rules, and runs
// apt-get, the one command they allow, with a cleared environment (sudo's env_reset) that holds
// only what its command line sets and the SUDO_USER that sudo adds.
std::string SudoStandIn(Sudo sudo) {
  if (sudo == Sudo::kRefuses) return "echo 'sudo: a password is required' >&2\nexit 1\n";
  const std::string variables =
      sudo == Sudo::kAptGetOnly
          ? ""
          : "[ ${#set[@]} -eq 0 ] || { echo \"sudo: sorry, you are not allowed to set the "
            "following environment variables: ${set[*]}\" >&2; exit 1; }\n";
  return "case $1 in\n"
         "  -v) echo 'sudo: a password is required' >&2; exit 1 ;;\n"
         "  -l) [ \"$2\" = apt-get ] || exit 1; echo /usr/bin/apt-get; exit 0 ;;\n"
         "  -n) shift ;;\n"
         "esac\n"
         "set=()\n"
         "while [[ $1 == *=* ]]; do set+=(\"$1\"); shift; done\n"
         "[ \"$1\" = apt-get ] || { echo 'sudo: a password is required' >&2; exit 1; }\n" +
         variables + "exec env -i PATH=\"$PATH\" SUDO_USER=\"$(id -un)\" \"${set[@]}\" \"$@\"\n";
}

// What the row's machine has of Debian's package tools.
enum class Dpkg {
  kReadsItsDatabase,
  kCannotOpenItsDatabase,   // the user may not read its status file
  kCannotParseItsDatabase,  // its status file ends part way through a package
  kNone,                    // nor apt either
};

// dpkg's status file with a package cut short in its Status field, as an edit by hand or a
// failing disk may leave it.
std::string CutShort(const std::string& status) {
  return status + "Package: morvants-cut-short\nStatus: install ok inst\n";
}

struct Row {
  const char* name;
  Dpkg dpkg;
  Sudo sudo;
  int status;
  // What the script's output must hold: the line for an administrator, the packages it installs,
  // or dpkg's word on its database; where `saidAlone`, nothing else.
  std::string said;
  bool saidAlone;
  // What the stand-ins must note: the apt-get installation through sudo, then the build.
  std::string done;
};

void PrintTo(const Row& row, std::ostream* out) { *out << row.name; }

const std::string kMissing = PackageNames(Which::kMissing);
const std::string kAskAnAdministrator =
    "  apt-get update && apt-get install --no-install-recommends " + kMissing + "\n";
// apt-get through sudo, as user nobody, with apt's questions turned off or not.
std::string ThroughSudo(const char* frontend) {
  const std::string after = std::string(" SUDO_USER=nobody DEBIAN_FRONTEND=") + frontend + "\n";
  return "apt-get update -qq" + after + "apt-get install -y -qq --no-install-recommends " +
         kMissing + after;
}
const std::string kBuild = "cmake -S\ncmake --build\n";

const Row kRows[] = {
    {"NoSudo", Dpkg::kReadsItsDatabase, Sudo::kNone, 1, kAskAnAdministrator, false, ""},
    {"SudoRefuses", Dpkg::kReadsItsDatabase, Sudo::kRefuses, 1, kAskAnAdministrator, false, ""},
    {"SudoAllowsAptGetOnly", Dpkg::kReadsItsDatabase, Sudo::kAptGetOnly, 0,
     "Installing: " + kMissing + "\n", false, ThroughSudo("noninteractive") + kBuild},
    {"SudoAllowsAptGetButNoVariables", Dpkg::kReadsItsDatabase, Sudo::kAptGetOnlyWithoutVariables,
     0, "Installing: " + kMissing + "\n", false, ThroughSudo("") + kBuild},
    // Every package would seem missing, and sudo would let them be installed.
    {"DatabaseUnreadable", Dpkg::kCannotOpenItsDatabase, Sudo::kAptGetOnly, 1,
     "dpkg-query: error: failed to open package info file '", false, ""},
    {"DatabaseCorrupt", Dpkg::kCannotParseItsDatabase, Sudo::kAptGetOnly, 1,
     "dpkg-query: error: parsing file '", false, ""},
    {"NotDebian", Dpkg::kNone, Sudo::kNone, 1,
     "This setup installs with Debian's apt (dpkg-query, apt-get), which this machine lacks; "
     "install these Debian packages, or your system's own, and build with CMake: " +
         PackageNames(Which::kAll) + "\n",
     true, ""},
};

// Each of this machine's commands, linked into `folder`, but for `left out`.
void LinkCommands(const std::string& folder, const std::set<std::string>& leftOut) {
  fs::create_directory(folder);
  for (const char* place : {"/usr/local/bin", "/usr/bin", "/bin", "/usr/sbin", "/sbin"}) {
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(place, error)) {
      const std::string name = entry.path().filename().string();
      if (leftOut.count(name) || fs::exists(fs::symlink_status(folder + "/" + name))) continue;
      fs::create_symlink(entry.path(), folder + "/" + name);
    }
  }
}

void WriteCommand(const std::string& path, const std::string& body) {
  WriteWhole(path, "#!/bin/bash\n" + body);
  fs::permissions(path, fs::perms::all & ~fs::perms::group_write & ~fs::perms::others_write);
}

class PackageSetupTest : public testing::TestWithParam<Row> {};

TEST_P(PackageSetupTest, InstallsWhatThisMachineLacksOrSaysWhyNot) {
  if (geteuid() != 0) GTEST_SKIP() << "only root can run the script as a user without root";
  const Row& row = GetParam();
  const std::string own = OwnArchitecture();
  ASSERT_FALSE(own.empty()) << "dpkg names no architecture";

  const TempFolder folder("morvants-setup-");
  fs::permissions(folder.Path(), fs::perms::owner_all | fs::perms::group_read |
                                     fs::perms::group_exec | fs::perms::others_read |
                                     fs::perms::others_exec);
  fs::copy_file(MORVANTS_SOURCE_DIR "/.ci/setup", folder.File("setup"));
  fs::create_directories(folder.File("dpkg/info"));
  fs::create_directories(folder.File("dpkg/updates"));
  const std::string status = folder.File("dpkg/status");
  WriteWhole(status, row.dpkg == Dpkg::kCannotParseItsDatabase ? CutShort(StatusFile(own))
                                                               : StatusFile(own));
  if (row.dpkg == Dpkg::kCannotOpenItsDatabase)
    fs::permissions(status, fs::perms::owner_read | fs::perms::owner_write);
  std::string list = "# the packages a build needs\n";
  for (const Package& package : kPackages) list += package.name + std::string("\n");
  WriteWhole(folder.File("packages"), list);

  // What the stand-ins note, in the order they are asked.
  const std::string done = folder.File("done");
  WriteWhole(done, "");
  fs::permissions(done, fs::perms::others_write, fs::perm_options::add);
  std::set<std::string> leftOut = {"sudo", "apt-get", "cmake"};
  if (row.dpkg == Dpkg::kNone) leftOut.insert({"dpkg", "dpkg-query"});
  LinkCommands(folder.File("commands"), leftOut);
  const std::string standIns = folder.File("stand-ins");
  fs::create_directory(standIns);
  WriteCommand(standIns + "/cmake", "echo \"cmake $1\" >>" + done + "\n");
  if (row.dpkg != Dpkg::kNone)
    WriteCommand(standIns + "/apt-get",
                 "[ \"$1\" = --version ] && exit 0\n"
                 "echo \"apt-get $* SUDO_USER=$SUDO_USER "
                 "DEBIAN_FRONTEND=$DEBIAN_FRONTEND\" >>" +
                     done + "\n");
  if (row.sudo != Sudo::kNone) WriteCommand(standIns + "/sudo", SudoStandIn(row.sudo));
  for (const auto& entry : fs::directory_iterator(folder.Path()))
    fs::permissions(entry.path(), fs::perms::others_read | fs::perms::others_exec,
                    fs::perm_options::add);

  // No terminal, so that nothing can ask for a password. dpkg's messages in English, as the rows
  // quote them.
  constexpr uid_t kNobody = 65534;
  ShellScript run("cd / && setsid setpriv --reuid=" + std::to_string(kNobody) + " --regid=" +
                  std::to_string(kNobody) + " --clear-groups env LC_ALL=C PATH=" + standIns + ":" +
                  folder.File("commands") + " DPKG_ADMINDIR=" + folder.File("dpkg") + " bash " +
                  folder.File("setup") + " " + folder.File("build") + " " +
                  folder.File("packages") + " -- </dev/null >" + folder.File("said") + " 2>&1");
  EXPECT_EQ(run.wait(), row.status);
  const std::string said = ReadWhole(folder.File("said"));
  if (row.saidAlone) {
    EXPECT_EQ(said, row.said);
  } else {
    EXPECT_NE(said.find(row.said), std::string::npos) << said;
  }
  if (row.status != 0) {
    EXPECT_EQ(said.find("Installing:"), std::string::npos) << said;
  }
  EXPECT_EQ(ReadWhole(done), row.done);
}

INSTANTIATE_TEST_SUITE_P(Machines, PackageSetupTest, testing::ValuesIn(kRows),
                         [](const testing::TestParamInfo<Row>& info) { return info.param.name; });

}  // namespace
