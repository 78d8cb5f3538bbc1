# bransoli_add_test(<name> SOURCES <files...> LIBS <targets...> [OWN_MAIN]
#                   [LABELS <labels...>] [ENVIRONMENT <k=v...>])
# One GoogleTest executable whose cases CTest lists one by one. OWN_MAIN: the
# sources bring main() (the window tests create the application object there).
include(GoogleTest)
find_package(GTest REQUIRED)

function(bransoli_add_test name)
  cmake_parse_arguments(ARG "OWN_MAIN" "" "SOURCES;LIBS;LABELS;ENVIRONMENT" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  if(ARG_OWN_MAIN)
    target_link_libraries(${name} PRIVATE GTest::gtest)
  else()
    target_link_libraries(${name} PRIVATE GTest::gtest_main)
  endif()
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} bransoli_warnings)
  set(props LABELS "${ARG_LABELS}")
  if(ARG_ENVIRONMENT)
    list(APPEND props ENVIRONMENT "${ARG_ENVIRONMENT}")
  endif()
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST PROPERTIES ${props})
endfunction()
