# CMake generated Testfile for 
# Source directory: /work/main/bench
# Build directory: /work/main/build/bench
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
add_test([=[verify_zeigaku_low_salaries]=] "/work/main/build/bench/verify_zeigaku" "--to" "2000000")
set_tests_properties([=[verify_zeigaku_low_salaries]=] PROPERTIES  LABELS "verify" _BACKTRACE_TRIPLES "/work/main/bench/CMakeLists.txt;11;add_test;/work/main/bench/CMakeLists.txt;0;")
add_test([=[verify_zeigaku_sampled]=] "/work/main/build/bench/verify_zeigaku" "--stride" "97")
set_tests_properties([=[verify_zeigaku_sampled]=] PROPERTIES  LABELS "verify" _BACKTRACE_TRIPLES "/work/main/bench/CMakeLists.txt;12;add_test;/work/main/bench/CMakeLists.txt;0;")
add_test([=[verify_zeigaku_exhaustive]=] "/work/main/build/bench/verify_zeigaku")
set_tests_properties([=[verify_zeigaku_exhaustive]=] PROPERTIES  LABELS "exhaustive" TIMEOUT "1800" _BACKTRACE_TRIPLES "/work/main/bench/CMakeLists.txt;18;add_test;/work/main/bench/CMakeLists.txt;0;")
