# Builds libraries from Debian's own source packages (Debian's patches
# applied) into a cache folder outside the clone, named after everything that
# changes what is built, so a second run, or a later one in another clone,
# builds nothing. Sourced by scripts/build-windows-deps and
# scripts/build-web-deps, which set:
#   what       the name said in messages, and the cache's folder
#   packages   "source-package=version" in build order (each may use those before it)
#   tools      the commands the build needs, and who installs them
#   recipe     a function printing every input that changes what is built
#   build_NAME a function building one source package into $prefix
# and then call build_cached; its last line of output is the folder.
# MURVELLO_CACHE (default ${XDG_CACHE_HOME:-~/.cache}/murvello) moves the cache;
# JOBS (default 2) sets the compile jobs.

jobs=${JOBS:-2}

# The file names and folders of a package version leave out its epoch.
without_epoch() { echo "${1#*:}"; }

# The same bytes whatever the machine's folders and clock (the
# reproducible-builds practice): every compile says the cache's folder, where
# the sources and the prefix lie, as ".", and takes the time of the package's
# last Debian changelog entry. The build functions' own flags come after
# CFLAGS and CXXFLAGS, which CMake and the configure scripts read.
reproducible_environment() { # source-dir
  SOURCE_DATE_EPOCH=$(dpkg-parsechangelog -l "$1/debian/changelog" -S Timestamp)
  CFLAGS="-ffile-prefix-map=$cache=." CXXFLAGS="-ffile-prefix-map=$cache=."
  export SOURCE_DATE_EPOCH CFLAGS CXXFLAGS
}

# Debian's source packages through a private deb-src list: the system's own
# bookworm entry, its package lists untouched.
fetch_sources() {
  local sources=$1
  local apt_private=(-o Dir::Etc::sourceparts="$sources/apt" -o Dir::Etc::sourcelist=/dev/null
                     -o Dir::State::Lists="$sources/apt/lists" -o Dir::Cache="$sources/apt/cache")
  mkdir -p "$sources/apt/lists/partial" "$sources/apt/cache"
  cat > "$sources/apt/bookworm-src.sources" <<'SOURCES'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SOURCES
  local missing=() p
  for p in "${packages[@]}"; do
    [ -f "$sources/${p%%=*}_$(without_epoch "${p#*=}").dsc" ] || missing+=("$p")
  done
  [ ${#missing[@]} -gt 0 ] || return 0
  apt-get "${apt_private[@]}" -qq update
  (cd "$sources" && apt-get "${apt_private[@]}" -qq source --download-only "${missing[@]}")
}

build_cached() {
  local root=${MURVELLO_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/murvello}
  local cache=$root/$what
  local key
  key=$({ recipe; declare -f reproducible_environment; } | sha256sum | cut -c 1-16)
  prefix=$cache/$key

  mkdir -p "$cache"
  exec 9>"$cache/$key.lock"
  flock 9
  if [ -f "$prefix/.complete" ]; then
    echo "$what: cached in $prefix" >&2
    echo "$prefix"
    return 0
  fi

  local tool
  for tool in "${tools[@]}" dpkg-source dpkg-parsechangelog flock; do
    if ! command -v "$tool" >/dev/null; then
      echo "$what: $tool is missing (scripts/install-deps installs it)" >&2
      exit 1
    fi
  done

  local sources=$cache/sources
  local work=$cache/$key.build
  rm -rf "$prefix" "$work"
  mkdir -p "$prefix/share/licenses" "$work"
  echo "$what: building into $prefix" >&2
  { recipe; declare -f reproducible_environment; } >"$prefix/recipe.txt"
  fetch_sources "$sources"
  local started=$SECONDS p name version upstream source log
  for p in "${packages[@]}"; do
    name=${p%%=*} version=$(without_epoch "${p#*=}")
    upstream=${version%-*}
    source=$work/$name-${upstream%+*}
    log=$work/$name.log
    echo "$what: $name $version" >&2
    dpkg-source -q -x "$sources/${name}_$version.dsc" "$source" >"$log" 2>&1
    if ! (reproducible_environment "$source" && "build_$name" "$source") >>"$log" 2>&1; then
      tail -n 40 "$log" >&2
      echo "$what: $name failed; whole log in $log" >&2
      exit 1
    fi
    mkdir -p "$prefix/share/licenses/$name"
    cp "$source/debian/copyright" "$prefix/share/licenses/$name/"
    find "$source" -maxdepth 1 -type f \( -iname 'COPYING*' -o -iname 'LICENSE*' -o -iname 'LICENCE*' \) \
      -exec cp {} "$prefix/share/licenses/$name/" \;
  done
  rm -rf "$work"
  touch "$prefix/.complete"
  echo "$what: done in $((SECONDS - started)) s" >&2
  echo "$prefix"
}
