# CMake generated Testfile for 
# Source directory: /work/main/ui/command
# Build directory: /work/main/build/ui/command
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
subdirs("tests")
