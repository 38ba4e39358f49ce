# The program as a web page: build-web/Caloriva-<version>-web/ holds index.html with the page's
# translations, the page's own scripts, the toolkit's loader, the program's script and .wasm, its
# icons, the manifests it installs as an app from and the service worker that keeps it for a visit
# without the network: static files that any web server serves. The target web_packages makes
# that folder and its zip.
include(${CMAKE_CURRENT_LIST_DIR}/page_translations.cmake)
set(package Caloriva-${PROJECT_VERSION}-web)
caloriva_page_translations(CALORIVA_PAGE_TRANSLATIONS)
configure_file(${CMAKE_CURRENT_LIST_DIR}/index.html.in index.html @ONLY)
set(page_scripts ${CMAKE_CURRENT_LIST_DIR}/page-texts.js ${CMAKE_CURRENT_LIST_DIR}/caloriva-page.js
                 ${CMAKE_CURRENT_LIST_DIR}/page-windows.js ${CMAKE_CURRENT_LIST_DIR}/page-offline.js)
# The page installed as an app opens in the language it showed when it was installed: one
# manifest per language, whose start_url keeps that ?lang= (page-offline.js links the page's).
set(page_manifests "")
foreach(language fr en)
    set(manifest ${CMAKE_CURRENT_BINARY_DIR}/manifest-${language}.webmanifest)
    file(CONFIGURE OUTPUT ${manifest} @ONLY CONTENT [[{
  "name": "Caloriva",
  "short_name": "Caloriva",
  "lang": "@language@",
  "start_url": "index.html?lang=@language@",
  "scope": "./",
  "display": "standalone",
  "background_color": "#c0c0c0",
  "icons": [
    { "src": "application_icon_192.png", "sizes": "192x192", "type": "image/png" },
    { "src": "application_icon_512.png", "sizes": "512x512", "type": "image/png" }
  ]
}
]])
    list(APPEND page_manifests ${manifest})
endforeach()
set(page_icons ${PROJECT_SOURCE_DIR}/assets/application_icon.png
               ${PROJECT_SOURCE_DIR}/assets/application_icon_192.png
               ${PROJECT_SOURCE_DIR}/assets/application_icon_512.png)
set(program_folder $<TARGET_FILE_DIR:caloriva>)
set(page_files ${program_folder}/caloriva.js ${program_folder}/caloriva.wasm
               ${program_folder}/qtloader.js ${CMAKE_CURRENT_BINARY_DIR}/index.html ${page_scripts}
               ${page_icons} ${page_manifests})
# The service worker keeps every file the page loads, by name.
set(page_file_names "")
foreach(file IN LISTS page_files)
    get_filename_component(name ${file} NAME)
    list(APPEND page_file_names ${name})
endforeach()
list(JOIN page_file_names "," page_file_names)
set(service_worker ${CMAKE_CURRENT_LIST_DIR}/service-worker.js.in)
add_custom_target(web_packages
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${package} ${package}.zip
    COMMAND ${CMAKE_COMMAND} -E make_directory ${package}
    COMMAND ${CMAKE_COMMAND} -E copy ${page_files} ${package}/
    COMMAND ${CMAKE_COMMAND} -DFOLDER=${package} -DFILES=${page_file_names}
            -DVERSION=${PROJECT_VERSION} -DTEMPLATE=${service_worker}
            -P ${CMAKE_CURRENT_LIST_DIR}/service_worker.cmake
    COMMAND ${CMAKE_COMMAND} -E tar cf ${package}.zip --format=zip ${package}
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
    DEPENDS caloriva ${CMAKE_CURRENT_LIST_DIR}/index.html.in ${page_scripts} ${service_worker}
            ${CMAKE_CURRENT_LIST_DIR}/service_worker.cmake
    COMMENT "Packing ${package} and ${package}.zip" VERBATIM)
