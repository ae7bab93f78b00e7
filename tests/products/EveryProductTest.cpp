/*
 * Plays signals through each product and checks what a host depends on: bounded sound at each
 * rate, steady timing, no heap use while playing, and states that come back as saved. Most tests
 * build one or more rigs, switch everything on, prepare, render, and compare two results sample by
 * sample. That works because two instances given the same input and settings play alike. Where
 * parameters are set at random, the seeds are fixed, so that runs repeat.
 */
#include "tests/support/HeapCalls.h"
#include "tests/support/Products.h"
#include "tests/support/Rig.h"

#include <gtest/gtest.h>

namespace kivo::test
{
namespace
{
class EveryProduct : public testing::TestWithParam<Product>
{
protected:
    // Made on request and not held by the fixture, because many tests need two instances or a new
    // one for each pass.
    static Rig create() { return Rig(GetParam().create()); }

    static void randomise(Rig& rig, juce::Random& random)
    {
        for (auto* parameter : rig.processor->getParameters())
            parameter->setValueNotifyingHost(random.nextFloat());
    }

    // A bound against runaway feedback, not a loudness target: it is 64 times the 0.25 given to
    // the noise.
    static constexpr double blastLevel = 16.0;
};

TEST_P(EveryProduct, SoundsAtEverySampleRate)
{
    for (const bool everythingOn : {false, true})
    {
        Rig rig = create();
        if (everythingOn) rig.switchEverythingOn();

        // Downwards, so that each rate meets the positions that a higher one has left.
        for (const double rate : {384000.0, 96000.0, 44100.0, 32000.0, 22050.0, 8000.0})
        {
            // Half a second and 4096 samples more, which at 8000 Hz makes 8096, so that low rates
            // also run for a fair number of samples.
            const auto output = rig.prepare(rate).render(stereoNoise(0.25, static_cast<std::size_t>(rate / 2) + 4096));
            EXPECT_LT(std::max(peak(output.left), peak(output.right)), blastLevel) << rate;
            EXPECT_GT(rms(output.left), 1.0e-4) << rate;
        }
    }
}

TEST_P(EveryProduct, TakesBadSamplesAsSilenceAndHoldsHugeOnes)
{
    const float infinity = std::numeric_limits<float>::infinity();
    StereoSignal clean = stereoNoise(0.25, 24000);
    StereoSignal bad = clean;

    std::size_t position = 100;
    // NaN and both infinities must act like 0, and a finite -3e38 like -1e6. The second number
    // goes into the clean signal at the same place.
    for (const auto& [given, meant] :
         {std::pair{std::nanf(""), 0.0f}, {infinity, 0.0f}, {-infinity, 0.0f}, {-3.0e38f, -1.0e6f}})
    {
        // Falls on 800, 1500, 2200 and 2900. The right channel is hit one sample later, so each
        // channel also meets a bad sample while the other is good.
        position += 700;
        bad.left[position] = bad.right[position + 1] = given;
        clean.left[position] = clean.right[position + 1] = meant;
    }

    for (const bool bypassed : {false, true})
    {
        const auto render = [&](const StereoSignal& input)
        {
            Rig rig = create();
            rig.hostBypass = bypassed;
            return rig.switchEverythingOn().prepare().render(input, input);
        };
        const auto expected = render(clean);
        const auto actual = render(bad);
        // Exactly zero: a bad sample that left a trace in a filter or a delay would show in what
        // follows it.
        EXPECT_EQ(peakDifference(actual.left, expected.left), 0.0);
        EXPECT_EQ(peakDifference(actual.right, expected.right), 0.0);
    }
}

TEST_P(EveryProduct, ForgetsOldAudioWhenPreparedAgain)
{
    // A product's own noise is the same whichever way up the input was, so what differs afterwards is that input.
    // It is too quiet for a limiter, which would go on releasing from a peak of input and noise together.
    const auto afterPlaying = [](double amplitude)
    {
        Rig rig = create();
        rig.switchEverythingOn().prepare().render(noise(amplitude, 96000));
        // The same rig is prepared a second time and fed silence, so whatever depends on the first
        // input was kept across prepare().
        return rig.prepare().render(Signal(96000)).left;
    };
    // A remainder r of the first input becomes -r for the second, so the difference shows it
    // doubled.
    EXPECT_LT(peakDifference(afterPlaying(0.1), afterPlaying(-0.1)), 1.0e-5);
}

TEST_P(EveryProduct, PlaysNoiseOfItsOwn)
{
    // Seeded alike, two instances play alike however their blocks take turns. Had they one generator between them,
    // each would draw every other number.
    Rig first = create(), second = create();
    first.switchEverythingOn().prepare();
    second.switchEverythingOn().prepare();

    const Signal input = noise(0.25, 2400);
    for (int turn = 0; turn < 20; ++turn)
        ASSERT_EQ(peakDifference(first.render(input).left, second.render(input).left), 0.0) << turn;
}

TEST_P(EveryProduct, SoundsTheSameHoweverTheStreamIsCut)
{
    const auto render = [](int blockSize)
    {
        Rig rig = create();
        rig.blockSize = blockSize;
        rig.transport.playing = true;
        // Prepared for 256 samples whatever comes, so blocks of 9000 are longer than announced and
        // 37 does not divide into them evenly.
        return rig.switchEverythingOn().prepare(testRate, 256).render(stereoNoise(0.25, 36000)).right;
    };

    const Signal reference = render(256);
    for (const int blockSize : {1, 37, 9000})
        EXPECT_LT(peakDifference(render(blockSize), reference), 1.0e-5) << blockSize;
}

TEST_P(EveryProduct, KeepsItsTimingThroughHostBypass)
{
    Rig rig = create(), neverBypassed = create();
    // Without latency there is no delay for the bypass to keep up.
    if (rig.processor->getProductInfo().maxLatencySamples == 0) return;

    const Signal before = noise(0.25, 7000, 1), during = noise(0.25, 9000, 2), after = noise(0.25, 7000, 3);
    // Cuts 7000 samples into 5000 and 2000, and 9000 into 5000 and 4000, so bypass switches after
    // a shorter block.
    rig.blockSize = 5000;
    rig.switchEverythingOn().prepare().render(before);
    neverBypassed.switchEverythingOn().prepare().render(before);

    const int latency = rig.processor->getLatencySamples();
    // Bypass must give the input late by the latency. With 64 samples that is the last 64 of the
    // signal before, then the first 8936 of the one during bypass.
    Signal delayed(before.end() - latency, before.end());
    delayed.insert(delayed.end(), during.begin(), during.end() - latency);
    rig.hostBypass = true;
    EXPECT_EQ(peakDifference(rig.render(during).right, delayed), 0.0);

    rig.hostBypass = false;
    // The reference hears the same signal, its output unused. The two can agree afterwards only if
    // the bypassed product went on processing what it was given.
    neverBypassed.render(during);
    EXPECT_LT(peakDifference(rig.render(after).right, neverBypassed.render(after).right), 1.0e-5);
}

TEST_P(EveryProduct, SurvivesEmptyAndUnpreparedBlocks)
{
    Rig rig = create();
    const Signal input = noise(0.25, 1000);
    // Before it is prepared a product passes its input through unchanged, and preparing with a
    // rate and size of zero counts as not prepared.
    EXPECT_EQ(rig.render(input).left, input);
    EXPECT_EQ(rig.prepare(0.0, 0).render(input).left, input);

    rig.prepare();
    juce::MidiBuffer midi;
    // One buffer has channels but no samples, the other has neither.
    for (juce::AudioBuffer<float> empty : {juce::AudioBuffer<float>(2, 0), juce::AudioBuffer<float>()})
    {
        rig.processor->processBlock(empty, midi);
        rig.processor->processBlockBypassed(empty, midi);
    }
    // The empty blocks must not have stopped or upset the product for the real one that follows.
    EXPECT_LT(peak(rig.render(input).left), blastLevel);
}

TEST_P(EveryProduct, TakesMonoAndStereoOnly)
{
    Rig rig = create();
    for (const int inputs : {0, 1, 2, 6})
    {
        for (const int outputs : {0, 1, 2, 6})
        {
            auto layout = rig.processor->getBusesLayout();
            layout.inputBuses.set(0, juce::AudioChannelSet::canonicalChannelSet(inputs));
            layout.outputBuses.set(0, juce::AudioChannelSet::canonicalChannelSet(outputs));
            // Of the sixteen pairs, just mono to mono and stereo to stereo are accepted.
            EXPECT_EQ(rig.processor->checkBusesLayoutSupported(layout),
                      inputs == outputs && (inputs == 1 || inputs == 2));
        }
    }

    const auto output = rig.useMono().prepare().render(noise(0.25, 24000));
    EXPECT_GT(rms(output.left), 0.01);
    EXPECT_LT(peak(output.left), blastLevel);
}

TEST_P(EveryProduct, LeavesTheHeapAloneUnderAutomation)
{
    // A string has to take and release memory, at least two calls, which proves that the counter
    // works. Where it cannot count, the 2 stands in.
    ASSERT_GE(countHeapCalls([] { juce::String("watched").isEmpty(); }).value_or(2), 2);

    Rig rig = create();
    rig.prepare(44100.0, 256);
    const Signal input = noise(0.25, 1024);
    // Allocated before the counting starts. The buffers in the loop merely point into it, so they
    // need no memory of their own.
    juce::AudioBuffer<float> storage(rig.processor->getTotalNumInputChannels(), 1024);
    juce::MidiBuffer midi;
    juce::Random random(7);
    bool finite = true;

    const auto play = [&]
    {
        for (int block = 0; block < 400; ++block)
        {
            // New values come at every fourth block, the transport stands still for 10 blocks in
            // 50, and 3 in 30 are bypassed, so the changes meet in many combinations.
            if (block % 4 == 0) randomise(rig, random);
            rig.transport.bpm = 30.0 + 270.0 * random.nextDouble();
            rig.transport.playing = block % 50 < 40;

            juce::AudioBuffer<float> buffer(storage.getArrayOfWritePointers(), storage.getNumChannels(),
                                            1 + random.nextInt(1024));
            for (int channel = 0; channel < buffer.getNumChannels(); ++channel)
                buffer.copyFrom(channel, 0, input.data(), buffer.getNumSamples());

            if (block % 30 < 27) rig.processor->processBlock(buffer, midi);
            else rig.processor->processBlockBypassed(buffer, midi);
            // Gathered in a flag and checked after the count, since reporting a failure in here
            // would use the heap itself.
            finite &= std::isfinite(buffer.getRMSLevel(0, 0, buffer.getNumSamples()));
            rig.transport.advance(buffer.getNumSamples(), 44100.0);
        }
    };
    EXPECT_EQ(countHeapCalls(play).value_or(0), 0);
    EXPECT_TRUE(finite);
}

TEST_P(EveryProduct, RestoresExactlyWhatWasSavedFromAnyStartingPoint)
{
    juce::Random random(3);
    Rig saved = create();
    Rig restored = create();
    const bool hasPresets = saved.processor->getProductInfo().defaultPresetName != nullptr;
    // Holds a letter outside ASCII and the signs that XML must escape, which a name written raw
    // would lose or break on.
    const juce::String presetName = juce::String::fromUTF8("Gr\xc3\xbcn <&> \"1\"");

    for (int round = 0; round < 20; ++round)
    {
        randomise(saved, random);
        // The target starts from other values each round, so a parameter that the load passed over
        // would keep its own and be noticed.
        randomise(restored, random);
        saved.processor->setCurrentPresetName(presetName);
        saved.processor->setEditorScale(1.75);

        restored.loadState(saved.saveState());
        EXPECT_EQ(restored.getAllValues(), saved.getAllValues());
        // A product without presets gives back an empty name even though one was set.
        EXPECT_EQ(restored.processor->getCurrentPresetName(), hasPresets ? presetName : "");
        EXPECT_EQ(restored.processor->getEditorScale(), 1.75);
    }
}

TEST_P(EveryProduct, IgnoresForeignAndTruncatedStates)
{
    juce::Random random(5);
    Rig rig = create();
    // Taken before the values are randomised, so a cut state that was partly accepted would pull
    // some of them back to their defaults.
    const auto defaults = rig.saveState();
    randomise(rig, random);
    const auto before = rig.saveState();

    for (const Product& other : allProducts())
        if (juce::String(other.name) != GetParam().name) rig.loadState(Rig(other.create()).saveState());
    // For 100 bytes the cuts are 0, 7, 14 and so on up to 91; at least four bytes are always
    // missing. Adding 3 on the left avoids a subtraction that could wrap.
    for (std::size_t size = 0; size + 3 < defaults.getSize(); size += 7)
        rig.loadState({defaults.getData(), size});

    // Compares whole states, so a changed name or scale would count as well as a changed
    // parameter.
    EXPECT_EQ(rig.saveState(), before);
}

INSTANTIATE_TEST_SUITE_P(, EveryProduct, testing::ValuesIn(allProducts()), testing::PrintToStringParamName());
} // namespace
} // namespace kivo::test
