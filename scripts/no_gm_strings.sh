#!/usr/bin/env bash
# Fails when the given game binary holds any trace of the GM panel: its log lines, its class and
# page names, the bar's hooks for it. A release binary must hold none of them.
set -euo pipefail
binary="$1"
status=0
for needle in '[GM]' 'GM面板' '物品管理页' '套装获取页' '属性设置页' '系统设置页' '📦 物品管理'; do
    if grep -aqF -- "$needle" "$binary"; then
        echo "GM code in $binary: found \"$needle\"" >&2
        status=1
    fi
done
exit $status
