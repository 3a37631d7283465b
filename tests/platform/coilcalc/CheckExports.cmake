# Fails unless the shared library LIBRARY exports exactly InitCoilVUNA and CalculateCoil.
include(${CMAKE_CURRENT_LIST_DIR}/../../support/DynamicSymbols.cmake)
fcs_dynamic_symbols(${LIBRARY} names)
if(NOT names STREQUAL "CalculateCoil;InitCoilVUNA")
  message(FATAL_ERROR "exported symbols: ${names}")
endif()
message(STATUS "exports: ${names}")
