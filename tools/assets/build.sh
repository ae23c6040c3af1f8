#!/usr/bin/env bash
# Rebuilds every picture under assets/ from its source: Material Design Icons and flag-icons (fetched
# from the npm registry into a scratch folder) and our own SVG drawings under assets/src/.
# The PNGs it writes are committed, so building the client never needs this script or the network.
#
#   tools/assets/build.sh            # scratch folder /tmp/assets-src (OSTREL_ASSETS_SRC overrides)
#
# Needs node/npm, rsvg-convert (librsvg2-bin), ImageMagick and optipng.
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
scratch=${OSTREL_ASSETS_SRC:-/tmp/assets-src}
assets=$root/assets
images=$assets/images
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Versions are pinned so that a rebuild gives the same pictures; assets/LICENSES.md names them too.
icons_package=@material-design-icons/svg@0.14.15
flags_package=flag-icons@7.6.0

for tool in npm rsvg-convert convert optipng; do
    command -v "$tool" >/dev/null || { echo "missing tool: $tool" >&2; exit 1; }
done

mkdir -p "$scratch"
[ -f "$scratch/package.json" ] || echo '{"private": true}' >"$scratch/package.json"
npm install --prefix "$scratch" --no-audit --no-fund --silent "$icons_package" "$flags_package"
icons=$scratch/node_modules/@material-design-icons/svg
flags=$scratch/node_modules/flag-icons/flags/4x3

brand_from='#7589EB'
brand_to='#60A8F4'
field_grey='#7D8BA6' # icons in front of text fields
arrow_grey='#B3BCCB' # row arrows and the unselected mark

optimise() { optipng -quiet -o2 -strip all "$@"; }

# The paths of a Material icon, without its <svg> wrapper.
glyph() { sed -e 's|<svg[^>]*>||' -e 's|</svg>||' "$icons/$1.svg"; }

gradient() { # id x1 y1 x2 y2
    printf '<linearGradient id="%s" gradientUnits="userSpaceOnUse" x1="%s" y1="%s" x2="%s" y2="%s">' "$@"
    printf '<stop offset="0" stop-color="%s"/><stop offset="1" stop-color="%s"/></linearGradient>' \
        "$brand_from" "$brand_to"
}

# A Material icon filled with one colour, or with the brand gradient for the colour "brand".
tinted_svg() { # icon colour
    local fill=$2 defs=''
    if [ "$2" = brand ]; then
        fill='url(#brand)'
        defs="<defs>$(gradient brand 2 2 22 22)</defs>"
    fi
    printf '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 24 24">%s<g fill="%s">%s</g></svg>\n' \
        "$defs" "$fill" "$(glyph "$1")"
}

# A feature picture: the icon in white on a disc in the brand gradient.
feature_svg() { # icon
    printf '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 48 48"><defs>%s</defs>' "$(gradient brand 0 0 48 48)"
    printf '<circle cx="24" cy="24" r="24" fill="url(#brand)"/>'
    printf '<g fill="#fff" transform="translate(11 11) scale(1.0833)">%s</g></svg>\n' "$(glyph "$1")"
}

# Renders an SVG large, trims it to what it draws and fits that into a width x height picture,
# leaving the given share of the shorter side as a margin, so that the screens can show each
# picture at the size and aspect they name.
fit() { # svg png width height margin-percent
    local svg=$1 png=$2 width=$3 height=$4
    local pad=$(((width < height ? width : height) * $5 / 100))
    rsvg-convert -w 512 -h 512 "$svg" -o "$work/big.png"
    convert "$work/big.png" -trim +repage -filter Lanczos -resize "$((width - 2 * pad))x$((height - 2 * pad))" \
        -background none -gravity center -extent "${width}x${height}" "PNG32:$png"
}

