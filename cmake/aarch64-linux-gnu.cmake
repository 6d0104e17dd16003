# Cross-building for 64-bit ARM (the phone's processor) with Debian's GCC
# cross compiler and the arm64 packages installed beside the host's
# (multiarch). Tests run through the user-mode emulator.
#   cmake -S . -B build-arm64 -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc-12)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++-12)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)

# Libraries and headers from the arm64 packages only; programs (Python, the
# JDK's tools, ffmpeg) from the host.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/aarch64-linux-gnu/pkgconfig:/usr/share/pkgconfig)

# The emulator is named explicitly: nothing relies on a binfmt rule. Its
# dynamic loader and libraries are the multiarch ones under /.
find_program(HALVARD_QEMU_AARCH64 qemu-aarch64 REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${HALVARD_QEMU_AARCH64})
# The JNI round trip loads the arm64 library into an arm64 JVM
# (openjdk-17-jre-headless:arm64).
set(HALVARD_TARGET_JAVA /usr/lib/jvm/java-17-openjdk-arm64/bin/java)
