/*
 * Reads the command line and runs one of three modes: the headless sim, a script played in a
 * window, or the window itself, for the game, the demo canvas or a screenshot. Options are first
 * parsed into locals; the overrides for folders, preferences and server are then applied, before a
 * mode starts. The modes are tried in the order sim, script, window, so an earlier one leaves the
 * options of the later ones unread. RunCommandLine returns the status of the mode that ran.
 */
#include "app/Cli.h"

#include "app/CliChecks.h"
#include "app/GameScenes.h"
#include "app/ScriptRunner.h"
#include "app/SimRunner.h"
#include "engine/Random.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <iostream>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Render.h"
#include "engine/Runtime.h"
#include "engine/Tween.h"
#include "engine/UiDemo.h"
#include "state/ServerAddresses.h"
#include "ui/SceneFader.h"
#include "ui/SceneLoader.h"
#ifdef VELMORA_HAS_SDL
#include "engine/sdl/SdlPlatform.h"
#endif

namespace velmora::app {

namespace {

// What each exit status means, for both helps.
constexpr const char* ExitStatuses =
    "Exit status:\n"
    "  0        done\n"
    "  1        the window or the world could not be set up, or the screenshot not written\n"
    "  2        refused: a --load file that is missing, a folder or not a saved game, an empty\n"
    "           file name, or game choices outside what the new-game setup allows\n"
    "  3        sim: a world invariant broke (--check), or a round trip changed the world\n"
    "  4        sim: the game could not be saved (--save, --round-trip-every)\n"
    "  5        sim: the game period is over; the run stopped at its end month (--past-end plays on)\n"
    "  100-127  the command line was not understood (the message names the option)";

#ifdef VELMORA_HAS_SDL
// The longest a screenshot waits for the scene to fade in: 20 s of frames.
constexpr int FadeInFrameLimit = 600;

// Nothing fades any more: the first scene's loader has finished bringing up
// the title, no scene fade runs and no tween moves anything.
bool FadedIn() {
    return engine::GameObject::Find(SceneLoader::ObjectName) == nullptr && !SceneFader::IsFading() &&
           engine::Tween::activeCount() == 0;
}

// Renders `frames` frames (0: until the scene has faded in) and writes the
// last as a PNG file.
int WriteScreenshot(const std::string& path, int frames, bool demo) {
    if (demo) engine::UiDemo::PressFirstButton();
    int drawn = 0;
    for (bool last = false; !last;) {
        engine::sdl::Window::PumpEvents();
        // Game time moves by a fixed 1/30 s a frame whatever the real speed, so 90 frames bring
        // the scene 3 s on.
        engine::Runtime::Step(1.0 / 30.0);
        engine::Renderer::RenderFrame();
        ++drawn;
        // A given count ends the loop on exactly that frame. With 0, the test comes after each
        // drawn frame, so at least one is rendered, and frame 600 ends the wait even if something
        // still fades.
        last = frames > 0 ? drawn == frames : FadedIn() || drawn == FadeInFrameLimit;
        // The picture is taken between drawing and presenting, so it holds the frame just
        // rendered. A failed write returns at once, and RunWindow still shuts down the runtime and
        // closes the window.
        if (last && !engine::Renderer::SaveScreenshot(path)) {
            std::fprintf(stderr, "velmora: the screenshot could not be written to %s\n", path.c_str());
            return 1;
        }
        engine::sdl::Window::Present();
    }
    // Reaching the limit is only a warning: the picture has been written by then and the status
    // stays 0.
    if (frames == 0 && !FadedIn())
        std::fprintf(stderr, "velmora: the scene was still fading in after %d frames\n", drawn);
    std::printf("velmora: wrote %s after %d frames\n", path.c_str(), drawn);
    return 0;
}

// The window starts the game at its first scene; --demo shows the engine's demo canvas instead.
int RunWindow(const std::string& screenshot, int frames, bool demo) {
    engine::sdl::WindowOptions options;
    // Offscreen is allowed only for a screenshot run, which nobody has to see or play.
    options.allowOffscreen = !screenshot.empty();
    if (!engine::sdl::Window::Open(options)) {
        std::fprintf(stderr, "velmora: the window could not be opened (see the log above)\n");
        return 1;
    }
    if (demo)
        engine::UiDemo::Build();
    else
        GameScenes::Boot();
    int status = 0;
    if (!screenshot.empty()) {
        status = WriteScreenshot(screenshot, frames, demo);
        // WriteScreenshot steps the runtime itself instead of going through Run, so the shutdown
        // is called here, also when the picture could not be written.
        engine::Runtime::Shutdown();
    } else {
        engine::Runtime::Hooks hooks;
        hooks.pumpEvents = [] { return engine::sdl::Window::PumpEvents(); };
        hooks.keepResponsive = [] { engine::sdl::Window::KeepResponsive(); };
        hooks.render = [] {
            engine::Renderer::RenderFrame();
            engine::sdl::Window::Present();
        };
        engine::Runtime::Run(hooks);
    }
    engine::Runtime::ResetForTests();  // destroys the scene before the backends go
    engine::sdl::Window::Close();
    return status;
}
#else
// Has the same signature as the windowed one, so RunCommandLine needs no condition of its own;
// --screenshot, --demo and --frames still parse and then end here with status 1.
int RunWindow(const std::string&, int, bool) {
    std::fprintf(stderr, "velmora: this build has no window (built with VELMORA_WITH_SDL=OFF)\n");
    return 1;
}
#endif

}  // namespace

int RunCommandLine(int argc, char** argv) {
    CLI::App cli{"Velmora: a turn-based airline-management game.", "velmora"};
    cli.set_version_flag("--version", std::string("Velmora ") + engine::Application::version());
    cli.footer(std::string("Without a command, starts the game in a window.\n\n") + ExitStatuses);

    // CLI11 keeps references to these locals and fills them during the parse, so each must live
    // until then; one whose option is absent keeps its initial value, which the code further down
    // takes as not given.
    std::string dataDir;
    std::string prefsFile;
    std::string assetsDir;
    cli.add_option("--data-dir", dataDir, "Folder for saves and record files (default: the user's data folder)");
    cli.add_option("--prefs", prefsFile, "Preference file to use (default: the user's config folder; $VELMORA_PREFS)");
    cli.add_option("--assets-dir", assetsDir, "Folder of the game's assets (default: the installed assets; $VELMORA_ASSETS)");
    std::string serverUrl;
    cli.add_option("--server", serverUrl,
                   "Game and picture server for this run, for development (default: the preferences' server_url "
                   "and image_server_url; none: nothing is sent)");

    std::string screenshot;
    // 0 means that --frames was left out, and WriteScreenshot then waits for the fade; the
    // option's range starts at 1, so the two cannot be confused.
    int frames = 0;
    cli.add_option("--screenshot", screenshot, "Render frames in the window, write the last as a PNG file, and exit");
    bool demo = false;
    cli.add_flag("--demo", demo, "Show the engine's demo canvas instead of the game");
    cli.add_option("--frames", frames, "Frames to render before the screenshot (default: until the scene has faded in)")
        ->transform(CliChecks::WholeNumber(1, 100000));

    std::string script;
    cli.add_option("--script", script,
                   "Play a script of input against the game in its window, then exit: 0 when every line ran and\n"
                   "held, 1 naming the line that failed, 2 when the script does not parse. One command a line,\n"
                   "# starts a comment; X Y are canvas units (1280 wide) from the upper-left corner:\n"
                   "  click \"TEXT\"  click-at X Y  click-path PATH  drag X1 Y1 X2 Y2  wheel N  type \"TEXT\"\n"
                   "  key NAME (Return, Escape, Left ...)  wait FRAMES  wait-seconds S  screenshot FILE\n"
                   "  expect-text \"TEXT\"  expect-no-text \"TEXT\"\n"
                   "  click-row \"TEXT\" ... (a list's row by its cells)  hold \"TEXT\" SECONDS\n"
                   "  expect cash|value|month|routes|aircraft|rivals|home|passengers|news-badge|unread-events\n"
                   "         |income|profit|load ==|!=|<|<=|>|>= NUMBER\n"
                   "  expect income|passengers|load \"AIRPORT\" \"AIRPORT\" OP NUMBER (the player's routes between them)\n"
                   "  if-shown \"TEXT\" ... end (the lines between run only while TEXT is shown)\n"
                   "  quit (the game quits as when its window closes: the continue slot and preferences written)\n"
                   "  remember NAME PATH  expect-same NAME PATH (the text at PATH, kept and compared later)\n"
                   "  dismiss \"TEXT\" ... (clicks the first shown, a second apart, until none is shown)\n"
                   "  walk-menus (every entry of the HUD's menus opened, checked, pictured and closed)\n"
                   "  walk-expect \"ENTRY\" \"TEXT\" (the walk's screen of that entry shows TEXT)")
        ->type_name("FILE");
    int scriptSeed = 0;
    cli.add_option("--script-seed", scriptSeed,
                   "With --script: seed every random draw, so that a script plays the same game each time")
        ->needs("--script");
    std::string scriptWindow = "1280x720";
    cli.add_option("--script-window", scriptWindow,
                   "With --script: the window's size in points, 1280x720 by default (1920x1080, 1366x768 ...),\n"
                   "to see the screens at any size")
        ->check(CliChecks::WindowSize())
        ->needs("--script");
    // 0 lies outside the option's range and so tells the script runner that no drawing interval
    // was given.
    int scriptDrawEvery = 0;
    cli.add_option("--script-draw-every", scriptDrawEvery,
                   "With --script: draw every Nth frame, for a person watching (the script plays on game time\n"
                   "and by default draws only the frames it takes pictures of, and the last)")
        ->transform(CliChecks::WholeNumber(1, 100000))
        ->needs("--script");

    CLI::App* sim = cli.add_subcommand("sim", "Play month turns headless, without a window, and print a report");
    // Set for the subcommand by itself, whose help shows the statuses without the sentence about
    // starting in a window.
    sim->footer(ExitStatuses);
    SimOptions simOptions;
    AddSimOptions(*sim, simOptions);

    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // --help and --version arrive here as well, since CLI11 throws for them; exit prints the
        // text or the error and gives 0 for those two and a nonzero code for a real error.
        return cli.exit(e);
    }

