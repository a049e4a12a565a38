#!/usr/bin/env bash
# Fails when an include points against app -> content -> game -> sdk -> engine.
cd "$(dirname "$0")/../src" || exit 1
above='app'
status=0
for layer in content game sdk engine; do
    grep -rnE "#include \"($above)/" "$layer" && status=1
    above+="|$layer"
done
exit $status
