#include "app/Cli.h"

#include <CLI/CLI.hpp>
#include <cstdio>

#include "engine/Application.h"
#include "engine/PlayerPrefs.h"

namespace velmora::app {

int RunCommandLine(int argc, char** argv) {
    CLI::App cli{"Velmora: a turn-based airline-management game.", "velmora"};
    cli.set_version_flag("--version", std::string("Velmora ") + engine::Application::version());
    cli.footer("Without a command, starts the game in a window.");

    std::string dataDir;
    std::string prefsFile;
    std::string assetsDir;
    cli.add_option("--data-dir", dataDir, "Folder for saves and record files (default: the user's data folder)");
    cli.add_option("--prefs", prefsFile, "Preference file to use (default: the user's config folder; $VELMORA_PREFS)");
    cli.add_option("--assets-dir", assetsDir, "Folder of the game's assets (default: the installed assets; $VELMORA_ASSETS)");

    CLI::App* sim = cli.add_subcommand("sim", "Play month turns headless, without a window, and print a report");

    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return cli.exit(e);
    }

    if (!dataDir.empty()) engine::Application::SetPersistentDataPath(dataDir);
    if (!prefsFile.empty()) engine::PlayerPrefs::UseFile(prefsFile);
    if (!assetsDir.empty()) engine::Application::SetAssetsPath(assetsDir);

    if (sim->parsed()) {
        std::fprintf(stderr, "velmora sim: the month turn is not built yet\n");
        return 1;
    }
    std::fprintf(stderr, "velmora: the windowed game is not built yet; see velmora --help\n");
    return 1;
}

}  // namespace velmora::app
