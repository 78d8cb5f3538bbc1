# CMake generated Testfile for 
# Source directory: /work/main/tax
# Build directory: /work/main/build/tax
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
subdirs("tests")
