# CMake generated Testfile for 
# Source directory: /work/main/ui/command/tests
# Build directory: /work/main/build/ui/command/tests
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
include("/work/main/build/ui/command/tests/command_tests[1]_include.cmake")
