#include "persistence/SaveText.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <ctime>
#include <functional>
#include <limits>
#include <span>
#include <type_traits>
#include <vector>

using namespace GameConstants;

namespace save {

// ---- value forms ----

namespace {

// FormatFloat's text, written from `first` on (room for 32 characters at
// least up to `last`); where it ends.
char* FloatChars(float value, char* const first, char* const last) {
    const auto put = [&](std::string_view text) { return std::copy(text.begin(), text.end(), first); };
    if (std::isnan(value)) return put("NaN");
    if (std::isinf(value)) return put(value < 0 ? "-Infinity" : "Infinity");
    // A whole number below ten million (most of a save's floats, 0 above
    // all) is its digits in the fixed notation below: written as an integer.
    if (std::fabs(value) < 1e7f && value == std::trunc(value) && !(value == 0 && std::signbit(value)))
        return std::to_chars(first, last, static_cast<int32_t>(value)).ptr;
    // The shortest digits that read back as the same float (at most nine): a
    // save keeps every figure exactly. Fixed notation for decimal exponents
    // between -5 and 7 (both excluded), else 1.2345678E+07 / 1E-05.
    const auto sci = std::to_chars(first, last, value, std::chars_format::scientific);
    const std::string_view s(first, static_cast<std::size_t>(sci.ptr - first));
    const std::size_t e = s.find('e');
    int exponent = 0;
    std::from_chars(s.data() + e + (s[e + 1] == '+' ? 2 : 1), s.data() + s.size(), exponent);
    if (exponent > -5 && exponent < 7) return std::to_chars(first, last, value, std::chars_format::fixed).ptr;
    // The mantissa stays where it is; the exponent follows it, two digits at least.
    char* at = first + e;
    *at++ = 'E';
    *at++ = exponent < 0 ? '-' : '+';
    const int magnitude = exponent < 0 ? -exponent : exponent;
    if (magnitude < 10) *at++ = '0';
    return std::to_chars(at, last, magnitude).ptr;
}

}  // namespace

std::string FormatFloat(float value) {
    std::array<char, 64> buf;
    return std::string(buf.data(), FloatChars(value, buf.data(), buf.data() + buf.size()));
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

// Writes the fields one after another into a buffer, each number straight
// into its place, and hands the buffer on whenever the next field does not fit.
class TextWriter : public ValueWalk<TextWriter> {
public:
    static constexpr std::size_t PieceSize = 64 * 1024;

    TextWriter(int32_t version, const std::function<void(std::span<char>)>& piece)
        : ValueWalk(version), piece_(piece), out_(PieceSize, '\0') {}
    // Every field is written with the separator behind it; the last one's is dropped.
    void Finish() {
        if (size_ > 0) --size_;
        Flush();
    }

    using ValueWalk::operator();
    void operator()(const int32_t& v) { PutNumber(v); }
    void operator()(const int64_t& v) { PutNumber(v); }
    void operator()(const float& v) {
        constexpr std::size_t room = 64;
        char* at = Begin(room);
        End(FloatChars(v, at, at + room));
    }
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
    template <class T>
    void PutNumber(T v) {
        constexpr std::size_t room = 24;
        char* at = Begin(room);
        // Most of a save's numbers are a single digit, most of them 0.
        if (v >= 0 && v < 10) {
            *at = static_cast<char>('0' + v);
            End(at + 1);
        } else {
            End(std::to_chars(at, at + room, v).ptr);
        }
    }
    void Put(std::string_view s) {
        char* at = Begin(s.size());
        End(std::copy(s.begin(), s.end(), at));
    }
    // Where the next field goes, with room for `n` characters and the separator behind them.
    char* Begin(std::size_t n) {
        if (out_.size() - size_ < n + 1) {
            Flush();
            if (out_.size() < n + 1) out_.resize(n + 1);  // a text longer than a piece
        }
        return out_.data() + size_;
    }
    void End(char* end) {
        static_assert(SaveSeparator.size() == 1);
        *end = SaveSeparator[0];
        size_ = static_cast<std::size_t>(end - out_.data()) + 1;
    }
    void Flush() {
        if (size_ > 0) piece_(std::span<char>(out_.data(), size_));
        size_ = 0;
    }

    const std::function<void(std::span<char>)>& piece_;
    std::string out_;
    std::size_t size_ = 0;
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

    // Each form's parser is handed over as a function object of its own type,
    // so that it is compiled into the field's reading.
    void operator()(int32_t& v) { WholeNumber(v); }
    void operator()(int64_t& v) { WholeNumber(v); }
    void operator()(float& v) {
        Field(
            v, [](auto s, auto& out) { return ParseFloat(s, out); }, "a number");
    }
    void operator()(bool& v) {
        Field(
            v, [](auto s, auto& out) { return ParseBool(s, out); }, "True or False");
    }
    void operator()(std::chrono::system_clock::time_point& v) {
        Field(
            v, [](auto s, auto& out) { return ParseDateTime(s, out); }, "a date and time");
    }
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
        } else {
            if (v >= min && v <= max) return;
        }
        Outside(v, min, max, what);
    }
    // Kept out of the line that reads each field: only a damaged file gets here.
    template <class U, class Bound>
    [[gnu::cold, gnu::noinline]] void Outside(const U& v, Bound min, Bound max, const char* what) {
        if constexpr (std::is_floating_point_v<U>) {
            const auto shown = [](double x) { return FormatFloat(static_cast<float>(x)); };
            Fail(std::string(what) + " " + FormatFloat(v) + " is outside " + shown(min) + ".." + shown(max));
        } else {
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
        // Most fields are a few characters long: a plain scan finds their end
        // sooner than a call that searches.
        static_assert(SaveSeparator.size() == 1);
        const char separator = SaveSeparator[0];
        const char* const first = text_.data() + pos_;
        const char* const end = text_.data() + text_.size();
        const char* at = first;
        while (at != end && *at != separator) ++at;
        s = std::string_view(first, static_cast<std::size_t>(at - first));
        if (at == end)
            ended_ = true;
        else
            pos_ += s.size() + 1;
        ++field_;
        return true;
    }
    // Three fields in four are whole numbers, nearly all written plain: a
    // minus sign at most, then digits, few enough that they cannot overflow.
    // Such a field is read as it is found, in one pass; any other text takes
    // the way of every field (and is read to the same value, or refused).
    template <class T>
    void WholeNumber(T& v) {
        constexpr std::ptrdiff_t MaxDigits = std::numeric_limits<T>::digits10;
        if (ok() && !ended_) {
            const char* const first = text_.data() + pos_;
            const char* const end = text_.data() + text_.size();
            const char* at = first;
            const bool negative = at != end && *at == '-';
            if (negative) ++at;
            const char* const digits = at;
            T value = 0;
            for (unsigned d;
                 at != end && at - digits < MaxDigits && (d = static_cast<unsigned char>(*at) - unsigned{'0'}) <= 9;
                 ++at)
                value = static_cast<T>(value * 10 + static_cast<T>(d));
            static_assert(SaveSeparator.size() == 1);
            if (at != digits && (at == end || *at == SaveSeparator[0])) {
                v = negative ? static_cast<T>(-value) : value;
                ++field_;
                if (at == end)
                    ended_ = true;
                else
                    pos_ += static_cast<std::size_t>(at - first) + 1;
                return;
            }
        }
        Field(
            v, [](auto s, auto& out) { return ParseInteger(s, out); }, "a whole number");
    }
    template <class T, class P>
    void Field(T& v, P parse, const char* kind) {
        std::string_view s;
        if (!Next(s)) return;
        if (!parse(s, v)) NotOfForm(s, kind);
    }
    [[gnu::cold, gnu::noinline]] void NotOfForm(std::string_view s, const char* kind) {
        std::string shown(s.substr(0, 24));
        for (char& c : shown)
            if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7f) c = '?';
        Fail("\"" + shown + (s.size() > 24 ? "..." : "") + "\" is not " + kind);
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

void Write(const SavedWorld& world, const std::function<void(std::span<char>)>& piece, int32_t version) {
    TextWriter writer(version, piece);
    writer(version);
    SavedWorld::Visit(world, writer);
    writer.Finish();
}

std::string Write(const SavedWorld& world, int32_t version) {
    std::string out;
    const int32_t companies = std::clamp(world.companyCount, 0, CompanyCapacity);
    out.reserve(64 * 1024 + static_cast<std::size_t>(companies) * 100 * 1024);
    Write(
        world, [&](std::span<char> piece) { out.append(piece.data(), piece.size()); }, version);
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

KeyStream::KeyStream(std::string_view key) : size_(key.empty() ? 1 : key.size()), repeated_(size_ + 8, '\0') {
    for (std::size_t i = 0; i < repeated_.size() && !key.empty(); ++i) repeated_[i] = key[i % size_];
}

// Bytes in memory order, the first in the low byte of the word.
static_assert(std::endian::native == std::endian::little);

// Each byte out is the XOR of every byte in and key byte up to it: eight at a
// time, the XOR running through the word and on from the word before.
void Scrambler::Apply(std::span<char> bytes) {
    std::size_t i = 0;
    uint64_t prev = last_ * 0x0101010101010101ull;  // the last byte out, in every byte of the word
    for (; i + 8 <= bytes.size(); i += 8) {
        uint64_t x = 0;
        std::memcpy(&x, bytes.data() + i, 8);
        x ^= key_.NextEight();
        x ^= x << 8;
        x ^= x << 16;
        x ^= x << 32;
        x ^= prev;
        std::memcpy(bytes.data() + i, &x, 8);
        prev = (x >> 56) * 0x0101010101010101ull;
    }
    last_ = static_cast<unsigned char>(prev);
    for (; i < bytes.size(); ++i) {
        last_ = static_cast<unsigned char>(last_ ^ static_cast<unsigned char>(bytes[i]) ^ key_.Next());
        bytes[i] = static_cast<char>(last_);
    }
}

std::string Scramble(std::string_view plain, std::string_view key) {
    std::string out(plain);
    Scrambler(key).Apply(out);
    return out;
}

// Each byte out is the XOR of its byte in, the byte in before it and its key
// byte: eight at a time, the word in shifted by a byte over the word before.
std::string Unscramble(std::string scrambled, std::string_view key) {
    KeyStream k(key);
    uint64_t prev = 0;  // the last byte in, in the low byte
    std::size_t i = 0;
    for (; i + 8 <= scrambled.size(); i += 8) {
        uint64_t x = 0;
        std::memcpy(&x, scrambled.data() + i, 8);
        const uint64_t y = x ^ (x << 8 | prev) ^ k.NextEight();
        std::memcpy(scrambled.data() + i, &y, 8);
        prev = x >> 56;
    }
    unsigned char last = static_cast<unsigned char>(prev);
    for (; i < scrambled.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(scrambled[i]);
        scrambled[i] = static_cast<char>(last ^ c ^ k.Next());
        last = c;
    }
    return scrambled;
}

}  // namespace save
