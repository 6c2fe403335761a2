// The `sim` command line: what it makes of each value, and what it says when
// it refuses one.
#include <gtest/gtest.h>

#include <CLI/CLI.hpp>
#include <string>

#include "app/SimRunner.h"

using velmora::app::SimOptions;
using velmora::app::SimReport;

namespace {

// The message of the refusal, empty when the line was taken.
std::string Parse(const std::string& line, SimOptions& options) {
    CLI::App sim{"sim"};
    velmora::app::AddSimOptions(sim, options);
    try {
        // False says that the line does not begin with a program name; otherwise its first word
        // would be taken for one.
        sim.parse(line, false);
    } catch (const CLI::ParseError& e) {
        // The text is copied into the returned string before the exception is gone.
        return e.what();
    }
    return {};
}

TEST(SimOptionsTest, ValuesThatAreNotWhatTheOptionTakesAreRefusedInWords) {
    const struct {
        const char* line;
        const char* says;
    } refused[] = {
        {"--months x", "--months: x is not a number"},
        {"--months 12.5", "--months: 12.5 is not a number"},
        {"--months 200000", "--months: 200000 is out of range (0 to 100000)"},
        {"--seed -1", "--seed: -1 is out of range (0 to 4294967295)"},
        {"--rivals ten", "--rivals: ten is not a number"},
        {"--money 99999999999999999999", "--money: 99999999999999999999 is out of range"},
        {"--report weekly", "--report: weekly is not one of year, month, none"},
    };
    for (const auto& r : refused) {
        SimOptions options;
        // Searching backwards from position 0 can only match at the start, so this is a prefix
        // test: the message may go on after the expected words. A line that was accepted gives an
        // empty message, which fails here.
        EXPECT_EQ(Parse(r.line, options).rfind(r.says, 0), 0u) << r.line << ": " << Parse(r.line, options);
    }
}

TEST(SimOptionsTest, NumbersReadAsDecimalAndReportsAsWords) {
    SimOptions options;
    // The seed is the largest 32-bit value, the upper end of the range named in the refusal above,
    // and the capital in "Month" must not matter. Read as octal, 010 would be 8.
    ASSERT_EQ(Parse("--months 010 --seed 4294967295 --report Month --rivals 0 --past-end", options), "");
    EXPECT_EQ(options.months, 10) << "a leading zero is not octal";
    EXPECT_EQ(options.seed, 4294967295u);
    EXPECT_EQ(options.report, SimReport::Month);
    EXPECT_EQ(options.game.rivals, 0);
    EXPECT_TRUE(options.pastEnd);
    EXPECT_FALSE(options.loadFile.has_value());
    // The same options are parsed into again, so the report has to change from Month to None
    // rather than merely keep a default.
    ASSERT_EQ(Parse("--report none", options), "");
    EXPECT_EQ(options.report, SimReport::None);
}

}  // namespace
