# The program as a web page: build-web/Caloriva-<version>-web/ holds index.html with the page's
# translations, the page's own scripts, the toolkit's loader, the program's script and .wasm, and
# its icon: static files that any web server serves. The target web_packages makes that folder and
# its zip.
include(${CMAKE_CURRENT_LIST_DIR}/page_translations.cmake)
set(package Caloriva-${PROJECT_VERSION}-web)
caloriva_page_translations(CALORIVA_PAGE_TRANSLATIONS)
configure_file(${CMAKE_CURRENT_LIST_DIR}/index.html.in index.html @ONLY)
set(page_scripts ${CMAKE_CURRENT_LIST_DIR}/page-texts.js ${CMAKE_CURRENT_LIST_DIR}/caloriva-page.js
                 ${CMAKE_CURRENT_LIST_DIR}/page-scale.js ${CMAKE_CURRENT_LIST_DIR}/page-touch.js)
set(program_folder $<TARGET_FILE_DIR:caloriva>)
add_custom_target(web_packages
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${package} ${package}.zip
    COMMAND ${CMAKE_COMMAND} -E make_directory ${package}
    COMMAND ${CMAKE_COMMAND} -E copy ${program_folder}/caloriva.js ${program_folder}/caloriva.wasm
            ${program_folder}/qtloader.js ${CMAKE_CURRENT_BINARY_DIR}/index.html ${page_scripts}
            ${PROJECT_SOURCE_DIR}/assets/application_icon.png ${package}/
    COMMAND ${CMAKE_COMMAND} -E tar cf ${package}.zip --format=zip ${package}
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
    DEPENDS caloriva ${CMAKE_CURRENT_LIST_DIR}/index.html.in ${page_scripts}
    COMMENT "Packing ${package} and ${package}.zip" VERBATIM)
