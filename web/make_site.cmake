# Assembles the web site and its zip; run by the build (cmake -P) once the program is linked.
# In: SITE, ZIP, VERSION, PROGRAM_DIR (velmora.js, velmora.wasm, qtloader.js and the page's texts,
# page_texts.js), PAGE_DIR (the page's own files and the service worker's template), ICON_TOOL (the
# Linux build's icon drawer).
# The policies of today, under which an @WORD@ in a file's text is left as it is.
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE ${SITE})
file(MAKE_DIRECTORY ${SITE})
set(program_files ${PROGRAM_DIR}/velmora.js ${PROGRAM_DIR}/velmora.wasm ${PROGRAM_DIR}/qtloader.js
    ${PROGRAM_DIR}/page_texts.js)
set(page_files ${PAGE_DIR}/index.html ${PAGE_DIR}/page.js ${PAGE_DIR}/manifest.webmanifest)
file(COPY ${program_files} ${page_files} DESTINATION ${SITE})

# The program's size as it arrives, for the loading bar, whatever the server's compression.
file(SIZE ${PROGRAM_DIR}/velmora.wasm program_bytes)
file(READ ${PAGE_DIR}/page.js page_script)
string(REPLACE "@PROGRAM_BYTES@" "${program_bytes}" page_script "${page_script}")
file(WRITE ${SITE}/page.js "${page_script}")

# The large files also compressed, once and at the strongest, for a server that sends a file's
# compressed copy where the browser takes it (README says how to set the common ones up): gzip
# (-n: the same bytes for the same file) and brotli.
find_program(BROTLI brotli REQUIRED)
find_program(GZIP gzip REQUIRED)
foreach(large velmora.wasm velmora.js)
    execute_process(COMMAND ${GZIP} -9 -n -k -f ${SITE}/${large} COMMAND_ERROR_IS_FATAL ANY)
    execute_process(COMMAND ${BROTLI} -q 11 -k -f ${SITE}/${large} COMMAND_ERROR_IS_FATAL ANY)
endforeach()

# A new program is a new set of kept files: the service worker's name for them says which.
set(hashes "")
foreach(file IN LISTS program_files page_files)
    file(SHA256 ${file} hash)
    string(APPEND hashes ${hash})
endforeach()
string(SHA256 build_id "${hashes}")
string(SUBSTRING ${build_id} 0 12 build_id)
file(READ ${PAGE_DIR}/service-worker.js worker)
string(REPLACE "@VERSION@" "${VERSION}-${build_id}" worker "${worker}")
file(WRITE ${SITE}/service-worker.js "${worker}")

foreach(size 32 192 512)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
                            ${ICON_TOOL} ${size} ${SITE}/icon-${size}.png
                    COMMAND_ERROR_IS_FATAL ANY)
endforeach()

# The zip of an older version goes: the folder holds the zip of this build alone.
get_filename_component(zip_folder ${ZIP} DIRECTORY)
file(GLOB older_zips ${zip_folder}/*.zip)
if(older_zips)
    file(REMOVE ${older_zips})
endif()
file(MAKE_DIRECTORY ${zip_folder})
execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf ${ZIP} --format=zip .
                WORKING_DIRECTORY ${SITE} COMMAND_ERROR_IS_FATAL ANY)
