# Runs scripts/check-layers on the fixture tree next to this file, whose
# includes break the order three ways, and on the repository itself.
#   cmake -DPYTHON=python3 -DSOURCE_DIR=<repo> -P CheckLayersTest.cmake
set(check ${SOURCE_DIR}/scripts/check-layers)
execute_process(COMMAND ${PYTHON} ${check} --root ${CMAKE_CURRENT_LIST_DIR}/check-layers
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT status EQUAL 1)
  message(FATAL_ERROR "the fixture's faults were not refused (exit ${status}):\n${out}")
endif()
foreach(expected
        "engine/log/Log.h:2: includes engine/core/Object.h: engine/core comes after engine/log"
        "core/Save.h:2: includes court/Card.h: court comes after core"
        "headers include each other: engine/core/Cycle1.h <-> engine/core/Cycle2.h")
  string(FIND "${out}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "missing \"${expected}\" in:\n${out}")
  endif()
endforeach()
execute_process(COMMAND ${PYTHON} ${check} --root ${SOURCE_DIR} RESULT_VARIABLE status OUTPUT_VARIABLE out
                ERROR_VARIABLE out)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the repository breaks its include order:\n${out}")
endif()
message(STATUS "${out}")
