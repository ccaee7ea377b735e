#pragma once

#include "content/music/instrument.hpp"

namespace qv {

// The instruments our themes share, and the two helpers they are built with.
SynthLayer music_voice(Waveform waveform, double ratio, double gain, Envelope envelope);
SynthLayer with_lowpass(SynthLayer layer, double from, double to, double resonance = 0.7);

Instrument saw_bass();
Instrument sine_bass();
Instrument saw_pad();
Instrument glass_pad();
Instrument square_arpeggio();
Instrument triangle_lead();
Instrument saw_lead();
Instrument bell();
Instrument kick_drum();
Instrument snare_drum();
Instrument hi_hat();
Instrument low_tom();

}  // namespace qv
