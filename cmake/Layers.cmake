# Who may include whom under src/. Each folder is a layer; VELMORA_USES_<folder>
# lists the folders below it that it may use. The CMakeLists includes this file
# and refuses a target link the table does not allow.

# The screen folders: each uses ui and everything below it; they reach each
# other only through the registry and prefab names, and app uses them all.
set(VELMORA_SCREEN_FOLDERS plugins map routes fleet company reports scenes3d)

set(VELMORA_USES_engine "")
set(VELMORA_USES_engine/sdl engine)
set(VELMORA_USES_state engine)
set(VELMORA_USES_simulation state engine)
set(VELMORA_USES_persistence simulation state engine)
set(VELMORA_USES_ui persistence simulation state engine)
foreach(screen IN LISTS VELMORA_SCREEN_FOLDERS)
  set(VELMORA_USES_${screen} ui persistence simulation state engine)
endforeach()
set(VELMORA_USES_app ${VELMORA_SCREEN_FOLDERS} ui persistence simulation state engine/sdl engine)

set(VELMORA_LAYERS engine engine/sdl state simulation persistence ui ${VELMORA_SCREEN_FOLDERS} app)
