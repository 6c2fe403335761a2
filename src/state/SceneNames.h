#pragma once

#include <string>
#include <string_view>

// The game's scenes by name, and the one the game is in: the title flow moves
// between them, the world state picks its music by them.
class SceneNames {
public:
    static constexpr std::string_view Loader = "boot";
    static constexpr std::string_view Title = "title";
    static constexpr std::string_view NewGame = "newgame";
    static constexpr std::string_view World = "world";
    static constexpr std::string_view Hud = "hud";
    static constexpr std::string_view Airport = "airport";
    // The online game, entered after joining an entry of the game server.
    static constexpr std::string_view Online = "online";

    // The scene the game is in. The boot scene only hands over: while it is
    // loaded beside the title, the title is the scene that counts.
    static std::string Active();
};
