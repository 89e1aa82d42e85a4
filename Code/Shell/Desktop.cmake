# What the program does towards the desktop: the help, web and update
# commands, the About box, the product's look, and the program folder of its
# own a user gets when the installed one is not writable.
target_sources(movarin_shell_gui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/AboutBox.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HelpWebCommands.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ProductSkin.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UserProgramFolder.cpp
)
set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/ProductSkin.cpp TARGET_DIRECTORY movarin_shell_gui
  PROPERTIES COMPILE_DEFINITIONS "MOVARIN_APP_ID=\"${MOVARIN_APP_ID}\"")
qt_add_resources(movarin_shell_gui "about_notices" PREFIX "/Shell" BASE ${CMAKE_CURRENT_LIST_DIR} FILES
  ${CMAKE_CURRENT_LIST_DIR}/ThirdPartyNotices.html
)
