/*
 * Runs the echo and space sections side by side on the input, sums them, and puts the sum through
 * glue, ducking, mix, output gain and power. Space handles a whole run ahead in its own buffer,
 * while the rest works frame by frame and overwrites the run. Two clocks follow the host: one
 * gives the beat phase for motion and ducking, the other the phase published for display.
 */
#include "products/halcyra/AurvexEffect.h"

namespace kivo::halcyra
{
using namespace Aurvex;

namespace
{
/** How deep the synchronised ducker is through a beat: not at all on the beat, fully half-way to the next. */
double duckShape(double phase)
{
    // The two curves meet at 1 when the phase is 0.5. A phase of 0.25 gives 0.5 * sqrt(0.5), about
    // 0.35, and 0.75 gives 0.5 cubed, 0.125.
    const double rise = 2.0 * phase;
    const double fall = 2.0 - rise;
    return phase < 0.5 ? rise * std::sqrt(rise) : fall * fall * fall;
}
} // namespace

void AurvexEffect::prepare(double sampleRate)
{
    setSampleRateOf(sampleRate, beatClock, stepClock, spaceEngine, motionLeft, motionRight, echoEngine, textureStage,
                    stereoOffset, liftOff, ducker, mix, outputGain, power, inputLevel, outputLevel);
}

void AurvexEffect::processBlock(AudioBlock block)
{
    publishedPhase.set(stepClock.advance(0));

    // Counts across the runs of a block, because the clock is asked for offsets from the start of
    // the block, not of the run.
    int indexInBlock = 0;
    forEachRun(block,
               [&](FrameRun run)
               {
                   processRun(run, indexInBlock);
                   indexInBlock += static_cast<int>(run.size());
               });
}

void AurvexEffect::processRun(FrameRun run, int indexInBlock)
{
    // Copied before the loop below overwrites the run with its output.
    const FrameRun space = spaceBuffer.copyOf(run);
    if (spaceOn) timingReport.measure(static_cast<int>(run.size()), [&] { spaceEngine.process(space); });

    for (std::size_t i = 0; i < run.size(); ++i)
    {
        const Stereo dry = run[i];
        const double beatPhase = beatClock.advance(indexInBlock++);
        inputLevel.process(dry.mid());

        Stereo wet = ((echoOn ? processEcho(dry, beatPhase) : 0.0) + (spaceOn ? space[i] : 0.0)) * wetGain;
        if (glueOn) wet = liftOff.process(wet);
        wet = duck(wet, dry.mid(), beatPhase);

        const Stereo output = crossfade(dry, wet, mix.next()) * outputGain.next();
        outputLevel.process(output.mid());
        // Power fades to the untouched input, past the mix and the output gain. The output meter
        // is fed before this, so it still moves with the power off.
        run[i] = crossfade(dry, output, power.next());
    }
}

Stereo AurvexEffect::processEcho(Stereo x, double beatPhase)
{
    x = textureStage.narrow(x);
    if (widthMode == WidthMode::motion)
    {
        // The left side is open for the first half of the beat, the right for the second; the
        // smoothers soften the switch.
        const double onLeft = beatPhase < 0.5 ? 1.0 : 0.0;
        x *= Stereo(motionLeft.step(onLeft), motionRight.step(1.0 - onLeft));
    }

    x = textureStage.colour(echoEngine.process(x));
    return widthMode == WidthMode::ultraWide ? stereoOffset.process(x) : x;
}

Stereo AurvexEffect::duck(Stereo wet, double key, double beatPhase)
{
    // At full amount the gain falls to 0.15 half-way through the beat, and is back at about 0.89
    // by a phase of 0.75.
    return duckSync ? wet * (1.0 - duckAmount * 0.85 * duckShape(beatPhase)) : ducker.process(wet, key);
}

float AurvexEffect::getLevel(int meterIndex) const
{
    switch (meterIndex)
    {
        case inputMeter: return inputLevel.getProportion();
        case outputMeter: return outputLevel.getProportion();
        default: return 0.0f;
    }
}

void AurvexEffect::setTransport(const TransportState& transport)
{
    beatClock.update(transport);
    stepClock.update(transport);
}

void AurvexEffect::setSpaceOn(bool on)
{
    spaceOn = on;
    spaceEngine.reset();
}

void AurvexEffect::setEchoOn(bool on)
{
    echoOn = on;
    resetAll(echoEngine, textureStage, stereoOffset);
}

void AurvexEffect::setEchoTexture(EchoTexture texture)
{
    textureStage.setTexture(texture);
    // Has to follow setTexture(), as the frequency is read back from the new texture.
    echoEngine.getMultiTap().setTapFilterFrequency(textureStage.getTapFilterHz());
}

void AurvexEffect::setEchoSpaceBalance(double percent)
{
    // At 25 percent, space has a share of 0.5 and a gain of 0.25, while the echo's 1.5 is capped
    // at 1.
    const double spaceShare = std::min(percent / 50.0, 1.0);
    const double echoShare = std::min((100.0 - percent) / 50.0, 1.0);
    spaceEngine.setOutputGain(spaceShare * spaceShare);
    echoEngine.setOutputGain(echoShare * echoShare);
}

void AurvexEffect::setDuckAmount(double percent)
{
    duckAmount = percent / 100.0;
    // An amount of 50 percent gives a threshold of -24 and a release of 82.5.
    ducker.setThreshold(-48.0 * duckAmount);
    ducker.setRelease(duckAmount * duckAmount * 10.0 + 80.0);
}
} // namespace kivo::halcyra
