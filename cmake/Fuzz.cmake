# qv_add_fuzz_target(<name> SOURCE <file> [LIBS <target>...] [CORPUS <dir>])
#
# <file> defines LLVMFuzzerTestOneInput. CORPUS defaults to fuzz/corpus/<name>,
# where scripts/fuzz keeps the inputs it finds; it must hold at least one seed.
# Always builds <name>_replay and the CTest test <name>_corpus, which feeds every
# corpus input to the target. With QV_FUZZ and Clang, also builds the libFuzzer
# executable <name>. Both land in <build>/fuzz.
set(qv_fuzz_actif OFF)
if(QV_FUZZ)
    if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        set(qv_fuzz_actif ON)
        # Coverage instrumentation for the libraries the fuzz targets exercise.
        target_compile_options(qv_options INTERFACE -fsanitize=fuzzer-no-link)
    else()
        message(WARNING "QV_FUZZ needs Clang: only the corpus replay executables are built")
    endif()
endif()

function(qv_add_fuzz_target name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "SOURCE;CORPUS" "LIBS")
    if(NOT arg_SOURCE)
        message(FATAL_ERROR "qv_add_fuzz_target(${name}): SOURCE is required")
    endif()
    if(NOT arg_CORPUS)
        set(arg_CORPUS ${PROJECT_SOURCE_DIR}/fuzz/corpus/${name})
    endif()
    cmake_path(ABSOLUTE_PATH arg_CORPUS BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR})
    if(NOT IS_DIRECTORY ${arg_CORPUS})
        message(FATAL_ERROR "qv_add_fuzz_target(${name}): corpus ${arg_CORPUS} is missing; add at least one seed input")
    endif()

    add_executable(${name}_replay ${arg_SOURCE})
    target_link_libraries(${name}_replay PRIVATE ${arg_LIBS} qv_fuzz_replay qv_options)
    set_target_properties(${name}_replay PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
    add_test(NAME ${name}_corpus COMMAND ${name}_replay ${arg_CORPUS})

    if(qv_fuzz_actif)
        add_executable(${name} ${arg_SOURCE})
        target_link_libraries(${name} PRIVATE ${arg_LIBS} qv_options)
        target_compile_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined)
        target_link_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined)
        set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
    endif()
endfunction()
