#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/Input.h"
#include "engine/Math.h"

namespace engine {

class GameObject;

// One command of a UI script: a line of input for the running game, a wait,
// a screenshot or an expectation.
//
//   click "TEXT"            the topmost interactable object showing that text
//                           (waits up to 5 s of game time for it to appear)
//   click-row "TEXT" ...    the topmost interactable object with labels that
//                           contain each of these texts (a list's row by its
//                           cells; waits as click does)
//   hold "TEXT" SECONDS     presses the object click would, keeps it pressed
//                           for that long in game time, then lets go
//   click-at X Y            canvas units from the upper-left corner
//   click-path PATH         an object's path, "Root/Child/Grandchild"
//   drag X1 Y1 X2 Y2        press, move over 5 frames, release
//   wheel N                 notches of the wheel, where the pointer is
//   type "TEXT"             text typed into the focused field
//   key NAME                a key by its SDL name: Return, Escape, Left ...
//   wait N                  frames
//   wait-seconds S          seconds of game time
//   screenshot FILE         the frame as drawn now, as a PNG file
//   expect-text "TEXT"      some text shown now contains TEXT
//   expect-no-text "TEXT"   no text shown now contains TEXT
//   expect FIGURE OP NUMBER a figure of the game compared: == != < <= > >=
//   expect FIGURE WORD... OP NUMBER  a figure that takes words (a route by its
//                           two airports), given all of them
//   if-shown "TEXT"         the lines up to its `end` run only when some text
//   ...                     shown now contains TEXT (a screen that comes only
//   end                     some months); they nest
//   quit                    the game is asked to quit, as when the player closes
//                           the window; once it has, the script is over
//   remember NAME PATH      keeps the text shown at an object's path under NAME
//   expect-same NAME PATH   the text shown at the path now is the one kept as NAME
//                           (the date and cash before a save and after its load)
//   expect-more NAME PATH   the number the path shows now is above the one of the
//                           text kept as NAME (the cash years after the start)
//   dismiss "TEXT" ...      clicks the topmost interactable object showing one of
//                           the texts (the first given that is shown), again a
//                           second of game time later, until none is shown
//                           (waits up to 5 s for the first)
//
// A click, row click or hold whose text is shown only on an object that is not
// interactable fails saying so (a greyed button), apart from one not shown.
//
// A game adds commands of its own (UiScriptGameCommand): each stands for
// commands made when it is reached.
//
// One command a line; `#` starts a comment outside quotes; in quotes, \" and \\ escape.
struct UiScriptCommand {
    enum class Kind {
        Click,
        ClickRow,
        Hold,
        ClickAt,
        ClickPath,
        Drag,
        Wheel,
        Type,
        Key,
        HoldKey,
        Wait,
        WaitSeconds,
        Screenshot,
        ExpectText,
        ExpectNoText,
        Expect,
        Remember,
        ExpectSame,
        ExpectMore,
        Dismiss,
        IfShown,
        End,
        Quit,
        Game
    };
    Kind kind = Kind::Wait;
    int line = 0;             // 1 for the first line of the script
    std::string source;       // the line as written, without its comment
    std::string text;         // the text, path, file, figure, or the name of a game command
    std::string name;         // what Remember keeps the text as, and ExpectSame and ExpectMore compare with
    std::string op;           // the comparison of Expect
    std::vector<double> numbers;
    // The texts of Dismiss and ClickRow; the words of an Expect's figure; the
    // words after a game command's name.
    std::vector<std::string> words;
    KeyCode key = KeyCode::None;
};

// A figure an Expect may compare, and how many words it takes after its name:
// none, or (when `words` is above 0) none or exactly that many.
struct UiScriptFigure {
    std::string name;
    int words = 0;
};

struct UiScriptError {
    int line = 0;
    std::string message;
};

// A command the game adds to its scripts: one word, then words or quoted texts.
// It stands for the commands `expand` makes when the script reaches it, so that
// they may follow the game as it is then; those report their failures under
// its line ("line 40: walk: click \"Fleet\": ...").
struct UiScriptGameCommand {
    using Words = std::vector<std::string>;
    std::string name;
    // What is wrong with its words, checked when the script is parsed; empty when nothing is.
    std::function<std::string(const Words&)> check;
    // The commands in its place, or why there are none.
    std::function<std::variant<std::vector<UiScriptCommand>, std::string>(const Words&)> expand;
};

class UiScript {
public:
    UiScript() = delete;
    // The commands, or the first line that does not parse. `figures` are what
    // an Expect may compare.
    static std::variant<std::vector<UiScriptCommand>, UiScriptError> Parse(
        std::string_view script, const std::vector<UiScriptFigure>& figures,
        const std::vector<UiScriptGameCommand>& games = {});
    // A key by its SDL name (any letter case); KeyCode::None when the engine has no such key.
    static KeyCode KeyFromName(std::string_view name);

