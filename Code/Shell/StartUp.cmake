# Start-up: the splash, the program-wide objects and the product identity.
target_sources(movarin_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ProductIdentity.cpp
)
target_sources(movarin_gui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/FlashForm.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StartUp.cpp
)
qt_add_resources(movarin_gui "splash_art" PREFIX "/" BASE ${PROJECT_SOURCE_DIR} FILES
  ${PROJECT_SOURCE_DIR}/Art/Splash.svg
)
