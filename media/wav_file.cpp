#include "media/wav_file.h"

#include <cstdint>
#include <cstring>

namespace {

constexpr std::size_t kRiffHeader = 12, kChunkHeader = 8;
constexpr std::uint16_t kPcm = 1, kFloat = 3, kExtensible = 0xFFFE;
constexpr int kMostChannels = 8;
// The highest rate that the audio library converts to a device's (its resampler's bound,
// 2^31 / 512, exclusive): a file above it loads, then no device opens on it.
constexpr std::uint32_t kMostRate = 0x7FFFFFFF / 512 - 1;

std::uint32_t Le(std::string_view b, std::size_t at, int bytes) {
  std::uint32_t value = 0;
  for (int i = bytes - 1; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(b[at + i]);
  return value;
}

void PutLe(std::string& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

struct Format {
  std::uint16_t code = 0;  // PCM or float; an extensible format's sub-format
  int channels = 0;
  std::uint32_t rate = 0;
  int blockAlign = 0;
  int bits = 0;
};

// A format chunk of another kind than PCM must hold its whole extension.
bool ReadFormat(std::string_view chunk, Format& format) {
  if (chunk.size() < 16) return false;
  format.code = static_cast<std::uint16_t>(Le(chunk, 0, 2));
  format.channels = static_cast<int>(Le(chunk, 2, 2));
  format.rate = Le(chunk, 4, 4);
  format.blockAlign = static_cast<int>(Le(chunk, 12, 2));
  format.bits = static_cast<int>(Le(chunk, 14, 2));
  if (format.code != kPcm && chunk.size() > 16) {
    if (chunk.size() < 18 || 18 + Le(chunk, 16, 2) > chunk.size()) return false;
  }
  if (format.code == kExtensible) {
    if (chunk.size() < 40) return false;
    format.code = static_cast<std::uint16_t>(Le(chunk, 24, 2));
  }
  return true;
}

// A sampler chunk holds its loops and its sampler data.
bool SamplerFits(std::string_view chunk) {
  if (chunk.size() < 36) return false;
  const std::uint64_t loops = Le(chunk, 28, 4), extra = Le(chunk, 32, 4);
  return 36 + loops * 24 + extra <= chunk.size();
}

std::string Rewrite(const Format& format, std::string_view data) {
  const bool narrowFloat = format.code == kFloat && format.bits == 64;
  const int channels = format.channels > kMostChannels ? 2 : format.channels;
  const int inBytes = format.bits / 8;
  const int outBytes = narrowFloat ? 4 : inBytes;
  const std::size_t frame = static_cast<std::size_t>(inBytes) * format.channels;
  std::string samples;
  for (std::size_t at = 0; frame > 0 && at + frame <= data.size(); at += frame) {
    for (int c = 0; c < channels; ++c) {
      const char* sample = data.data() + at + static_cast<std::size_t>(c) * inBytes;
      if (narrowFloat) {
        double wide;
        std::memcpy(&wide, sample, sizeof wide);
        const float narrow = static_cast<float>(wide);
        samples.append(reinterpret_cast<const char*>(&narrow), sizeof narrow);
      } else {
        samples.append(sample, static_cast<std::size_t>(inBytes));
      }
    }
  }
  const int blockAlign = outBytes * channels;
  std::string wav = "RIFF";
  PutLe(wav, static_cast<std::uint32_t>(36 + samples.size()), 4);
  wav += "WAVEfmt ";
  PutLe(wav, 16, 4);
  PutLe(wav, format.code, 2);
  PutLe(wav, static_cast<std::uint32_t>(channels), 2);
  PutLe(wav, format.rate, 4);
  PutLe(wav, format.rate * static_cast<std::uint32_t>(blockAlign), 4);
  PutLe(wav, static_cast<std::uint32_t>(blockAlign), 2);
  PutLe(wav, static_cast<std::uint32_t>(outBytes * 8), 2);
  wav += "data";
  PutLe(wav, static_cast<std::uint32_t>(samples.size()), 4);
  return wav + samples;
}

}  // namespace

std::optional<std::string> PrepareWav(std::string_view bytes) {
  if (bytes.size() < kRiffHeader || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") {
    return std::nullopt;
  }
  Format format;
  bool haveFormat = false;
  std::string_view data;
  bool haveData = false;
  std::size_t at = kRiffHeader;
  while (bytes.size() - at >= kChunkHeader) {
    const std::string_view id = bytes.substr(at, 4);
    const std::uint64_t size = Le(bytes, at + 4, 4);
    at += kChunkHeader;
    if (size > bytes.size() - at) return std::nullopt;
    const std::string_view chunk = bytes.substr(at, size);
    // The audio library takes the first format and the first data chunk, and so do we.
    if (id == "fmt " && !haveFormat) {
      if (!ReadFormat(chunk, format)) return std::nullopt;
      haveFormat = true;
    } else if (id == "data" && !haveData) {
      data = chunk;
      haveData = true;
    } else if (id == "smpl" && !SamplerFits(chunk)) {
      return std::nullopt;
    }
    at += size;
    if (size % 2 == 1 && at < bytes.size()) ++at;  // chunks are padded to even sizes
  }
  if (!haveFormat || !haveData || format.rate == 0 || format.rate > kMostRate) return std::nullopt;
  // Samples whose block alignment is not that of their frames are rewritten whole, so that
  // the library's length counts whole frames.
  const bool misaligned = (format.code == kPcm || format.code == kFloat) && format.bits % 8 == 0 &&
                          format.blockAlign != static_cast<long>(format.channels) * format.bits / 8;
  const bool playable = !(format.code == kFloat && format.bits == 64) &&
                        format.channels <= kMostChannels && !misaligned;
  if (playable) return std::string(bytes);
  if (format.channels < 1 || format.bits == 0 || format.bits % 8 != 0) {
    return std::nullopt;
  }
  return Rewrite(format, data);
}
