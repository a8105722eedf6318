#!/usr/bin/env bash
# Checks that includes run one way between the layers, and that the libraries which only the engine and the platforms
# may know of reach the game neither directly nor through an engine header.
set -euo pipefail
cd "${1:-$(dirname "$0")/../src}"

grep -rnE --include='*.h' --include='*.cpp' '^\s*#\s*include\s*["<]' -- * | awk '
BEGIN {
  may["engine"] = "engine"
  may["platform"] = "platform engine"
  may["foundation"] = "foundation engine"
  may["progress"] = "progress " may["foundation"]
  may["run"] = "run " may["progress"]
  may["menu"] = "menu " may["progress"]
  may["app"] = "app run " may["menu"]
  confined = "^(SDL|GL|EGL|KHR|nlohmann|stb|curl|boost|CLI|emscripten|ft2build|freetype)"
}
function layer(path) { sub(/\/.*/, "", path); return path }
function complain(i, problem) { print "src/" file[i] ":" line[i] ": " problem; ++faults }
{
  split($0, place, ":")
  file[NR] = place[1]
  line[NR] = place[2]
  match($0, /["<][^">]+/)
  target[NR] = substr($0, RSTART + 1, RLENGTH - 1)
  isOurs[NR] = substr($0, RSTART, 1) == "\"" || layer(target[NR]) in may
  if (target[NR] ~ confined) brings[target[NR]] = target[NR]
}
END {
  do {
    grew = 0
    for (i = 1; i <= NR; ++i) {
      if (layer(file[i]) == "engine" && target[i] in brings && !(file[i] in brings)) {
        brings[file[i]] = brings[target[i]]
        grew = 1
      }
    }
  } while (grew)

  for (i = 1; i <= NR; ++i) {
    from = layer(file[i])
    to = layer(target[i])
    if (file[i] ~ /^app\/[A-Za-z]*Main\.cpp$/) continue
    if (isOurs[i] && (!(to in may) || target[i] ~ /\.\./)) complain(i, "name " target[i] " by its path from src/")
    else if (isOurs[i] && !index(" " may[from] " ", " " to " ")) complain(i, from " may not include " to)
    else if (from != "engine" && from != "platform" && target[i] in brings) complain(i, from " may not see " brings[target[i]])
  }
  exit faults > 0
}'
