# The folder of this user's fuzzing runs, read by scripts/fuzz-check and
# scripts/fuzz-long: "puckforge-fuzz" in the user's own cache folder
# ($XDG_CACHE_HOME, or ~/.cache), the same path for every run of one user,
# wherever the checkout lies. It holds the fixed path the harnesses build
# through, the lock that makes a second check wait for the first, and the
# runs' working folder. It lies where only its user makes names, and only
# its owner can enter it, so no other user can take its name first or put a
# folder or a link where a run writes; a path there that is anything else (a
# link, a file, another user's folder, a folder others may enter) is
# refused, never used or removed.

# The user's own cache folder: $XDG_CACHE_HOME when it is an absolute path,
# else .cache in the home ($HOME, or where HOME is not set the one the system
# gives the user); nothing when neither can be known, or the home is /.
user_cache_folder() {
  case ${XDG_CACHE_HOME:-} in
    /*) echo "$XDG_CACHE_HOME" ;;
    *)
      local home=${HOME:-$(getent passwd "$(id -u)" | cut -d: -f6)}
      [ -n "$home" ] && [ "$home" != / ] && echo "$home/.cache"
      ;;
  esac
}

# Prints the folder's path once it is this user's own (made if missing), or
# the reason it cannot be on the standard error, returning 1.
#   own_fuzz_folder [parent]   (parent: the user's cache folder unless given)
own_fuzz_folder() {
  local parent=${1:-$(user_cache_folder)}
  if [ -z "$parent" ]; then
    echo "The fuzzing runs need a folder of this user's own: set HOME (or XDG_CACHE_HOME) to a folder of yours, then run again." >&2
    return 1
  fi
  local folder=$parent/puckforge-fuzz
  mkdir -p "$parent" 2>/dev/null || true
  mkdir -m 700 "$folder" 2>/dev/null || true
  if [ ! -e "$folder" ] && [ ! -L "$folder" ]; then
    echo "The fuzzing runs' own folder $folder cannot be made: $parent cannot be written. Set XDG_CACHE_HOME to a folder of yours, then run again." >&2
    return 1
  fi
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
