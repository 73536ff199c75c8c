#!/usr/bin/env bash
# Checks the manual pages: man renders each without a warning, and every command word and
# option that the programs' own usage texts name appears in the page of that program.
#   CheckManPages.sh BIN-FOLDER MAN-FOLDER
set -euo pipefail
bin=$1
pages=$2
failed=0

for page in "$pages"/*.1; do
  warnings=$(MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
  if [ -n "$warnings" ]; then
    echo "man reports for $page:"; echo "$warnings"; failed=1
  fi
done

# Words of a usage text: "/s", "-root", "--help", "--out", and for the tool its subcommands
# with their actions ("reg get", "profile export", "snapshot").
usage_words() {
  grep -oE '(^|[ [(])(/[a-z]|--?[a-z][a-z-]*)' | sed -E 's/^[ [(]//'
}
command_words() {
  grep -oE 'tidepane [a-z][a-z-]*( [a-z][a-z-]*)?' | sed -E 's/^tidepane //; s/ (FILE|KEYPATH|NAME|TEXT)$//'
}

check_page() {
  local page=$1 words=$2 text
  text=$(MANWIDTH=400 man -l "$page" 2>/dev/null)
  while IFS= read -r word; do
    [ -z "$word" ] && continue
    if ! grep -qF -- "$word" <<<"$text"; then
      echo "$(basename "$page") does not name \"$word\""; failed=1
    fi
  done <<<"$words"
}

saver_help=$("$bin/TidepaneSaver" --help)
check_page "$pages/TidepaneSaver.1" "$(usage_words <<<"$saver_help" | sort -u)"

tool_usage=$("$bin/tidepane" 2>&1 || true)
check_page "$pages/tidepane.1" "$( (usage_words <<<"$tool_usage"; command_words <<<"$tool_usage") | sort -u)"

exit $failed
