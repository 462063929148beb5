# The compiler's runtime libraries that the Windows program loads, as full
# paths in VELMORA_COMPILER_RUNTIME: installed beside the program, and on
# Wine's path for the test programs. A cross compiler knows where its
# runtime is; a compiler on Windows keeps it beside itself.
get_filename_component(compiler_dir ${CMAKE_CXX_COMPILER} DIRECTORY)
set(VELMORA_COMPILER_RUNTIME "")
foreach(runtime IN ITEMS libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${runtime}
        OUTPUT_VARIABLE runtime_path OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    if(NOT IS_ABSOLUTE ${runtime_path})
        set(runtime_path ${compiler_dir}/${runtime})
    endif()
    if(NOT EXISTS ${runtime_path})
        message(FATAL_ERROR "The compiler's runtime ${runtime} is neither where the compiler says nor beside it")
    endif()
    list(APPEND VELMORA_COMPILER_RUNTIME ${runtime_path})
endforeach()
