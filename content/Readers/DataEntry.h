#pragma once
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace content {

// The parsed text of one data file, shared by its entries.
struct DataSource {
    std::string path;
    nlohmann::json json;
};

// One value of a data file with its entry path ("worlds[1].levels[0].money"). Every read is
// strict: a missing member, a wrong type or a value out of range throws a DataError naming the
// file, the path and the value found. Entries share their file, so they may outlive it.
class DataEntry {
public:
    // The top value of a file (entry path "").
    explicit DataEntry(std::shared_ptr<const DataSource> file);

    // A member that must be there.
    DataEntry operator[](std::string_view key) const;
    // A member that may be left out.
    std::optional<DataEntry> Find(std::string_view key) const;
    // Refuses members not in `known`, so a misspelt member is not silently ignored.
    void OnlyKeys(std::initializer_list<std::string_view> known) const;
    void OnlyKeys(const std::vector<std::string_view>& known) const;

    // A list with at least `minSize` entries.
    std::vector<DataEntry> List(size_t minSize = 1) const;
    // A whole number from `min` to `max`.
    int Int(int min, int max) const;
    // A finite number from `min` to `max`.
    double Number(double min, double max) const;
    // A finite number above zero, at most `max`.
    double Positive(double max) const;
    // A non-empty text.
    std::string Text() const;
    bool Flag() const;
    // A text that is one of the names of `known`; the message lists them when they are few.
    template <class T>
    T Name(const std::map<std::string, T, std::less<>>& known) const;

    // Throws a DataError about this entry, quoting its value.
    [[noreturn]] void Fail(const std::string& problem) const;
    const std::string& path() const { return path_; }
    const std::string& file() const { return file_->path; }

private:
    DataEntry(std::shared_ptr<const DataSource> file, const nlohmann::json* value, std::string path);
    [[noreturn]] void FailUnknownName(const std::string& found, const std::vector<std::string>& names) const;
    [[noreturn]] void FailType(const char* wanted) const;
    // The value as it reads in the file, shortened when long.
    std::string Shown() const;

    std::shared_ptr<const DataSource> file_;
    const nlohmann::json* value_;
    std::string path_;
};

template <class T>
T DataEntry::Name(const std::map<std::string, T, std::less<>>& known) const {
    const std::string found = Text();
    auto it = known.find(found);
    if (it != known.end()) return it->second;
    std::vector<std::string> names;
    for (const auto& entry : known) names.push_back(entry.first);
    FailUnknownName(found, names);
}

} // namespace content
