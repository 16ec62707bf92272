// Writes every sound of the library as a WAV file into a folder, so the sounds can be listened to.
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "platform/audio/SoundLibrary.h"
#include "platform/audio/Synth.h"
#include "platform/audio/Wav.h"

namespace {

// A registered name may hold any text; only plain file-name characters reach the path.
std::string FileName(const std::string& name) {
  std::string out;
  for (char c : name) out += std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' ? c : '_';
  return out + ".wav";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: render-sounds <folder>\n");
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::error_code err;
  std::filesystem::create_directories(folder, err);
  if (err) {
    std::fprintf(stderr, "render-sounds: cannot make %s: %s\n", folder.c_str(), err.message().c_str());
    return 1;
  }
  int failed = 0;
  for (const std::string& name : twelve::SoundLibrary::Names()) {
    auto pcm = twelve::Synth::Render(*twelve::SoundLibrary::Get(name), twelve::Synth::kSampleRate);
    const std::string path = (folder / FileName(name)).string();
    if (twelve::Wav::WriteFile(path, pcm, twelve::Synth::kSampleRate))
      std::printf("%-12s %.3f s  %s\n", name.c_str(), pcm.size() / double(twelve::Synth::kSampleRate), path.c_str());
    else
      ++failed;
  }
  return failed ? 1 : 0;
}
