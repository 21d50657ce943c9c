#include "engine/gfx/png.h"

#include <SDL.h>
#include <zlib.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <vector>

namespace engine::gfx {
namespace {

void PutBig(std::vector<unsigned char>& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<unsigned char>(v >> shift));
}

// A chunk: its length, its type and data, and the CRC of the type and data.
void Chunk(std::vector<unsigned char>& out, const char* type, const unsigned char* data, std::size_t size) {
  PutBig(out, static_cast<std::uint32_t>(size));
  const std::size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data, data + size);
  const uLong crc = crc32(0L, out.data() + start, static_cast<uInt>(size + 4));
  PutBig(out, static_cast<std::uint32_t>(crc));
}

}  // namespace

bool WritePng(const SDL_Surface& s, const std::string& path, std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error) *error = why;
    return false;
  };
  if (s.format->format != SDL_PIXELFORMAT_RGBA32 || s.w <= 0 || s.h <= 0) return fail("not an RGBA picture");
  // Each row through the "sub" filter (each byte less the one a pixel to its left): the plain
  // runs of a screen become runs of zeros, which zlib's run-length strategy packs at speed.
  const std::size_t rowBytes = static_cast<std::size_t>(s.w) * 4;
  std::vector<unsigned char> row(rowBytes + 1);
  std::vector<unsigned char> packed;
  z_stream z{};
  if (deflateInit2(&z, Z_BEST_SPEED, Z_DEFLATED, 15, 8, Z_RLE) != Z_OK) return fail("cannot start zlib");
  unsigned char out[1 << 16];
  bool ok = true;
  auto pump = [&](int flush) {
    do {
      z.next_out = out;
      z.avail_out = sizeof out;
      if (deflate(&z, flush) == Z_STREAM_ERROR) ok = false;
      packed.insert(packed.end(), out, out + (sizeof out - z.avail_out));
    } while (ok && z.avail_out == 0);
  };
  for (int y = 0; y < s.h && ok; ++y) {
    const unsigned char* p = static_cast<const unsigned char*>(s.pixels) + static_cast<std::ptrdiff_t>(y) * s.pitch;
    row[0] = 1;
    std::memcpy(row.data() + 1, p, 4);
    for (std::size_t i = 4; i < rowBytes; ++i) row[i + 1] = static_cast<unsigned char>(p[i] - p[i - 4]);
    z.next_in = row.data();
    z.avail_in = static_cast<uInt>(row.size());
    pump(y + 1 == s.h ? Z_FINISH : Z_NO_FLUSH);
  }
  deflateEnd(&z);
  if (!ok) return fail("cannot compress the pixels");

  std::vector<unsigned char> file = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<unsigned char> header;
  PutBig(header, static_cast<std::uint32_t>(s.w));
  PutBig(header, static_cast<std::uint32_t>(s.h));
  header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits a channel, RGBA, deflate, filtered by row, no interlace
  Chunk(file, "IHDR", header.data(), header.size());
  Chunk(file, "IDAT", packed.data(), packed.size());
  Chunk(file, "IEND", nullptr, 0);
  std::ofstream stream(path, std::ios::binary | std::ios::trunc);
  stream.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
  stream.close();
  if (!stream) return fail("cannot write the file");
  return true;
}

}  // namespace engine::gfx
