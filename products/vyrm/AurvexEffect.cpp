/*
 * Runs the sound through one or two tape models, with a dry path delayed to match. processWet()
 * shapes and drives the signal at the host's rate, passes it through the models at their own rate,
 * then undoes the shaping and applies glue, wear, levels and hiss. Setters that touch both sides
 * of the tape change the front at once and schedule the counterpart behind it. prepare() has to
 * come first, since it sets the rates and the delays.
 */
#include "products/vyrm/AurvexEffect.h"

namespace kivo::vyrm
{
using namespace Aurvex;

namespace
{
constexpr double shapeRangeDb = 18.0;
constexpr double outputTrim = 0.7943282347242815; // -2 dB
} // namespace

void AurvexEffect::prepare(double sampleRate)
{
    preparePlayback(sampleRate);
    converters.prepare({.hostRate = sampleRate,
                        .innerRate = MLProcessor::sampleRate,
                        .innerLatencySamples = 2 * MLProcessor::latencySamples,
                        .maxBlockLength = maxRunLength});
    deferredActions.setDelay(getLatencySamples());
    // Deferred actions and the dry path wait equally long, so both stay in line with the wet
    // signal.
    dryDelay.setDelay(getLatencySamples());

    firstModel.prepare(sampleRate);
    secondModel.prepare(sampleRate);
    glueCompressor.setSampleRate(sampleRate);
    wearEnsemble.setSampleRate(sampleRate);
    hiss.prepare(sampleRate);

    for (auto* shape : {&shapeCut, &shapeRestore, &dryShapeCut, &dryShapeRestore})
    {
        shape->low.prepare(sampleRate);
        shape->high.prepare(sampleRate);
    }
    for (auto* filter : {&wetHighPass, &dryHighPass, &wearShelf, &presenceShelf})
        filter->prepare(sampleRate);
    for (auto* gain : {&inputBoost, &driveFirst, &driveSecond, &glueMakeup, &wearMakeup, &outputLevel, &autoGain,
                       &inputRestore, &dualTrim})
        gain->setSampleRate(sampleRate);
    for (auto& follower : levelFollowers)
        follower.setSampleRate(sampleRate);
}

[[gnu::flatten]] void AurvexEffect::processWet(FrameRun frames)
{
    for (Stereo& frame : frames)
        frame = processBeforeTape(frame);

    converters.process(frames, [this](FrameRun converted) { processTape(converted); });
    processAfterTape(frames);
}

Stereo AurvexEffect::processBeforeTape(Stereo x)
{
    levelFollowers[inputLeftMeter].process(x.left());
    levelFollowers[inputRightMeter].process(x.right());
    return shapeCut.process(x * inputBoost.next()) * driveFirst.next();
}

void AurvexEffect::processTape(FrameRun frames)
{
    firstModel.process(frames);
    for (Stereo& frame : frames)
        frame *= driveSecond.next();
    secondModel.process(frames);
}

void AurvexEffect::processAfterTape(FrameRun frames)
{
    // Whatever a deferred action can change is worked out in this first pass, so that it changes on the right sample.
    std::array<double, maxRunLength> levels;
    // Each level's smoother steps once per frame here, though the product is applied further down.
    // The run has to fit in the array, so it may not be longer than maxRunLength.
    for (std::size_t i = 0; i < frames.size(); ++i)
    {
        deferredActions.advance();
        frames[i] = shapeRestore.process(wetHighPass.process(frames[i]));
        levels[i] = outputLevel.next() * autoGain.next() * inputRestore.next() * outputTrim * dualTrim.next();
    }

    for (Stereo& x : frames)
        x = glueCompressor.process(x) * glueMakeup.next();

    applyTo(frames, wearEnsemble);
    for (std::size_t i = 0; i < frames.size(); ++i)
        frames[i] = presenceShelf.process(wearShelf.process(frames[i]) * wearMakeup.next()) * levels[i];

    // Comes after the levels, so the output level and the auto gain do not scale the hiss. The
    // meters below include it.
    hiss.process(frames);

    for (const Stereo x : frames)
    {
        levelFollowers[outputLeftMeter].process(x.left());
        levelFollowers[outputRightMeter].process(x.right());
    }
}

[[gnu::flatten]] void AurvexEffect::processDry(FrameRun frames)
{
    // Both halves of the dry shaping run before the delay, which is why the setters can change
    // them together without scheduling.
    for (Stereo& frame : frames)
        frame = dryDelay.process(dryShapeRestore.process(dryHighPass.process(dryShapeCut.process(frame))));
}

float AurvexEffect::getLevel(int meterIndex) const
{
    // A negative index turns into a huge one and so fails the range check too: -1 gives 0.
    const auto index = static_cast<std::size_t>(meterIndex);
    return index < levelFollowers.size() ? levelFollowers[index].getProportion() : 0.0f;
}

void AurvexEffect::setDrive(double decibels)
{
    driveDb = decibels;
    updateDriveGains();
    deferredActions.schedule(&AurvexEffect::updateAutoGain, decibels);
}

void AurvexEffect::setAutoGain(bool on)
{
    autoGainEnabled = on;
    updateAutoGain(driveDb);
}

void AurvexEffect::setGlue(double percent)
{
    const double amount = percent / 100.0;
    // At 50 percent the threshold is -21 dB and the mix 0.455, but the make-up is just 4.625 dB of
    // its 18.5, as it grows with the square.
    glueCompressor.setThreshold(-42.0 * amount);
    glueCompressor.setMix(0.91 * amount);
    glueMakeup.setTarget(decibelsToGain(18.5 * amount * amount));
}

void AurvexEffect::setWear(double percent)
{
    const double amount = percent / 100.0;
    wearEnsemble.setAmount(percent * 0.58 * 0.35);
    // The cut grows slowly at first: about 0.375 dB at 25 percent, 3 dB at 100.
    wearShelf.setGain(-3.0 * fastPow(amount, 1.5));
    wearMakeup.setTarget(decibelsToGain(1.5 * amount));
}

void AurvexEffect::setModel(ModelMode mode)
{
    modelMode = mode;
    updateDriveGains();
    secondModel.setEnabled(mode == ModelMode::dual);
    dualTrim.setTarget(decibelsToGain(mode == ModelMode::dual ? -1.0 : 0.0));
}

void AurvexEffect::setInputMode(InputMode mode)
{
    const bool hot = mode == InputMode::hot;
    // Together with the part taken back later, hot ends 4 dB up (18 - 14) and the other mode level
    // (8 - 8).
    inputBoost.setTarget(decibelsToGain(hot ? 18.0 : 8.0));
    deferredActions.schedule(&AurvexEffect::restoreInput, hot ? -14.0 : -8.0);
}

void AurvexEffect::setHiShape(double percent)
{
    // 50 percent gives 9 dB: a cut in front and the same amount back afterwards.
    const double decibels = shapeRangeDb * percent / 100.0;
    shapeCut.high.setGain(-decibels);
    dryShapeCut.high.setGain(-decibels);
    dryShapeRestore.high.setGain(decibels);
    deferredActions.schedule(&AurvexEffect::restoreHiShape, decibels);
}

void AurvexEffect::setLoShape(double percent)
{
    const double decibels = shapeRangeDb * percent / 100.0;
    shapeCut.low.setGain(-decibels);
    dryShapeCut.low.setGain(-decibels);
    dryShapeRestore.low.setGain(decibels);
    deferredActions.schedule(&AurvexEffect::restoreLoShape, decibels);
}

void AurvexEffect::updateDriveGains()
{
    // In dual mode a drive of 24 dB becomes 12 in front of each model; otherwise the first takes
    // all 24. The sum stays driveDb either way.
    const double secondDb = modelMode == ModelMode::dual ? 0.5 * driveDb : 0.0;
    driveFirst.setTarget(decibelsToGain(driveDb - secondDb));
    driveSecond.setTarget(decibelsToGain(secondDb));
}

void AurvexEffect::updateAutoGain(double forDriveDb)
{
    // The tape swallows part of any drive, and nearly all of it past 25 dB, so only part is taken back.
    const double shapedDb = 40.0 * fastPow(std::abs(forDriveDb) / 40.0, 0.9);
    // With the drive settled at 20 dB, shapedDb is about 21.4, so the level drops by about 10.7
    // dB; at -20 dB it rises by about 5.4.
    const double decibels = forDriveDb > 0.0 ? std::max(0.0, driveDb - 25.0) * 0.25 - shapedDb / 2.0 : shapedDb / 4.0;
    autoGain.setTarget(autoGainEnabled ? decibelsToGain(decibels) : 1.0);
}
} // namespace kivo::vyrm
