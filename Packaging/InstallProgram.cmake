# Installs the program folder, the movarin command and the desktop entry. Runs at install time
# (install(SCRIPT)), when the prefix of this installation is known: the
# desktop entry must name the installed executable by its absolute path.
#
# A system prefix of /usr (the Debian package) puts the program folder in
# /opt/Movarin, where add-on programs go; any other prefix (~/.local by
# default) gets <prefix>/opt/Movarin. DESTDIR, as packagers use it, is
# prepended to every file installed but not to the paths written into them.
#
# Set before it runs: MOVARIN_APP_DIR (the built program folder),
# MOVARIN_APP_ID, MOVARIN_DESKTOP_TEMPLATE, MOVARIN_STAGING_DIR,
# MOVARIN_PROGRAMS (the executables' file names) and MOVARIN_STRIP.

if(CMAKE_INSTALL_PREFIX STREQUAL "/usr")
  set(program_dir "/opt/Movarin")
else()
  set(program_dir "${CMAKE_INSTALL_PREFIX}/opt/Movarin")
endif()

# Only what the build put there: no settings, log or encoder script of a run
# in the build tree.
file(INSTALL DESTINATION "${program_dir}" TYPE DIRECTORY FILES "${MOVARIN_APP_DIR}/" USE_SOURCE_PERMISSIONS
     REGEX "/log\\.txt$" EXCLUDE REGEX "/VideoFile\\.avs$" EXCLUDE REGEX "\\.ini$" EXCLUDE)
# cmake --install --strip and packages (CPACK_STRIP_FILES) ship the
# executables without their debugging information.
if(CMAKE_INSTALL_DO_STRIP AND MOVARIN_STRIP)
  foreach(program IN LISTS MOVARIN_PROGRAMS)
    execute_process(COMMAND "${MOVARIN_STRIP}" "$ENV{DESTDIR}${program_dir}/${program}" COMMAND_ERROR_IS_FATAL ANY)
  endforeach()
endif()

# The command a terminal finds: <prefix>/bin/movarin (/usr/bin/movarin in the
# package) is a link to the program in its folder, which finds that folder
# from the link's target.
file(MAKE_DIRECTORY "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/bin")
file(REMOVE "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/bin/movarin")
file(CREATE_LINK "${program_dir}/movarin" "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/bin/movarin" SYMBOLIC)

# The desktop entry's Exec quotes a path with blanks; characters that would
# need escaping inside the quotes are refused rather than guessed at.
set(MOVARIN_TRY_EXEC "${program_dir}/movarin")
if(MOVARIN_TRY_EXEC MATCHES "[\"`$\\\\]")
  message(FATAL_ERROR "The program folder's path cannot stand in a desktop entry: ${program_dir}")
endif()
if(MOVARIN_TRY_EXEC MATCHES "[ \t'><~|&;*?#()]")
  set(MOVARIN_EXEC "\"${MOVARIN_TRY_EXEC}\"")
else()
  set(MOVARIN_EXEC "${MOVARIN_TRY_EXEC}")
endif()
set(desktop_entry "${MOVARIN_STAGING_DIR}/${MOVARIN_APP_ID}.desktop")
configure_file("${MOVARIN_DESKTOP_TEMPLATE}" "${desktop_entry}" @ONLY)
file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/share/applications" TYPE FILE FILES "${desktop_entry}")
