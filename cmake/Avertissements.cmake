# Compiler warnings for the project's own code.
target_compile_options(qv_options INTERFACE
    -Wall
    -Wextra
    -Wpedantic
    -Wshadow
    -Wnon-virtual-dtor
    -Wold-style-cast
    -Woverloaded-virtual
    -Wimplicit-fallthrough
)

if(QV_WERROR)
    target_compile_options(qv_options INTERFACE -Werror)
endif()

# GCC 12 reports -Wrestrict on "literal" + std::string once inlined at -O2
# and above, a false positive of its own string headers (GCC bug 105329).
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(qv_options INTERFACE -Wno-restrict)
endif()