    if (!dataDir.empty()) engine::Application::SetPersistentDataPath(dataDir);
    if (!prefsFile.empty()) engine::PlayerPrefs::UseFile(prefsFile);
    if (!assetsDir.empty()) engine::Application::SetAssetsPath(assetsDir);
    if (!serverUrl.empty()) ServerAddresses::SetForRun(serverUrl);

    if (sim->parsed()) {
        const int status = RunSim(simOptions, std::cout, std::cerr);
        engine::Runtime::ResetForTests();  // the world goes before the process ends
        return status;
    }
    if (!script.empty()) {
        // --script-seed 0 seeds nothing, the same as leaving it out. A negative seed wraps in the
        // cast: -1 becomes 4294967295.
        if (scriptSeed != 0) engine::Random::SeedForTests(static_cast<uint32_t>(scriptSeed));
        // The result is dereferenced at once because text from the command line has passed the
        // option's check. CLI11 checks only what was given, so the default must stay a size that
        // ReadWindowSize can read.
        const auto [width, height] = *CliChecks::ReadWindowSize(scriptWindow);
        return ScriptRunner::RunInWindow(script, width, height, scriptDrawEvery, std::cout, std::cerr);
    }
    return RunWindow(screenshot, frames, demo);
}

}  // namespace velmora::app
