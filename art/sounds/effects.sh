# Sox recipes of the sound effects. Each function writes one file; make_effects writes
# them all into the given folder. Sourced by build after lib.sh.

# A bell-like note: sine plus a quieter octave, fast attack, ringing decay.
# bell OUT HZ SECONDS
bell() {
    synth_wav "$1" synth "$3" sine "$2" synth "$3" sine mix "$(awk "BEGIN{print $2*2}")" \
        fade q 0.004 "$3" "$(awk "BEGIN{print $3*0.9}")" gain -6
}

# Three bell notes climbing root, major third, fifth, 90 ms apart: chime OUT ROOT_HZ
chime() {
    local out=$1 root=$2 i=0 parts=()
    for ratio in 1 1.259921 1.498307; do
        bell "$work/bell$i.wav" "$(awk "BEGIN{print $root*$ratio}")" 0.6
        sx "$work/bell$i.wav" "$work/bellp$i.wav" pad "$(awk "BEGIN{print $i*0.09}")" 0
        parts+=("$work/bellp$i.wav")
        i=$((i + 1))
    done
    mix_wav "$out" "${parts[@]}"
}

# Soft pop: a sine sliding up with a fast decay.
btn_click() { synth_wav "$1" synth 0.07 sine 880:1320 fade h 0.002 0.07 0.06 norm "$EFFECT_PEAK_DB"; }

# The touch a step wanted: a quick bright bloop, answered in the frame the finger lands.
touch() {
    synth_wav "$1" synth 0.09 sine 990:1480 synth 0.09 sine mix 1980:2960 \
        fade h 0.002 0.09 0.08 norm "$EFFECT_PEAK_DB"
}

# The gentle answer to a touch the step did not want: two soft low notes, falling a
# third, never a buzzer; the cue of what is wanted follows it.
soft_no() {
    synth_wav "$work/no1.wav" synth 0.14 sine 659.25 fade q 0.01 0.14 0.1
    synth_wav "$work/no2.wav" synth 0.16 sine 523.25 fade q 0.01 0.16 0.13 pad 0.14 0
    mix_wav "$work/no.wav" "$work/no1.wav" "$work/no2.wav"
    sx "$work/no.wav" "${FORMAT[@]}" "$1" trim 0 0.3 norm "$EFFECT_PEAK_DB"
}

# Short bright tick.
all_item_click() {
    synth_wav "$1" synth 0.1 sine 2000 synth 0.1 sine mix 4000 fade h 0.001 0.1 0.09 \
        norm "$EFFECT_PEAK_DB"
}

# Blips between E6 and A6: next climbs, back falls.
next_click() { synth_wav "$1" synth 0.15 triangle 1318.51:1760 fade h 0.005 0.15 0.1 norm "$EFFECT_PEAK_DB"; }
back_click() { synth_wav "$1" synth 0.15 triangle 1760:1318.51 fade h 0.005 0.15 0.1 norm "$EFFECT_PEAK_DB"; }

# Two filtered-noise clicks 120 ms apart: the shutter opening and closing.
camera_shutter() {
    synth_wav "$work/sh1.wav" synth 0.05 whitenoise sinc 1500-6000 fade h 0 0.05 0.045
    synth_wav "$work/sh2.wav" synth 0.07 whitenoise sinc 800-4500 fade h 0 0.07 0.065 pad 0.12 0
    mix_wav "$work/shutter.wav" "$work/sh1.wav" "$work/sh2.wav"
    sx "$work/shutter.wav" "${FORMAT[@]}" "$1" pad 0 0.4 trim 0 0.4 norm "$EFFECT_PEAK_DB"
}

# Motor whirr: a low saw and brown noise, wobbling at 6 Hz, fading out at the end.
cake_grinder() {
    synth_wav "$work/motor.wav" synth 6 sawtooth 110 synth 6 sawtooth mix 221 \
        lowpass 1200 gain -8
    synth_wav "$work/rumble.wav" synth 6 brownnoise lowpass 900 gain -4
    mix_wav "$work/whirr.wav" "$work/motor.wav" "$work/rumble.wav"
    sx "$work/whirr.wav" "${FORMAT[@]}" "$1" tremolo 6 40 fade q 0.15 6 0.5 \
        norm "$EFFECT_PEAK_DB"
}

