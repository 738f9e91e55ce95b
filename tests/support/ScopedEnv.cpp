/*
 * Saves a variable's state on construction and puts it back on destruction.
 */
#include "tests/support/ScopedEnv.h"

#include <cstdlib>

ScopedEnv::ScopedEnv(std::string name, std::optional<std::string> value) : name_(std::move(name)) {
    // Copied before Put, since setenv may invalidate getenv's pointer. An unset variable leaves
    // earlier_ empty, so the destructor removes it again.
    if (const char* now = std::getenv(name_.c_str())) earlier_ = now;
    Put(name_, value);
}

ScopedEnv::~ScopedEnv() {
    Put(name_, earlier_);
}

void ScopedEnv::Put(const std::string& name, const std::optional<std::string>& value) {
    if (value)
        setenv(name.c_str(), value->c_str(), 1);
    else
        unsetenv(name.c_str());
}
