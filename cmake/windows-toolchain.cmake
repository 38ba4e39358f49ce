# Cross-compiles for 64-bit Windows with Debian's MinGW-w64 (the posix thread variant, which
# std::thread and Qt need). Used to build Qt itself (scripts/build-qt windows) and the program
# against that Qt (make windows): CALORIVA_WINDOWS_QT names the Qt install, when there is one.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(triplet x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${triplet}-gcc-posix)
set(CMAKE_CXX_COMPILER ${triplet}-g++-posix)
set(CMAKE_RC_COMPILER ${triplet}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${triplet})
if(CALORIVA_WINDOWS_QT)
    list(PREPEND CMAKE_FIND_ROOT_PATH ${CALORIVA_WINDOWS_QT})
    list(APPEND CMAKE_PREFIX_PATH ${CALORIVA_WINDOWS_QT})
    include(${CMAKE_CURRENT_LIST_DIR}/host-qt-tools.cmake)
    # The tests run under Wine.
    set(CMAKE_CROSSCOMPILING_EMULATOR bash ${caloriva_root}/scripts/wine-run ${CALORIVA_WINDOWS_QT})
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# The toolchain file is read again for each try_compile: hand it the Qt install.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES CALORIVA_WINDOWS_QT)
