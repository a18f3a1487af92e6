# Regenerates text/invisible_code_points.h into OUTPUT and fails when it differs from the one in
# the source tree. Run with -DPYTHON=... -DSOURCE=<source folder> -DOUTPUT=<file>.
execute_process(
    COMMAND ${PYTHON} ${SOURCE}/tools/generate/generate_invisible_code_points.py
    OUTPUT_FILE ${OUTPUT}
    RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "the generator failed (is Debian's unicode-data installed?)")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${SOURCE}/text/invisible_code_points.h
                        ${OUTPUT} RESULT_VARIABLE differs)
if(differs)
    message(FATAL_ERROR "text/invisible_code_points.h is out of date: run "
                        "tools/generate/generate_invisible_code_points.py > text/invisible_code_points.h")
endif()
