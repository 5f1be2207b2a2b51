# Debian 12 packages Daybrook needs, and a function that installs the missing ones.
# Sourced by run.sh and test.sh.

DAYBROOK_BUILD_PACKAGES=(
    build-essential cmake ninja-build pkg-config
    qt6-base-dev qt6-multimedia-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
    libsqlite3-dev sqlite3 libcurl4-openssl-dev libcpp-httplib-dev libssl-dev nlohmann-json3-dev
    libical-dev libsecret-1-dev
    libx11-dev libxcb1-dev libxcb-keysyms1-dev libxkbcommon-dev
    fonts-liberation
)
DAYBROOK_TEST_PACKAGES=(
    libgtest-dev libgmock-dev libbenchmark-dev
    xvfb xauth dbus-daemon xdotool trayer
    tzdata
    at-spi2-core python3-pyatspi
    radicale openssl gnome-keyring
    xandikos vdirsyncer khal python3-icalendar calcurse
)
# Only for building the fuzz targets (DAYBROOK_FUZZ, README "Fuzzing").
DAYBROOK_FUZZ_PACKAGES=(
    clang-14 libclang-rt-14-dev
)
DAYBROOK_RUN_PACKAGES=(
    xvfb xauth curl tzdata
)

# daybrook_install PACKAGE...: apt-get install of the packages not installed yet.
daybrook_install() {
    local missing=()
    local package
    for package in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("$package")
        fi
    done
    if [ ${#missing[@]} -eq 0 ]; then
        return 0
    fi
    echo "Installing: ${missing[*]}"
    local sudo=""
    if [ "$(id -u)" -ne 0 ]; then
        sudo="sudo"
    fi
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
}
