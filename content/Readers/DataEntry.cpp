/*
 * Wraps one JSON value together with its place in a data file, so that readers can step down to
 * members and list items and take out checked values. Each step makes a new entry that shares the
 * same source and has a longer path. A failed check ends in a DataError with the file's path, the
 * entry's path and the problem, which Fail words with the value itself in front.
 */
#include "content/Readers/DataEntry.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "content/Readers/DataError.h"

namespace content {

namespace {
constexpr size_t kShownLength = 60;
// Up to this many known names are listed in the message of an unknown one.
constexpr size_t kListedNames = 16;

std::string Join(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& n : names) out += (out.empty() ? "" : ", ") + n;
    return out;
}

std::string Format(double v) {
    std::ostringstream s;
    s << v;
    return s.str();
}
} // namespace

// `file` is passed on as a copy: arguments are evaluated in no fixed order, so moving it could
// empty it before &file->json is taken.
DataEntry::DataEntry(std::shared_ptr<const DataSource> file) : DataEntry(file, &file->json, "") {}

// `value` points into the document that `file` owns. Holding the shared pointer keeps it valid
// however long the entry lives.
DataEntry::DataEntry(std::shared_ptr<const DataSource> file, const nlohmann::json* value, std::string path)
    : file_(std::move(file)), value_(value), path_(std::move(path)) {}

DataEntry DataEntry::operator[](std::string_view key) const {
    std::optional<DataEntry> member = Find(key);
    if (!member) {
        // Made only for its path, so the message names the absent member; it borrows the parent's
        // value, which is not shown.
        DataEntry missing(file_, value_, path_.empty() ? std::string(key) : path_ + "." + std::string(key));
        throw DataError(file_->path, missing.path_, "missing");
    }
    return *member;
}

std::optional<DataEntry> DataEntry::Find(std::string_view key) const {
    if (!value_->is_object()) FailType("an object");
    auto it = value_->find(key);
    if (it == value_->end()) return std::nullopt;
    // Paths grow by ".key" here and by "[i]" in List, as in cars[1].speed; a member of the root
    // has no leading dot.
    return DataEntry(file_, &*it, path_.empty() ? std::string(key) : path_ + "." + std::string(key));
}

void DataEntry::OnlyKeys(std::initializer_list<std::string_view> known) const {
    OnlyKeys(std::vector<std::string_view>(known));
}

// Catches misspelt optional members, which Find would otherwise report as simply absent.
void DataEntry::OnlyKeys(const std::vector<std::string_view>& known) const {
    if (!value_->is_object()) FailType("an object");
    for (const auto& [key, value] : value_->items())
        if (std::find(known.begin(), known.end(), key) == known.end()) {
            std::vector<std::string> names(known.begin(), known.end());
            Fail("unknown member '" + key + "' (known: " + Join(names) + ")");
        }
}

std::vector<DataEntry> DataEntry::List(size_t minSize) const {
    if (!value_->is_array()) FailType("a list");
    if (value_->size() < minSize)
        Fail("has " + std::to_string(value_->size()) + " entries, needs at least " + std::to_string(minSize));
    std::vector<DataEntry> out;
    for (size_t i = 0; i < value_->size(); ++i)
        out.push_back(DataEntry(file_, &(*value_)[i], path_ + "[" + std::to_string(i) + "]"));
    return out;
}

int DataEntry::Int(int min, int max) const {
    // The parser stores 3.0 as a floating-point number, so it is refused even though its value is
    // whole.
    if (!value_->is_number_integer()) FailType("a whole number");
    // Read wide first, so a huge value is reported as it stands instead of wrapping round.
    const auto v = value_->is_number_unsigned() ? static_cast<long double>(value_->get<uint64_t>())
                                                : static_cast<long double>(value_->get<int64_t>());
    if (v < min) Fail("is below " + std::to_string(min));
    if (v > max) Fail("is above " + std::to_string(max));
    return static_cast<int>(v);
}

double DataEntry::Number(double min, double max) const {
    if (!value_->is_number()) FailType("a number");
    const double v = value_->get<double>();
    // Comes before the range checks because a NaN compares false with both limits and would pass
    // them.
    if (!std::isfinite(v)) FailType("a finite number");
    if (v < min) Fail("is below " + Format(min));
    if (v > max) Fail("is above " + Format(max));
    return v;
}

double DataEntry::Positive(double max) const {
    if (!value_->is_number()) FailType("a number");
    const double v = value_->get<double>();
    // Zero is refused here, while Number accepts it when its minimum is 0.
    if (!std::isfinite(v) || v <= 0) Fail("is not a number above 0");
    if (v > max) Fail("is above " + Format(max));
    return v;
}

std::string DataEntry::Text() const {
    if (!value_->is_string()) FailType("a text");
    std::string v = value_->get<std::string>();
    if (v.empty()) Fail("is empty");
    return v;
}

bool DataEntry::Flag() const {
    if (!value_->is_boolean()) FailType("true or false");
    return value_->get<bool>();
}

void DataEntry::Fail(const std::string& problem) const {
    throw DataError(file_->path, path_, Shown() + " " + problem);
}

void DataEntry::FailUnknownName(const std::string& found, const std::vector<std::string>& names) const {
    // Throws directly instead of through Fail, which would show the name a second time.
    std::string problem = "unknown name '" + found + "'";
    if (names.size() <= kListedNames) problem += " (known: " + Join(names) + ")";
    throw DataError(file_->path, path_, problem);
}

void DataEntry::FailType(const char* wanted) const {
    Fail(std::string("is not ") + wanted);
}

std::string DataEntry::Shown() const {
    // The replace handler puts a substitute for invalid UTF-8; the default one would throw a JSON
    // error in place of the DataError being built.
    std::string text = value_->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    if (text.size() <= kShownLength) return text;
    // A long list or object says more by its path than by a cut-off copy of its text.
    if (value_->is_array()) return "the list of " + std::to_string(value_->size());
    if (value_->is_object()) return "the entry";
    // Keeps 57 bytes and adds three dots, 60 in all.
    return text.substr(0, kShownLength - 3) + "...";
}

} // namespace content
