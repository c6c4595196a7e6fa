# Shared helpers of the sound recipes: the one output format, sox without dither and with a
# fixed seed (so every build gives the same bytes), and the voice chain of the prompts.
# Sourced by build; expects $work (scratch folder) to be set.

readonly VOICE="en-us+f3"            # espeak-ng voice: US English, warm female variant
readonly FORMAT=(-r 22050 -c 1 -b 16 -e signed-integer)
readonly VOICE_RMS_DB=-19            # prompts and cheers sit above music (-22) and effects
readonly VOICE_PEAK_CEILING_DB=-1.5  # loudness matching never lifts a peak past this
readonly EFFECT_PEAK_DB=-6
readonly SUSTAINED_EFFECT_SECONDS=1  # effects this long or longer are matched in loudness
readonly SUSTAINED_EFFECT_RMS_DB=-21
readonly LEAD_IN_SECONDS=0.04
readonly TAIL_FLOOR_DB=-34           # trailing reverb below this is trimmed

# sox with dither off (-D), a repeatable random seed (-R) and only errors printed.
sx() { sox -D -R -V1 "$@"; }

# Silence of the output format: tone_silence SECONDS OUT
silence_wav() { sx -n "${FORMAT[@]}" "$2" trim 0 "$1"; }

# One tone or noise from sox's synth, in the output format: synth_wav OUT SYNTH-ARGS... [effects]
synth_wav() { local out=$1; shift; sx -n "${FORMAT[@]}" "$out" "$@"; }

# Raw speech from espeak-ng: speak TEXT WPM PITCH OUT
speak() { espeak-ng -v "$VOICE" -s "$2" -p "$3" -w "$4" "$1"; }

# One level reading of sox stats ("RMS lev dB", "Pk lev dB"): level_db FILE LABEL
level_db() { sox "$1" -n stats 2>&1 | awk -v label="$2" 'index($0, label) == 1 { print $NF }'; }

# Gain that brings a file to an RMS level without pushing its peak past a ceiling:
# loudness_match IN OUT RMS_DB CEILING_DB
loudness_match() {
    local gain
    gain=$(awk -v rms="$(level_db "$1" "RMS lev dB")" -v peak="$(level_db "$1" "Pk lev dB")" \
        -v want="$3" -v ceiling="$4" \
        'BEGIN { g = want - rms; if (peak + g > ceiling) g = ceiling - peak; printf "%.3f", g }')
    sx "$1" "${FORMAT[@]}" "$2" gain "$gain"
}

# The prompt chain: trim espeak's own silences, cut rumble, a small room, a short lead-in
# so the first consonant is not clipped by a starting mixer, then matched loudness.
# voice_finish IN OUT [RMS_DB]
voice_finish() {
    local in=$1 out=$2 rms=${3:-$VOICE_RMS_DB}
    sx "$in" "${FORMAT[@]}" "$work/voice_room.wav" \
        highpass 100 bass +2 treble -1 \
        silence 1 0.01 0.5% reverse silence 1 0.01 0.5% reverse \
        pad 0 0.3 reverb 15 norm -3 \
        reverse silence 1 0.005 "${TAIL_FLOOR_DB}d" reverse \
        pad "$LEAD_IN_SECONDS" 0
    loudness_match "$work/voice_room.wav" "$out" "$rms" "$VOICE_PEAK_CEILING_DB"
}

# Mix files at their own levels (sox -m would halve each): mix_wav OUT IN...
mix_wav() {
    local out=$1; shift
    local inputs=()
    for f in "$@"; do inputs+=(-v 1 "$f"); done
    sx -m "${inputs[@]}" "${FORMAT[@]}" "$out"
}