# A wetter whirr (chorused, lower) with chunky crunches of fruit hitting the blades.
grinder_straberry() {
    synth_wav "$work/motor.wav" synth 6 sawtooth 95 synth 6 square mix 190 \
        lowpass 900 chorus 0.6 0.8 40 0.4 0.5 2 -s gain -10
    synth_wav "$work/slush.wav" synth 6 pinknoise sinc 200-1800 tremolo 3.5 60 gain -8
    local crunches=() at
    for at in 0.35 0.9 1.3 2.05 2.6 3.4 3.9 4.7 5.2; do
        synth_wav "$work/crunch_$at.wav" synth 0.09 brownnoise synth 0.09 whitenoise mix \
            sinc 150-2500 fade h 0.002 0.09 0.08 pad "$at" 0
        crunches+=("$work/crunch_$at.wav")
    done
    mix_wav "$work/wet.wav" "$work/motor.wav" "$work/slush.wav" "${crunches[@]}"
    sx "$work/wet.wav" "${FORMAT[@]}" "$1" trim 0 6 tremolo 6 30 fade q 0.15 6 0.5 \
        norm "$EFFECT_PEAK_DB"
}

# Pouring: band-passed pink noise with a 7 Hz gurgle; the pitch rises as the vessel fills.
water_pouring() {
    synth_wav "$1.tmp.wav" synth 3 pinknoise sinc 500-2500 tremolo 7 45 \
        bend 2.1,450,0.8 fade q 0.08 3 0.15 norm "$EFFECT_PEAK_DB"
    mv "$1.tmp.wav" "$1"
}

# Gas hob: igniter click, a whoosh as the gas catches, then a soft steady roar.
gas_fire() {
    synth_wav "$work/click.wav" synth 0.03 whitenoise sinc 2000-7000 fade h 0 0.03 0.028 gain -2
    synth_wav "$work/whoosh.wav" synth 0.5 pinknoise lowpass 2500 fade q 0.12 0.5 0.3 \
        pad 0.1 0 gain -3
    synth_wav "$work/roar.wav" synth 1.7 brownnoise lowpass 600 tremolo 9 15 \
        fade q 0.3 1.7 0.3 pad 0.3 0 gain -4
    mix_wav "$work/gas.wav" "$work/click.wav" "$work/whoosh.wav" "$work/roar.wav"
    sx "$work/gas.wav" "${FORMAT[@]}" "$1" trim 0 2 norm "$EFFECT_PEAK_DB"
}

# Oven: knob click, ignition whoosh, a warm hum that fades away.
oven_start() {
    synth_wav "$work/knob.wav" synth 0.04 whitenoise sinc 600-3000 fade h 0 0.04 0.035 \
        synth 0.04 sine mix 900 gain -3
    synth_wav "$work/ignite.wav" synth 0.45 pinknoise lowpass 1800 fade q 0.1 0.45 0.3 \
        pad 0.25 0 gain -4
    synth_wav "$work/hum.wav" synth 1.9 sine 100 synth 1.9 sine mix 200 \
        synth 1.9 brownnoise mix lowpass 500 fade q 0.3 1.9 1.2 pad 0.55 0 gain -8
    mix_wav "$work/oven.wav" "$work/knob.wav" "$work/ignite.wav" "$work/hum.wav"
    sx "$work/oven.wav" "${FORMAT[@]}" "$1" pad 0 2.5 trim 0 2.5 norm "$EFFECT_PEAK_DB"
}

# Salt shaker: grains rattling against the lid, eight shakes a second for 3 s.
salt() {
    synth_wav "$work/shake_a.wav" synth 0.07 whitenoise highpass 3500 fade h 0.004 0.07 0.06 \
        pad 0 0.055
    synth_wav "$work/shake_b.wav" synth 0.06 whitenoise sinc 2500-9000 fade h 0.004 0.06 0.05 \
        pad 0 0.065 gain -3
    sx "$work/shake_a.wav" "$work/shake_b.wav" "$work/shake_pair.wav"
    sx "$work/shake_pair.wav" "${FORMAT[@]}" "$1" repeat 11 pad 0 3 trim 0 3 \
        norm "$EFFECT_PEAK_DB"
}

