# Cross-compiles for 64-bit ARM Linux (a Raspberry Pi, an ARM Chromebook) with Debian's
# aarch64 compiler, against Debian's own arm64 Qt installed beside this machine's (multiarch:
# scripts/install-deps --arm64). The tests and the build's own runs of the program (its manual
# page) go through qemu.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(triplet aarch64-linux-gnu)
set(CMAKE_C_COMPILER ${triplet}-gcc)
set(CMAKE_CXX_COMPILER ${triplet}-g++)
set(CMAKE_LIBRARY_ARCHITECTURE ${triplet})

# Only the arm64 libraries and packages: never this machine's amd64 ones beside them.
set(CMAKE_FIND_ROOT_PATH /usr/${triplet})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/${triplet}/pkgconfig:/usr/share/pkgconfig)

# moc, rcc and the translation tools run on this machine: Debian's own Qt of the same version.
get_filename_component(caloriva_root ${CMAKE_CURRENT_LIST_DIR} DIRECTORY)
execute_process(COMMAND bash ${caloriva_root}/scripts/build-facts CALORIVA_QT_HOST_PATH
                OUTPUT_VARIABLE QT_HOST_PATH OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND bash ${caloriva_root}/scripts/build-facts CALORIVA_QT_HOST_CMAKE_DIR
                OUTPUT_VARIABLE QT_HOST_PATH_CMAKE_DIR OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)
# The translation tools' package is this machine's: Debian has no arm64 one beside the amd64 one.
set(Qt6LinguistTools_DIR ${QT_HOST_PATH_CMAKE_DIR}/Qt6LinguistTools)

set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64-static)
