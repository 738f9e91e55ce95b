#include "engine/prefs/PrefsFile.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <optional>

namespace eng {

namespace {
using json = nlohmann::ordered_json;
constexpr size_t npos = std::string_view::npos;

// Finds where JSON tokens end without judging them; nlohmann judges each one afterwards.
class Scanner {
public:
    explicit Scanner(std::string_view text) : t_(text) {
        // Skips a UTF-8 byte order mark, which takes three bytes; reported positions still count
        // from the start of the text.
        if (t_.starts_with("\xEF\xBB\xBF")) i_ = 3;
    }

    void Seek(size_t position) { i_ = position; }

    void SkipSpace() {
        while (i_ < t_.size() && (t_[i_] == ' ' || t_[i_] == '\t' || t_[i_] == '\n' || t_[i_] == '\r')) ++i_;
    }
    bool Take(char c) {
        SkipSpace();
        if (i_ >= t_.size() || t_[i_] != c) return false;
        ++i_;
        return true;
    }
    bool AtEnd() {
        SkipSpace();
        return i_ >= t_.size();
    }
    size_t position() const { return i_; }

    // The next string token, or an empty view when none starts here.
    std::string_view String() {
        SkipSpace();
        if (i_ >= t_.size() || t_[i_] != '"') return {};
        return Cut(StringEnd(i_));
    }
    // The next value token (string, number, literal, or a whole object or list).
    std::string_view Value() {
        SkipSpace();
        if (i_ >= t_.size()) return {};
        char c = t_[i_];
        if (c == '"') return Cut(StringEnd(i_));
        if (c == '{' || c == '[') return Cut(NestedEnd(i_));
        size_t k = i_;
        while (k < t_.size() && !IsDelimiter(t_[k])) ++k;
        // With nothing before the delimiter, as in {"a": ,}, the token is empty, which ReadEntry
        // treats as broken structure.
        return Cut(k == i_ ? npos : k);
    }

private:
    static bool IsDelimiter(char c) {
        return c == ',' || c == '}' || c == ']' || c == ' ' || c == '\t' || c == '\n' || c == '\r';
    }
    std::string_view Cut(size_t end) {
        // An unclosed token leaves the position where it began, so the damage message points at
        // its start.
        if (end == npos) return {};
        auto token = t_.substr(i_, end - i_);
        i_ = end;
        return token;
    }
    size_t StringEnd(size_t from) const {
        for (size_t k = from + 1; k < t_.size(); ++k) {
            if (t_[k] == '\\')
                ++k;
            else if (t_[k] == '"')
                return k + 1;
        }
        return npos;
    }
    // Braces and brackets share one depth count, so [1} passes here as a whole token; the JSON
    // parser then rejects it and only that entry is dropped.
    size_t NestedEnd(size_t from) const {
        int depth = 0;
        for (size_t k = from; k < t_.size(); ++k) {
            char c = t_[k];
            if (c == '"') {
                k = StringEnd(k);
                if (k == npos) return npos;
                // StringEnd gives the place after the closing quote and the loop adds one more, so
                // without this step a bracket right after a string would be missed.
                --k;
            } else if (c == '{' || c == '[') {
                ++depth;
            } else if ((c == '}' || c == ']') && --depth == 0) {
                return k + 1;
            }
        }
        return npos;
    }

    std::string_view t_;
    size_t i_ = 0;
};

std::string Shown(std::string_view token) {
    constexpr size_t kMax = 40;
    return token.size() <= kMax ? std::string(token) : std::string(token.substr(0, kMax)) + "...";
}

// Reads one "key": value pair; false when the text around it is no longer an object.
bool ReadEntry(Scanner& in, PrefsFile::Reading& out) {
    std::string_view keyToken = in.String();
    if (keyToken.empty() || !in.Take(':')) return false;
    std::string_view valueToken = in.Value();
    if (valueToken.empty()) return false;
    json key = json::parse(keyToken, nullptr, false);
    if (!key.is_string()) {
        out.dropped.push_back("key " + Shown(keyToken) + " is not valid text");
        return true;
    }
    // A list or object is refused unparsed: the store holds neither, and one nested deep enough
    // would overflow the stack.
    const bool nested = valueToken.front() == '{' || valueToken.front() == '[';
    json value = nested ? json() : json::parse(valueToken, nullptr, false);
    std::string refusal = nested                 ? "the value is a list or object, neither text nor a number"
                          : value.is_discarded() ? "'" + Shown(valueToken) + "' is not a valid value"
                                                 : PrefsFile::Refusal(value);
    if (refusal.empty())
        out.entries[key.get<std::string>()] = std::move(value);
    else
        out.dropped.push_back("'" + key.get<std::string>() + "': " + refusal);
    return true;
}

// Reads entries up to the object's end. Why the text stopped being one object, else empty;
// `lastStart` follows the byte where each entry begins.
std::string ReadEntries(Scanner& in, PrefsFile::Reading& out, size_t& lastStart) {
    for (;;) {
        in.SkipSpace();
        lastStart = in.position();
        if (!ReadEntry(in, out)) return "not a JSON object past byte " + std::to_string(in.position());
        if (in.Take(',')) continue;
        if (in.Take('}'))
            return in.AtEnd() ? std::string() : "text after the object at byte " + std::to_string(in.position());
        return "expected ',' or '}' at byte " + std::to_string(in.position());
    }
}

// Where the next entry may begin after `from`: a string that opens a line or follows a comma, as
// in every file the store writes.
std::optional<size_t> NextEntryStart(std::string_view t, size_t from) {
    for (size_t k = from; k < t.size(); ++k) {
        if (t[k] != '\n' && t[k] != ',') continue;
        size_t j = k + 1;
        while (j < t.size() && (t[j] == ' ' || t[j] == '\t' || t[j] == '\n' || t[j] == '\r')) ++j;
        if (j < t.size() && t[j] == '"') return j;
    }
    return std::nullopt;
}
} // namespace

std::string PrefsFile::Refusal(const json& value) {
    if (value.is_string()) return {};
    // Must come before the signed test, which also accepts unsigned numbers: 18446744073709551615
    // read as int64_t would become -1 and seem to fit.
    if (value.is_number_unsigned())
        return value.get<uint64_t>() <= static_cast<uint64_t>(INT_MAX) ? "" : "the number does not fit an int";
    if (value.is_number_integer()) {
        int64_t v = value.get<int64_t>();
        return v >= INT_MIN && v <= INT_MAX ? "" : "the number does not fit an int";
    }
    if (value.is_number_float()) {
        double v = value.get<double>();
        return std::isfinite(v) && std::fabs(v) <= FLT_MAX ? "" : "the number is not a finite float";
    }
    return "the value is neither text nor a number";
}

PrefsFile::Reading PrefsFile::Parse(std::string_view text) {
    Reading out;
    Scanner in(text);
    size_t lastStart = 0;
    if (!in.Take('{'))
        out.damage = "not a JSON object";
    else if (in.Take('}'))
        out.damage = in.AtEnd() ? "" : "text after the object at byte " + std::to_string(in.position());
    else
        out.damage = ReadEntries(in, out, lastStart);
    // Past a damage the entries after it are read on: one broken value must not cost the entries
    // written after it, the save's key among them.
    for (std::string why = out.damage; !why.empty();) {
        auto next = NextEntryStart(text, lastStart + 1);
        if (!next) break;
        in.Seek(*next);
        why = ReadEntries(in, out, lastStart);
    }
    return out;
}

} // namespace eng
