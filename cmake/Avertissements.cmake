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
