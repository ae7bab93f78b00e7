#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

namespace kivo::host
{
struct Audio
{
    juce::AudioBuffer<float> samples;
    double sampleRate = 48000.0;
};

/** Throws unless the file is a mono or stereo WAV. */
Audio readWav(const juce::File& file);

/** Writes 32-bit floats. */
void writeWav(const Audio& audio, const juce::File& file);

/** Two bars of drums and chords at 120 BPM, in stereo, the same on every run. */
Audio generateLoop(double sampleRate);
} // namespace kivo::host
