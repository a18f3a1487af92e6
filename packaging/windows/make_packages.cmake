# Run by the windows_packages target with BUILD_DIR, NSI, PACKAGE_NAME and STRIP: stages the
# installation (stripped) in BUILD_DIR/staged/PACKAGE_NAME, then writes PACKAGE_NAME-setup.exe
# and PACKAGE_NAME-windows-x64.zip, which unpacks into a folder of its own, to BUILD_DIR/packages.
set(staged_root ${BUILD_DIR}/staged)
set(staged ${staged_root}/${PACKAGE_NAME})
set(packages ${BUILD_DIR}/packages)
file(REMOVE_RECURSE ${staged_root} ${packages})
file(MAKE_DIRECTORY ${packages})

execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${staged}
                OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
file(GLOB programs ${staged}/*.exe)
execute_process(COMMAND ${STRIP} ${programs} COMMAND_ERROR_IS_FATAL ANY)

# The apps list shows the installed size, in KiB.
file(GLOB_RECURSE staged_files ${staged}/*)
set(size 0)
foreach(file IN LISTS staged_files)
    file(SIZE ${file} file_size)
    math(EXPR size "${size} + ${file_size}")
endforeach()
math(EXPR size_kb "(${size} + 1023) / 1024")

execute_process(COMMAND makensis -V2 -DSTAGED=${staged} -DSIZE_KB=${size_kb}
                        -DOUTPUT=${packages}/${PACKAGE_NAME}-setup.exe ${NSI}
                COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf ${packages}/${PACKAGE_NAME}-windows-x64.zip
                        --format=zip ${PACKAGE_NAME}
                WORKING_DIRECTORY ${staged_root} COMMAND_ERROR_IS_FATAL ANY)
message(STATUS "Windows packages in ${packages}")
