# caloriva_page_translations(<variable>): the page's translations as a JavaScript object,
# { language: { French source: translation } }, read from the context caloriva::Page of every
# translations/caloriva_<language>.ts, where lupdate gathers page-texts.js. A changed .ts file
# configures the build again.
function(caloriva_page_translations variable)
    file(GLOB ts_files ${PROJECT_SOURCE_DIR}/translations/caloriva_*.ts)
    set(languages "")
    string(ASCII 31 semicolon)
    foreach(ts ${ts_files})
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${ts})
        string(REGEX REPLACE ".*caloriva_(.*)\\.ts$" "\\1" language ${ts})
        file(READ ${ts} content)
        # A ";" would split CMake's lists: it stands as a character no XML text holds until the
        # texts are read.
        string(REPLACE ";" "${semicolon}" content "${content}")
        string(FIND "${content}" "<name>caloriva::Page</name>" start)
        if(start EQUAL -1)
            message(FATAL_ERROR "${ts} has none of the page's texts: run update_translations")
        endif()
        string(SUBSTRING "${content}" ${start} -1 content)
        string(FIND "${content}" "</context>" end)
        string(SUBSTRING "${content}" 0 ${end} content)
        string(REGEX MATCHALL "<source>[^<]*</source>[ \n]*<translation>[^<]*</translation>"
               messages "${content}")
        set(pairs "")
        foreach(message ${messages})
            string(REGEX REPLACE "<source>([^<]*)</source>.*" "\\1" source "${message}")
            string(REGEX REPLACE ".*<translation>([^<]*)</translation>" "\\1" translation
                   "${message}")
            string(REPLACE "${semicolon}" ";" source "${source}")
            string(REPLACE "${semicolon}" ";" translation "${translation}")
            caloriva_javascript_string(source "${source}")
            caloriva_javascript_string(translation "${translation}")
            string(APPEND pairs "\n        ${source}: ${translation},")
        endforeach()
        string(APPEND languages "\n      ${language}: {${pairs}\n      },")
    endforeach()
    set(${variable} "{${languages}\n    }" PARENT_SCOPE)
endfunction()

# caloriva_javascript_string(<variable> <xml text>): the text of a .ts file as a quoted JavaScript
# string.
function(caloriva_javascript_string variable text)
    string(REPLACE "&lt;" "<" text "${text}")
    string(REPLACE "&gt;" ">" text "${text}")
    string(REPLACE "&quot;" "\"" text "${text}")
    string(REPLACE "&apos;" "'" text "${text}")
    string(REPLACE "&amp;" "&" text "${text}")
    string(REPLACE "\\" "\\\\" text "${text}")
    string(REPLACE "\"" "\\\"" text "${text}")
    set(${variable} "\"${text}\"" PARENT_SCOPE)
endfunction()
