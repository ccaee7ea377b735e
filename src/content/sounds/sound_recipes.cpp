/*
 * Describes each sound effect as a set of synth layers; nothing is rendered here, the functions
 * only return data. The helpers take a layer by value, change the copy and return it, so they nest
 * freely: a tone is made, then filtered, then given tremolo or a later start. Settings without a
 * helper, such as duty, seed, sweep curve and vibrato, are assigned on the named layer. Each role
 * maps to one recipe function through the switch at the end. Except for the laser hum, recipes
 * keep the default peak and do not loop.
 */
#include "content/sounds/sound_recipes.hpp"

namespace qv {
namespace {

// A held level with no fade, for loops.
constexpr Envelope STEADY{0.0, 1.0, 1.0, 0.0};

// Sets only the tone itself. Start time, filter, tremolo and the rest keep the defaults of
// SynthLayer until a helper or an assignment changes them. Equal frequencies for `from` and `to`
// hold the pitch.
SynthLayer layer(Waveform waveform, double from, double to, double duration, Envelope envelope, double gain) {
    SynthLayer result;
    result.waveform = waveform;
    result.start_frequency = from;
    result.end_frequency = to;
    result.duration = duration;
    result.envelope = envelope;
    result.gain = gain;
    return result;
}

// The cutoff has its own sweep, separate from the pitch: equal values for `from` and `to` keep it
// still, different ones move it while the pitch may stay put.
SynthLayer filtered(SynthLayer base, FilterType filter, double from, double to, double resonance = 0.7) {
    base.filter = filter;
    base.filter_start = from;
    base.filter_end = to;
    base.resonance = resonance;
    return base;
}

// Replaces the start time and does not add to it, so nesting two calls keeps only the outer value.
// The layer then ends at start plus duration.
SynthLayer starting_at(SynthLayer base, double start) {
    base.start = start;
    return base;
}

SynthLayer with_tremolo(SynthLayer base, double depth, double rate) {
    base.tremolo_depth = depth;
    base.tremolo_rate = rate;
    return base;
}

// A bright falling zap with a click on top.
SoundRecipe shot() {
    // The cutoff falls from 7000 to 1800 along with the pitch, so the zap gets duller as it drops.
    SynthLayer zap = filtered(layer(Waveform::square, 1400.0, 320.0, 0.14, {0.001, 0.05, 0.0, 0.02}, 1.0),
                              FilterType::lowpass, 7000.0, 1800.0, 1.0);
    zap.duty = 0.3;
    zap.sweep_curve = 0.6;
    // Starts and ends an octave under the zap, 700 against 1400 and 160 against 320. Retune the
    // two together or the body no longer supports the same note.
    SynthLayer body = layer(Waveform::sine, 700.0, 160.0, 0.12, {0.001, 0.05, 0.0, 0.02}, 0.6);
    body.sweep_curve = 0.6;
    // Lasts only 0.03 seconds, and the highpass at 3000 keeps it clear of the tones below.
    SynthLayer click = filtered(layer(Waveform::noise, 9000.0, 9000.0, 0.03, {0.0005, 0.01, 0.0, 0.005}, 0.4),
                                FilterType::highpass, 3000.0, 3000.0);
    return {{zap, body, click}};
}

// Coarse noise that darkens as it falls, a deep thump and a long rumble.
SoundRecipe explosion() {
    SynthLayer blast = filtered(layer(Waveform::noise, 2500.0, 180.0, 0.9, {0.002, 0.28, 0.0, 0.1}, 1.0),
                                FilterType::lowpass, 4000.0, 250.0, 0.8);
    blast.sweep_curve = 0.7;
    // Seeds set in this file are all different, here 7, 11 and 13 for the three noise layers. Pick
    // an unused one for a new noise layer.
    blast.seed = 7;
    SynthLayer thump = layer(Waveform::sine, 130.0, 38.0, 0.5, {0.002, 0.15, 0.0, 0.05}, 0.9);
    thump.sweep_curve = 0.5;
    SynthLayer crackle = filtered(layer(Waveform::noise, 7000.0, 5000.0, 0.25, {0.001, 0.06, 0.0, 0.05}, 0.35),
                                  FilterType::highpass, 1500.0, 1500.0);
    crackle.seed = 11;
    // Starting at 0.08 and lasting 1.0, the rumble ends at 1.08 and so outlives the blast, which
    // stops at 0.9. It sets the length of the whole sound.
    SynthLayer rumble = starting_at(filtered(layer(Waveform::noise, 300.0, 90.0, 1.0, {0.05, 0.4, 0.0, 0.3}, 0.5),
                                             FilterType::lowpass, 500.0, 150.0),
                                    0.08);
    rumble.seed = 13;
    return {{blast, thump, crackle, rumble}};
}

// Two quick rising notes a fifth apart, with a glint.
SoundRecipe coin() {
    SynthLayer first = layer(Waveform::square, 1318.5, 1318.5, 0.07, {0.001, 1.0, 1.0, 0.005}, 0.7);
    first.duty = 0.25;
    // Starts at 0.065, five milliseconds before the first note ends at 0.07, so no gap opens
    // between them. The pitch ratio, 1975.5 / 1318.5, is about 1.5.
    SynthLayer second = starting_at(layer(Waveform::square, 1975.5, 1975.5, 0.3, {0.001, 0.09, 0.0, 0.05}, 0.7), 0.065);
    second.duty = 0.25;
    // Two times 1975.5, an octave above the second note, and started with it so that the two fuse
    // into one.
    SynthLayer glint = starting_at(layer(Waveform::sine, 3951.0, 3951.0, 0.2, {0.001, 0.05, 0.0, 0.05}, 0.2), 0.065);
    // Filtering at this point works on copies that already carry the duty and start time set
    // above.
    return {{filtered(first, FilterType::lowpass, 8000.0, 8000.0), filtered(second, FilterType::lowpass, 8000.0, 8000.0),
             glint}};
}

// A one-second loop: two saws a hertz apart beat against each other over a sub tone, with a
// fizz that flutters. Every frequency fits whole periods into the second.
SoundRecipe laser_hum() {
    // Start and end pitch are equal in every layer, since a sweep would jump back at each repeat.
    // The steady envelope has the same purpose: a fade would be heard as a pulse once per loop.
    SynthLayer low = with_tremolo(filtered(layer(Waveform::saw, 110.0, 110.0, 1.0, STEADY, 0.6), FilterType::lowpass,
                                           1200.0, 1200.0, 1.5),
                                  0.2, 6.0);
    // One hertz above the layer before it, so the pair drifts in and out of phase exactly once in
    // the one-second loop.
    SynthLayer beat = filtered(layer(Waveform::saw, 111.0, 111.0, 1.0, STEADY, 0.5), FilterType::lowpass, 900.0, 900.0);
    SynthLayer edge = with_tremolo(filtered(layer(Waveform::square, 220.0, 220.0, 1.0, STEADY, 0.25),
                                            FilterType::lowpass, 1600.0, 1600.0),
                                   0.5, 12.0);
    edge.duty = 0.2;
    SynthLayer fizz = with_tremolo(filtered(layer(Waveform::noise, 6000.0, 6000.0, 1.0, STEADY, 0.12),
                                            FilterType::bandpass, 3000.0, 3000.0),
                                   0.6, 15.0);
    fizz.seed = 5;
    SynthLayer sub = layer(Waveform::sine, 55.0, 55.0, 1.0, STEADY, 0.5);
    SoundRecipe recipe{{low, beat, edge, fizz, sub}};
    recipe.loop = true;
    // Must match the layers' duration of 1.0. At 0.5 seconds the loop would cut cycles in half:
    // 111 Hz would give 55.5 of them and the 15 Hz tremolo 7.5.
    recipe.loop_length = 1.0;
    // Set below the default of 0.9.
    recipe.peak = 0.8;
    return recipe;
}

// A dull knock under a short crushed buzz falling away.
SoundRecipe hurt() {
    SynthLayer knock = layer(Waveform::sine, 220.0, 70.0, 0.18, {0.001, 0.06, 0.0, 0.03}, 1.0);
    knock.sweep_curve = 0.5;
    SynthLayer buzz = filtered(layer(Waveform::saw, 420.0, 160.0, 0.2, {0.001, 0.07, 0.0, 0.04}, 0.55),
                               FilterType::lowpass, 2600.0, 600.0, 1.2);
    // Gone after 0.09 seconds, less than half the buzz's 0.2, so the grit roughens only the onset.
    // Its band halves from 1800 to 900 in that time.
    SynthLayer grit = filtered(layer(Waveform::noise, 3000.0, 1200.0, 0.09, {0.001, 0.03, 0.0, 0.02}, 0.35),
                               FilterType::bandpass, 1800.0, 900.0);
    grit.seed = 17;
    return {{knock, buzz, grit}};
}

// A long falling wail that sinks into a soft rumble.
SoundRecipe death() {
    SynthLayer wail = with_tremolo(filtered(layer(Waveform::triangle, 660.0, 110.0, 1.1, {0.01, 0.6, 0.2, 0.3}, 0.9),
                                            FilterType::lowpass, 3000.0, 500.0),
                                   0.3, 7.0);
    wail.sweep_curve = 1.4;
    // Runs an octave below the wail at both ends, 330 to 55 against 660 to 110, and lasts 0.1
    // seconds longer, so the low tone is what remains at the end.
    SynthLayer under = layer(Waveform::sine, 330.0, 55.0, 1.2, {0.02, 0.7, 0.0, 0.3}, 0.6);
    // Enters at 0.3, once the wail is under way, and ends with it at 1.1.
    SynthLayer dust = starting_at(filtered(layer(Waveform::noise, 900.0, 300.0, 0.8, {0.1, 0.4, 0.0, 0.3}, 0.3),
                                           FilterType::lowpass, 900.0, 200.0),
                                  0.3);
    dust.seed = 19;
    return {{wail, under, dust}};
}

// Three rising notes and a shimmer: a chord coming back to life.
SoundRecipe revive() {
    SoundRecipe recipe;
    // The notes of a C major triad. The loop below counts to three by hand, so a note added here
    // needs a new bound there.
    const double notes[] = {523.25, 659.25, 783.99};
    for (int i = 0; i < 3; ++i) {
        // Starts fall at 0, 0.09 and 0.18 while each note lasts 0.5, so all three sound together
        // from 0.18 until the first one ends at 0.5.
        SynthLayer note = starting_at(layer(Waveform::triangle, notes[i], notes[i], 0.5, {0.005, 0.3, 0.0, 0.1}, 0.7),
                                      0.09 * i);
        note.vibrato_semitones = 0.15;
        note.vibrato_rate = 6.0;
        recipe.layers.push_back(note);
    }
    // Glides from four times the first note, 2093, to four times the second, 2637, which keeps it
    // inside the chord. It enters with the third note at 0.18.
    SynthLayer shimmer = starting_at(with_tremolo(layer(Waveform::sine, 2093.0, 2637.0, 0.6, {0.02, 0.3, 0.0, 0.2}, 0.25),
                                                  0.5, 18.0),
                                     0.18);
    recipe.layers.push_back(shimmer);
    return recipe;
}

// A short clean tick.
SoundRecipe interaction() {
    SynthLayer tick = layer(Waveform::square, 1760.0, 1320.0, 0.05, {0.0005, 0.015, 0.0, 0.01}, 0.8);
    tick.duty = 0.25;
    // An octave below the tick at both ends, 880 against 1760 and 660 against 1320, and 0.01
    // seconds longer.
    SynthLayer body = layer(Waveform::sine, 880.0, 660.0, 0.06, {0.0005, 0.02, 0.0, 0.01}, 0.5);
    return {{filtered(tick, FilterType::lowpass, 6000.0, 6000.0), body}};
}

// Two low buzzes, the second lower: no.
SoundRecipe error() {
    SynthLayer first = filtered(layer(Waveform::square, 220.0, 220.0, 0.1, {0.002, 1.0, 1.0, 0.02}, 0.7),
                                FilterType::lowpass, 1500.0, 1500.0);
    // The first buzz ends at 0.1 and this one starts at 0.11; that short silence makes them two
    // separate buzzes. The pitch drops to three quarters, from 220 to 165.
    SynthLayer second = starting_at(filtered(layer(Waveform::square, 165.0, 165.0, 0.16, {0.002, 0.1, 0.0, 0.04}, 0.7),
                                             FilterType::lowpass, 1500.0, 1500.0),
                                    0.11);
    return {{first, second}};
}

// A quick airy whoosh sweeping up.
SoundRecipe dash() {
    // The rise comes from the band, which climbs from 600 to 4500, while the noise's own rate
    // stays at 8000.
    SynthLayer air = filtered(layer(Waveform::noise, 8000.0, 8000.0, 0.22, {0.02, 0.08, 0.0, 0.06}, 1.0),
                              FilterType::bandpass, 600.0, 4500.0, 1.4);
    air.seed = 23;
    air.sweep_curve = 0.7;
    // Triples in pitch and stops at 0.12, so the last 0.1 seconds are air alone.
    SynthLayer swish = layer(Waveform::sine, 300.0, 900.0, 0.12, {0.005, 0.05, 0.0, 0.03}, 0.25);
    return {{air, swish}};
}

// A bright clay crack and a scatter of ringing shards.
SoundRecipe jar_break() {
    SynthLayer crack = filtered(layer(Waveform::noise, 6000.0, 2500.0, 0.12, {0.001, 0.04, 0.0, 0.04}, 0.9),
                                FilterType::bandpass, 3500.0, 1800.0, 1.2);
    crack.seed = 31;
    // The three layers enter one after another, the crack at 0, the ring at 0.02 and the shards at
    // 0.05. The crack is over at 0.12, the shards last until 0.25.
    SynthLayer ring = starting_at(layer(Waveform::triangle, 1900.0, 1700.0, 0.18, {0.001, 0.06, 0.0, 0.08}, 0.35), 0.02);
    SynthLayer shards = starting_at(filtered(layer(Waveform::noise, 9000.0, 9000.0, 0.2, {0.005, 0.08, 0.0, 0.08}, 0.4),
                                             FilterType::highpass, 4000.0, 4000.0),
                                    0.05);
    shards.seed = 37;
    return {{crack, ring, shards}};
}

// Splintering wood: a dull knock under a dry crackle.
SoundRecipe crate_break() {
    SynthLayer knock = layer(Waveform::sine, 180.0, 70.0, 0.16, {0.001, 0.07, 0.0, 0.05}, 0.9);
    knock.sweep_curve = 0.5;
    SynthLayer splinter = filtered(layer(Waveform::noise, 3000.0, 900.0, 0.28, {0.002, 0.1, 0.0, 0.1}, 0.8),
                                   FilterType::bandpass, 1400.0, 600.0, 1.0);
    splinter.seed = 41;
    // Falls inside the splinter, from 0.06 to 0.21 of its 0.28 seconds. The highpass at 2500 holds
    // it above the splinter's band, which sinks from 1400 to 600.
    SynthLayer crackle = starting_at(filtered(layer(Waveform::noise, 5000.0, 5000.0, 0.15, {0.001, 0.05, 0.0, 0.06}, 0.3),
                                              FilterType::highpass, 2500.0, 2500.0),
                                     0.06);
    crackle.seed = 43;
    return {{knock, splinter, crackle}};
}

// A heavy door: a low wooden creak sliding down, then the thud of it swinging home.
SoundRecipe door() {
    SynthLayer creak = filtered(layer(Waveform::saw, 140.0, 95.0, 0.45, {0.03, 0.3, 0.0, 0.1}, 0.6),
                                FilterType::bandpass, 900.0, 500.0, 2.0);
    creak.sweep_curve = 0.8;
    // A tremolo of 30 a second over 0.4 seconds chops the noise into 12 grains, which gives the
    // creak its rough stick and slip.
    SynthLayer grain = with_tremolo(filtered(layer(Waveform::noise, 2000.0, 2000.0, 0.4, {0.03, 0.25, 0.0, 0.1}, 0.3),
                                             FilterType::bandpass, 1200.0, 700.0, 1.5),
                                    0.8, 30.0);
    grain.seed = 47;
    // Lands at 0.38, before the creak ends at 0.45, so the two overlap and the door seems to close
    // in one movement. Moving the creak's length means moving this start too.
    SynthLayer thud = starting_at(layer(Waveform::sine, 110.0, 45.0, 0.3, {0.002, 0.12, 0.0, 0.08}, 1.0), 0.38);
    thud.sweep_curve = 0.5;
    return {{creak, grain, thud}};
}

// Two hoarse caws, the second a little lower.
SoundRecipe raven() {
    SoundRecipe recipe;
    // Both arrays are read with the same index, so they must stay as long as the loop's bound. The
    // first caw ends at 0.22, which leaves 0.1 seconds of quiet before the second at 0.32.
    const double starts[] = {0.0, 0.32};
    const double pitches[] = {720.0, 620.0};
    for (int i = 0; i < 2; ++i) {
        // Each caw drops to 0.7 of its pitch: 720 to 504, then 620 to 434.
        SynthLayer caw = filtered(layer(Waveform::saw, pitches[i], pitches[i] * 0.7, 0.22, {0.01, 0.12, 0.0, 0.06}, 0.7),
                                  FilterType::bandpass, 1600.0, 1100.0, 2.5);
        caw.sweep_curve = 0.6;
        SynthLayer rasp = filtered(layer(Waveform::noise, 2500.0, 2500.0, 0.2, {0.01, 0.1, 0.0, 0.06}, 0.35),
                                   FilterType::bandpass, 1800.0, 1200.0, 1.6);
        // Gives 53 and 54, so the two caws do not use the same seed.
        rasp.seed = 53 + i;
        recipe.layers.push_back(starting_at(caw, starts[i]));
        recipe.layers.push_back(starting_at(rasp, starts[i]));
    }
    return recipe;
}

// A bowstring's short twang under the hiss of the arrow leaving.
SoundRecipe arrow_shot() {
    // The pitch barely moves, 520 to 470; the cutoff's fall from 3200 to 700 does most of the
    // damping.
    SynthLayer twang = filtered(layer(Waveform::square, 520.0, 470.0, 0.12, {0.001, 0.04, 0.0, 0.02}, 0.55),
                                FilterType::lowpass, 3200.0, 700.0, 1.3);
    twang.duty = 0.35;
    // At 0.17 seconds it outlasts the twang's 0.12, and its band moves up while the twang's cutoff
    // moves down, which pulls the two apart.
    SynthLayer hiss = filtered(layer(Waveform::noise, 20000.0, 20000.0, 0.17, {0.012, 0.06, 0.0, 0.05}, 0.9),
                               FilterType::bandpass, 1200.0, 3800.0, 1.5);
    hiss.seed = 61;
    hiss.sweep_curve = 0.8;
    SynthLayer flick = layer(Waveform::sine, 1600.0, 500.0, 0.05, {0.0005, 0.015, 0.0, 0.01}, 0.3);
    flick.sweep_curve = 0.5;
    return {{twang, hiss, flick}};
}

// A round bloop rising late, and a smaller one after it.
SoundRecipe bubble() {
    SynthLayer big = layer(Waveform::sine, 260.0, 1100.0, 0.14, {0.003, 0.08, 0.3, 0.04}, 1.0);
    // A curve above one holds the rise back, so most of the climb comes near the end of the note.
    big.sweep_curve = 1.8;
    // Starts at 0.09, while the big bubble is still sounding until 0.14, so the second one grows
    // out of the first.
    SynthLayer small = starting_at(layer(Waveform::sine, 420.0, 1500.0, 0.1, {0.003, 0.06, 0.3, 0.03}, 0.5), 0.09);
    small.sweep_curve = 1.8;
    SynthLayer pop = starting_at(layer(Waveform::triangle, 1400.0, 1800.0, 0.025, {0.0005, 0.01, 0.0, 0.01}, 0.15), 0.12);
    return {{big, small, pop}};
}

// A mains buzz that stutters, fizzing sparks, and the snap of the arc striking.
SoundRecipe electricity() {
    SynthLayer buzz = with_tremolo(filtered(layer(Waveform::square, 90.0, 90.0, 0.4, {0.002, 0.2, 0.4, 0.08}, 0.6),
                                            FilterType::lowpass, 2500.0, 2500.0, 1.2),
                                   0.9, 23.0);
    buzz.duty = 0.3;
    // Rates of 37 here and 23 on the buzz have no common divisor, so their combined flicker
    // repeats only after a full second, longer than the 0.4 seconds of sound. Rates such as 20 and
    // 40 would lock into a plain pulse.
    SynthLayer sparks = with_tremolo(filtered(layer(Waveform::noise, 7000.0, 7000.0, 0.4, {0.001, 0.15, 0.3, 0.08}, 0.7),
                                              FilterType::highpass, 2000.0, 2000.0),
                                     1.0, 37.0);
    sparks.seed = 67;
    SynthLayer snap = filtered(layer(Waveform::saw, 1800.0, 600.0, 0.06, {0.0005, 0.02, 0.0, 0.01}, 0.35),
                               FilterType::lowpass, 6000.0, 6000.0);
    return {{buzz, sparks, snap}};
}

// A rubber squeak: a nasal tone that wobbles up, with a breath of air through it.
SoundRecipe rubber_duck() {
    SynthLayer squeak = filtered(layer(Waveform::saw, 1100.0, 1300.0, 0.22, {0.01, 0.15, 0.6, 0.05}, 0.9),
                                 FilterType::bandpass, 1800.0, 2100.0, 3.0);
    squeak.sweep_curve = 0.5;
    squeak.vibrato_semitones = 1.2;
    // At 14 a second the 0.22 seconds hold about three wobbles, each reaching 1.2 semitones.
    squeak.vibrato_rate = 14.0;
    SynthLayer air = filtered(layer(Waveform::noise, 20000.0, 20000.0, 0.2, {0.01, 0.1, 0.3, 0.05}, 0.15),
                              FilterType::bandpass, 2500.0, 2500.0);
    air.seed = 71;
    return {{squeak, air}};
}

// Two quacks through a narrow nasal band, the second lower and longer.
SoundRecipe duck() {
    SoundRecipe recipe;
    const double starts[] = {0.0, 0.2};
    const double pitches[] = {560.0, 500.0};
    // Three arrays share the index here. The first quack runs from 0 to 0.14 and the second from
    // 0.2 to 0.4, with 0.06 seconds between them.
    const double lengths[] = {0.14, 0.2};
    for (int i = 0; i < 2; ++i) {
        SynthLayer quack = filtered(layer(Waveform::saw, pitches[i], pitches[i] * 0.75, lengths[i],
                                          {0.008, 0.1, 0.3, 0.05}, 0.8),
                                    FilterType::bandpass, 1100.0, 850.0, 4.0);
        quack.sweep_curve = 0.7;
        // Half the quack's pitch at both ends, as 0.375 is half of 0.75: for the first quack 280
        // to 210 under 560 to 420. Change both factors together.
        SynthLayer throat = filtered(layer(Waveform::square, pitches[i] / 2.0, pitches[i] * 0.375, lengths[i],
                                           {0.008, 0.1, 0.3, 0.05}, 0.35),
                                     FilterType::lowpass, 1200.0, 1200.0);
        recipe.layers.push_back(starting_at(quack, starts[i]));
        recipe.layers.push_back(starting_at(throat, starts[i]));
    }
    return recipe;
}

// A heavy iron ball set down: a thunk, the ring of its casing, a small bounce.
SoundRecipe drop() {
    SynthLayer thunk = layer(Waveform::sine, 170.0, 55.0, 0.22, {0.001, 0.07, 0.0, 0.05}, 1.0);
    thunk.sweep_curve = 0.5;
    SynthLayer casing = layer(Waveform::triangle, 1250.0, 1240.0, 0.25, {0.001, 0.06, 0.0, 0.1}, 0.3);
    // One and a half times the casing at both ends, 1875 against 1250 and 1860 against 1240, so
    // the two ring as one body.
    SynthLayer overtone = layer(Waveform::triangle, 1875.0, 1860.0, 0.18, {0.001, 0.04, 0.0, 0.08}, 0.15);
    SynthLayer tap = filtered(layer(Waveform::noise, 4000.0, 4000.0, 0.04, {0.0005, 0.012, 0.0, 0.01}, 0.4),
                              FilterType::lowpass, 3000.0, 3000.0);
    tap.seed = 73;
    // Strikes at 0.14, over the tail of the thunk, at about a third of its gain, so it reads as
    // the same ball landing again.
    SynthLayer bounce = starting_at(layer(Waveform::sine, 150.0, 60.0, 0.12, {0.001, 0.04, 0.0, 0.04}, 0.35), 0.14);
    bounce.sweep_curve = 0.5;
    return {{thunk, casing, overtone, tap, bounce}};
}

// Air swung round in a circle: a whoosh whose loudness turns, over a rising tone.
SoundRecipe spin() {
    SynthLayer whirl = with_tremolo(filtered(layer(Waveform::noise, 20000.0, 20000.0, 0.38, {0.03, 0.2, 0.3, 0.1}, 1.0),
                                             FilterType::bandpass, 700.0, 3200.0, 1.6),
                                    0.85, 9.0);
    whirl.seed = 79;
    // Has the whirl's tremolo rate of 9, so noise and tone swell together. With different rates
    // the turning would fall apart. Only the depth is milder, 0.6 against 0.85.
    SynthLayer tone = with_tremolo(layer(Waveform::sine, 250.0, 700.0, 0.3, {0.02, 0.15, 0.3, 0.08}, 0.25), 0.6, 9.0);
    return {{whirl, tone}};
}

// Two short clucks and a longer rising one that flutters in the throat.
SoundRecipe chicken() {
    SoundRecipe recipe;
    // The clucks end at 0.07 and 0.19 and the call starts at 0.26, so short silences separate the
    // three.
    for (double start : {0.0, 0.12}) {
        SynthLayer cluck = filtered(layer(Waveform::saw, 700.0, 520.0, 0.07, {0.003, 0.03, 0.0, 0.02}, 0.8),
                                    FilterType::bandpass, 1300.0, 1100.0, 3.0);
        recipe.layers.push_back(starting_at(cluck, start));
    }
    SynthLayer call = filtered(layer(Waveform::saw, 600.0, 880.0, 0.2, {0.005, 0.12, 0.3, 0.05}, 0.85),
                               FilterType::bandpass, 1400.0, 1700.0, 3.0);
    call.sweep_curve = 1.5;
    call.vibrato_semitones = 0.5;
    // Over the call's 0.2 seconds this makes five flutters.
    call.vibrato_rate = 25.0;
    recipe.layers.push_back(starting_at(call, 0.26));
    return recipe;
}

// Dry crinkles: bright noise flickering at two rates, and a soft flap as the sheet settles.
SoundRecipe paper() {
    SynthLayer rustle = with_tremolo(filtered(layer(Waveform::noise, 20000.0, 20000.0, 0.35, {0.02, 0.2, 0.5, 0.1}, 0.8),
                                              FilterType::highpass, 3000.0, 3000.0),
                                     0.9, 27.0);
    rustle.seed = 83;
    // The rates 41 and 27 share no divisor, so the flickers never settle into a regular beat
    // within the 0.35 seconds.
    SynthLayer crinkle = with_tremolo(filtered(layer(Waveform::noise, 5000.0, 5000.0, 0.3, {0.01, 0.15, 0.4, 0.08}, 0.5),
                                               FilterType::bandpass, 4500.0, 4500.0, 2.0),
                                      0.95, 41.0);
    crinkle.seed = 89;
    SynthLayer flap = starting_at(filtered(layer(Waveform::noise, 1500.0, 1500.0, 0.08, {0.005, 0.03, 0.0, 0.03}, 0.3),
                                           FilterType::lowpass, 1200.0, 1200.0),
                                  0.2);
    flap.seed = 97;
    return {{rustle, crinkle, flap}};
}

// A strike from above: a sharp crack and a deep boom, then a bright major chord that hangs.
SoundRecipe divine() {
    SoundRecipe recipe;
    SynthLayer crack = filtered(layer(Waveform::noise, 20000.0, 20000.0, 0.15, {0.001, 0.04, 0.0, 0.05}, 0.9),
                                FilterType::highpass, 1500.0, 1500.0);
    crack.seed = 101;
    SynthLayer boom = layer(Waveform::sine, 90.0, 40.0, 0.6, {0.002, 0.25, 0.0, 0.15}, 0.8);
    boom.sweep_curve = 0.6;
    // Assignment replaces the whole list, so it has to stay ahead of the push_back calls that add
    // the chord.
    recipe.layers = {crack, boom};
    // An A major triad. Its voices last from 0.03 to 1.23, while the boom ends at 0.6, so the
    // chord hangs alone afterwards.
    for (double note : {880.0, 1108.73, 1318.51}) {
        SynthLayer voice = starting_at(layer(Waveform::triangle, note, note, 1.2, {0.05, 0.6, 0.2, 0.4}, 0.35), 0.03);
        voice.vibrato_semitones = 0.2;
        voice.vibrato_rate = 5.0;
        recipe.layers.push_back(voice);
    }
    // Glides from four to five times the chord's root of 880, 3520 to 4400, and so ends on a note
    // of the chord.
    recipe.layers.push_back(
        starting_at(with_tremolo(layer(Waveform::sine, 3520.0, 4400.0, 0.9, {0.05, 0.4, 0.0, 0.3}, 0.15), 0.6, 20.0),
                    0.05));
    return recipe;
}

// A blade cutting the air, high and quick, and the steel ringing after.
SoundRecipe slash() {
    SynthLayer swish = filtered(layer(Waveform::noise, 20000.0, 20000.0, 0.14, {0.01, 0.05, 0.0, 0.04}, 1.0),
                                FilterType::bandpass, 1500.0, 6000.0, 1.4);
    swish.seed = 103;
    swish.sweep_curve = 0.6;
    // Ring and shine start together at 0.03, under the swish, and are a fifth apart (3951 / 2637
    // is about 1.5). The ring lasts longest, until 0.23.
    SynthLayer ring = starting_at(layer(Waveform::triangle, 2637.0, 2637.0, 0.2, {0.001, 0.06, 0.0, 0.08}, 0.25), 0.03);
    SynthLayer shine = starting_at(layer(Waveform::sine, 3951.0, 3951.0, 0.16, {0.001, 0.05, 0.0, 0.06}, 0.12), 0.03);
    return {{swish, ring, shine}};
}

}  // namespace

SoundRecipe sound_recipe(SoundRole role) {
    // Without a default label, compilers that check enum switches can point out a role that has no
    // case. Give every new role its line here.
    switch (role) {
        case SoundRole::shot: return shot();
        case SoundRole::explosion: return explosion();
        case SoundRole::coin: return coin();
        case SoundRole::laser_hum: return laser_hum();
        case SoundRole::hurt: return hurt();
        case SoundRole::death: return death();
        case SoundRole::revive: return revive();
        case SoundRole::interaction: return interaction();
        case SoundRole::error: return error();
        case SoundRole::dash: return dash();
        case SoundRole::jar_break: return jar_break();
        case SoundRole::crate_break: return crate_break();
        case SoundRole::door: return door();
        case SoundRole::raven: return raven();
        case SoundRole::arrow_shot: return arrow_shot();
        case SoundRole::bubble: return bubble();
        case SoundRole::electricity: return electricity();
        case SoundRole::rubber_duck: return rubber_duck();
        case SoundRole::duck: return duck();
        case SoundRole::drop: return drop();
        case SoundRole::spin: return spin();
        case SoundRole::chicken: return chicken();
        case SoundRole::paper: return paper();
        case SoundRole::divine: return divine();
        case SoundRole::slash: return slash();
    }
    // Reached only by a value without a case: the result is a recipe with no layers, not an error.
    return {};
}

}  // namespace qv
