# Shared helpers of the sound recipes: the one output format, sox without dither and with a
# fixed seed (so every build gives the same bytes), and the voice chain of the prompts.
# Sourced by build; expects $work (scratch folder) to be set.

readonly VOICE="en-us+f3"            # espeak-ng voice: US English, warm female variant
readonly FORMAT=(-r 22050 -c 1 -b 16 -e signed-integer)
readonly VOICE_PEAK_DB=-3            # prompts and cheers sit above music and effects
readonly EFFECT_PEAK_DB=-6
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

# The prompt chain: trim espeak's own silences, cut rumble, a small room, loudness, then
# a short lead-in so the first consonant is not clipped by a starting mixer.
voice_finish() {
    local in=$1 out=$2 peak=${3:-$VOICE_PEAK_DB}
    sx "$in" "${FORMAT[@]}" "$out" \
        highpass 100 bass +2 treble -1 \
        silence 1 0.01 0.5% reverse silence 1 0.01 0.5% reverse \
        pad 0 0.3 reverb 15 norm "$peak" \
        reverse silence 1 0.005 "${TAIL_FLOOR_DB}d" reverse \
        pad "$LEAD_IN_SECONDS" 0
}

# Mix files at their own levels (sox -m would halve each): mix_wav OUT IN...
mix_wav() {
    local out=$1; shift
    local inputs=()
    for f in "$@"; do inputs+=(-v 1 "$f"); done
    sx -m "${inputs[@]}" "${FORMAT[@]}" "$out"
}
