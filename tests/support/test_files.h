// Files for tests and benchmarks: a private temporary folder, whole files read and written in
// one call, and a working directory that is given back. Failures throw, so that a test (or a
// benchmark) stops where its set-up broke instead of going on with files that are not there.
#pragma once

#include <stdlib.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

// A fresh folder named after `prefix` in the temporary directory, removed with everything in
// it when this goes.
class TempFolder {
 public:
  explicit TempFolder(const std::string& prefix) {
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "XXXXXX")).string();
    if (!mkdtemp(pattern.data()))
      throw std::system_error(errno, std::generic_category(), "mkdtemp " + pattern);
    path_ = pattern;
  }
  ~TempFolder() {
    std::error_code ignored;  // what cannot be removed stays; the test's result stands
    std::filesystem::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::string& Path() const { return path_; }
  std::string File(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

// The whole file, empty when it cannot be read. A read that fails part way, as one of /proc
// does for a process that ends meanwhile, gives what came before: the stream notes the failure,
// where reading the buffer directly would throw it.
inline std::string ReadWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream whole;
  whole << in.rdbuf();
  return whole.str();
}

inline std::vector<unsigned char> ReadWholeBytes(const std::string& path) {
  const std::string bytes = ReadWhole(path);
  return std::vector<unsigned char>(bytes.begin(), bytes.end());
}

// Replaces the file's contents with `bytes`.
inline void WriteWhole(const std::string& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  if (!out) throw std::runtime_error("could not write " + path);
}

inline void WriteWhole(const std::string& path, const std::vector<unsigned char>& bytes) {
  WriteWhole(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

// Moves the process into `path` for as long as this lives.
class WorkingDirectory {
 public:
  explicit WorkingDirectory(const std::string& path) : saved_(std::filesystem::current_path()) {
    std::filesystem::current_path(path);
  }
  ~WorkingDirectory() {
    std::error_code error;
    std::filesystem::current_path(saved_, error);
    if (error) {
      // Every later test would run in the wrong place.
      std::fprintf(stderr, "cannot return to %s: %s\n", saved_.c_str(), error.message().c_str());
      std::abort();
    }
  }
  WorkingDirectory(const WorkingDirectory&) = delete;
  WorkingDirectory& operator=(const WorkingDirectory&) = delete;

 private:
  std::filesystem::path saved_;
};
