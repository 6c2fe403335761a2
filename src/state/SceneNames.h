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
    // The landing game, flown from the airport scene.
    static constexpr std::string_view Landing = "landing";
    // The online game, entered after joining an entry of the game server.
    static constexpr std::string_view Online = "online";

    // The 3D airport's stage, which the airport scene and the world's airport
    // view both show: its prefab, and the objects of its camera that the touch
    // control drives (the rig it moves and turns, the mount the zoom pushes,
    // the camera whose field of view it zooms).
    struct AirportStage {
        static constexpr std::string_view PrefabPath = "scenes3d/AirportScene";
        static constexpr std::string_view Root = "AirportScene";
        static constexpr std::string_view Rig = "CameraRig";
        static constexpr std::string_view ZoomMount = "ZoomMount";
        static constexpr std::string_view Camera = "AirportCamera";
        // The scene dresser's messages: the props again, and shown or hidden.
        static constexpr std::string_view BuildPropsMessage = "BuildProps";
        static constexpr std::string_view ShowFacilityObjectsMessage = "ShowFacilityObjects";
        static constexpr std::string_view SetDisplayMessage = "SetDisplay";
        // The take-off view dressed and its take-off run (a new route's first aircraft).
        static constexpr std::string_view DressTakeoffMessage = "DressTakeoff";
        // What a screen that opened a route sends the map's view
        // (GlobalRegistry::mapView): the stage plays the take-off.
        static constexpr std::string_view PlayTakeoffMessage = "PlayTakeoff";
        // What the take-off sends it when the aircraft is away.
        static constexpr std::string_view TakeoffEndedMessage = "TakeoffEnded";
    };

    // The scene the game is in. The boot scene only hands over: while it is
    // loaded beside the title, the title is the scene that counts.
    static std::string Active();
};
