#include "persistence/SaveText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <ctime>
#include <limits>
#include <type_traits>
#include <vector>

using namespace GameConstants;

namespace save {

// ---- value forms ----

std::string FormatFloat(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    // The shortest digits that read back as the same float (at most nine): a
    // save keeps every figure exactly. Fixed notation for decimal exponents
    // between -5 and 7 (both excluded), else 1.2345678E+07 / 1E-05.
    char buf[64];
    const auto sci = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    const std::string_view s(buf, static_cast<std::size_t>(sci.ptr - buf));
    const std::size_t e = s.find('e');
    int exponent = 0;
    std::from_chars(s.data() + e + (s[e + 1] == '+' ? 2 : 1), s.data() + s.size(), exponent);
    if (exponent > -5 && exponent < 7) {
        const auto fixed = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
        return std::string(buf, fixed.ptr);
    }
    std::string out(s.substr(0, e));
    out += exponent < 0 ? "E-" : "E+";
    const int magnitude = exponent < 0 ? -exponent : exponent;
    if (magnitude < 10) out += '0';
    out += std::to_string(magnitude);
    return out;
}

// Local date and time, always as MM/dd/yyyy HH:mm:ss whatever the locale.
std::string FormatDateTime(std::chrono::system_clock::time_point time) {
    const std::time_t t = std::chrono::system_clock::to_time_t(time);
    std::tm tm{};
    localtime_r(&t, &tm);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%02d/%02d/%04d %02d:%02d:%02d", tm.tm_mon + 1, tm.tm_mday, tm.tm_year + 1900,
                  tm.tm_hour, tm.tm_min, tm.tm_sec);
    return buf;
}

namespace {

std::string_view Trim(std::string_view s) {
    const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!s.empty() && space(s.front())) s.remove_prefix(1);
    while (!s.empty() && space(s.back())) s.remove_suffix(1);
    return s;
}

template <class T>
bool ParseInteger(std::string_view s, T& out) {
    s = Trim(s);
    if (s.size() > 1 && s[0] == '+' && s[1] != '-') s.remove_prefix(1);
    if (s.empty()) return false;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

bool ParseFloat(std::string_view s, float& out) {
    s = Trim(s);
    bool negative = false;
    std::string_view body = s;
    if (!body.empty() && (body[0] == '+' || body[0] == '-')) {
        negative = body[0] == '-';
        body.remove_prefix(1);
    }
    if (EqualsIgnoreCase(body, "Infinity")) {
        out = negative ? -INFINITY : INFINITY;
        return true;
    }
    if (s.size() > 1 && s[0] == '+' && s[1] != '-') s.remove_prefix(1);
    if (s.empty()) return false;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), out, std::chars_format::general);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

bool ParseBool(std::string_view s, bool& out) {
    s = Trim(s);
    if (EqualsIgnoreCase(s, "true")) {
        out = true;
        return true;
    }
    if (EqualsIgnoreCase(s, "false")) {
        out = false;
        return true;
    }
    return false;
}

bool ParseDateTime(std::string_view s, std::chrono::system_clock::time_point& out) {
    s = Trim(s);
    // MM/dd/yyyy HH:mm:ss
    if (s.size() != 19 || s[2] != '/' || s[5] != '/' || s[10] != ' ' || s[13] != ':' || s[16] != ':') return false;
    int v[6];
    const std::size_t at[6] = {0, 3, 6, 11, 14, 17};
    const std::size_t len[6] = {2, 2, 4, 2, 2, 2};
    for (int i = 0; i < 6; ++i) {
        const std::string_view part = s.substr(at[i], len[i]);
        if (part.find_first_not_of("0123456789") != std::string_view::npos) return false;
        std::from_chars(part.data(), part.data() + part.size(), v[i]);
    }
    if (v[0] < 1 || v[0] > 12 || v[1] < 1 || v[1] > 31 || v[3] > 23 || v[4] > 59 || v[5] > 60) return false;
    std::tm tm{};
    tm.tm_mon = v[0] - 1;
    tm.tm_mday = v[1];
    tm.tm_year = v[2] - 1900;
    tm.tm_hour = v[3];
    tm.tm_min = v[4];
    tm.tm_sec = v[5];
    tm.tm_isdst = -1;
    const std::time_t t = std::mktime(&tm);
    // mktime normalises the fields: a date it carries past year 9999 would not be written back in this form.
    if (t == static_cast<std::time_t>(-1) || tm.tm_year + 1900 > 9999) return false;
    // The clock's time points hold some 292 years either side of 1970 (to
    // April 2262 in nanoseconds): a date beyond them does not fit.
    using Clock = std::chrono::system_clock;
    constexpr auto latest = std::chrono::floor<std::chrono::seconds>(Clock::time_point::max()).time_since_epoch();
    constexpr auto earliest = std::chrono::ceil<std::chrono::seconds>(Clock::time_point::min()).time_since_epoch();
    if (t > latest.count() || t < earliest.count()) return false;
    out = Clock::from_time_t(t);
    return true;
}

