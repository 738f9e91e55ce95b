/*
 * Joins file, entry and problem into one exception text, leaving out the entry and its colon when
 * the entry is empty.
 */
#include "content/Readers/DataError.h"

namespace content {

namespace {
std::string Message(const std::string& file, const std::string& entry, const std::string& problem) {
    return file + ": " + (entry.empty() ? "" : entry + ": ") + problem;
}
} // namespace

DataError::DataError(const std::string& file, const std::string& entry, const std::string& problem)
    : std::runtime_error(Message(file, entry, problem)) {}

} // namespace content
