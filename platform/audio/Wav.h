// 16-bit mono PCM as a RIFF/WAVE file image: the form the mixer loads clips from, and what the sound tool writes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace twelve {

namespace Wav {
std::vector<uint8_t> Encode(const std::vector<int16_t>& samples, int sampleRate);
// Writes the file; false (with a log line) when it cannot be written.
bool WriteFile(const std::string& path, const std::vector<int16_t>& samples, int sampleRate);
}  // namespace Wav

}  // namespace twelve
