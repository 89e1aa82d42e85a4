# The installation as a user gets it: installs the build into a fresh prefix
# inside the build tree and checks that the desktop finds a valid entry that
# starts the installed program with the files it is given and offers it for
# every type of file the source list takes, its icon, valid AppStream
# metadata, the movarin command and the licence notices; then runs the
# installed programs (run-installed.sh).
#   cmake -DBUILD_DIR=... -DPREFIX=... -DAPP_ID=... -DSOURCE_DIR=... -P CheckInstall.cmake
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${PREFIX}"
                OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)

set(entry "${PREFIX}/share/applications/${APP_ID}.desktop")
set(metainfo "${PREFIX}/share/metainfo/${APP_ID}.metainfo.xml")
foreach(file IN ITEMS "${entry}" "${metainfo}" "${PREFIX}/share/icons/hicolor/scalable/apps/${APP_ID}.svg"
                      "${PREFIX}/share/icons/hicolor/256x256/apps/${APP_ID}.png" "${PREFIX}/opt/Movarin/Help.html"
                      "${PREFIX}/opt/Movarin/movarin" "${PREFIX}/opt/Movarin/encx" "${PREFIX}/opt/Movarin/mxenc"
                      "${PREFIX}/share/doc/movarin/copyright")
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
if(NOT exec_line STREQUAL "Exec=${PREFIX}/opt/Movarin/movarin %F")
  message(FATAL_ERROR "the desktop entry does not start the installed program: ${exec_line}")
endif()
if(NOT icon_line STREQUAL "Icon=${APP_ID}")
  message(FATAL_ERROR "the desktop entry names another icon: ${icon_line}")
endif()
file(READ "${PREFIX}/share/icons/hicolor/256x256/apps/${APP_ID}.png" header LIMIT 24 HEX)
if(NOT header MATCHES "^89504e470d0a1a0a0000000d4948445200000100" OR NOT header MATCHES "00000100$")
  message(FATAL_ERROR "the bitmap icon is not a 256 x 256 PNG: ${header}")
endif()

# Every extension the source list takes, read from the list itself, has the
# type the desktop's MIME database gives it among the entry's MimeType.
# Each type's extensions stand, blank-separated, just before its containers.
file(READ "${SOURCE_DIR}/Encoder/include/SourceTypes.h" types_source)
string(REGEX MATCHALL "\"[a-z0-9 ]+\", \"[a-z0-9_,]+\"}" entries "${types_source}")
set(extensions "")
foreach(entry IN LISTS entries)
  string(REGEX MATCH "^\"([a-z0-9 ]+)\"" _ "${entry}")
  string(REPLACE " " ";" names "${CMAKE_MATCH_1}")
  foreach(name IN LISTS names)
    list(APPEND extensions "\".${name}\"")
  endforeach()
endforeach()
list(LENGTH extensions extension_count)
if(extension_count LESS 19)
  message(FATAL_ERROR "the source list's extensions were not found: ${extensions}")
endif()
file(READ "${entry}" entry_text)
string(REGEX MATCH "\nMimeType=([^\n]*)" mime_line "${entry_text}")
set(declared "${CMAKE_MATCH_1}")
file(STRINGS /usr/share/mime/globs2 globs)
foreach(quoted IN LISTS extensions)
  string(REGEX REPLACE "^\"\\.(.*)\"$" "\\1" extension "${quoted}")
  set(found "")
  foreach(glob IN LISTS globs)
    if(glob MATCHES "^[0-9]+:([^:]+):\\*\\.${extension}$")
      list(APPEND found "${CMAKE_MATCH_1}")
    endif()
  endforeach()
  if(NOT found)
    message(FATAL_ERROR "the MIME database knows no type of .${extension}")
  endif()
  set(offered OFF)
  foreach(type IN LISTS found)
    string(FIND ";${declared}" ";${type};" at)
    if(at GREATER_EQUAL 0)
      set(offered ON)
    endif()
  endforeach()
  if(NOT offered)
    message(FATAL_ERROR "the desktop entry does not offer .${extension} (${found}): ${declared}")
  endif()
endforeach()

# The command a terminal finds starts the installed program.
set(command "${PREFIX}/bin/movarin")
if(NOT IS_SYMLINK "${command}")
  message(FATAL_ERROR "not a link to the program: ${command}")
endif()
file(READ_SYMLINK "${command}" command_target)
if(NOT command_target STREQUAL "${PREFIX}/opt/Movarin/movarin")
  message(FATAL_ERROR "${command} leads to ${command_target}")
endif()

# The notices are in Debian's machine-readable form and name each licence the
# About box names.
set(copyright "${PREFIX}/share/doc/movarin/copyright")
file(STRINGS "${copyright}" format_line LIMIT_COUNT 1)
if(NOT format_line STREQUAL "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/")
  message(FATAL_ERROR "the copyright file is not machine-readable: ${format_line}")
endif()
file(STRINGS "${copyright}" licence_lines REGEX "^License: ")
foreach(licence IN ITEMS GPL-3+ GPL-2+ GPL-2 GPL-3 LGPL-2.1+ LGPL-3 Apache-2.0 OFL-1.1)
  list(FIND licence_lines "License: ${licence}" at)
  if(at LESS 0)
    message(FATAL_ERROR "the copyright file has no licence text for ${licence}")
  endif()
endforeach()

# The installed programs run: encx converts a small clip, movarin shows its
# main window. What they write goes beside the prefix, in the build tree.
execute_process(COMMAND "${CMAKE_CURRENT_LIST_DIR}/run-installed.sh" "${PREFIX}/opt/Movarin" "${PREFIX}-run"
                COMMAND_ERROR_IS_FATAL ANY)
