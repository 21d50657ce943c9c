// The save codec of RVUtility: save containers and resource tables (see common/utility.h).
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include <unistd.h>

#include "common/sha256.h"
#include "common/utility.h"
#include "engine/services/durable_file.h"

namespace {

// Each stream takes at least its header and end records, which bounds a believable count.
constexpr std::size_t kMinStreamBytes = 18;

// The integrity digest: the last stream of a save container, a string of this prefix and the
// SHA-256 of every (unscrambled) byte before that stream.
constexpr std::string_view kDigestPrefix = "sha256:";

std::string DigestOf(std::span<const std::uint8_t> plain) { return std::string(kDigestPrefix) + RVUtility::Sha256Hex(plain); }

bool IsDigest(const nrbf::Value& v) {
  const std::string* s = nrbf::As<std::string>(v);
  return s && s->starts_with(kDigestPrefix);
}

bool Damaged(nrbf::Error* error, std::size_t offset, std::string message) {
  if (error) *error = {offset, std::move(message)};
  return false;
}

}  // namespace

bool RVUtility::ReadFile(const std::string& path, std::vector<std::uint8_t>& bytes) {
  bytes.clear();
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return false;
  bool ok = std::fseek(f, 0, SEEK_END) == 0;
  const long size = ok ? std::ftell(f) : -1;
  ok = ok && size >= 0 && static_cast<unsigned long>(size) <= kMaxFileBytes && std::fseek(f, 0, SEEK_SET) == 0;
  if (ok) {
    bytes.resize(static_cast<std::size_t>(size));
    ok = std::fread(bytes.data(), 1, bytes.size(), f) == bytes.size();
  }
  std::fclose(f);
  if (!ok) bytes.clear();
  return ok;
}

bool RVUtility::WriteFileReplacing(const std::string& path, std::span<const std::uint8_t> bytes) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path target(path);
  if (target.has_parent_path()) {
    fs::create_directories(target.parent_path(), ec);
    if (ec) return false;
  }
  const std::string temp = path + ".tmp";
  std::FILE* f = std::fopen(temp.c_str(), "wb");
  if (!f) return false;
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  ok = std::fflush(f) == 0 && ok;
  ok = ::fsync(::fileno(f)) == 0 && ok;
  ok = std::fclose(f) == 0 && ok;
  // The new name is only on the disk once the folder is flushed too.
  if (ok) ok = engine::services::RenameDurably(temp, path);
  if (!ok) std::remove(temp.c_str());
  return ok;
}

bool RVUtility::EncodeContainer(std::span<const nrbf::Value> dbs, std::vector<std::uint8_t>& plain,
                                std::string* error) {
  plain.clear();
  if (dbs.size() > 0x7FFFFFFF) return false;
  bool ok = nrbf::WriteStream(static_cast<std::int32_t>(dbs.size()), plain, error);
  for (const nrbf::Value& db : dbs) ok = ok && nrbf::WriteStream(db, plain, error);
  ok = ok && nrbf::WriteStream(DigestOf(plain), plain, error);
  if (!ok) plain.clear();
  return ok;
}

bool RVUtility::DecodeContainer(std::span<const std::uint8_t> plain, std::vector<nrbf::Value>& rets,
                                nrbf::Error* error) {
  rets.clear();
  std::size_t offset = 0;
  auto count = nrbf::ReadStream(plain, offset, error);
  if (!count) return false;
  const std::int32_t* n = nrbf::As<std::int32_t>(*count);
  if (!n || *n < 0 || static_cast<std::size_t>(*n) > (plain.size() - offset) / kMinStreamBytes) {
    if (error) *error = {0, n ? "record count does not fit the file" : "the first stream is not a record count"};
    return false;
  }
  rets.reserve(static_cast<std::size_t>(*n));
  for (std::int32_t i = 0; i < *n; ++i) {
    const std::size_t start = offset;
    auto record = nrbf::ReadStream(plain, offset, error);
    if (!record || IsDigest(*record)) {
      rets.clear();
      if (record) return Damaged(error, start, "integrity check: the record count runs past the records into the digest");
      return false;
    }
    rets.push_back(std::move(*record));
  }
  // A container an older build wrote ends with its records: it has no digest, and is taken as it
  // is (the next write adds one). Anything else after the records must be, byte for byte, the
  // digest stream of all the bytes before it, and the last thing in the file.
  if (offset == plain.size()) return true;
  const std::size_t at = offset;
  auto digest = nrbf::ReadStream(plain, offset);
  std::vector<std::uint8_t> expected;
  bool whole = false;
  if (!digest || !IsDigest(*digest)) {
    Damaged(error, at, "integrity check: the bytes after the records are not the save's digest");
  } else if (offset != plain.size()) {
    Damaged(error, offset, "integrity check: bytes after the save's digest");
  } else if (!nrbf::WriteStream(DigestOf(plain.first(at)), expected) ||
             !std::equal(expected.begin(), expected.end(), plain.begin() + static_cast<std::ptrdiff_t>(at),
                         plain.end())) {
    Damaged(error, at, "integrity check: the digest does not match the save's bytes");
  } else {
    whole = true;
  }
  if (!whole) rets.clear();
  return whole;
}

bool RVUtility::EncryptSerialize(const std::string& path, std::span<const nrbf::Value> dbs) {
  std::vector<std::uint8_t> bytes;
  if (!EncodeContainer(dbs, bytes)) return false;
  EncodeInPlace(bytes);
  return WriteFileReplacing(path, bytes);
}

bool RVUtility::DecryptDeserialize(const std::string& path, std::vector<nrbf::Value>& rets) {
  rets.clear();
  std::vector<std::uint8_t> bytes;
  if (!ReadFile(path, bytes)) return false;
  DecodeInPlace(bytes);
  return DecodeContainer(bytes, rets);
}

std::optional<nrbf::Value> RVUtility::DecryptDeserializeBytes(std::span<const std::uint8_t> bytes) {
  if (bytes.size() > kMaxFileBytes) return std::nullopt;
  const std::vector<std::uint8_t> plain = DecodeBytes(bytes);
  std::size_t offset = 0;
  return nrbf::ReadStream(plain, offset);
}

nrbf::ClassListPtr RVUtility::DecryptDeserializeList(std::span<const std::uint8_t> bytes, std::string_view rowClass) {
  auto list = DecryptDeserialize<nrbf::ClassList>(bytes);
  return list && list->rowClass == rowClass ? list : nullptr;
}

bool RVUtility::EncryptSerialize(const std::string& path, const nrbf::Value& db) {
  std::vector<std::uint8_t> bytes;
  if (!nrbf::WriteStream(db, bytes)) return false;
  EncodeInPlace(bytes);
  return WriteFileReplacing(path, bytes);
}
