#pragma once
#include <sstream>
#include <string>
#include <utility>
#include <vector>

// Writes the three events of a health, in the order they come, as short lines: "percent 0.7",
// "value 30", "die".
class HealthJournal {
public:
    template <class Health>
    explicit HealthJournal(Health& h) {
        h.OnDamagePercent.Add(this, [this](float f) { Note("percent", f); });
        h.OnGetDamageValue.Add(this, [this](float v) { Note("value", v); });
        h.OnDie.Add(this, [this] { lines.push_back("die"); });
    }

    std::vector<std::string> lines;

    // The lines written since the last call.
    std::vector<std::string> Take() { return std::exchange(lines, {}); }

private:
    void Note(const char* what, float v) {
        std::ostringstream s;
        s << what << " " << v;
        lines.push_back(s.str());
    }
};
