/*
 * Reads and writes WAV files and synthesises a musical loop, with samples and sample rate
 * travelling together as Audio. Files that cannot be used are reported through fail, and the code
 * after those calls relies on it not returning.
 */
#include "tools/host/AudioFiles.h"

#include "tools/host/Errors.h"

#include <juce_audio_formats/juce_audio_formats.h>

namespace kivo::host
{
Audio readWav(const juce::File& file)
{
    auto stream = file.createInputStream();
    if (stream == nullptr) fail("cannot open " + file.getFullPathName());

    // The reader takes over the stream, and `true` has it deleted even if no reader can be made.
    const std::unique_ptr<juce::AudioFormatReader> reader(
        juce::WavAudioFormat().createReaderFor(stream.release(), true));
    // A frame takes at least one byte, so a header that claims more frames than the file has bytes
    // is refused before a buffer of that size is allocated.
    if (reader == nullptr || reader->numChannels > 2 || reader->lengthInSamples <= 0
        || reader->lengthInSamples > std::min<juce::int64>(file.getSize(), std::numeric_limits<int>::max()))
        fail("not a mono or stereo WAV file: " + file.getFullPathName());

    const auto length = static_cast<int>(reader->lengthInSamples);
    Audio audio{{static_cast<int>(reader->numChannels), length}, reader->sampleRate};
    reader->read(&audio.samples, 0, length, 0, true, true);
    return audio;
}

void writeWav(const Audio& audio, const juce::File& file)
{
    juce::MemoryBlock bytes;
    {
        // The writer completes the header when it is destroyed, so its scope must end before the
        // bytes are used.
        const std::unique_ptr<juce::AudioFormatWriter> writer(
            juce::WavAudioFormat().createWriterFor(new juce::MemoryOutputStream(bytes, false), audio.sampleRate,
                                                   static_cast<unsigned>(audio.samples.getNumChannels()), 32, {}, 0));
        writer->writeFromAudioSampleBuffer(audio.samples, 0, audio.samples.getNumSamples());
    }
    if (!file.replaceWithData(bytes.getData(), bytes.getSize())) fail("cannot write " + file.getFullPathName());
}

Audio generateLoop(double sampleRate)
{
    const auto tone = [](double cycles) { return std::sin(juce::MathConstants<double>::twoPi * cycles); };

    Audio loop{{2, static_cast<int>(4.0 * sampleRate)}, sampleRate};
    // The fixed seed makes the loop the same each time.
    juce::Random random(1);

    for (int i = 0; i < loop.samples.getNumSamples(); ++i)
    {
        const double time = i / sampleRate;
        const double sinceBeat = std::fmod(time, 0.5);
        const double sinceEighth = std::fmod(time, 0.25);
        // Chords start at 0.25, 1.25, 2.25 and 3.25 s, so the root's changes at 1.25 and 3.25 s
        // fall on a fresh chord.
        const double sinceChord = std::fmod(time + 0.75, 1.0);

        // The expm1 term bends the pitch: it starts at 50 + 3 * 40 = 170 Hz and falls to 50 Hz.
        const double kick =
            0.4 * std::exp(-14.0 * sinceBeat) * tone(50.0 * sinceBeat - 3.0 * std::expm1(-40.0 * sinceBeat));
        const double hat = 0.12 * std::exp(-45.0 * sinceEighth);

        for (int channel = 0; channel < 2; ++channel)
        {
            // The right channel is 0.4 Hz higher, so the two drift apart in phase.
            const double root = (time < 1.25 || time >= 3.25 ? 220.0 : 196.0) + 0.4 * channel;
            double chord = 0.0;
            for (const double interval : {1.0, 1.2, 1.5, 2.25})
                chord += 0.06 * std::exp(-4.0 * sinceChord) * tone(root * interval * sinceChord);

            loop.samples.setSample(channel, i,
                                   static_cast<float>(kick + chord + hat * (2.0 * random.nextDouble() - 1.0)));
        }
    }
    return loop;
}
} // namespace kivo::host
