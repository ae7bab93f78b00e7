/*
 * Colours the echo in one of four ways. A texture is a row of numbers in voicings plus a branch in
 * colour: setTexture pushes the row into the blocks, and narrow and colour then run for each
 * sample. getTapFilterHz only reports a cut-off, which the caller has to hand to the delay.
 */
#pragma once

#include "dsp/Lifecycle.h"
#include "dsp/math/Quantise.h"
#include "dsp/modulation/ChorusStereo.h"
#include "dsp/modulation/Ensemble.h"
#include "dsp/saturation/BitCrusher.h"
#include "dsp/saturation/SampleRateReducer.h"
#include "dsp/saturation/Tape.h"
#include "products/halcyra/FilteredChorus.h"
#include "products/halcyra/MonoBlend.h"

namespace kivo::halcyra
{
// The order indexes voicings and matches the entries of the echoFlavor parameter, so a new texture
// needs the same place in all three.
enum class EchoTexture
{
    clean,
    wonkyTape,
    lofi,
    hazy
};

/** The echo's character: a narrowing before the taps and a colouring after them. Blocks that the chosen texture does
    not use wait as they were. */
class TextureStage
{
public:
    TextureStage()
    {
        chorus.setMix(0.25);
        filteredChorus.setMix(0.65);
    }

    void setSampleRate(double sampleRate)
    {
        Aurvex::setSampleRateOf(sampleRate, ensemble, rateReducer, filteredChorus, chorus);
        tape.prepare(sampleRate);
        monoBlend.restart();
    }

    /** Forgets all stored audio and keeps the settings. */
    void reset()
    {
        ensemble.clear();
        Aurvex::resetAll(rateReducer, filteredChorus, chorus);
    }

    void setTexture(EchoTexture newTexture)
    {
        // Comes first, because getVoicing reads it in the lines below.
        texture = newTexture;
        gain = Aurvex::decibelsToGain(getVoicing().gainDb);
        monoBlend.setAmount(getVoicing().monoBlend);
        tape.setDrive(getVoicing().tapeDrivePercent);
        ensemble.setAmount(getVoicing().ensemblePercent);
    }

    /** How dark the last echoes should be. */
    double getTapFilterHz() const { return getVoicing().tapFilterHz; }

    // Textures with a blend of 0.0 pass the input straight through, and the glide stands still
    // meanwhile.
    Aurvex::Stereo narrow(Aurvex::Stereo x) { return getVoicing().monoBlend > 0.0 ? monoBlend.process(x) : x; }

    Aurvex::Stereo colour(Aurvex::Stereo x)
    {
        switch (texture)
        {
            case EchoTexture::wonkyTape: return tape.process(ensemble.process(x)) * gain;
            // Runs from the inside out: tape, quantiser, bit crusher, rate reducer, then the gain.
            case EchoTexture::lofi: return rateReducer.process(crusher.process(quantised(tape.process(x)))) * gain;
            case EchoTexture::hazy: return chorus.process(filteredChorus.process(ensemble.process(x))) * gain;
            case EchoTexture::clean: break;
        }
        return x;
    }

private:
    struct Voicing
    {
        // In the order of the table's columns. All are doubles, so the compiler does not notice
        // two swapped values.
        double gainDb, tapFilterHz, monoBlend, tapeDrivePercent, ensemblePercent;
    };

    // clang-format off
    static constexpr Voicing voicings[] = {
        // gain  tap filter  mono  tape  ensemble
        {0.0,    6549.83,    0.0,  0.0,  0.0},
        {-0.15,  199.95,     0.51, 35.0, 17.5},
        {-0.8,   80.73,      1.0,  20.0, 0.0},
        {-1.0,   1227.52,    0.0,  0.0,  12.25},
    };
    // clang-format on

    const Voicing& getVoicing() const { return voicings[static_cast<std::size_t>(texture)]; }

    static Aurvex::Stereo quantised(Aurvex::Stereo x) { return Aurvex::quantise(x, 65536.0); }

    EchoTexture texture = EchoTexture::clean;
    // Equals the 0 dB of the clean row, so the two agree before the first setTexture.
    double gain = 1.0;

    MonoBlend monoBlend;
    Aurvex::Ensemble<Aurvex::SineLfo> ensemble;
    Aurvex::Tape<48, -36, 1> tape{{.driveGlideMs = 0.0}};
    // About 152 levels, with a mix of about 0.316.
    Aurvex::BitCrusher crusher{{.levels = std::exp2(7.25), .mix = std::sqrt(0.1)}};
    Aurvex::SampleRateReducer rateReducer{18000.0};
    FilteredChorus filteredChorus;
    Aurvex::ChorusStereo chorus;
};
} // namespace kivo::halcyra