// ---- the two walkers ----

class TextWriter : public ValueWalk<TextWriter> {
public:
    TextWriter(std::string& out, int32_t version) : ValueWalk(version), out_(out) {}

    using ValueWalk::operator();
    void operator()(const int32_t& v) { Put(std::to_string(v)); }
    void operator()(const int64_t& v) { Put(std::to_string(v)); }
    void operator()(const float& v) { Put(FormatFloat(v)); }
    void operator()(const bool& v) { Put(v ? "True" : "False"); }
    void operator()(const std::chrono::system_clock::time_point& v) { Put(FormatDateTime(v)); }
    void operator()(const RandomStream& r) {
        (*this)(r.seeded);
        (*this)(r.seed);
        (*this)(r.created);
    }
    void operator()(const std::string& v) {
        if (v.find(SaveSeparator) == std::string::npos) {
            Put(v);
            return;
        }
        std::string clean = v;
        for (std::size_t at; (at = clean.find(SaveSeparator)) != std::string::npos;)
            clean.erase(at, SaveSeparator.size());
        Put(clean);
    }

private:
    void Put(std::string_view s) {
        if (!first_) out_ += SaveSeparator;
        first_ = false;
        out_ += s;
    }
    std::string& out_;
    bool first_ = true;
};

class TextReader {
public:
    explicit TextReader(std::string_view text) : text_(text) {}

    // The layout of the file, once its first field was read.
    void SetVersion(int32_t version) { version_ = version; }
    bool Since(int32_t layout) const { return version_ >= layout; }
    void Section(std::string_view name, int company = -1) {
        section_ = name;
        if (company >= 0) section_ += " of company " + std::to_string(company);
    }

    void operator()(int32_t& v) { Field(v, ParseInteger<int32_t>, "a whole number"); }
    void operator()(int64_t& v) { Field(v, ParseInteger<int64_t>, "a whole number"); }
    void operator()(float& v) { Field(v, ParseFloat, "a number"); }
    void operator()(bool& v) { Field(v, ParseBool, "True or False"); }
    void operator()(std::chrono::system_clock::time_point& v) { Field(v, ParseDateTime, "a date and time"); }
    void operator()(std::string& v) {
        std::string_view s;
        if (Next(s)) v.assign(s);
    }
    void operator()(RandomStream& r) {
        (*this)(r.seeded);
        Range(r.seed, int64_t{0}, int64_t{std::numeric_limits<uint32_t>::max()}, "random seed");
        Range(r.created, int64_t{0}, std::numeric_limits<int64_t>::max(), "random generators made");
    }
    template <class T, std::size_t N>
    void operator()(std::array<T, N>& values) {
        for (T& value : values) (*this)(value);
    }

    // A count read from the file must lie within 0..max before anything uses it;
    // a failed read leaves 0, so the loops it bounds do not run.
    int32_t Count(int32_t& count, int32_t max, const char* what) {
        (*this)(count);
        if (ok() && (count < 0 || count > max))
            Fail(std::to_string(count) + " " + what + " where at most " + std::to_string(max) + " fit");
        if (!ok()) count = 0;
        return count;
    }
    template <class T>
    int32_t List(std::vector<T>& list, int32_t& count, int32_t max, const char* what) {
        list.resize(static_cast<std::size_t>(Count(count, max, what)));
        return count;
    }
    // A field with its range is read, then refused when it lies outside (a
    // float also when it is not finite): no value the game cannot produce
    // reaches the world.
    template <class T>
    void Index(T& field, int32_t min, int32_t max, const char* what) {
        Range(field, min, max, what);
    }
    template <class T, class Bound>
    void Range(T& field, Bound min, Bound max, const char* what) {
        (*this)(field);
        Within(field, min, max, what);
    }
    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }

