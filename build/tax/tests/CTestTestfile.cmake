# CMake generated Testfile for 
# Source directory: /work/main/tax/tests
# Build directory: /work/main/build/tax/tests
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
include("/work/main/build/tax/tests/tax_tests[1]_include.cmake")
