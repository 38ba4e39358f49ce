# A cross build runs moc, rcc and the translation tools on this machine: Debian's own Qt of the
# same version, whose places scripts/build-facts knows. Included by the cross toolchain files,
# which find the source folder's scripts through caloriva_root.
get_filename_component(caloriva_root ${CMAKE_CURRENT_LIST_DIR} DIRECTORY)
execute_process(COMMAND bash ${caloriva_root}/scripts/build-facts CALORIVA_QT_HOST_PATH
                OUTPUT_VARIABLE QT_HOST_PATH OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND bash ${caloriva_root}/scripts/build-facts CALORIVA_QT_HOST_CMAKE_DIR
                OUTPUT_VARIABLE QT_HOST_PATH_CMAKE_DIR OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)
