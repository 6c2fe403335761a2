# Helper of the soak tests, run with `cmake -P`.
#   -DMODE=run -DVELMORA=<exe> -DARGS=<arguments joined by |> -DOUT=<file> [-DEXPECT=<regex>]
#       runs the headless game; fails on a non-zero exit (a broken invariant, a
#       round trip that changed the world, a sanitizer report) or when the output
#       lacks EXPECT; writes the final digest line into OUT.
#   -DMODE=compare -DFIRST=<file> -DSECOND=<file>
#       fails unless both runs ended with the same digest.
if(MODE STREQUAL "run")
  file(REMOVE "${OUT}")
  string(REPLACE "|" ";" ARGS "${ARGS}")
  execute_process(COMMAND "${VELMORA}" ${ARGS} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  message("${out}")
  if(NOT err STREQUAL "")
    message("${err}")
  endif()
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "velmora ended with status ${status}")
  endif()
  if(DEFINED EXPECT AND NOT out MATCHES "${EXPECT}")
    message(FATAL_ERROR "the output lacks ${EXPECT}")
  endif()
  if(NOT out MATCHES "digest: ([0-9a-f]+)\n$")
    message(FATAL_ERROR "the output does not end with the digest line")
  endif()
  file(WRITE "${OUT}" "${CMAKE_MATCH_1}\n")
elseif(MODE STREQUAL "compare")
  file(READ "${FIRST}" first)
  file(READ "${SECOND}" second)
  string(STRIP "${first}" first)
  string(STRIP "${second}" second)
  message("${FIRST}: ${first}\n${SECOND}: ${second}")
  if(NOT first STREQUAL second)
    message(FATAL_ERROR "the digests differ: the saves and loads changed how the game played on")
  endif()
else()
  message(FATAL_ERROR "MODE must be run or compare")
endif()
