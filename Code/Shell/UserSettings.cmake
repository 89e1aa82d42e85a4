# The user settings and the output folder chooser.
target_sources(movarin_shell_gui PRIVATE
  OutputFolderChooser.cpp
  UserSettings.cpp
)
