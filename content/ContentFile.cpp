/*
 * Finds and reads the designers' data files under a folder fixed at compile time.
 */
#include "content/ContentFile.h"

#include <fstream>
#include <sstream>

namespace content {

std::string ContentFilePath(const std::string& name) {
    return std::string(CONVOY_CONTENT_DATA_DIR) + "/" + name;
}

// An empty result means success. When the file cannot be opened, `text` is left as it was. Binary
// mode keeps line endings unchanged.
std::optional<std::string> ReadContentFile(const std::string& name, std::string& text) {
    std::ifstream in(ContentFilePath(name), std::ios::binary);
    if (!in) return "content/data/" + name + ": cannot be read (" + ContentFilePath(name) + ")";
    std::ostringstream ss;
    ss << in.rdbuf();
    text = ss.str();
    return std::nullopt;
}

} // namespace content
