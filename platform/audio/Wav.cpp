// Little-endian WAVE writer for 16-bit mono PCM.
#include "platform/audio/Wav.h"

#include <fstream>

#include "platform/core/Log.h"

namespace twelve {

namespace Wav {

std::vector<uint8_t> Encode(const std::vector<int16_t>& samples, int sampleRate) {
  std::vector<uint8_t> out;
  out.reserve(44 + samples.size() * 2);
  // Copies exactly four characters, without a terminator, so each tag must have at least four.
  auto text = [&out](const char* s) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(s[i]));
  };
  // Shifting out the low byte first gives little-endian output whatever the host's byte order.
  auto u32 = [&out](uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
  };
  auto u16 = [&out](uint16_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
  };
  const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
  text("RIFF");
  // The RIFF size leaves out its own tag and size field. For 100 samples it is 236, in a file of
  // 244 bytes.
  u32(36 + dataBytes);
  text("WAVE");
  text("fmt ");
  // Size of the format block that follows, up to the data tag.
  u32(16);
  u16(1);  // integer PCM
  u16(1);  // mono
  u32(static_cast<uint32_t>(sampleRate));
  u32(static_cast<uint32_t>(sampleRate) * 2);  // bytes per second
  u16(2);                                      // bytes per frame
  u16(16);
  text("data");
  u32(dataBytes);
  // The cast keeps the two's-complement bits: -2 is written as FE FF.
  for (int16_t s : samples) u16(static_cast<uint16_t>(s));
  return out;
}

bool WriteFile(const std::string& path, const std::vector<int16_t>& samples, int sampleRate) {
  std::vector<uint8_t> bytes = Encode(samples, sampleRate);
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // A failed open is caught here too, because the write then leaves the stream in a failed state.
  if (!f) {
    Log::Error(Log::Cat("Wav: cannot write ", path));
    return false;
  }
  return true;
}

}  // namespace Wav

}  // namespace twelve
