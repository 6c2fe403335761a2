#pragma once

#include <filesystem>
#include <string>
#include <vector>

// A reading of source files for writes to the world: screens change the world
// only through the player actions, so a line of a screen folder that assigns
// to a field of the saved world, calls a changing method on one, or takes a
// changeable reference or pointer to a saved record is an offence.
//
// It reads lines, not C++: what it cannot see (a saved table passed on to a
// function that changes it) the actions' own tests and the reviews must catch.
namespace worldwrites {

struct Offence {
    std::string file;  // relative to the folder read
    int line = 0;
    std::string text;  // the line, trimmed

    bool operator==(const Offence&) const = default;
};

// The names of the fields of SavedWorld, read from its header, and the tables
// of GameManager that are not saved but are the world all the same.
std::vector<std::string> WorldFieldNames(const std::filesystem::path& savedWorldHeader);

// Every offence in the sources of `folders` under `root`, by file and line.
std::vector<Offence> Find(const std::filesystem::path& root, const std::vector<std::string>& folders,
                          const std::vector<std::string>& fields);

}  // namespace worldwrites