private:
    template <class U, std::size_t N, class Bound>
    void Within(const std::array<U, N>& values, Bound min, Bound max, const char* what) {
        for (const U& v : values) Within(v, min, max, what);
    }
    template <class U, class Bound>
    void Within(const U& v, Bound min, Bound max, const char* what) {
        if (!ok()) return;
        if constexpr (std::is_floating_point_v<U>) {
            if (std::isfinite(v) && v >= min && v <= max) return;
            const auto shown = [](double x) { return FormatFloat(static_cast<float>(x)); };
            Fail(std::string(what) + " " + FormatFloat(v) + " is outside " + shown(min) + ".." + shown(max));
        } else {
            if (v >= min && v <= max) return;
            Fail(std::string(what) + " " + std::to_string(v) + " is outside " + std::to_string(min) + ".." +
                 std::to_string(max));
        }
    }
    bool Next(std::string_view& s) {
        if (!ok()) return false;
        if (ended_) {
            Fail("the text ends early");
            return false;
        }
        const std::size_t at = text_.find(SaveSeparator, pos_);
        if (at == std::string_view::npos) {
            s = text_.substr(pos_);
            ended_ = true;
        } else {
            s = text_.substr(pos_, at - pos_);
            pos_ = at + SaveSeparator.size();
        }
        ++field_;
        return true;
    }
    template <class T, class P>
    void Field(T& v, P parse, const char* kind) {
        std::string_view s;
        if (!Next(s)) return;
        if (!parse(s, v)) {
            std::string shown(s.substr(0, 24));
            for (char& c : shown)
                if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7f) c = '?';
            Fail("\"" + shown + (s.size() > 24 ? "..." : "") + "\" is not " + kind);
        }
    }
    void Fail(const std::string& why) {
        if (!ok()) return;
        error_ = "field " + std::to_string(field_ - 1) + " (" + section_ + "): " + why;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
    bool ended_ = false;
    long long field_ = 0;
    int32_t version_ = 0;
    std::string section_ = "version";
    std::string error_;
};

}  // namespace

std::string Write(const SavedWorld& world, int32_t version) {
    std::string out;
    const int32_t companies = std::clamp(world.companyCount, 0, CompanyCapacity);
    out.reserve(64 * 1024 + static_cast<std::size_t>(companies) * 100 * 1024);
    TextWriter writer(out, version);
    writer(version);
    SavedWorld::Visit(world, writer);
    return out;
}

FileResult Read(std::string_view text, SavedWorld& world, int32_t& version) {
    TextReader reader(text);
    version = 0;
    reader(version);
    if (!reader.ok()) return FileResult::Failed("not a saved game (its first field is not a version number)");
    if (version < SaveVersion::Oldest)
        return FileResult::Failed("a saved game of version " + std::to_string(version) +
                                  ", older than the oldest readable (" + std::to_string(SaveVersion::Oldest) + ")");
    if (version > SaveVersion::Current)
        return FileResult::Failed("a saved game of version " + std::to_string(version) +
                                  ", newer than this build reads (" + std::to_string(SaveVersion::Current) + ")");
    reader.SetVersion(version);
    SavedWorld::Visit(world, reader);
    if (!reader.ok()) return FileResult::Failed(reader.error());
    return FileResult::Done();
}

bool ReadHeader(std::string_view window, Header& out) {
    out = Header{};
    TextReader reader(window);
    reader(out.version);
    if (!reader.ok() || out.version < SaveVersion::Oldest) return false;
    reader(out.saveTime);
    reader(out.month);
    reader(out.scenarioChoice);
    reader(out.playerName);
    return reader.ok();
}

std::string Scramble(std::string_view plain, std::string_view key) {
    std::string out(plain.size(), '\0');
    unsigned char prev = 0;
    for (std::size_t i = 0; i < plain.size(); ++i) {
        const unsigned char k = key.empty() ? 0 : static_cast<unsigned char>(key[i % key.size()]);
        prev = static_cast<unsigned char>(prev ^ static_cast<unsigned char>(plain[i]) ^ k);
        out[i] = static_cast<char>(prev);
    }
    return out;
}

std::string Unscramble(std::string_view scrambled, std::string_view key) {
    std::string out(scrambled.size(), '\0');
    unsigned char prev = 0;
    for (std::size_t i = 0; i < scrambled.size(); ++i) {
        const unsigned char k = key.empty() ? 0 : static_cast<unsigned char>(key[i % key.size()]);
        const unsigned char c = static_cast<unsigned char>(scrambled[i]);
        out[i] = static_cast<char>(prev ^ c ^ k);
        prev = c;
    }
    return out;
}

}  // namespace save