    // The texts the player can see now: the labels drawn by the active
    // canvases, not faded out, inside the window.
    static std::vector<std::string> ShownTexts();
    // The topmost interactable object showing exactly `text` (its own label
    // or a label below it) that the pointer would reach at its centre; null
    // when none is shown, every one is covered, or it appeared only this frame.
    static GameObject* FindInteractableByText(std::string_view text);
    // The topmost interactable object under which shown labels contain each
    // of the texts, reached by the pointer at its centre; null when none is.
    static GameObject* FindInteractableByTexts(const std::vector<std::string>& texts);
    // Whether a shown label shows exactly `text` on an object that is not
    // interactable now.
    static bool ShownDisabled(std::string_view text);
    // The number a figure's text shows, whatever its format: its digits,
    // a point before one or two of them as decimals, a unit letter K, M, B or
    // T right after them as its thousandfold; negative when a minus comes
    // before the first digit; nothing when it shows no digit ("$1,250" and
    // "1.250 €" are 1250, "$3.9M" is 3,900,000).
    static std::optional<double> ShownNumber(std::string_view text);
};

// Plays a script against the running game, one frame at a time. Whoever runs
// the frames calls BeforeFrame, then steps the frame (Runtime::Step) and draws
// it when pictureWanted(), then AfterFrame, until done(). A failing line stops
// the script. The script plays on game time: its waits count logic steps, and
// a frame need only be drawn when a command looks at its picture.
class UiScriptPlayer {
public:
    // The value of a named figure of the game, given its words (nullopt: not
    // available now).
    using Figures =
        std::function<std::optional<double>(std::string_view name, const std::vector<std::string>& words)>;
    // Writes the frame drawn last to the file; false when it cannot.
    using Screenshot = std::function<bool(const std::string& file)>;

    static constexpr int ClickWaitFrames = 150;  // 5 s at 30 frames a second
    static constexpr double DismissPauseSeconds = 1.0;
    static constexpr int DismissClicks = 10;     // a dismiss that needs more fails

    // A script that has game commands plays with the same ones it was parsed with.
    UiScriptPlayer(std::vector<UiScriptCommand> commands, Figures figures, Screenshot screenshot,
                   std::vector<UiScriptGameCommand> games = {});

    void BeforeFrame();
    // Whether the frame stepped after this BeforeFrame must be drawn before
    // AfterFrame, because a command looks at its picture (a screenshot). The
    // game's logic never reads what was drawn, so every other frame may go
    // undrawn.
    bool pictureWanted() const { return shot_.has_value(); }
    void AfterFrame();
    bool done() const { return done_; }
    bool failed() const { return !failure_.empty(); }
    // "line N: the command: what went wrong"; empty while nothing failed.
    const std::string& failure() const { return failure_; }
    // The line of the command running now (or of the failing one).
    int line() const { return line_; }
    // The game has quit: the script is over, and failed when lines were left.
    void GameQuit();

private:
    void Begin(const UiScriptCommand& c);
    void Fail(const UiScriptCommand& c, const std::string& why);
    void Press(Vector2 at);
    void Release(Vector2 at);
    bool Busy();
    bool DismissOne(const UiScriptCommand& c, int clicksLeft);
    // Waits, as click does, for `find` to give an object, then presses it and
    // lets go after `holdSeconds` of game time (0: in the next frame).
    void PressWhenShown(const UiScriptCommand& c, std::function<GameObject*()> find,
                        const std::vector<std::string>& texts, double holdSeconds);
    void SkipBlock();
    void Expand(const UiScriptCommand& c);

    std::vector<UiScriptCommand> commands_;
    Figures figures_;
    Screenshot screenshot_;
    std::vector<UiScriptGameCommand> games_;
    size_t next_ = 0;
    int line_ = 0;
    bool done_ = false;
    std::string failure_;
    // What the running command still does, one entry a frame.
    std::deque<std::function<void()>> frames_;
    int waitFrames_ = 0;
    double waitUntil_ = -1;
    // The wait counts the window's time rather than the game's (a held key is
    // let go even when the game's time has stopped meanwhile).
    bool waitUnscaled_ = false;
    // A command that waits for something to appear: tried once a frame.
    std::function<bool()> retry_;
    int retriesLeft_ = 0;
    std::optional<UiScriptCommand> retrying_;
    std::string retryFailure_;
    // What the running command does once the frames and waits above are done.
    std::function<void()> then_;
    std::optional<std::string> shot_;
    std::optional<UiScriptCommand> shooting_;
    std::map<std::string, std::string, std::less<>> remembered_;
    Vector2 pointer_;
    bool pointerKnown_ = false;
};

}  // namespace engine
