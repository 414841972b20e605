# 32-bit Windows from a Debian machine, with the MinGW-w64 cross compiler in
# its posix thread model (the model Qt's own MinGW builds use) and a Qt built
# for it (scripts/build-qt-win32.sh makes one from Debian's Qt source):
#
#   apt-get install g++-mingw-w64-i686-posix wine wine32
#   cmake -S <source> -B <build> -DCMAKE_TOOLCHAIN_FILE=<top>/cmake/toolchains/i686-w64-mingw32.cmake \
#         -DCMAKE_PREFIX_PATH=<Qt for i686-w64-mingw32> -DSKIN_RCCEMBED_EXECUTABLE=<rccembed for this machine>
#
# That Qt's CMake packages name moc and rcc built for this machine. Test
# programs run through Wine (CTest starts them with the emulator below).

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)

set(CMAKE_C_COMPILER i686-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER i686-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER i686-w64-mingw32-windres)

# Headers and libraries come from the MinGW-w64 tree and the named Qt, never
# from this machine's /usr.
set(CMAKE_FIND_ROOT_PATH /usr/i686-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)

set(CMAKE_CROSSCOMPILING_EMULATOR wine)
