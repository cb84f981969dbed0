# Debian packages: the list the build and the tests need, and their installation.
# Sourced by the scripts.

# Everything needed to build the editor, run its tests and its benchmarks.
QV_PAQUETS=(
    build-essential cmake ninja-build pkg-config
    libgtest-dev libgmock-dev libbenchmark-dev
    qt6-base-dev qt6-translations-l10n fonts-liberation2 fonts-dejavu-core xvfb
)

qv_liste_a_jour=false

# qv_installer_paquets PACKAGE...: installs those of the packages that are missing.
qv_installer_paquets() {
    local manquants=() paquet
    for paquet in "$@"; do
        if [[ $(dpkg-query -W -f='${Status}' "$paquet" 2>/dev/null) != "install ok installed" ]]; then
            manquants+=("$paquet")
        fi
    done
    ((${#manquants[@]})) || return 0

    local sudo=()
    ((EUID == 0)) || sudo=(sudo)
    if ! $qv_liste_a_jour; then
        "${sudo[@]}" apt-get update
        qv_liste_a_jour=true
    fi
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y --no-install-recommends "${manquants[@]}"
}
