#!/bin/sh
# Lists the symbols of the given libraries that lie in writable data (.data, .bss and their
# variants, but not .data.rel.ro, which is read-only once relocated) and fails when there is any.
# DW.ref.* are the compiler's references for exception handling, not our data; $d and $x are the
# ARM ELF mapping symbols, which mark data and code in a section and name no variable. The count of
# files read is each thread's own (thread-local), which tests compare before and after a computation.
set -eu
zapisovatelna=$(nm -C --defined-only -f sysv "$@" |
    awk -F'|' '{ gsub(/ +$/, "", $7); gsub(/^ +/, "", $7) } $7 ~ /^\.(data|bss|tbss|tdata)/ && $7 !~ /^\.data\.rel\.ro/ { print $1 " (" $7 ")" }' |
    grep -v -e '^DW\.ref\.' -e '^\$[dx] ' -e '^(anonymous namespace)::prectenychSouboru (\.tbss)$' || true)
if [ -n "$zapisovatelna" ]; then
    echo "Zapisovatelná globální data:"
    echo "$zapisovatelna"
    exit 1
fi
