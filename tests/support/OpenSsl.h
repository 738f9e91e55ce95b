#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// The `openssl` command-line tool, found on PATH, for checking files against a standard tool.
namespace openssl_tool {

std::optional<std::filesystem::path> Find();
std::string Hex(const std::vector<unsigned char>& bytes);
// `openssl enc [-d] -aes-256-cbc -K <key> -iv <iv> -in <in> -out <out>`; true when it succeeded.
bool Aes256Cbc(bool decrypt, const std::vector<unsigned char>& key, const std::vector<unsigned char>& iv,
               const std::filesystem::path& in, const std::filesystem::path& out);

} // namespace openssl_tool
