# 32-bit x86 Linux on a Debian amd64 machine, with Debian's multiarch i386
# libraries and the i686 cross compiler:
#
#   dpkg --add-architecture i386 && apt-get update
#   apt-get install g++-i686-linux-gnu qtbase5-dev:i386
#   cmake -S <source> -B <build> -DCMAKE_TOOLCHAIN_FILE=<top>/cmake/toolchains/i686-linux-gnu.cmake
#
# The i386 libraries live beside the amd64 ones in /usr/lib/i386-linux-gnu,
# which the library architecture below makes CMake search (and only that, for
# CMake packages such as Qt's). Qt's i386 CMake packages name the host's moc
# and rcc, which qtbase5-dev-tools provides for every architecture.

set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR i686)

set(CMAKE_C_COMPILER i686-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER i686-linux-gnu-g++)
set(CMAKE_LIBRARY_ARCHITECTURE i386-linux-gnu)

# The build runs one of its own programs (rccembed), and CMake only runs
# programs it builds while cross-compiling through an emulator. An amd64
# kernel with 32-bit support runs i386 programs directly, so the "emulator"
# just starts them; on a kernel without it, give a real one:
# -DSKIN_I386_EMULATOR=/usr/bin/qemu-i386 (Debian's qemu-user).
set(SKIN_I386_EMULATOR /usr/bin/env CACHE FILEPATH "What runs the i386 programs the build makes")
set(CMAKE_CROSSCOMPILING_EMULATOR ${SKIN_I386_EMULATOR})
