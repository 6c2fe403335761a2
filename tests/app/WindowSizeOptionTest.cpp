// A script's window size: any WIDTHxHEIGHT within the bounds, refused in words otherwise.
#include <gtest/gtest.h>

#include <string>

#include "app/CliChecks.h"

namespace {

// Parses each value as a command line behind the window size check and compares the outcome: an
// accepted size must leave no refusal and read back as the same two numbers, a refused one must
// carry the expected words in its parse error.
TEST(WindowSizeOptionTest, AnySizeWithinTheBoundsIsTakenAndOthersAreRefusedInWords) {
    const struct {
        const char* value;
        int width, height;  // 0: refused
        const char* says;
    } cases[] = {
        {"1280x720", 1280, 720, ""},
        {"1366x768", 1366, 768, ""},
        {"640x360", 640, 360, ""},
        {"7680x4320", 7680, 4320, ""},
        {"1920", 0, 0, "1920 is not a size (WIDTHxHEIGHT)"},
        {"1920x", 0, 0, "is not a size"},
        {"x1080", 0, 0, "is not a size"},
        {"1920x1080x2", 0, 0, "is not a size"},
        {"-1280x720", 0, 0, "is out of range"},
        {"639x480", 0, 0, "639x480 is out of range (640x360 to 7680x4320)"},
        {"1280x4321", 0, 0, "is out of range"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        CLI::App cli;
        std::string size;
        cli.add_option("--script-window", size)->check(CliChecks::WindowSize());
        std::string refusal;
        try {
            // The false tells CLI11 that the string holds no program name, so its first word is
            // already read as an option.
            cli.parse(std::string("--script-window ") + c.value, false);
        } catch (const CLI::ParseError& e) {
            refusal = e.what();
        }
        if (c.width == 0) {
            // Part of the message is enough. 639x480 fails on its width alone, one below 640.
            EXPECT_NE(refusal.find(c.says), std::string::npos) << refusal;
            continue;
        }
        EXPECT_EQ(refusal, "");
        const auto read = CliChecks::ReadWindowSize(size);
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(read->first, c.width);
        EXPECT_EQ(read->second, c.height);
    }
}

}  // namespace
