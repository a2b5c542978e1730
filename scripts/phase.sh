# Sourced by the set-up and build scripts: runs one phase of the work with
# its output in a log file, and shows one line on the terminal for it,
# what it does and how long it took. On a failure it shows the log's last
# lines and where the whole log is, then stops with the phase's status.
#   phase "building the editor" cmake --build build
# The logs go into build/log/ (DOTORA_LOG_DIR), one file per phase name;
# DOTORA_VERBOSE=1 shows everything on the terminal instead.

phase_log_dir() {
  local dir=${DOTORA_LOG_DIR:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/build/log}
  mkdir -p "$dir"
  echo "$dir"
}

# The log file's name for a phase: its words joined by dashes.
phase_log_file() {
  local name
  name=$(tr -c 'A-Za-z0-9\n' '-' <<<"$1" | tr -s '-' | sed 's/^-//; s/-$//')
  echo "$(phase_log_dir)/${name:-phase}.log"
}

phase() {  # description command...
  local what=$1 start=$SECONDS status=0 log
  shift
  if [ "${DOTORA_VERBOSE:-}" = 1 ]; then
    echo "$what ..."
    "$@" || status=$?
  else
    log=$(phase_log_file "$what")
    printf '%s ... ' "$what"
    "$@" >"$log" 2>&1 </dev/null || status=$?
  fi
  if [ "$status" -ne 0 ]; then
    echo "failed after $((SECONDS - start)) s"
    if [ -n "${log:-}" ]; then
      echo "--- the last lines of $log:" >&2
      tail -n 25 "$log" >&2
      echo "--- the whole log: $log" >&2
    fi
    return "$status"
  fi
  echo "$((SECONDS - start)) s"
}
