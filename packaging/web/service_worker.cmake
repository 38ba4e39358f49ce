# Writes the page's service-worker.js into the packed folder, once the folder holds its files:
# the program's version and each file's SHA-256, which the worker checks every file it keeps
# against, and a build stamp drawn from them, so that a rebuild at the same version is kept apart.
#   cmake -DFOLDER=<page's folder> -DFILES=<name,name,…> -DVERSION=<version>
#         -DTEMPLATE=<service-worker.js.in> -P service_worker.cmake
string(REPLACE "," ";" names "${FILES}")
set(entries "")
foreach(name IN LISTS names)
    file(SHA256 "${FOLDER}/${name}" sha256)
    string(APPEND entries "\n  \"${name}\": \"${sha256}\",")
endforeach()
set(CALORIVA_PAGE_FILES "{${entries}\n}")
set(CALORIVA_VERSION "${VERSION}")
string(SHA256 stamp "${entries}")
string(SUBSTRING "${stamp}" 0 12 CALORIVA_BUILD)
configure_file("${TEMPLATE}" "${FOLDER}/service-worker.js" @ONLY)
