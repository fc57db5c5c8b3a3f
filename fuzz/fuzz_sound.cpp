// Bytes as a sound of the formats beside WAV, through the decoder that the sound module
// uses: Ogg Vorbis, Opus, FLAC and MP3 are told by their contents, not by a name. A stream
// that opens is one a device takes, gives blocks no larger than asked, and gives its first
// block again once rewound, as a second Play does (of as many frames: a lossy decoder that
// seeks may start with other samples).
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include <ogg/ogg.h>
#include <vorbis/codec.h>

#include "media/sndfile_stream.h"

namespace {

// Enough to reach the end of any input of a few KiB, and no more.
constexpr std::size_t kMostBlocks = 256;

// libsndfile leaks libvorbis's setup block when the headers of an Ogg Vorbis stream do not
// all read (it never clears what it began). Those inputs are read here by libogg and
// libvorbis alone, which do clear it, and go no further: libFuzzer would otherwise see
// memory that is never freed at every such input and stop looking for leaks at all.
bool VorbisHeadersBreak(std::string_view bytes) {
  if (!bytes.starts_with("OggS")) return false;
  ogg_sync_state sync;
  ogg_sync_init(&sync);
  char* buffer = ogg_sync_buffer(&sync, static_cast<long>(bytes.size()));
  std::memcpy(buffer, bytes.data(), bytes.size());
  ogg_sync_wrote(&sync, static_cast<long>(bytes.size()));
  ogg_stream_state stream;
  bool streamStarted = false, vorbis = false, broken = false;
  int headers = 0;
  vorbis_info info;
  vorbis_comment comment;
  vorbis_info_init(&info);
  vorbis_comment_init(&comment);
  ogg_page page;
  for (int got; headers < 3 && !broken && (got = ogg_sync_pageout(&sync, &page)) != 0;) {
    if (got < 0) continue;  // bytes skipped to the next page, as libogg resynchronises
    if (!streamStarted) {
      ogg_stream_init(&stream, ogg_page_serialno(&page));
      streamStarted = true;
    }
    if (ogg_stream_pagein(&stream, &page) != 0) continue;
    ogg_packet packet;
    while (headers < 3 && !broken && ogg_stream_packetout(&stream, &packet) == 1) {
      if (headers == 0) {
        vorbis = packet.bytes >= 7 && std::memcmp(packet.packet, "\x01vorbis", 7) == 0;
        if (!vorbis) break;
      }
      broken = vorbis_synthesis_headerin(&info, &comment, &packet) < 0;
      ++headers;
    }
    if (!vorbis) break;
  }
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);
  if (streamStarted) ogg_stream_clear(&stream);
  ogg_sync_clear(&sync);
  return vorbis && (broken || headers < 3);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  if (VorbisHeadersBreak(bytes)) return 0;
  const auto stream = SoundStream::FromBytes(bytes);
  if (!stream) return 0;
  if (stream->Channels() < 1 || stream->Channels() > 8 || stream->Rate() <= 0) __builtin_trap();
  const std::size_t samples =
      SoundStream::kBlockFrames * static_cast<std::size_t>(stream->Channels());
  std::vector<float> block(samples);
  const std::size_t firstFrames = stream->Read(block.data(), SoundStream::kBlockFrames);
  for (std::size_t i = 0; i < kMostBlocks; ++i) {
    const std::size_t got = stream->Read(block.data(), SoundStream::kBlockFrames);
    if (got > SoundStream::kBlockFrames) __builtin_trap();
    if (got == 0) break;
  }
  if (!stream->Rewind()) return 0;
  if (stream->Read(block.data(), SoundStream::kBlockFrames) != firstFrames) __builtin_trap();
  return 0;
}
