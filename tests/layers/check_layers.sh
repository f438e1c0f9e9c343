#!/usr/bin/env bash
# check_layers.sh ROOT: fails when a file of a Qt-free layer (or of its tests) includes a Qt
# header or a header of the Qt binding in ui/. Only ui/ and app/ may; everything below them
# runs headless.
set -euo pipefail
cd "$1"

layers=(core model data calc expr calendar forms)
tests=(tests/core tests/model tests/data tests/calc tests/expr tests/calendar tests/forms
  tests/scenario tests/support tests/fuzz)
folders=()
for folder in "${layers[@]}" "${tests[@]}"; do
  [ -d "$folder" ] && folders+=("$folder")
done

# <QWidget>, <QtCore/…>, "ui/…", <qglobal.h>
pattern='^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"](Q[A-Za-z]|Qt[A-Za-z]*/|q[a-z_]+\.h|ui/)'
if hits=$(grep -rnE "$pattern" --include='*.h' --include='*.cpp' "${folders[@]}"); then
  echo "Qt or the binding included below ui/:"
  echo "$hits"
  exit 1
fi
echo "no Qt below ui/ (${folders[*]})"
