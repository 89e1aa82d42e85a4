# The encoder runner, the process helpers, the job loop, the progress dialog
# and the stop and after-batch actions.
target_sources(movarin_engine_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/AdvanceSystem.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BatchEndNotice.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EncoderFamily.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OutputCheck.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ProgressReading.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TimeLeft.cpp
)
target_sources(movarin_engine_gui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/JobLoop.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StopActions.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UnitConverting.cpp
)
