# What ./run, ./test and bench/run do first. Sourced, with $root set to the top of the checkout.

# What the program needs to be built and to run.
packages=(
    g++ cmake ninja-build ccache
    qt6-base-dev qt6-svg-dev qt6-qpa-plugins libgl-dev fonts-liberation
    postgresql libpq-dev
    libfmt-dev libsodium-dev libsimpleini-dev libkainjow-mustache-dev
)
# What the tests, the gallery and the benchmarks need besides.
test_packages=(clang-format postgresql-15-plpgsql-check libgtest-dev libgmock-dev poppler-utils)

# install_packages [MORE PACKAGES...]: installs those of the list and the more that are missing. Without root and
# without sudo it only says what an administrator should install.
install_packages() {
    local missing=() package as_root=()
    for package in "${packages[@]}" "$@"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    if ((EUID != 0)) && ! command -v sudo >/dev/null; then
        printf 'Some packages are missing, and only an administrator can install them here. Ask one to run:\n\n' >&2
        printf '    apt-get install --no-install-recommends %s\n\n' "${missing[*]}" >&2
        exit 1
    fi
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
