# Writes the ctest entries of one test program: one entry per test suite,
# the suite's tests run in one process (--gtest_filter=Suite.*). A process
# per test would start the program over a thousand times.
# -D PROGRAMA=<test program> -D CARPETA=<its folder> -D SALIDA=<ctest file to write>
# Entries are named CARPETA/Suite: a suite name may recur in another program.
execute_process(COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ${PROGRAMA} --gtest_list_tests
  OUTPUT_VARIABLE _lista RESULT_VARIABLE _rc TIMEOUT 60)
if(NOT _rc EQUAL 0)
  message(FATAL_ERROR "${PROGRAMA} --gtest_list_tests: ${_rc}\n${_lista}")
endif()
string(REPLACE "\n" ";" _lineas "${_lista}")
set(_texto "")
foreach(_l ${_lineas})
  # A suite's line starts at the first column ("Suite.", or "Suite.  # TypeParam = ...").
  if(_l MATCHES "^([^ #][^ ]*)\\.( .*)?$")
    set(_suite ${CMAKE_MATCH_1})
    set(_nombre ${CARPETA}/${_suite})
    string(APPEND _texto "add_test([=[${_nombre}]=] [==[${PROGRAMA}]==] [=[--gtest_filter=${_suite}.*]=])\n"
      "set_tests_properties([=[${_nombre}]=] PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)\n")
  endif()
endforeach()
file(WRITE ${SALIDA} "${_texto}")
