# Configuring and building a build folder with Ninja. Sourced by the scripts,
# which run from the repository root.

# Compilations cached by ccache are shared between checkouts of the project;
# the sloppiness lets it cache the files compiled with a precompiled header.
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$PWD}
export CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-true}
export CCACHE_SLOPPINESS=${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}

# qv_configurer PRESET: configures build/PRESET from CMakePresets.json (test,
# release, bench, fuzz).
qv_configurer() {
    cmake --preset "$1"
}

# qv_compiler PRESET [TARGET...]: builds the given targets, or all, on every core.
qv_compiler() {
    local preset=$1
    shift
    local cibles=()
    if (($#)); then
        cibles=(--target "$@")
    fi
    cmake --build --preset "$preset" --parallel "$(nproc)" "${cibles[@]}"
}