# A spoon scraping round a bowl: band-passed noise swelling once per turn, a faint
# ceramic ring under it.
spoon_mixture() {
    synth_wav "$work/scrape.wav" synth 2 pinknoise sinc 1200-4500 tremolo 1.5 85 gain -2
    synth_wav "$work/ring.wav" synth 2 sine 2350 tremolo 1.5 70 gain -26
    mix_wav "$work/spoon.wav" "$work/scrape.wav" "$work/ring.wav"
    sx "$work/spoon.wav" "${FORMAT[@]}" "$1" fade q 0.1 2 0.2 norm "$EFFECT_PEAK_DB"
}

# Swoosh: noise swelling and fading while its pitch sweeps up.
swap() {
    synth_wav "$1.tmp.wav" synth 0.35 pinknoise sinc 400-3500 bend 0,900,0.3 \
        fade h 0.15 0.35 0.2 norm "$EFFECT_PEAK_DB"
    mv "$1.tmp.wav" "$1"
}

# The end-of-game cheer: three children shouting "Hooray!" over a C-E-G-C fanfare, with
# a tail of sparkles.
celebration() {
    local parts=() i=0 pitch
    for pitch in 55 65 75; do
        speak "Hooray!" $((150 + i * 8)) "$pitch" "$work/hooray_raw$i.wav"
        voice_finish "$work/hooray_raw$i.wav" "$work/hooray$i.wav" -25
        sx "$work/hooray$i.wav" "$work/hooray_at$i.wav" pad "$(awk "BEGIN{print 0.6+$i*0.05}")" 0
        parts+=("$work/hooray_at$i.wav")
        i=$((i + 1))
    done
    local at=0 note
    i=0
    for note in 523.25:0.16 659.26:0.16 783.99:0.16 1046.5:1.1; do
        local hz=${note%%:*} length=${note##*:}
        synth_wav "$work/fan$i.wav" synth "$length" square "$hz" synth "$length" sawtooth mix \
            "$(awk "BEGIN{print $hz*1.003}")" lowpass 3000 \
            fade q 0.01 "$length" "$(awk "BEGIN{print $length*0.4}")" gain -16 pad "$at" 0
        parts+=("$work/fan$i.wav")
        at=$(awk "BEGIN{print $at+0.16}")
        i=$((i + 1))
    done
    local sparkle at_hz
    for sparkle in 1.3:2200 1.45:4400 1.62:3300 1.8:3150 1.95:2900 2.15:3350 2.3:2100 \
        2.5:3450 2.65:3100; do
        at=${sparkle%%:*} at_hz=${sparkle##*:}
        bell "$work/spark_$at.wav" "$at_hz" 0.3
        sx "$work/spark_$at.wav" "$work/sparkp_$at.wav" gain -14 pad "$at" 0
        parts+=("$work/sparkp_$at.wav")
    done
    mix_wav "$work/celebration.wav" "${parts[@]}"
    # Compressed so the shouts carry over the brassy fanfare.
    sx "$work/celebration.wav" "${FORMAT[@]}" "$1" pad 0 3 trim 0 3 fade q 0 3 0.3 \
        compand 0.005,0.15 -80,-80,-40,-24,-20,-12,0,-6 0 -90 0.01 norm "$EFFECT_PEAK_DB"
}

# Effects of a second or more are matched in loudness (they run under the prompts); shorter
# ones keep the -6 dB peak, which is what makes a click audible.
make_effects() {
    local dir=$1 name
    for name in btn_click all_item_click next_click back_click camera_shutter celebration \
        cake_grinder grinder_straberry water_pouring gas_fire oven_start salt \
        spoon_mixture swap touch soft_no; do
        "$name" "$work/effect.wav"
        if awk -v s="$(sox --i -D "$work/effect.wav")" -v min="$SUSTAINED_EFFECT_SECONDS" \
            'BEGIN { exit !(s >= min) }'; then
            loudness_match "$work/effect.wav" "$dir/$name.wav" "$SUSTAINED_EFFECT_RMS_DB" \
                "$EFFECT_PEAK_DB"
        else
            mv "$work/effect.wav" "$dir/$name.wav"
        fi
    done
}
