#pragma once

#include <memory>

#include "engine/Math.h"
#include "engine/Mesh.h"

// The globe's prefabs and art, all made in code: the globe panel
// (GlobeMap::PrefabPath: the camera rig, the Earth, the label parent, the arc
// containers and the selection cursors), the airport marker and the airport
// label; the Earth's mesh and its two surface materials; the markers' four
// looks.
class GlobePrefabs {
public:
    // Registers the three prefabs under their resource paths. Safe to call again.
    static void Register();

    // Labels made from now on carry drop shadows under their texts.
    static inline bool labelShadows = true;

    // The camera's distance from the globe's centre, and the globe's radius in the world.
    static constexpr float CameraDistance = 3.0f;
    static constexpr float GlobeScale = 3.0f;
    static constexpr float FieldOfView = 60.0f;

    // The Earth as a latitude and longitude grid in the globe's own space,
    // `radius` from its centre: the vertex at (longitude, latitude) sits where
    // a marker of an airport there ends up, and its texture coordinate is that
    // place on an equirectangular map (u from -180 degrees, v from the north).
    static std::shared_ptr<engine::Mesh> EarthMesh(float radius, engine::Quaternion globeRotation, int columns, int rows);
    // Where in the globe's own space, on a sphere of `radius`, a marker of that
    // longitude and latitude (radians) ends up: the globe's sphere mapping,
    // turned as the markers are turned.
    static engine::Vector3 SurfacePoint(float longitude, float latitude, float radius, engine::Quaternion globeRotation);
    // The turn about the world's up axis that every marker gets after its placement.
    static constexpr float MarkerTurn = 150.0f;
};
