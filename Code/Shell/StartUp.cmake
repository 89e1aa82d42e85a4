# Start-up: the splash, the program-wide objects, the product identity and the
# files named on the command line.
target_sources(movarin_shell_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ProductIdentity.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StartFiles.cpp
)
target_sources(movarin_shell_gui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/FlashForm.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StartUp.cpp
)
# The product data, chosen when the build is configured.
set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/ProductIdentity.cpp TARGET_DIRECTORY movarin_shell_core
  PROPERTIES COMPILE_DEFINITIONS
  "MOVARIN_HOME_PAGE=\"${MOVARIN_HOME_PAGE}\";MOVARIN_SUPPORT_ADDRESS=\"${MOVARIN_SUPPORT_ADDRESS}\"")