# name  icon  colour  width  height  margin% — sizes are about 4x the logical sizes the screens use.
icon_table() {
    cat <<'EOF'
username         round/person                  field  86  96  8
email            round/email                   field 106  96  8
password         round/lock                    field  96  96  8
confirm_password round/verified_user           field  96  96  8
account          round/account_circle          brand  96  96  6
affiliate        round/account_balance_wallet  brand  96  96  8
agent            round/supervisor_account      brand  86  96  4
history          round/payments                brand 120  96  8
referral         round/sell                    brand  78  96  6
date             round/event                   brand  96  96  8
terms            round/description             brand  80  96  6
language         round/translate               brand  96  96  8
share            round/share                   brand  96  96  8
chat             round/chat                    brand  96  96  8
about            round/logout                  brand  96  96  8
selected         round/check                   brand  96  96 12
selected_node    round/check_circle            brand  96  96  6
selected_method  round/check_circle            brand  96  96  6
unselected_method round/radio_button_unchecked arrow  96  96  6
arrow_right      round/arrow_forward_ios       arrow  56  96 14
EOF
}

build_icons() {
    local name icon colour width height margin
    while read -r name icon colour width height margin; do
        case $colour in
        field) colour=$field_grey ;;
        arrow) colour=$arrow_grey ;;
        esac
        tinted_svg "$icon" "$colour" >"$work/$name.svg"
        fit "$work/$name.svg" "$images/$name.png" "$width" "$height" "$margin"
    done < <(icon_table)
    local feature
    for feature in rocket:round/rocket_launch lock:round/lock 4k:round/4k globe:round/public; do
        feature_svg "${feature#*:}" >"$work/${feature%%:*}.svg"
        rsvg-convert -w 128 -h 128 "$work/${feature%%:*}.svg" -o "$images/${feature%%:*}.png"
    done
}

build_own_drawings() {
    rsvg-convert -w 128 -h 128 "$assets/src/ad2.svg" -o "$images/ad2.png"
    rsvg-convert -w 256 -h 256 "$assets/src/logo.svg" -o "$images/logo.png"
    rsvg-convert -w 96 -h 96 "$assets/src/pro.svg" -o "$images/pro.png"
    rsvg-convert -w 96 -h 96 "$assets/src/free.svg" -o "$images/free.png"
    rsvg-convert -w 96 -h 96 "$assets/src/settings.svg" -o "$images/settings.png"
    rsvg-convert -w 104 -h 104 "$assets/src/back.svg" -o "$images/back.png"
    rsvg-convert -w 104 -h 104 "$assets/src/cancel.svg" -o "$images/cancel.png"
    rsvg-convert -w 48 -h 72 "$assets/src/forward_white.svg" -o "$images/forward_white.png"
    for state in disconnected connecting connected; do
        rsvg-convert -w 64 -h 64 "$assets/src/tray_$state.svg" -o "$images/tray_$state.png"
    done
    local drawing
    for drawing in star star_outline search; do
        rsvg-convert -w 96 -h 96 "$assets/src/$drawing.svg" -o "$images/$drawing.png"
    done
    rsvg-convert -w 256 -h 256 "$assets/ostrel.svg" -o "$assets/ostrel.png"
    # The application icon in the hicolor theme's usual sizes (256 is ostrel.png, the scalable one the SVG),
    # so that menus and software centres draw it sharp at every size.
    local size
    for size in 16 24 32 48 64 128 512; do
        mkdir -p "$assets/icons/hicolor/${size}x$size/apps"
        rsvg-convert -w "$size" -h "$size" "$assets/ostrel.svg" -o "$assets/icons/hicolor/${size}x$size/apps/ostrel.png"
    done
}

# Every two-letter flag, 64 x 48, plus our stand-in for a code without one.
build_flags() {
    local countries=$images/countries svg code
    rm -rf "$countries"
    mkdir -p "$countries"
    for svg in "$flags"/??.svg; do
        code=$(basename "$svg" .svg)
        [ "$code" = xx ] && continue # flag-icons' own "unknown", replaced by ours
        rsvg-convert -w 64 -h 48 "$svg" -o "$countries/$code.png"
    done
    rsvg-convert -w 64 -h 48 "$assets/src/unknown_flag.svg" -o "$countries/unknown.png"
}

mkdir -p "$images"
build_icons
build_own_drawings
build_flags
optimise "$images"/*.png "$images"/countries/*.png "$assets/ostrel.png" "$assets"/icons/hicolor/*/apps/ostrel.png
echo "Wrote $(find "$images" -name '*.png' | wc -l) pictures under ${images#"$root"/}"
