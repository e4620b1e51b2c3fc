#!/usr/bin/env bash
# The installed desktop entry, AppStream data and manual pages pass their
# validators without a single remark.
# Usage: validate_test.sh PREFIX   (DATADIR, MANDIR set)
set -uo pipefail
PREFIX=$1

failures=0
# Runs a validator: it must succeed and say nothing but that it succeeded.
check() {
  local output status=0 remarks
  output=$("$@" 2>&1) || status=$?
  remarks=$(grep -v -e '^$' -e 'Validation was successful\.$' <<<"$output")
  if [ "$status" -ne 0 ] || [ -n "$remarks" ]; then
    echo "FAIL (exit $status): $*" >&2
    echo "$output" >&2
    failures=$((failures + 1))
  fi
}

check desktop-file-validate "$PREFIX/$DATADIR/applications/murvello.desktop"
check appstreamcli validate --no-net --pedantic "$PREFIX/$DATADIR/metainfo/net.murvello.murvello.metainfo.xml"
check appstreamcli validate-tree --no-net --pedantic "$PREFIX"
for page in murvello.6 murvello-lab.6; do
  check groff -man -Tutf8 -k -ww -z "$PREFIX/$MANDIR/man6/$page"
done

[ "$failures" -eq 0 ] || exit 1
echo "validate test passed"
