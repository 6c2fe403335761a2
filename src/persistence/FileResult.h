#pragma once

#include <string>
#include <utility>

// What a save-file operation gives back: done, or why not in one line (a path
// and a reason, never the file's contents). Nothing is thrown; a caller that
// may ignore a failure says so where it calls.
class [[nodiscard]] FileResult {
public:
    static FileResult Done() { return FileResult(true, {}); }
    static FileResult Failed(std::string why) { return FileResult(false, std::move(why)); }

    bool ok() const { return ok_; }
    explicit operator bool() const { return ok_; }
    // Empty after a success.
    const std::string& error() const { return error_; }

private:
    FileResult(bool ok, std::string error) : ok_(ok), error_(std::move(error)) {}
    bool ok_;
    std::string error_;
};
