# The installation as a user gets it: installs the build into a fresh prefix
# inside the build tree and checks that the desktop finds a valid entry that
# starts the installed program, its icon, and valid AppStream metadata.
#   cmake -DBUILD_DIR=... -DPREFIX=... -DAPP_ID=... -P CheckInstall.cmake
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${PREFIX}"
                OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)

set(entry "${PREFIX}/share/applications/${APP_ID}.desktop")
set(metainfo "${PREFIX}/share/metainfo/${APP_ID}.metainfo.xml")
foreach(file IN ITEMS "${entry}" "${metainfo}" "${PREFIX}/share/icons/hicolor/scalable/apps/${APP_ID}.svg"
                      "${PREFIX}/share/icons/hicolor/256x256/apps/${APP_ID}.png" "${PREFIX}/opt/Movarin/Help.html"
                      "${PREFIX}/opt/Movarin/movarin" "${PREFIX}/opt/Movarin/encx" "${PREFIX}/opt/Movarin/mxenc")
  if(NOT EXISTS "${file}")
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()

execute_process(COMMAND desktop-file-validate "${entry}" COMMAND_ERROR_IS_FATAL ANY)
# --no-net: the home page need not be reachable from a build machine.
execute_process(COMMAND appstreamcli validate --no-net --pedantic "${metainfo}" COMMAND_ERROR_IS_FATAL ANY)

# The entry starts the installed program and names the installed icon.
file(STRINGS "${entry}" exec_line REGEX "^Exec=")
file(STRINGS "${entry}" icon_line REGEX "^Icon=")
if(NOT exec_line STREQUAL "Exec=${PREFIX}/opt/Movarin/movarin")
  message(FATAL_ERROR "the desktop entry does not start the installed program: ${exec_line}")
endif()
if(NOT icon_line STREQUAL "Icon=${APP_ID}")
  message(FATAL_ERROR "the desktop entry names another icon: ${icon_line}")
endif()
file(READ "${PREFIX}/share/icons/hicolor/256x256/apps/${APP_ID}.png" header LIMIT 24 HEX)
if(NOT header MATCHES "^89504e470d0a1a0a0000000d4948445200000100" OR NOT header MATCHES "00000100$")
  message(FATAL_ERROR "the bitmap icon is not a 256 x 256 PNG: ${header}")
endif()
