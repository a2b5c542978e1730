# Shared by scripts/setup-wine32.sh and scripts/wine32.sh: where the 32-bit
# Wine chroot lives and whether this machine can run it.

# What the chroot holds; a chroot made from another recipe is made again.
WINE32_RECIPE="bookworm wine wine64 wine32:i386 locales ja_JP.UTF-8 fonts-ipafont-gothic qemu-user/bookworm-backports v1"

wine32_cache() {
  if [ -n "${DOTORA_WINE32_CACHE:-}" ]; then
    echo "$DOTORA_WINE32_CACHE"
  elif [ "$(id -u)" -eq 0 ]; then
    echo /var/cache/dotora/wine32
  else
    echo "${XDG_CACHE_HOME:-$HOME/.cache}/dotora/wine32"
  fi
}
wine32_root() { echo "$(wine32_cache)/root"; }
# The Wine prefix the tests run the 32-bit programs in.
wine32_prefix() { echo "$(wine32_cache)/prefixes/dotora"; }

# The chroot's 32-bit code runs through a binfmt_misc handler registered in
# a private user namespace only, so nothing changes on the machine: that
# needs user namespaces and a kernel that gives each one its own
# binfmt_misc (Linux 6.7 or later). Says why when it cannot.
wine32_can_run_here() {
  if ! unshare --map-root-user --mount true 2>/dev/null; then
    echo "dotora: 32-bit Wine cannot run here: this machine allows no user namespaces" \
      "(unshare --map-root-user failed; see kernel.unprivileged_userns_clone or user.max_user_namespaces)" >&2
    return 1
  fi
  if ! unshare --map-root-user --mount --propagation private \
    sh -c 'mount -t binfmt_misc binfmt_misc /proc/sys/fs/binfmt_misc && [ -e /proc/sys/fs/binfmt_misc/register ]' 2>/dev/null; then
    echo "dotora: 32-bit Wine cannot run here: this kernel ($(uname -r)) gives a user namespace no binfmt_misc" \
      "of its own (Linux 6.7 or later does), so 32-bit code cannot be handed to qemu without changing the machine" >&2
    return 1
  fi
}
