# The folder of this user's fuzzing runs, read by scripts/fuzz-check and
# scripts/fuzz-long: /tmp/puckforge-fuzz-<user id>, the same path for every
# run of one user, wherever the checkout lies. It holds the fixed path the
# harnesses build through, the lock that makes a second check wait for the
# first, and the runs' working folder. Only its owner can enter it, so no
# other user can put a folder or a link where a run writes; a path there
# that is anything else (a link, a file, another user's folder, a folder
# others may enter) is refused, never used or removed.

# Prints the folder's path once it is this user's own (made if missing), or
# the reason it cannot be on the standard error, returning 1.
#   own_fuzz_folder [parent]   (parent: /tmp unless given)
own_fuzz_folder() {
  local folder=${1:-/tmp}/puckforge-fuzz-$(id -u)
  mkdir -m 700 "$folder" 2>/dev/null || true
  local problem=""
  if [ -L "$folder" ]; then problem="it is a link"
  elif [ ! -d "$folder" ]; then problem="it is not a folder"
  elif [ "$(stat -c %u "$folder")" != "$(id -u)" ]; then problem="it belongs to $(stat -c %U "$folder")"
  elif [ "$(stat -c %a "$folder")" != 700 ]; then problem="others may enter it (mode $(stat -c %a "$folder"), not 700)"
  fi
  if [ -n "$problem" ]; then
    echo "The fuzzing runs' own folder $folder cannot be used: $problem. Remove it (or ask its owner to), then run again." >&2
    return 1
  fi
  echo "$folder"
}
