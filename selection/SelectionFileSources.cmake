# The sources that read and write the selection file. Qt Core and the archive only, so the
# fuzz build compiles them as they are.
set(FCS_SELECTION_FILE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/SelectionContents.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FormChoices.cpp
  ${CMAKE_CURRENT_LIST_DIR}/COILMULTIRESULT.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AccessoriModelli.cpp)
