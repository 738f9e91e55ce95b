#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "content/Readers/DataEntry.h"
#include "content/Readers/DataError.h"

namespace content {

// The folder holding the game's data files. The one place that decides where it is.
std::filesystem::path DataRoot();
// Points DataRoot() elsewhere (tests, trying out a changed data set); empty restores the default.
// Data already loaded in this process stays as it was read.
void SetDataRoot(std::filesystem::path root);

// One JSON file of the data folder, read and parsed whole. A missing, unreadable or malformed
// file is a DataError; its values are read through Root() (DataEntry).
class DataFile {
public:
    // `name` is relative to the data folder: DataFile::Open("worlds.json").
    static DataFile Open(const std::string& name);
    static DataFile Open(const std::filesystem::path& root, const std::string& name);

    DataEntry Root() const { return DataEntry(source_); }
    const std::string& path() const { return source_->path; }

private:
    explicit DataFile(std::shared_ptr<const DataSource> source) : source_(std::move(source)) {}
    std::shared_ptr<const DataSource> source_;
};

} // namespace content
