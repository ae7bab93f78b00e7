/*
 * Tells the plug-in the tempo and musical position. HostedPlugin::process advances it after each
 * block, so the plug-in sees where the block starts.
 */
#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace kivo::host
{
/** A play head in 4/4 that starts at the first bar. */
class Transport final : public juce::AudioPlayHead
{
public:
    double bpm = 120.0;
    bool playing = false;
    double ppqPosition = 0.0;

    void advance(int numSamples, double sampleRate)
    {
        // In quarter notes: 24000 frames at 48000 Hz and 120 BPM add 1.
        if (playing) ppqPosition += numSamples / sampleRate * bpm / 60.0;
    }

    juce::Optional<PositionInfo> getPosition() const override
    {
        PositionInfo position;
        position.setBpm(bpm);
        position.setIsPlaying(playing);
        position.setPpqPosition(ppqPosition);
        position.setTimeSignature(TimeSignature{});
        position.setTimeInSamples(0);
        return position;
    }
};
} // namespace kivo::host
