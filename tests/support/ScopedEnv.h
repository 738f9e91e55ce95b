#pragma once
#include <optional>
#include <string>

// Sets an environment variable (or, given nothing, removes it) for as long as the object lives;
// the earlier value comes back after, also when a failed assertion ends the test early.
class ScopedEnv {
public:
    ScopedEnv(std::string name, std::optional<std::string> value);
    ~ScopedEnv();
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    static void Put(const std::string& name, const std::optional<std::string>& value);

    std::string name_;
    std::optional<std::string> earlier_;
};
