# What ./run, ./test and bench/run do first. Sourced, with $root set to the top of the checkout.

packages=(
    g++ cmake ninja-build ccache clang-format
    qt6-base-dev qt6-svg-dev qt6-qpa-plugins libgl-dev fonts-liberation
    postgresql libpq-dev postgresql-15-plpgsql-check
    libfmt-dev libsodium-dev libsimpleini-dev libkainjow-mustache-dev
    libgtest-dev libgmock-dev poppler-utils
)

install_packages() {
    local missing=() package as_root=()
    for package in "${packages[@]}"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

# build FOLDER TARGET [CMAKE OPTIONS...]
build() {
    local folder=$1 target=$2
    shift 2
    export CCACHE_BASEDIR=$root CCACHE_NOHASHDIR=1
    [[ -f $folder/build.ninja ]] ||
        cmake -S "$root" -B "$folder" -G Ninja -DCMAKE_CXX_COMPILER_LAUNCHER=ccache --log-level=WARNING "$@"
    cmake --build "$folder" --target "$target"
}

# build_for_tests FOLDER TARGET [SANITIZERS]
build_for_tests() {
    build "$1" "$2" -DCMAKE_CXX_FLAGS="-g1 -D_GLIBCXX_ASSERTIONS" -DKESTROVA_SANITIZER="${3:-}"
}
