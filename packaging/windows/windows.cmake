# The Windows program and what a teacher installs: the executable with its icon and version
# information and no console window, then, installed beside it, the Qt libraries and plugins it
# loads, the MinGW runtime and the toolkit's own French and English texts, all stripped. The
# target windows_packages makes a portable zip and an installer of that folder.
set_target_properties(caloriva PROPERTIES WIN32_EXECUTABLE ON)

set(CALORIVA_ICON ${PROJECT_SOURCE_DIR}/assets/application_icon.ico)
foreach(part MAJOR MINOR PATCH TWEAK)
    if(PROJECT_VERSION_${part} STREQUAL "")
        set(CALORIVA_VERSION_${part} 0)
    else()
        set(CALORIVA_VERSION_${part} ${PROJECT_VERSION_${part}})
    endif()
endforeach()
set(file_version ${CALORIVA_VERSION_MAJOR}.${CALORIVA_VERSION_MINOR}.${CALORIVA_VERSION_PATCH}.${CALORIVA_VERSION_TWEAK})
configure_file(${CMAKE_CURRENT_LIST_DIR}/caloriva.rc.in caloriva.rc @ONLY)
target_sources(caloriva PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/caloriva.rc)
set_property(SOURCE ${CMAKE_CURRENT_BINARY_DIR}/caloriva.rc APPEND PROPERTY OBJECT_DEPENDS
             ${CALORIVA_ICON})

# The MinGW runtime the program and Qt's libraries link, where this cross compiler keeps it.
set(runtime_dlls "")
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                    OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${path}" OR NOT EXISTS "${path}")
        message(FATAL_ERROR "The MinGW runtime ${dll} is missing: run scripts/install-deps --windows")
    endif()
    list(APPEND runtime_dlls ${path})
endforeach()

install(TARGETS caloriva RUNTIME DESTINATION .)
install(FILES $<TARGET_FILE:Qt6::Core> $<TARGET_FILE:Qt6::Gui> $<TARGET_FILE:Qt6::Widgets>
              ${runtime_dlls}
        DESTINATION .)
install(FILES $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin> DESTINATION platforms)
# The toolkit's own texts, Debian's, which scripts/build-qt windows put in the Qt install.
file(GLOB qt_texts ${CALORIVA_WINDOWS_QT}/translations/qtbase_*.qm)
if(NOT qt_texts)
    message(FATAL_ERROR "${CALORIVA_WINDOWS_QT} lacks the toolkit's texts (translations/qtbase_*.qm): "
                        "remove it and run scripts/build-qt windows again")
endif()
install(FILES ${qt_texts} DESTINATION translations)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/qt.conf DESTINATION .)
# The fonts are built into the program (fonts/); their licence goes with it.
install(FILES /usr/share/doc/fonts-liberation2/copyright DESTINATION .
        RENAME LICENSE-fonts.txt)
install(CODE [[
    file(GLOB_RECURSE binaries "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/*.exe"
                               "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/*.dll")
    execute_process(COMMAND x86_64-w64-mingw32-strip --strip-unneeded ${binaries}
                    COMMAND_ERROR_IS_FATAL ANY)
]])

# build-windows/Caloriva-<version>-win64.zip, the folder as it is installed, and
# build-windows/Caloriva-<version>-setup.exe, the installer.
set(package Caloriva-${PROJECT_VERSION}-win64)
find_program(MAKENSIS makensis)
if(NOT MAKENSIS)
    message(FATAL_ERROR "makensis is missing: run scripts/install-deps --windows")
endif()
add_custom_target(windows_packages
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${package} ${package}.zip
    COMMAND ${CMAKE_COMMAND} --install . --prefix ${package}
    COMMAND ${CMAKE_COMMAND} -E tar cf ${package}.zip --format=zip ${package}
    # makensis works from the script's folder: every path it is given is absolute.
    COMMAND ${MAKENSIS} -V2 -DVERSION=${PROJECT_VERSION} -DFILE_VERSION=${file_version}
            "-DCOPYRIGHT=${CALORIVA_COPYRIGHT}" -DSOURCE=${CMAKE_BINARY_DIR}/${package}
            -DICON=${CALORIVA_ICON}
            -DOUTFILE=${CMAKE_BINARY_DIR}/Caloriva-${PROJECT_VERSION}-setup.exe
            ${CMAKE_CURRENT_LIST_DIR}/installer.nsi
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
    DEPENDS caloriva
    COMMENT "Packing ${package}.zip and Caloriva-${PROJECT_VERSION}-setup.exe" VERBATIM)
