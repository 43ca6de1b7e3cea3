#!/usr/bin/env bash
# pelundo-cmd end to end: its exact line protocol over a real directory.
set -euo pipefail
cmd=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail=0
expect() {  # expect NAME DIR INPUT EXPECTED
  local got
  got=$(printf '%s\n' "$3" | "$cmd" --dir "$2")
  if [ "$got" != "$4" ]; then
    echo "FAIL $1"; echo "  expected: $4"; echo "  got:      $got"; fail=1
  fi
}
keys_missing='{"error":{"code":"keys_missing","message":"Anahtar dosyası bulunamadı. Verinize dokunulmadı; bir yedek dosyası ve kurtarma anahtarıyla geri yükleyebilirsiniz."}}'

expect "empty directory is new" "$work/fresh" '{"cmd":"vault_status"}' '{"ok":"new"}'
[ -e "$work/fresh" ] && { echo "FAIL the directory was created"; fail=1; }
mkdir -p "$work/db-only" && : > "$work/db-only/tessarin.db"
expect "database without keys" "$work/db-only" '{"cmd":"vault_status","args":{}}' "$keys_missing"
expect "lock answers null" "$work/fresh" '{"cmd":"vault_lock","args":{}}' '{"ok":null}'
expect "unknown command" "$work/fresh" '{"cmd":"vault_statu"}' '{"error":"command vault_statu not found"}'
expect "one line per call, in order" "$work/fresh" \
  "$(printf '%s\n' '{"cmd":"vault_status"}' '' '{"cmd":"x"}' '{"cmd":"vault_lock"}')" \
  "$(printf '%s\n' '{"ok":"new"}' '{"error":"command x not found"}' '{"ok":null}')"
got=$(printf 'not json\n' | "$cmd" --dir "$work/fresh")
case "$got" in '{"error":"invalid request: '*) ;; *) echo "FAIL malformed line: $got"; fail=1 ;; esac
"$cmd" >/dev/null 2>&1 </dev/null && { echo "FAIL no --dir accepted"; fail=1; }
exit $fail
