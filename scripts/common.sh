# Shared by the scripts: the checkout's root, the parallelism and the compiler cache settings.
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# One compile job per core, but no more than the memory holds: a sanitizer build of the network files
# takes up to 1.5 GB a job.
jobs="$(nproc 2>/dev/null || echo 4)"
mem_kb="$(awk '/MemAvailable/ {print $2}' /proc/meminfo 2>/dev/null || echo 0)"
mem_jobs=$(( mem_kb / (1536 * 1024) ))
if [ "$mem_jobs" -ge 1 ] && [ "$mem_jobs" -lt "$jobs" ]; then jobs="$mem_jobs"; fi
# The test build's compile flags (scripts/test); the release check compiles with the same, so that it shares
# the test build's cached objects.
rv_test_cxx_flags="-O1 -g1"
export CCACHE_BASEDIR="$root"
export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/rivuruv-ccache}"
export CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-16G}"
export CCACHE_NOHASHDIR=1
export CCACHE_SLOPPINESS="${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}"

# Configures the build folder $1 with Ninja (scripts/setup installs it) and the further arguments. Ninja
# starts a target's compiles without waiting for the libraries it links, so the whole build runs in parallel.
# A folder that another generator made is made anew: CMake cannot switch generators in place.
rv_configure() {
  local dir="$1"
  shift
  if [ -f "$dir/CMakeCache.txt" ] && ! grep -qx 'CMAKE_GENERATOR:INTERNAL=Ninja' "$dir/CMakeCache.txt"; then
    rm -rf "$dir"
  fi
  cmake -S "$root" -B "$dir" -G Ninja "$@"
}
