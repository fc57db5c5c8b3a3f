#pragma once

#include <sndfile.h>

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

// A sound in one of the formats beside WAV (Ogg Vorbis, Opus, FLAC, MP3), decoded piece by
// piece to interleaved 32-bit float samples: what it holds decoded is one block, whatever
// the sound's length. More channels than a device takes keep their first two.
class SoundStream {
 public:
  // The frames of one block, which a device's buffer takes at a time.
  static constexpr std::size_t kBlockFrames = 4096;

  // Nothing when the bytes (which outlive the stream) or the descriptor's file are no
  // sound that the decoders read: its headers, its first block and, where the format
  // states its length, its last block are decoded before it is taken. The descriptor is
  // the stream's from then on.
  static std::unique_ptr<SoundStream> FromBytes(std::string_view bytes);
  static std::unique_ptr<SoundStream> FromDescriptor(int fd);

  ~SoundStream();
  SoundStream(const SoundStream&) = delete;
  SoundStream& operator=(const SoundStream&) = delete;

  int Rate() const { return rate_; }
  int Channels() const { return channels_; }  // as played
  // Decodes up to frames frames into out; fewer only at the end, 0 there or on an error.
  std::size_t Read(float* out, std::size_t frames);
  // Whether the decoder met an error in what it has read.
  bool Failed() const;
  // Back to the first frame.
  bool Rewind();

 private:
  struct MemoryFile;
  SoundStream(SNDFILE* sound, const SF_INFO& info, std::unique_ptr<MemoryFile> memory, int fd);
  static std::unique_ptr<SoundStream> Checked(SNDFILE* sound, const SF_INFO& info,
                                              std::unique_ptr<MemoryFile> memory, int fd);
  bool DecodesAtBothEnds();

  std::unique_ptr<MemoryFile> memory_;
  int fd_ = -1;  // the file's, when the stream reads one
  SNDFILE* sound_ = nullptr;
  SF_INFO info_{};
  int rate_ = 0;
  int channels_ = 0;
  std::vector<float> block_;  // one block of the file's frames, sized once
};

// Whether the bytes are a sound that plays: the stream opens and its first 16 blocks decode,
// without decoding the rest.
bool IsPlayableSound(std::string_view bytes);
