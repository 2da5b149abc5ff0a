# Installs the game into a scratch prefix, moves the whole tree elsewhere, and plays a scripted
# career level from / with nothing pointing at the data: the program must find share/mudhaul
# beside itself, say so in its log, and keep its store under XDG_DATA_HOME.
#   cmake -DBUILD_DIR=... -DSOURCE_DIR=... -P InstallAndPlay.cmake
foreach(var BUILD_DIR SOURCE_DIR)
  if(NOT ${var})
    message(FATAL_ERROR "${var} is not set")
  endif()
endforeach()
# Outside the build tree, where a program would fall back to the source tree's data.
set(tmp /tmp)
if(DEFINED ENV{TMPDIR})
  set(tmp $ENV{TMPDIR})
endif()
string(MD5 tag "${BUILD_DIR}")
set(WORK_DIR ${tmp}/mudhaul-install-and-play-${tag})

file(REMOVE_RECURSE ${WORK_DIR})
set(first ${WORK_DIR}/installed)
set(moved ${WORK_DIR}/moved)
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${first}
  RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${rc})")
endif()
file(RENAME ${first} ${moved})

foreach(file bin/mudhaul share/mudhaul/levels/career.json share/mudhaul/sprites/panel.png
             share/applications/org.mudhaul.Mudhaul.desktop
             share/metainfo/org.mudhaul.Mudhaul.metainfo.xml share/icons/hicolor/scalable/apps/mudhaul.svg
             share/man/man6/mudhaul.6)
  if(NOT EXISTS ${moved}/${file})
    message(FATAL_ERROR "the install has no ${file}")
  endif()
endforeach()

set(run ${CMAKE_COMMAND} -E env --unset=MUDHAUL_DATA_DIR --unset=MUDHAUL_SOURCE_DIR
  XDG_DATA_HOME=${WORK_DIR}/xdg HOME=${WORK_DIR}/home ${moved}/bin/mudhaul)

execute_process(COMMAND ${run} --headless --log ${WORK_DIR}/script.log
    --script ${SOURCE_DIR}/tests/install/career_level.script
  WORKING_DIRECTORY / RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT out MATCHES "[0-9]+ passed, 0 failed")
  message(FATAL_ERROR "the scripted career level failed (${rc}):\n${out}\n${err}")
endif()
file(READ ${WORK_DIR}/script.log log)
string(FIND "${log}" "Data directory: ${moved}/share/mudhaul\n" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the log does not name ${moved}/share/mudhaul as the data directory:\n${log}")
endif()
if(log MATCHES "cannot be read")
  message(FATAL_ERROR "the installed game misses some of its data:\n${log}")
endif()

# A plain run keeps its store where the desktop keeps application data.
execute_process(COMMAND ${run} --headless --frames 5
  WORKING_DIRECTORY / RESULT_VARIABLE rc OUTPUT_QUIET ERROR_QUIET)
if(NOT rc EQUAL 0 OR NOT EXISTS ${WORK_DIR}/xdg/mudhaul/prefs.sqlite)
  message(FATAL_ERROR "a headless run did not keep its store under XDG_DATA_HOME (${rc})")
endif()

# Without its data the game says where it looked, in one line, and stops.
file(REMOVE_RECURSE ${moved}/share/mudhaul)
execute_process(COMMAND ${run} --headless --frames 5
  WORKING_DIRECTORY / RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
if(rc EQUAL 0 OR NOT err MATCHES "No game data found; looked in [^\n]*${moved}/share/mudhaul")
  message(FATAL_ERROR "a game without data ran on (${rc}):\n${err}")
endif()
file(REMOVE_RECURSE ${WORK_DIR})
