#!/usr/bin/env bash
# Draws the areas of a motif profile over its picture, for reviewing where the effects sit.
#   scripts/draw-motif-areas.sh resources/themes/lake-dusk.mtp [out.png]
# Stored points are twips of the path editor's 4995 x 3735-twip frame, less the editor's handle
# offset of 97.5 twips; they are mapped onto the picture's own pixels the way the animation maps
# them onto the drawn picture. Colours: waves blue, snow white, bubbles cyan, smoke orange,
# barrier red. Each area is labelled with its path number.
set -euo pipefail

profile=${1:?usage: $0 PROFILE.mtp [OUT.png]}
base=${profile%.*}
out=${2:-${base##*/}-areas.png}

picture=""
for ext in jpg JPG jpeg png PNG bmp BMP gif GIF tif TIF tiff; do
    if [[ -f "$base.$ext" ]]; then picture="$base.$ext"; break; fi
done
[[ -n $picture ]] || { echo "no picture beside $profile" >&2; exit 1; }
read -r width height < <(identify -format '%w %h\n' "$picture" | head -n 1)

# One line per area in use: "<path number> <effect> <x,y;x,y;...>".
areas=$(tr -d '\r' < "$profile" | awk '
    /^\[.*\]$/ { section = tolower(substr($0, 2, length($0) - 2)); next }
    {
        eq = index($0, "="); if (eq == 0) next
        key = tolower(substr($0, 1, eq - 1)); value = substr($0, eq + 1)
        if (section == "path" && key ~ /^points[0-9]*$/) {
            n = substr(key, 7); if (n == "") n = 1
            if (!(n in points)) points[n] = value
        } else if (section ~ /^path[0-9]+$/ && key == "effect") {
            n = substr(section, 5); if (!(n in effect)) effect[n] = value
        }
    }
    END {
        for (n = 1; n <= 15; n++) {
            if (!(n in points) || points[n] !~ /;/) continue
            e = (n in effect && effect[n] != "") ? effect[n] : "Ripple"
            print n, e, points[n]
        }
    }')

draw=()
while read -r number effect points; do
    [[ -n ${number:-} ]] || continue
    case $effect in
        Ripple) colour='0,90,255' ;;
        Snow) colour='255,255,255' ;;
        Bubble) colour='0,230,230' ;;
        Smoke) colour='255,140,0' ;;
        Delete) colour='255,0,0' ;;
        *) colour='128,128,128' ;;
    esac
    polygon=$(awk -v w="$width" -v h="$height" -v s="$points" 'BEGIN {
        n = split(s, pairs, ";")
        for (i = 1; i <= n; i++) {
            if (split(pairs[i], xy, ",") < 2) continue
            printf "%s%.1f,%.1f", (out++ ? " " : ""), (xy[1] + 97.5) * w / 4995, (xy[2] + 97.5) * h / 3735
        }
    }')
    label=${polygon%% *}
    draw+=(-fill "rgba($colour,0.35)" -stroke "rgb($colour)" -strokewidth 2 -draw "polygon $polygon"
           -stroke none -fill black -pointsize 18 -undercolor "rgba($colour,0.8)" -draw "text $label '$number $effect'")
done <<< "$areas"

convert "$picture" "${draw[@]}" "$out"
echo "$out"
