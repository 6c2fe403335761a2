# Who may include whom under src/. Each folder is a layer; VELMORA_USES_<folder>
# lists the folders below it that it may use. The CMakeLists includes this file
# and refuses a target link the table does not allow; run as a script, it checks
# every include line of every source and header:
#   cmake -DSRC=<the src folder> -P cmake/Layers.cmake
# It fails, naming each offending line, when a file includes a header of a folder
# its own folder may not use, when a file outside engine/sdl includes an SDL or GL
# header, when a file outside engine/physics includes a Bullet header, or when a
# file sits in a folder the table does not know. Includes that
# name no folder (the standard library, other libraries) are not checked.
# With -DEXPECT=<file> it passes only when it finds exactly the offences listed
# there, one a line: the check of the check.

# The screen folders: each uses ui and everything below it; they reach each
# other only through the registry and prefab names, and app uses them all.
set(VELMORA_SCREEN_FOLDERS plugins services map routes fleet company reports scenes3d)

set(VELMORA_USES_engine "")
set(VELMORA_USES_engine/sdl engine)
# The rigid bodies, wheels and contacts on Bullet; the flight rules of the
# landing scene sit on top of it.
set(VELMORA_USES_engine/physics engine)
set(VELMORA_USES_state engine)
set(VELMORA_USES_simulation state engine)
# The player actions and the save files and services stand side by side above
# the month turn: neither needs the other, and the screens use both.
set(VELMORA_USES_actions simulation state engine)
set(VELMORA_USES_persistence simulation state engine)
set(VELMORA_USES_ui actions persistence simulation state engine)
foreach(screen IN LISTS VELMORA_SCREEN_FOLDERS)
  set(VELMORA_USES_${screen} ui actions persistence simulation state engine)
endforeach()
list(APPEND VELMORA_USES_scenes3d engine/physics)
set(VELMORA_USES_app ${VELMORA_SCREEN_FOLDERS} ui actions persistence simulation state engine/sdl engine/physics engine)

set(VELMORA_LAYERS engine engine/sdl engine/physics state simulation actions persistence ui ${VELMORA_SCREEN_FOLDERS} app)

# Only the SDL backends talk to SDL and OpenGL; the engine proper is headless.
set(VELMORA_PLATFORM_LAYER engine/sdl)
set(VELMORA_PLATFORM_HEADER "^(SDL|SDL2/|GL/|GLES|EGL/|KHR/|epoxy/|glad/)")
# Only the physics module talks to Bullet.
set(VELMORA_PHYSICS_LAYER engine/physics)
set(VELMORA_PHYSICS_HEADER "^(btBulletDynamicsCommon|btBulletCollisionCommon|BulletDynamics/|BulletCollision/|LinearMath/|bullet/)")

# The layer a path under src/ belongs to (the longest folder that holds it), or
# empty when none does. A path of a single name (a standard header) has none.
function(velmora_layer_of path out)
  set(found "")
  foreach(layer IN LISTS VELMORA_LAYERS)
    string(LENGTH "${layer}/" length)
    string(SUBSTRING "${path}" 0 ${length} head)
    string(LENGTH "${found}" found_length)
    if(head STREQUAL "${layer}/" AND length GREATER found_length)
      set(found ${layer})
    endif()
  endforeach()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

if(NOT CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  return()
endif()
cmake_minimum_required(VERSION 3.25)

if(NOT SRC OR NOT IS_DIRECTORY "${SRC}")
  message(FATAL_ERROR "usage: cmake -DSRC=<src folder> [-DEXPECT=<file>] -P ${CMAKE_CURRENT_LIST_FILE}")
endif()

file(GLOB_RECURSE files RELATIVE "${SRC}" "${SRC}/*.h" "${SRC}/*.hpp" "${SRC}/*.inl" "${SRC}/*.cpp" "${SRC}/*.cc")
list(SORT files)
set(offences "")
foreach(file IN LISTS files)
  velmora_layer_of("${file}" from)
  if(NOT from)
    list(APPEND offences "${file}: in no folder of the layer table")
    continue()
  endif()
  file(STRINGS "${SRC}/${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
  foreach(line IN LISTS lines)
    string(REGEX MATCH "[<\"]([^>\"]+)[>\"]" quoted "${line}")
    set(header "${CMAKE_MATCH_1}")
    if(header MATCHES "${VELMORA_PLATFORM_HEADER}" AND NOT from STREQUAL VELMORA_PLATFORM_LAYER)
      list(APPEND offences "${file}: ${header} (only ${VELMORA_PLATFORM_LAYER} includes SDL or GL headers)")
      continue()
    endif()
    if(header MATCHES "${VELMORA_PHYSICS_HEADER}" AND NOT from STREQUAL VELMORA_PHYSICS_LAYER)
      list(APPEND offences "${file}: ${header} (only ${VELMORA_PHYSICS_LAYER} includes Bullet headers)")
      continue()
    endif()
    string(REGEX REPLACE "^(\\.\\.?/)+" "" header_path "${header}")
    velmora_layer_of("${header_path}" to)
    if(NOT to OR to STREQUAL from OR to IN_LIST VELMORA_USES_${from})
      continue()
    endif()
    list(APPEND offences "${file}: ${header} (${from} may not use ${to})")
  endforeach()
endforeach()

if(DEFINED EXPECT)
  file(STRINGS "${EXPECT}" expected)
  if(NOT offences STREQUAL expected)
    list(JOIN expected "\n  " expected_text)
    list(JOIN offences "\n  " found_text)
    message(FATAL_ERROR "the layer check found\n  ${found_text}\nbut should have found\n  ${expected_text}")
  endif()
  list(LENGTH offences count)
  message(STATUS "the layer check finds the ${count} offences of ${EXPECT}")
  return()
endif()

if(offences)
  list(JOIN offences "\n  " text)
  message(FATAL_ERROR "includes against the layer table (cmake/Layers.cmake):\n  ${text}")
endif()
list(LENGTH files count)
message(STATUS "${count} sources and headers under ${SRC} keep to the layer table")
