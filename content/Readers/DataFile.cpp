#include "content/Readers/DataFile.h"

#include <fstream>
#include <sstream>

#include "engine/core/JsonNesting.h"
#include "engine/prefs/ShareFolder.h"

namespace content {

namespace {
std::filesystem::path& RootOverride() {
    static std::filesystem::path root;
    return root;
}
} // namespace

std::filesystem::path DataRoot() {
    if (!RootOverride().empty()) return RootOverride();
    // content/data/ as installed (or staged in the build) beside the executable.
    return eng::ShareFolder::File("data");
}

void SetDataRoot(std::filesystem::path root) {
    RootOverride() = std::move(root);
}

DataFile DataFile::Open(const std::string& name) {
    return Open(DataRoot(), name);
}

DataFile DataFile::Open(const std::filesystem::path& root, const std::string& name) {
    auto source = std::make_shared<DataSource>();
    source->path = (root / name).string();
    std::ifstream in(root / name, std::ios::binary);
    if (!in) throw DataError(source->path, "", "cannot be read (missing?)");
    std::ostringstream text;
    text << in.rdbuf();
    // Before parsing: quoting or copying a value nested that deep would overflow the stack.
    if (auto deep = eng::JsonNesting::Check(text.view()))
        throw DataError(source->path, deep->member, "is " + deep->Reason());
    try {
        source->json = nlohmann::json::parse(text.str());
    } catch (const nlohmann::json::exception& e) { // a syntax error, or a number beyond a double (1e400)
        throw DataError(source->path, "", std::string("is not valid JSON: ") + e.what());
    }
    return DataFile(std::move(source));
}

} // namespace content
