#pragma once
#include <optional>
#include <string>

namespace content {

// Where the designers' data files live: content/data/ of the source tree.
std::string ContentFilePath(const std::string& name);

// Reads content/data/<name> whole. On failure returns the message, naming the file.
std::optional<std::string> ReadContentFile(const std::string& name, std::string& text);

} // namespace content
