#include "audio/module_source.h"

#include <cstring>
#include <fstream>
#include <libopenmpt/libopenmpt.hpp>
#include <ostream>

namespace {

class ModuleSource : public Source {
 public:
  ModuleSource(std::istream& file, unsigned rate) : module_(file, quiet_log_), rate_(rate) {
    module_.set_repeat_count(-1);
  }

  void Render(float* stereo, std::size_t frames) override {
    std::size_t done =
        module_.read_interleaved_stereo(static_cast<std::int32_t>(rate_), frames, stereo);
    // A module that stops producing (an empty song) is heard as silence.
    std::memset(stereo + 2 * done, 0, (frames - done) * 2 * sizeof(float));
  }

 private:
  // Loader warnings about a file are of no use to the show, which reports a refusal itself.
  std::ostream quiet_log_{nullptr};
  openmpt::module module_;
  unsigned rate_;
};

}  // namespace

std::unique_ptr<Source> OpenModuleSource(const char* path, unsigned rate) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return nullptr;
  try {
    if (openmpt::probe_file_header(openmpt::probe_file_header_flags_default2, file) !=
        openmpt::probe_file_header_result_success) {
      return nullptr;
    }
    file.clear();
    file.seekg(0);
    return std::make_unique<ModuleSource>(file, rate);
  } catch (const std::exception&) {
    // libopenmpt refuses a damaged module by throwing.
    return nullptr;
  }
}
