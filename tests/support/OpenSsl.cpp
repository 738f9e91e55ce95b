/*
 * Runs the openssl command-line tool found on PATH to encrypt or decrypt a file with AES-256-CBC.
 */
#include "tests/support/OpenSsl.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace openssl_tool {

std::optional<std::filesystem::path> Find() {
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path ? path : "");
    for (std::string dir; std::getline(dirs, dir, ':');) {
        // An empty PATH entry means the current directory. The first executable match wins, and an
        // unset PATH finds nothing.
        auto candidate = std::filesystem::path(dir.empty() ? "." : dir) / "openssl";
        if (::access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return std::nullopt;
}

std::string Hex(const std::vector<unsigned char>& bytes) {
    std::string out;
    // Two digits and the terminator; the zero padding keeps 10 as "0a", so each byte takes exactly
    // two characters.
    char buf[3];
    for (unsigned char b : bytes) {
        std::snprintf(buf, sizeof buf, "%02x", b);
        out += buf;
    }
    return out;
}

bool Aes256Cbc(bool decrypt, const std::vector<unsigned char>& key, const std::vector<unsigned char>& iv,
               const std::filesystem::path& in, const std::filesystem::path& out) {
    auto tool = Find();
    if (!tool) return false;
    // Given a raw key and IV, the tool derives nothing from a password and adds no salt header, so
    // the file holds bare ciphertext.
    std::string cmd = "'" + tool->string() + "' enc " + (decrypt ? "-d " : "") + "-aes-256-cbc -K " + Hex(key) +
                      " -iv " + Hex(iv) + " -in '" + in.string() + "' -out '" + out.string() + "' 2>/dev/null";
    int status = std::system(cmd.c_str());
    // True only for a normal exit with code 0; a shell that could not start or a killed process
    // counts as failure.
    return status != -1 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace openssl_tool
