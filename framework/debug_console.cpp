#include "framework/debug_console.h"

#include <crypt.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/log.h"
#include "engine/gfx/renderer.h"
#include "engine/ui/touch_input.h"

namespace {

// The work factor of the credentials: above the cloud's gen_salt('bf') default of 6.
constexpr int kBcryptCost = 10;

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

bool WriteFile(const std::filesystem::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  out.close();
  return static_cast<bool>(out);
}

void HashPasswords(nlohmann::ordered_json& node, bool& failed) {
  if (node.is_object()) {
    for (auto it = node.begin(); it != node.end(); ++it) {
      if (it.key() == "password" && !it.value().is_null()) {
        const std::string plain = it.value().is_string() ? it.value().get<std::string>() : it.value().dump();
        const std::string credential = ConsoleScene::Credential(plain);
        if (credential.empty()) failed = true;
        it.value() = credential;
      } else {
        HashPasswords(it.value(), failed);
      }
    }
  } else if (node.is_array()) {
    for (auto& v : node) HashPasswords(v, failed);
  }
}

}  // namespace

std::string ConsoleScene::Credential(std::string_view password) {
  char salt[CRYPT_GENSALT_OUTPUT_SIZE];
  if (!crypt_gensalt_rn("$2a$", kBcryptCost, nullptr, 0, salt, sizeof salt)) return "";
  auto data = std::make_unique<crypt_data>();
  std::memset(data.get(), 0, sizeof(crypt_data));
  const std::string plain(password);
  const char* hash = crypt_r(plain.c_str(), salt, data.get());
  if (!hash || hash[0] == '*') return "";
  return hash;
}

bool ConsoleScene::CheckCredential(std::string_view password, const std::string& credential) {
  if (credential.empty()) return false;
  auto data = std::make_unique<crypt_data>();
  std::memset(data.get(), 0, sizeof(crypt_data));
  const std::string plain(password);
  const char* hash = crypt_r(plain.c_str(), credential.c_str(), data.get());
  return hash && hash[0] != '*' && credential == hash;
}

std::optional<std::string> ConsoleScene::ConvertText(std::string_view json) {
  nlohmann::ordered_json doc = nlohmann::ordered_json::parse(json, nullptr, /*allow_exceptions=*/false);
  if (doc.is_discarded()) return std::nullopt;
  bool failed = false;
  HashPasswords(doc, failed);
  // A password that could not be turned into a credential must not be written at all.
  if (failed) return std::nullopt;
  return doc.dump(-1, ' ', /*ensure_ascii=*/false);
}

std::string ConsoleScene::FormatText(std::string_view text) {
  std::string out;
  int level = 0;
  auto indent = [&out](int n) {
    out += '\n';
    for (int i = 0; i < n; ++i) out += '\t';
  };
  for (char c : text) {
    if (c == ',') {
      out += c;
      indent(level);
    } else if (c == '{') {
      indent(level);
      out += c;
      ++level;
      indent(level);
    } else if (c == '}') {
      level = level > 0 ? level - 1 : 0;
      indent(level);
      out += c;
    } else {
      out += c;
    }
  }
  return out;
}

bool ConsoleScene::Convert() const {
  const std::filesystem::path dir(folder);
  const auto text = ReadFile(dir / "user.json");
  if (!text) {
    engine::LogError("convert: cannot read " + (dir / "user.json").string());
    return false;
  }
  const auto converted = ConvertText(*text);
  if (!converted) {
    engine::LogError("convert: user.json is not an export this converter can read");
    return false;
  }
  if (!WriteFile(dir / "user2.json", *converted)) {
    engine::LogError("convert: cannot write " + (dir / "user2.json").string());
    return false;
  }
  return true;
}

bool ConsoleScene::Format() const {
  const std::filesystem::path dir(folder);
  const auto text = ReadFile(dir / "user2.json");
  if (!text) {
    engine::LogError("format: cannot read " + (dir / "user2.json").string());
    return false;
  }
  if (!WriteFile(dir / "user2_.json", FormatText(*text))) {
    engine::LogError("format: cannot write " + (dir / "user2_.json").string());
    return false;
  }
  return true;
}

void ConsoleScene::OnFrame() {
  const engine::gfx::Renderer* renderer = engine::gfx::Renderer::current();
  const float h = renderer ? static_cast<float>(renderer->height()) : 0;
  for (const engine::ui::Touch& t : engine::ui::TouchInput::touches()) {
    if (t.phase != engine::ui::TouchPhase::Ended) continue;
    const engine::Vec2 p{t.position.x, h - t.position.y};  // touches have their origin at the lower left
    if (kConvertButton.Contains(p)) Convert();
    else if (kFormatButton.Contains(p)) Format();
  }
}

void ConsoleScene::OnOverlayDraw() {
  engine::gfx::Renderer* renderer = engine::gfx::Renderer::current();
  if (!renderer) return;
  renderer->SetTint({0.2f, 0.3f, 0.5f, 0.9f});
  renderer->FillRect(kConvertButton);
  renderer->SetTint({0.2f, 0.5f, 0.3f, 0.9f});
  renderer->FillRect(kFormatButton);
  renderer->SetTint(engine::Color::white());
}
