# Sourced by the screen-reader drills: a home of their own in a new folder $base, where the
# reader's speech goes to $base/spoken through the generic module and its sound to libao's
# null device, so that nothing waits for a sound server; and the drills' set, $base/s.txt.
# Exits 77 beside another reader of the same user's.
base="$(mktemp -d)"
export HOME="$base" XDG_CONFIG_HOME="$base/config" XDG_RUNTIME_DIR="$base/run"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher/modules"
echo "default_driver=null" > "$HOME/.libao"
cat > "$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" << CONF
AudioOutputMethod "libao"
AddModule "transcript" "sd_generic" "transcript.conf"
DefaultModule transcript
CONF
cat > "$XDG_CONFIG_HOME/speech-dispatcher/modules/transcript.conf" << CONF
GenericExecuteSynth "echo \\'\$LANGUAGE:\\' \\'\$DATA\\' >> $base/spoken"
AddVoice "ja" "MALE1" "ja"
AddVoice "en" "MALE1" "en"
GenericLanguage "ja" "ja" "utf-8"
GenericLanguage "en" "en" "utf-8"
CONF
# これは __ です。 / ペン 本, then 東京《とうきょう》 __ / x y, in file order.
printf '<<## Top ##>>\nT\nset\n\202\261\202\352\202\315 __ \202\305\202\267\201\102\n' > "$base/s.txt"
printf '#$\203\171\203\223#\226\173\n1\n' >> "$base/s.txt"
printf '\223\214\213\236\201\163\202\306\202\244\202\253\202\345\202\244\201\164 __\n#$x#y\n2\n' \
  >> "$base/s.txt"

# The reader stops at once beside another of the same user's, and then rendo is not heard.
others_running() { pgrep -u "$(id -u)" -x orca > /dev/null; }
skip_beside_other() {
  echo "skipped: another screen reader (orca) of this user is running, and it allows one a user"
  rm -rf "$base"
  exit 77
}
others_running && skip_beside_other
