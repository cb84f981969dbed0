# Configuring and building a build folder with Ninja. Sourced by the scripts,
# which run from the repository root.

# Compilations cached by ccache are shared between checkouts of the project.
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$PWD}
export CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-true}

# qv_configurer BUILD_DIR [CMAKE_ARGUMENT...]
qv_configurer() {
    local dossier=$1
    shift
    cmake -S . -B "$dossier" -G Ninja "$@"
}

# qv_compiler BUILD_DIR [TARGET...]: builds the given targets, or all, on every core.
qv_compiler() {
    local dossier=$1
    shift
    local cibles=()
    if (($#)); then
        cibles=(--target "$@")
    fi
    cmake --build "$dossier" --parallel "$(nproc)" "${cibles[@]}"
}
